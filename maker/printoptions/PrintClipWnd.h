#pragma once
// The window that copies the crossword, or its solution, to the clipboard as a picture. The
// Copy command that opens it has set the mode (Globals.solution: 0 the puzzle, else the
// solution). The answer hints, grid style, colour and size each go into Globals the moment
// they are chosen; Copy makes the picture, puts it on the clipboard and closes the window.
// Cancel takes back only the four print flags saved at Open, and makes the crossword the
// puzzle kind again.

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
    // The open window, or a new one made and loaded from Globals (a closed one is discarded).
    static PrintClipWnd *instance();

    // Which control stands for which option of Globals.
    static const options::Bindings<PrintClipWnd> &bindings();

    // Handlers where a control does more than store its option.
    void CancelBtn_Action() override;
    void OKBtn_Action();
    void SizeBtn1_Action();
    void SizeBtn2_Action();
    void SizeBtn3_Action();
    // Loads every control from Globals, storing each option as loaded; always leaves a size
    // factor.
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
    // The factor of size button 1, 2 or 3 ("x1" to "x3") in the mode Globals.solution gives:
    // the solution's small cells start one factor higher.
    static int sizeFactor(int button);
};

} // namespace maker
