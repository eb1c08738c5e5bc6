#pragma once
// The window that copies the crossword, or its solution, to the clipboard as a picture. The
// Copy command that opens it has set the mode (Globals.solution: 0 the puzzle, else the
// solution). Open takes the window's draft, in which the clue numbers are drawn from a number
// size of 10; the answer hints, grid style, colour and size each go into the draft the moment
// they are chosen. Copy makes the picture from the draft, puts it on the clipboard, closes the
// window and commits the options. Cancel drops the draft and makes the crossword the puzzle
// kind again.

#include "maker/printoptions/OptionsDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace maker {

class PrintClipWnd : public OptionsDialog
{
    Q_OBJECT

public:
    // The open window, or a new one made with a draft of Globals (a closed one is
    // discarded).
    static PrintClipWnd *instance();

    // Which control stands for which option of the draft.
    static const options::Bindings<PrintClipWnd> &bindings();

    // Handlers where a control does more than store its option.
    void CancelBtn_Action() override;
    void OKBtn_Action();
    void SizeBtn1_Action();
    void SizeBtn2_Action();
    void SizeBtn3_Action();
    // Takes the draft and loads every control from it, storing each option as loaded in the
    // draft; always leaves a size factor.
    void Event_Open();

    QLabel *StaticText1 = nullptr;
    QGroupBox *PuzzleGBox = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QCheckBox *ColourBtn = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *SizeBtn1 = nullptr;
    QRadioButton *SizeBtn2 = nullptr;
    QRadioButton *SizeBtn3 = nullptr;
    QGroupBox *AnswerGBox = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton14 = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *OKBtn = nullptr;

protected:
    PrintClipWnd();

    void CreateControls();
    void _CreateControls0();

private:
    // The clue numbers' point size in the copy.
    static constexpr int kNumberSize = 10;

    // The copy is of the solution (the draft's solution not 0), not the puzzle.
    bool solutionMode() const;
    // The factor of size button 1, 2 or 3 ("x1" to "x3") in the mode the draft's solution gives:
    // the solution's small cells start one factor higher.
    int sizeFactor(int button) const;
};

} // namespace maker
