#include "maker/printoptions/PrintCluelessWnd.h"

#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/PuzzleKinds.h"
#include "maker/model/Globals.h"
#include "maker/print/PrintPages.h"
#include "platform/widgets/ControlKit.h"
#include "platform/SingleInstance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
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

// The clueless sheet's instructions, with the secret message's sentence when there is one,
// ending in the level's words.
QString cluelessInstructions(bool message, const QString &level)
{
    QString text = QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List the "
                                  "words as you find them in the space provided. ");
    if (message)
        text += QStringLiteral("When complete solve the secret message. ");
    return text + level;
}

// Builds the puzzle: on its own 15 x 15 grid from the second grid's word list, or from the
// current crossword as it stands. The fill gives the crossword its size back on every exit.
void buildSecondGrid(GlobalsModule &G)
{
    G.oldxzone = G.xzone;
    G.oldyzone = G.yzone;
    if (G.currentclueless == 0) {
        G.xzone = G.yzone = G.fxzone = G.fyzone = PrintCluelessWnd::kGridSide;
        G.SetCWords();
    } else {
        G.fxzone = G.xzone;
        G.fyzone = G.yzone;
    }
}

} // namespace

PrintCluelessWnd *PrintCluelessWnd::instance()
{
    return platform::SingleInstance<PrintCluelessWnd>::get([] { return new PrintCluelessWnd; });
}

PrintCluelessWnd::PrintCluelessWnd() : OptionsDialog(QStringLiteral("Clueless Printing Options"), 563, 403)
{
    CreateControls();
    Event_Open();
}

void PrintCluelessWnd::CreateControls()
{
    _CreateControls0();
}

void PrintCluelessWnd::_CreateControls0()
{
    using namespace platform::kit;

    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(378, 366, 80, 24), arialFont());
    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Make your selections by clicking the buttons below and then click OK. "),
                        QRect(20, 8, 523, 32), arialFont(true), Qt::AlignHCenter | Qt::AlignTop, true);
    OKBtn = button(this, "OKBtn", QStringLiteral("OK"), QRect(463, 366, 80, 24), arialFont());
    OKBtn->setDefault(true);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Enter a Title for your Puzzle."),
                        QRect(20, 44, 523, 16), arialFont(true));
    StaticText3 = label(this, "StaticText3",
                        QStringLiteral("Enter the instructions you wish to appear at the top of your Puzzle."),
                        QRect(20, 90, 523, 16), arialFont(true));

    EditField1 = new SelectAllField(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(20, 62, 523, 22);
    EditField1->setFont(arialFont());
    EditField1->setMaxLength(32);
    EditField1->installEventFilter(this);

    // A line break typed here stays a line break until OK.
    EditField2 = options::textArea(this, "EditField2", QRect(20, 108, 523, 44), arialFont());
    options::limitTyping(EditField2, options::kInstructionsLimit);

    GroupBox1 = groupBox(this, "GroupBox1", QStringLiteral("Answer Hints"), QRect(370, 230, 173, 126),
                         arialFont(true));
    RadioButton1 = radioButton(GroupBox1, "RadioButton1", QStringLiteral("Show First Letter"), QRect(10, 24, 155, 20),
                               arialFont());
    RadioButton2 = radioButton(GroupBox1, "RadioButton2", QStringLiteral("Show Vowels"), QRect(10, 48, 155, 20),
                               arialFont());
    RadioButton3 = radioButton(GroupBox1, "RadioButton3", QStringLiteral("Show Consonants"), QRect(10, 72, 155, 20),
                               arialFont());
    RadioButton14 = radioButton(GroupBox1, "RadioButton14", QStringLiteral("No Hints"), QRect(10, 96, 155, 20),
                                arialFont());

    GroupBox2 = groupBox(this, "GroupBox2", QStringLiteral("Level"), QRect(210, 230, 150, 126), arialFont(true));
    RadioButton4 = radioButton(GroupBox2, "RadioButton4", QStringLiteral("Easy"), QRect(10, 24, 130, 20), arialFont());
    RadioButton5 = radioButton(GroupBox2, "RadioButton5", QStringLiteral("Medium"), QRect(10, 48, 130, 20),
                               arialFont());
    RadioButton6 = radioButton(GroupBox2, "RadioButton6", QStringLiteral("Hard"), QRect(10, 72, 130, 20), arialFont());
    RadioButton7 = radioButton(GroupBox2, "RadioButton7", QStringLiteral("Genius"), QRect(10, 96, 130, 20),
                               arialFont());
    RadioButton4->setChecked(true);

    GroupBox3 = groupBox(this, "GroupBox3", QStringLiteral("Puzzle"), QRect(20, 230, 180, 126), arialFont(true));
    PopupMenu1 = options::gridStyleMenu(GroupBox3, QRect(10, 24, 160, 22), arialFont());
    CheckBox3 = checkBox(GroupBox3, "CheckBox3", QStringLiteral("Message"), QRect(10, 56, 80, 20), arialFont());
    CheckBox1 = checkBox(GroupBox3, "CheckBox1", QStringLiteral("Border"), QRect(94, 56, 80, 20), arialFont());
    CheckBox5 = checkBox(GroupBox3, "CheckBox5", QStringLiteral("Solution"), QRect(10, 84, 80, 20), arialFont());
    ColourBtn = checkBox(GroupBox3, "ColourBtn", QStringLiteral("Colour"), QRect(94, 84, 80, 20), arialFont());

    // The secret message keeps its line breaks.
    EditField3 = options::textArea(this, "EditField3", QRect(20, 176, 523, 44), arialFont());
    options::limitTyping(EditField3, kMessageLimit);
    StaticText4 = label(this, "StaticText4", QStringLiteral("Enter your Secret Message here."),
                        QRect(20, 158, 523, 16), arialFont(true));

    // The preview has no page to show: its button stays hidden and does nothing.
    PreviewBtn = button(this, "PreviewBtn", QStringLiteral("Preview"), QRect(290, 366, 80, 24),
                        platform::kit::systemFont(12));
    PreviewBtn->setVisible(false);
    PreviewBtn->setEnabled(false);

    bindControls(bindings());
    connect(CancelBtn, &QPushButton::clicked, this, &PrintCluelessWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintCluelessWnd::OKBtn_Action);
}

