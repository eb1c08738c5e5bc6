#include "maker/printoptions/PrintCommWnd.h"

#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"
#include "maker/print/PrintPages.h"
#include "platform/widgets/ControlKit.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace maker {

namespace {

QFont arialFont(bool bold = false)
{
    return platform::kit::arialFont(12, bold);
}

// The answer boxes keep the desktop's text size.
QFont answerBoxFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(QApplication::font().pointSizeF());
    return font;
}

} // namespace

PrintCommWnd *PrintCommWnd::instance()
{
    return platform::SingleInstance<PrintCommWnd>::get([] { return new PrintCommWnd; });
}

QString PrintCommWnd::partnerInstructions()
{
    return QStringLiteral("Instructions: You either have all the DOWN words or all the ACROSS words to begin. "
                          "Working with a partner orally give a clue to one of the words to help solve the puzzle.");
}

PrintCommWnd::PrintCommWnd() : OptionsDialog(QStringLiteral("Printing Options"), 564, 353)
{
    CreateControls();
    Event_Open();
}

void PrintCommWnd::CreateControls()
{
    _CreateControls0();
}

void PrintCommWnd::_CreateControls0()
{
    using namespace platform::kit;

    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Make your selections clicking the buttons below and then click OK."),
                        QRect(27, 16, 510, 32), arialFont(true), Qt::AlignHCenter | Qt::AlignTop, true);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Enter a Title for your Puzzle."),
                        QRect(31, 60, 442, 16), arialFont(true));

    EditField1 = new SelectAllField(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(20, 78, 523, 22);
    EditField1->setFont(arialFont());
    EditField1->setMaxLength(32);

    StaticText3 = label(this, "StaticText3",
                        QStringLiteral("Enter the instructions you wish to appear at the top of your Puzzle."),
                        QRect(22, 107, 442, 16), arialFont(true));
    // A line break typed here stays a line break until OK.
    EditField2 = options::textArea(this, "EditField2", QRect(20, 125, 523, 44), arialFont());
    options::limitTyping(EditField2, options::kInstructionsLimit);

    GroupBox3 = groupBox(this, "GroupBox3", QStringLiteral("Puzzle"), QRect(24, 185, 513, 105), arialFont(true));
    PopupMenu1 = options::gridStyleMenu(GroupBox3, QRect(11, 31, 127, 20), arialFont());
    CheckBox1 = checkBox(GroupBox3, "CheckBox1", QStringLiteral("Border"), QRect(171, 31, 60, 20), arialFont());
    CheckBox5 = checkBox(GroupBox3, "CheckBox5", QStringLiteral("Solution"), QRect(235, 31, 69, 20), arialFont());
    CheckBox6 = checkBox(GroupBox3, "CheckBox6", QStringLiteral("Footer"), QRect(171, 62, 60, 20), arialFont());
    ColourBtn = checkBox(GroupBox3, "ColourBtn", QStringLiteral("Colour"), QRect(235, 62, 65, 20), arialFont());
    Separator1 = new QFrame(GroupBox3);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::VLine);
    Separator1->setGeometry(323, 31, 14, 59);
    CheckBox8 = checkBox(GroupBox3, "CheckBox8", QStringLiteral("Across Answers"), QRect(357, 31, 146, 20),
                         answerBoxFont());
    CheckBox7 = checkBox(GroupBox3, "CheckBox7", QStringLiteral("Down Answers"), QRect(357, 62, 146, 20),
                         answerBoxFont());
    CheckBox8->setChecked(true);
    CheckBox7->setChecked(true);

    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(387, 309, 69, 24), arialFont());
    OKBtn = button(this, "OKBtn", QStringLiteral("OK"), QRect(468, 309, 69, 24), arialFont());
    // Return presses OK, also from the title field.
    OKBtn->setDefault(true);

    QWidget *order[] = {CancelBtn, OKBtn,     EditField1, EditField2, PopupMenu1, CheckBox1,
                        CheckBox5, ColourBtn, CheckBox6,  CheckBox8,  CheckBox7};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    bindControls(bindings());
    connect(CancelBtn, &QPushButton::clicked, this, &PrintCommWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintCommWnd::OKBtn_Action);
}

const options::Bindings<PrintCommWnd> &PrintCommWnd::bindings()
{
    static const auto table =
        options::Bindings<PrintCommWnd>()
            .bindMenu("PopupMenu1", &GlobalsModule::blackouts)
            .bindCheck("ColourBtn", &GlobalsModule::printpuzzcolour)
            .bindCheck("CheckBox6", &GlobalsModule::printfooter)
            .bindCheck("CheckBox1", &GlobalsModule::printborder)
            .bindCheck("CheckBox5", &GlobalsModule::printsolution, &PrintCommWnd::CheckBox5_Action)
            .alsoStores(&GlobalsModule::printpuzzle)
            .alsoStores(&GlobalsModule::solution)
            .bindText("EditField1", &GlobalsModule::Puzzletitle)
            .bindText("EditField2", &GlobalsModule::instructions, options::onOneLine)
            .commits(&GlobalsModule::wordlisttype)
            .commits(&GlobalsModule::Communicative);
    return table;
}

void PrintCommWnd::Event_Open()
{
    takeDraft();
    GlobalsModule &g = draft();
    options::limitTitleTyping(EditField1, g);
    g.wordlisttype = 1;
    putOpeningTitles(g);
    g.instructions = partnerInstructions();

    g.PrintDate = false;
    loadBoundControls();
}

void PrintCommWnd::CheckBox5_Action()
{
    options::setAnswerSheet(draft(), CheckBox5->isChecked());
}

void PrintCommWnd::OKBtn_Action()
{
    GlobalsModule &g = draft();
    storeBoundTexts();

    // Without a sheet there is nothing for the partners: the window stays open for a choice.
    const bool across = CheckBox8->isChecked();
    const bool down = CheckBox7->isChecked();
    if (!across && !down) {
        Globals.MessageOkCancel(QStringLiteral("Printing Error"),
                                QStringLiteral("Tick Across Answers, Down Answers or both."), QString());
        return;
    }
    g.Communicative = across && down ? 3 : across ? 1 : 2;

    if (!options::titleFits(g))
        return;
    done(QDialog::Accepted);
    PrintPages::PrintGPage(g);
    commitDraft();
}

void PrintCommWnd::CancelBtn_Action()
{
    Globals.worksheet = PuzzleKind::Crossword;
    done(QDialog::Rejected);
}

} // namespace maker
