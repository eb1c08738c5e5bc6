#pragma once
// The "Printing Options" window of the standard and the no-peeky crossword: the title and
// instructions printed at the top of the sheet, the clue style and answer length, the answer
// hints, one or two clue columns, the grid style and which parts are printed. Open takes the
// window's draft and shows it, with the document's own title and instructions for the
// crossword (the kind's defaults otherwise); every control writes its option into the draft.
// OK stores the two texts, checks the title's length against the title size, prints the draft
// and commits its options, and for the crossword its title and instructions as the document's
// own. Cancel drops the draft.

#include "maker/printoptions/OptionsDialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace maker {

class SelectAllField;

class PrintWnd : public OptionsDialog
{
    Q_OBJECT

public:
    // The open window, or a new one made with a draft of Globals (a closed one is
    // discarded).
    static PrintWnd *instance();
    // Shows the window modal within the parent (the main window). While a dialog script is
    // active (tests) it is only shown, so the test drives it.
    void ShowModalWithin(QWidget *parent);

    // The instructions area takes at most this many characters.
    static constexpr int kInstructionsLimit = options::kInstructionsLimit;

    // Which control stands for which option of the draft.
    static const options::Bindings<PrintWnd> &bindings();

    // Handlers where a control does more than store its option.
    void CancelBtn_Action() override;
    void OKBtn_Action();
    void CheckBox5_Action();
    void PushButton3_Action();
    // Takes the draft and loads every control from it, storing each option as loaded.
    void Event_Open();

    QGroupBox *GroupBox4 = nullptr;
    QFrame *Separator1 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton5 = nullptr;
    QRadioButton *RadioButton6 = nullptr;
    QCheckBox *AnswerLenBox = nullptr;
    QPushButton *CancelBtn = nullptr;
    QLabel *StaticText1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    SelectAllField *EditField1 = nullptr;
    QPlainTextEdit *EditField2 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton14 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *DateCB = nullptr;
    QCheckBox *ColourBtn = nullptr;
    QCheckBox *CheckBox6 = nullptr;
    QPushButton *PushButton3 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *ColumnsBtn1 = nullptr;
    QRadioButton *ColumnsBtn2 = nullptr;

protected:
    PrintWnd();

    void CreateControls();
    void _CreateControls0();

private:
    // The clue style chosen: 1 standard, 2 anagram, 3 mystery.
    int chosenClueStyle() const;
};

} // namespace maker
