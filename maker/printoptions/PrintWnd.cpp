#include "maker/printoptions/PrintWnd.h"

#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"
#include "maker/print/PrintPages.h"
#include "maker/printoptions/PrintOptionsTable.h"
#include "platform/widgets/ControlKit.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace maker {

namespace {

QFont arialFont(bool bold = false)
{
    return platform::kit::arialFont(12, bold);
}

} // namespace

PrintWnd *PrintWnd::instance()
{
    return platform::SingleInstance<PrintWnd>::get([] { return new PrintWnd; });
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

    bindControls(bindings());
    connect(CancelBtn, &QPushButton::clicked, this, &PrintWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintWnd::OKBtn_Action);
    connect(PushButton3, &QPushButton::clicked, this, &PrintWnd::PushButton3_Action);
}

const options::Bindings<PrintWnd> &PrintWnd::bindings()
{
    static const auto table = options::Bindings<PrintWnd>()
                                  .bindMenu("PopupMenu1", &GlobalsModule::blackouts)
                                  .bindRadio("RadioButton4", &GlobalsModule::wordlisttype, 1)
                                  .orElse()
                                  .bindRadio("RadioButton5", &GlobalsModule::wordlisttype, 2)
                                  .bindRadio("RadioButton6", &GlobalsModule::wordlisttype, 3)
                                  .bindRadio("RadioButton14", &GlobalsModule::hints, 0)
                                  .bindRadio("RadioButton1", &GlobalsModule::hints, 1)
                                  .bindRadio("RadioButton2", &GlobalsModule::hints, 2)
                                  .bindRadio("RadioButton3", &GlobalsModule::hints, 3)
                                  .bindRadio("ColumnsBtn1", &GlobalsModule::cluecolumns, 1)
                                  .bindRadio("ColumnsBtn2", &GlobalsModule::cluecolumns, 2)
                                  .bindCheck("ColourBtn", &GlobalsModule::printpuzzcolour)
                                  .bindCheck("CheckBox6", &GlobalsModule::printfooter)
                                  .bindCheck("AnswerLenBox", &GlobalsModule::answerlength)
                                  .bindCheck("CheckBox3", &GlobalsModule::printclues)
                                  .bindCheck("CheckBox1", &GlobalsModule::printborder)
                                  .bindCheck("DateCB", &GlobalsModule::PrintDate)
                                  // Loading "Solution" always leaves the draft's solution 0: a puzzle
                                  // sheet is never drawn as an answer sheet.
                                  .bindCheck("CheckBox5", &GlobalsModule::printsolution, &PrintWnd::CheckBox5_Action)
                                  .alsoStores(&GlobalsModule::printpuzzle)
                                  .alsoStores(&GlobalsModule::solution)
                                  .bindCheck("CheckBox2", &GlobalsModule::printwordlist)
                                  .bindText("EditField1", &GlobalsModule::Puzzletitle)
                                  .bindText("EditField2", &GlobalsModule::instructions, options::onOneLine);
    return table;
}

void PrintWnd::Event_Open()
{
    takeDraft();
    GlobalsModule &g = draft();
    options::limitTitleTyping(EditField1, g);
    g.wordlisttype = 1;
    putOpeningTitles(g);

    // A puzzle with a picture is printed with drop shadows.
    if (g.newbmp == 1)
        g.blackouts = 0;

    // The no-peeky crossword never tells the answers' lengths.
    if (hidesAnswerLengths(g.worksheet)) {
        g.answerlength = false;
        AnswerLenBox->setEnabled(false);
    } else {
        AnswerLenBox->setEnabled(true);
    }

    g.PrintDate = false;
    loadBoundControls();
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

void PrintWnd::CheckBox5_Action()
{
    options::setAnswerSheet(draft(), CheckBox5->isChecked());
}

int PrintWnd::chosenClueStyle() const
{
    if (RadioButton4->isChecked())
        return 1;
    if (RadioButton5->isChecked())
        return 2;
    if (RadioButton6->isChecked())
        return 3;
    return draft().wordlisttype;
}

void PrintWnd::OKBtn_Action()
{
    GlobalsModule &g = draft();
    g.ButtonPressed = QString();
    g.wordlisttype = chosenClueStyle();
    storeBoundTexts();
    keepCrosswordTitles(g);

    if (!options::titleFits(g))
        return;
    done(QDialog::Accepted);
    PrintPages::PrintGPage(g);
    commitDraft();
    // The crossword's title and instructions are the document's own from now on.
    if (g.worksheet == PuzzleKind::Crossword) {
        commitField(&GlobalsModule::savepuzzletitle);
        commitField(&GlobalsModule::saveinstructions);
        commitField(&GlobalsModule::ownTitles);
    }
}

void PrintWnd::CancelBtn_Action()
{
    Globals.worksheet = PuzzleKind::Crossword;
    done(QDialog::Rejected);
}

void PrintWnd::PushButton3_Action()
{
    // The preview has no page to show: the draft is dropped, as by Cancel.
    Globals.worksheet = PuzzleKind::Crossword;
    done(QDialog::Rejected);
    PrintPages::PrintPreviewPuzzle();
}

} // namespace maker