const options::Bindings<PrintCluelessWnd> &PrintCluelessWnd::bindings()
{
    // Every opening is at level 1, which Open shows itself.
    static const auto table =
        options::Bindings<PrintCluelessWnd>()
            .bindMenu("PopupMenu1", &GlobalsModule::blackouts)
            .bindRadio("RadioButton4", &GlobalsModule::level, 1, &PrintCluelessWnd::RadioButton4_Action)
            .storeOnly()
            .bindRadio("RadioButton5", &GlobalsModule::level, 2, &PrintCluelessWnd::RadioButton5_Action)
            .storeOnly()
            .bindRadio("RadioButton6", &GlobalsModule::level, 3, &PrintCluelessWnd::RadioButton6_Action)
            .storeOnly()
            .bindRadio("RadioButton7", &GlobalsModule::level, 4, &PrintCluelessWnd::RadioButton7_Action)
            .storeOnly()
            .bindRadio("RadioButton14", &GlobalsModule::hints, 0)
            .bindRadio("RadioButton1", &GlobalsModule::hints, 1)
            .bindRadio("RadioButton2", &GlobalsModule::hints, 2)
            .bindRadio("RadioButton3", &GlobalsModule::hints, 3)
            .bindCheck("CheckBox3", &GlobalsModule::printclues, &PrintCluelessWnd::CheckBox3_Action)
            .alsoStores(&GlobalsModule::message)
            .bindCheck("CheckBox1", &GlobalsModule::printborder)
            .bindCheck("ColourBtn", &GlobalsModule::printpuzzcolour)
            .bindCheck("CheckBox5", &GlobalsModule::printsolution, &PrintCluelessWnd::CheckBox5_Action)
            .alsoStores(&GlobalsModule::printpuzzle)
            .alsoStores(&GlobalsModule::solution)
            .bindText("EditField1", &GlobalsModule::Puzzletitle)
            .bindText("EditField2", &GlobalsModule::instructions, options::onOneLine)
            .bindText("EditField3", &GlobalsModule::cmess)
            .commits(&GlobalsModule::Wordlistlines);
    return table;
}

void PrintCluelessWnd::Event_Open()
{
    takeDraft();
    GlobalsModule &g = draft();
    options::limitTitleTyping(EditField1, g);
    // The title of the kind; the instructions are the window's own.
    putOpeningTitles(g);

    // Every opening prints at level 1, and shows it.
    {
        const QSignalBlocker quiet(RadioButton4);
        RadioButton4->setChecked(true);
    }
    g.level = 1;
    g.instructions = cluelessInstructions(g.message, QStringLiteral("Level 1"));

    g.Wordlistlines = true;
    loadBoundControls();
}

bool PrintCluelessWnd::EditField1_KeyDown(const QString &key)
{
    return key == QChar(3) || key == QChar(13);
}

bool PrintCluelessWnd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditField1 && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        QString key = press->text();
        if (press->key() == Qt::Key_Return)
            key = QChar(13);
        else if (press->key() == Qt::Key_Enter)
            key = QChar(3);
        if (EditField1_KeyDown(key))
            return true;
    }
    return OptionsDialog::eventFilter(watched, event);
}

void PrintCluelessWnd::chooseLevel(int level)
{
    GlobalsModule &g = draft();
    g.level = level;
    g.instructions = cluelessInstructions(g.message, QStringLiteral("Level - "));
    EditField2->setPlainText(g.instructions + QString::number(level));
}

void PrintCluelessWnd::RadioButton4_Action()
{
    chooseLevel(1);
}

void PrintCluelessWnd::RadioButton5_Action()
{
    chooseLevel(2);
}

void PrintCluelessWnd::RadioButton6_Action()
{
    chooseLevel(3);
}

void PrintCluelessWnd::RadioButton7_Action()
{
    chooseLevel(4);
}

void PrintCluelessWnd::CheckBox3_Action()
{
    draft().printclues = CheckBox3->isChecked();
    draft().message = CheckBox3->isChecked();
}

void PrintCluelessWnd::CheckBox5_Action()
{
    options::setAnswerSheet(draft(), CheckBox5->isChecked());
}

void PrintCluelessWnd::OKBtn_Action()
{
    GlobalsModule &g = draft();
    storeBoundTexts();
    g.Wordlistlines = false;
    g.message = CheckBox3->isChecked();
    if (g.level == 0)
        g.level = 1;
    g.printborder = CheckBox1->isChecked();

    // Closed first: a message that nothing was placed shows without the window.
    done(QDialog::Accepted);
    buildSecondGrid(g);
    if (g.ftotalwords > 0) {
        g.preview = 0;
        PrintPages::PrintGPage(g);
    } else {
        Globals.MessageOkCancel(QStringLiteral("Printing Error"), QStringLiteral("There is no Puzzle to Print yet."),
                                QString());
    }
    commitDraft();
}

void PrintCluelessWnd::CancelBtn_Action()
{
    Globals.worksheet = PuzzleKind::Crossword;
    done(QDialog::Rejected);
}

} // namespace maker
