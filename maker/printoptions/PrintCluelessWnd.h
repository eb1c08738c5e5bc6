#pragma once
// The "Clueless Printing Options" window of the clueless crossword: the title, the
// instructions, the secret message, the level (how many letters of the code are given), the
// answer hints, the grid style and which parts are printed. Each option goes into the window's
// draft the moment it is chosen, also when Open loads it; OK stores the texts, closes the
// window, builds the puzzle in the draft on its own 15 x 15 grid unless the current crossword is
// used, prints the draft and commits its options. Cancel drops the draft.

#include "maker/printoptions/OptionsDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace maker {

class SelectAllField;

class PrintCluelessWnd : public OptionsDialog
{
    Q_OBJECT

public:
    // The open window, or a new one made with a draft of Globals (a closed one is
    // discarded).
    // Its callers make the clueless crossword the puzzle kind and fill the second grid's word
    // list first, then show it.
    static PrintCluelessWnd *instance();

    // The secret message takes at most this many characters.
    static constexpr int kMessageLimit = 78;
    // The side of the grid a clueless puzzle of its own word list is built on.
    static constexpr int kGridSide = 15;

    // Which control stands for which option of the draft.
    static const options::Bindings<PrintCluelessWnd> &bindings();

    // Handlers where a control does more than store its option.
    void CancelBtn_Action() override;
    void OKBtn_Action();
    // Whether the title field swallows the key (given as its character): Enter and Return.
    bool EditField1_KeyDown(const QString &key);
    void RadioButton4_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void RadioButton7_Action();
    void CheckBox3_Action();
    void CheckBox5_Action();
    // Takes the draft and loads the controls from it, storing each option as loaded in the draft,
    // at level 1.
    void Event_Open();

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
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton5 = nullptr;
    QRadioButton *RadioButton6 = nullptr;
    QRadioButton *RadioButton7 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *ColourBtn = nullptr;
    QPlainTextEdit *EditField3 = nullptr;
    QLabel *StaticText4 = nullptr;
    QPushButton *PreviewBtn = nullptr;

protected:
    PrintCluelessWnd();

    void CreateControls();
    void _CreateControls0();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A level button: the level, and its instructions shown with the level's number.
    void chooseLevel(int level);
};

} // namespace maker
