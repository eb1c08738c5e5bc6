#include "maker/printoptions/PrintWnd.h"

#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/print/PrintPages.h"
#include "platform/ControlKit.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace maker {

namespace {

QPointer<PrintWnd> &current()
{
    static QPointer<PrintWnd> window;
    return window;
}

QFont arialFont(bool bold = false)
{
    return platform::kit::arialFont(12, bold);
}

using options::loadCheck;
using options::loadRadio;

} // namespace

PrintWnd *PrintWnd::instance()
{
    QPointer<PrintWnd> &window = current();
    if (!window || window->isClosed())
        window = new PrintWnd;
    return window;
}

PrintWnd::PrintWnd() : OptionsDialog(QStringLiteral("Printing Options"), 564, 399)
{
    CreateControls();
    Event_Open();
}

void PrintWnd::CreateControls()
{
    _CreateControls0();
}

void PrintWnd::_CreateControls0()
{
    using namespace platform::kit;

    // The clue style, with the answer length under a rule; its group has no caption.
    GroupBox4 = groupBox(this, "GroupBox4", QString(), QRect(226, 250, 170, 104), systemFont(12));
    Separator1 = new QFrame(GroupBox4);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setGeometry(8, 72, 154, 2);
    RadioButton4 = radioButton(GroupBox4, "RadioButton4", QStringLiteral("Standard Clues"), QRect(10, 6, 150, 20),
                               arialFont());
    RadioButton5 = radioButton(GroupBox4, "RadioButton5", QStringLiteral("Anagram Clues"), QRect(10, 28, 150, 20),
                               arialFont());
    RadioButton6 = radioButton(GroupBox4, "RadioButton6", QStringLiteral("Mystery Clues"), QRect(10, 50, 150, 20),
                               arialFont());
    RadioButton4->setChecked(true);
    AnswerLenBox = checkBox(GroupBox4, "AnswerLenBox", QStringLiteral("Append Answer Length"), QRect(8, 78, 158, 20),
                            arialFont());
    AnswerLenBox->setChecked(true);

    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(378, 364, 80, 24), arialFont());

    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Make your selections clicking the buttons below and then click OK. These "
                                       "options can be saved as a defaults in the Preference Window."),
                        QRect(20, 8, 524, 36), arialFont(true), Qt::AlignHCenter | Qt::AlignTop, true);

    OKBtn = button(this, "OKBtn", QStringLiteral("OK"), QRect(470, 364, 74, 24), arialFont());
    // Return presses OK, also from the title field.
    OKBtn->setDefault(true);

    StaticText2 = label(this, "StaticText2", QStringLiteral("Enter a Title for your Puzzle."),
                        QRect(20, 50, 524, 18), arialFont(true));
    StaticText3 = label(this, "StaticText3",
                        QStringLiteral("Enter the instructions you wish to appear at the top of your Puzzle."),
                        QRect(20, 102, 524, 18), arialFont(true));

    EditField1 = new SelectAllField(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(20, 70, 524, 24);
    EditField1->setFont(arialFont());
    EditField1->setMaxLength(32);

    // Two lines of instructions; a line break typed here stays a line break until OK.
    EditField2 = options::textArea(this, "EditField2", QRect(20, 122, 524, 44), arialFont());
    options::limitTyping(EditField2, kInstructionsLimit);

    GroupBox1 = groupBox(this, "GroupBox1", QStringLiteral("Answer Hints"), QRect(404, 176, 140, 124),
                         arialFont(true));
    RadioButton1 = radioButton(GroupBox1, "RadioButton1", QStringLiteral("Show First Letter"), QRect(8, 24, 130, 20),
                               arialFont());
    RadioButton2 = radioButton(GroupBox1, "RadioButton2", QStringLiteral("Show Vowels"), QRect(8, 48, 130, 20),
                               arialFont());
    RadioButton3 = radioButton(GroupBox1, "RadioButton3", QStringLiteral("Show Consonants"), QRect(8, 72, 130, 20),
                               arialFont());
    RadioButton14 = radioButton(GroupBox1, "RadioButton14", QStringLiteral("No Hints"), QRect(8, 96, 130, 20),
                                arialFont());

    GroupBox3 = groupBox(this, "GroupBox3", QStringLiteral("Puzzle"), QRect(20, 176, 196, 178), arialFont(true));
    PopupMenu1 = options::gridStyleMenu(GroupBox3, QRect(10, 24, 176, 24), arialFont());
    CheckBox2 = checkBox(GroupBox3, "CheckBox2", QStringLiteral("Wordlist"), QRect(100, 58, 90, 20), arialFont());
    CheckBox3 = checkBox(GroupBox3, "CheckBox3", QStringLiteral("Clues"), QRect(10, 58, 86, 20), arialFont());
    CheckBox1 = checkBox(GroupBox3, "CheckBox1", QStringLiteral("Border"), QRect(10, 84, 86, 20), arialFont());
    CheckBox5 = checkBox(GroupBox3, "CheckBox5", QStringLiteral("Solution"), QRect(100, 84, 90, 20), arialFont());
    DateCB = checkBox(GroupBox3, "DateCB", QStringLiteral("Date"), QRect(100, 136, 90, 20), arialFont());
    DateCB->setVisible(false);
    DateCB->setEnabled(false);
    ColourBtn = checkBox(GroupBox3, "ColourBtn", QStringLiteral("Colour"), QRect(100, 110, 90, 20), arialFont());
    CheckBox6 = checkBox(GroupBox3, "CheckBox6", QStringLiteral("Footer"), QRect(10, 110, 86, 20), arialFont());

    PushButton3 = button(this, "PushButton3", QStringLiteral("Preview"), QRect(404, 306, 80, 24), arialFont());
    PushButton3->setVisible(false);
    PushButton3->setEnabled(false);

    GroupBox2 = groupBox(this, "GroupBox2", QStringLiteral("Clues"), QRect(226, 176, 170, 66), arialFont(true));
    ColumnsBtn1 = radioButton(GroupBox2, "ColumnsBtn1", QStringLiteral("1 Column"), QRect(8, 30, 76, 20), arialFont());
    ColumnsBtn2 = radioButton(GroupBox2, "ColumnsBtn2", QStringLiteral("2 Columns"), QRect(84, 30, 84, 20),
                              arialFont());
    ColumnsBtn2->setChecked(true);

    // A button's handler runs when it becomes the chosen one, a box's whenever it changes.
    const auto onChosen = [this](QRadioButton *radio, void (PrintWnd::*handler)()) {
        connect(radio, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onChosen(RadioButton4, &PrintWnd::RadioButton4_Action);
    onChosen(RadioButton5, &PrintWnd::RadioButton5_Action);
    onChosen(RadioButton6, &PrintWnd::RadioButton6_Action);
    onChosen(RadioButton1, &PrintWnd::RadioButton1_Action);
    onChosen(RadioButton2, &PrintWnd::RadioButton2_Action);
    onChosen(RadioButton3, &PrintWnd::RadioButton3_Action);
    onChosen(RadioButton14, &PrintWnd::RadioButton14_Action);
    onChosen(ColumnsBtn1, &PrintWnd::ColumnsBtn1_Action);
    onChosen(ColumnsBtn2, &PrintWnd::ColumnsBtn2_Action);
    const auto onToggled = [this](QCheckBox *box, void (PrintWnd::*handler)()) {
        connect(box, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
    };
    onToggled(AnswerLenBox, &PrintWnd::AnswerLenBox_Action);
    onToggled(CheckBox2, &PrintWnd::CheckBox2_Action);
    onToggled(CheckBox3, &PrintWnd::CheckBox3_Action);
    onToggled(CheckBox1, &PrintWnd::CheckBox1_Action);
    onToggled(CheckBox5, &PrintWnd::CheckBox5_Action);
    onToggled(DateCB, &PrintWnd::DateCB_Action);
    onToggled(ColourBtn, &PrintWnd::ColourBtn_Action);
    onToggled(CheckBox6, &PrintWnd::CheckBox6_Action);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(); });
    connect(CancelBtn, &QPushButton::clicked, this, &PrintWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintWnd::OKBtn_Action);
    connect(PushButton3, &QPushButton::clicked, this, &PrintWnd::PushButton3_Action);
}

void PrintWnd::Event_Open()
{
    options::limitTitleTyping(EditField1);
    Globals.wordlisttype = 1;

    printFlagsAtOpen = options::PrintFlags::save(Globals);

    // A puzzle with a picture is printed with drop shadows.
    const int style = Globals.newbmp == 1 ? 0 : options::gridStyleItem(Globals.blackouts);
    options::load(PopupMenu1, [style](QComboBox *menu) { menu->setCurrentIndex(style); }, &PrintWnd::PopupMenu1_Change,
                  this);

    switch (Globals.wordlisttype) {
    case 2:
        loadRadio(RadioButton5, &PrintWnd::RadioButton5_Action, this);
        break;
    case 3:
        loadRadio(RadioButton6, &PrintWnd::RadioButton6_Action, this);
        break;
    default:
        loadRadio(RadioButton4, &PrintWnd::RadioButton4_Action, this);
        break;
    }

    switch (Globals.hints) {
    case 0:
        loadRadio(RadioButton14, &PrintWnd::RadioButton14_Action, this);
        break;
    case 1:
        loadRadio(RadioButton1, &PrintWnd::RadioButton1_Action, this);
        break;
    case 2:
        loadRadio(RadioButton2, &PrintWnd::RadioButton2_Action, this);
        break;
    case 3:
        loadRadio(RadioButton3, &PrintWnd::RadioButton3_Action, this);
        break;
    default:
        break;
    }

    if (Globals.cluecolumns == 1)
        loadRadio(ColumnsBtn1, &PrintWnd::ColumnsBtn1_Action, this);
    else if (Globals.cluecolumns == 2)
        loadRadio(ColumnsBtn2, &PrintWnd::ColumnsBtn2_Action, this);

    loadCheck(ColourBtn, Globals.printpuzzcolour, &PrintWnd::ColourBtn_Action, this);
    loadCheck(CheckBox6, Globals.printfooter, &PrintWnd::CheckBox6_Action, this);

    // The no-peeky crossword never tells the answers' lengths.
    if (Globals.worksheet == 12) {
        loadCheck(AnswerLenBox, false, &PrintWnd::AnswerLenBox_Action, this);
        AnswerLenBox->setEnabled(false);
    } else {
        AnswerLenBox->setEnabled(true);
        loadCheck(AnswerLenBox, Globals.answerlength, &PrintWnd::AnswerLenBox_Action, this);
    }

    loadCheck(CheckBox3, Globals.printclues, &PrintWnd::CheckBox3_Action, this);
    loadCheck(CheckBox1, Globals.printborder, &PrintWnd::CheckBox1_Action, this);
    Globals.PrintDate = false;
    // Loading "Solution" always leaves Globals.solution 0: a puzzle sheet is never drawn as an
    // answer sheet.
    loadCheck(CheckBox5, Globals.printsolution, &PrintWnd::CheckBox5_Action, this);
    loadCheck(CheckBox2, Globals.printwordlist, &PrintWnd::CheckBox2_Action, this);

    EditField1->setText(Globals.Puzzletitle);
    EditField2->setPlainText(Globals.instructions);
}

void PrintWnd::ShowModalWithin(QWidget *parent)
{
    // A test's dialog script drives the window itself: it is shown and left open.
    if (platform::DialogScript::active()) {
        makeModalWithin(parent);
        show();
        return;
    }
    ShowModal(parent);
}

void PrintWnd::RadioButton4_Action()
{
    Globals.wordlisttype = 1;
}

void PrintWnd::RadioButton5_Action()
{
    Globals.wordlisttype = 2;
}

void PrintWnd::RadioButton6_Action()
{
    Globals.wordlisttype = 3;
}

void PrintWnd::AnswerLenBox_Action()
{
    Globals.answerlength = AnswerLenBox->isChecked();
}

void PrintWnd::RadioButton1_Action()
{
    Globals.hints = 1;
}

void PrintWnd::RadioButton2_Action()
{
    Globals.hints = 2;
}

void PrintWnd::RadioButton3_Action()
{
    Globals.hints = 3;
}

void PrintWnd::RadioButton14_Action()
{
    Globals.hints = 0;
}

void PrintWnd::PopupMenu1_Change()
{
    Globals.blackouts = PopupMenu1->currentIndex();
}

void PrintWnd::CheckBox2_Action()
{
    Globals.printwordlist = CheckBox2->isChecked();
}

void PrintWnd::CheckBox3_Action()
{
    Globals.printclues = CheckBox3->isChecked();
}

void PrintWnd::CheckBox1_Action()
{
    Globals.printborder = CheckBox1->isChecked();
}

void PrintWnd::CheckBox5_Action()
{
    options::setAnswerSheet(CheckBox5->isChecked());
}

void PrintWnd::DateCB_Action()
{
    Globals.PrintDate = DateCB->isChecked();
}

void PrintWnd::ColourBtn_Action()
{
    Globals.printpuzzcolour = ColourBtn->isChecked();
}

void PrintWnd::CheckBox6_Action()
{
    Globals.printfooter = CheckBox6->isChecked();
}

void PrintWnd::ColumnsBtn1_Action()
{
    Globals.cluecolumns = 1;
}

void PrintWnd::ColumnsBtn2_Action()
{
    Globals.cluecolumns = 2;
}

int PrintWnd::chosenClueStyle() const
{
    if (RadioButton4->isChecked())
        return 1;
    if (RadioButton5->isChecked())
        return 2;
    if (RadioButton6->isChecked())
        return 3;
    return Globals.wordlisttype;
}

void PrintWnd::OKBtn_Action()
{
    Globals.ButtonPressed = QString();
    Globals.wordlisttype = chosenClueStyle();
    Globals.Puzzletitle = EditField1->text();
    Globals.instructions = options::onOneLine(EditField2->toPlainText());
    if (Globals.worksheet == 1) {
        Globals.savepuzzletitle = Globals.Puzzletitle;
        Globals.saveinstructions = Globals.instructions;
    }

    if (!options::titleFits())
        return;
    done(QDialog::Accepted);
    PrintPages::PrintGPage();
}

void PrintWnd::CancelBtn_Action()
{
    printFlagsAtOpen.restore(Globals);
    Globals.worksheet = 1;
    done(QDialog::Rejected);
}

void PrintWnd::PushButton3_Action()
{
    Globals.wordlisttype = chosenClueStyle();
    Globals.Puzzletitle = EditField1->text();
    Globals.instructions = EditField2->toPlainText();
    Globals.ButtonPressed = QStringLiteral("CancelBtn");
    done(QDialog::Rejected);
    Globals.solution = 0;
    Globals.exporttype = 5;
    Globals.preview = 1;
    PrintPages::PrintPreviewPuzzle();
}

} // namespace maker
