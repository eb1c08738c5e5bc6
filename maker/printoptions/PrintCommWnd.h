#pragma once
// The "Printing Options" window of the communicative crossword: the title and instructions of
// the two partners' sheets, the grid style, border, footer, colour and answer sheet, and which
// of the across and down sheets to print. Open takes the window's draft with the kind's title
// and the partners' instructions; each option goes into the draft the moment it is chosen. OK
// stores the texts and the sheets, checks the title's length against the title size, prints
// the draft and commits its options. Cancel drops the draft and makes the crossword the puzzle
// kind again; the close box only closes.

#include "maker/printoptions/OptionsDialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace maker {

class SelectAllField;

class PrintCommWnd : public OptionsDialog
{
    Q_OBJECT

public:
    // The open window, or a new one made with a draft of Globals (a closed one is
    // discarded).
    // Its callers make 14 the puzzle kind and set its title first, then show it with
    // ShowModal.
    static PrintCommWnd *instance();

    // The instructions every opening starts from.
    static QString partnerInstructions();

    // Which control stands for which option of the draft.
    static const options::Bindings<PrintCommWnd> &bindings();

    // Handlers where a control does more than store its option.
    void CancelBtn_Action() override;
    void OKBtn_Action();
    void CheckBox5_Action();
    // Takes the draft and loads the controls from it, storing each option as loaded in the draft;
    // both answer boxes start ticked.
    void Event_Open();

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    SelectAllField *EditField1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPlainTextEdit *EditField2 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *CheckBox6 = nullptr;
    QCheckBox *ColourBtn = nullptr;
    QFrame *Separator1 = nullptr;
    QCheckBox *CheckBox8 = nullptr;
    QCheckBox *CheckBox7 = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *OKBtn = nullptr;

protected:
    PrintCommWnd();

    void CreateControls();
    void _CreateControls0();
};

} // namespace maker
