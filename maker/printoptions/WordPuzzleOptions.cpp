#include "maker/printoptions/WordPuzzleOptions.h"

#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"
#include "maker/model/WorksheetList.h"
#include "maker/print/PrintPages.h"
#include "platform/widgets/ControlKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace maker {

WordPuzzleOptions::WordPuzzleOptions(const QString &title, int width, int height)
    : OptionsDialog(title, width, height)
{
}

QFont WordPuzzleOptions::controlFont(bool bold)
{
    return platform::kit::arialFont(12, bold);
}

QRect WordPuzzleOptions::inGroup(const QGroupBox *box, const QRect &place)
{
    return place.translated(-box->pos());
}

void WordPuzzleOptions::createSharedControls(const SharedPlaces &places)
{
    using namespace platform::kit;

    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Make your selections clicking the buttons below and then click OK. "),
                        QRect(27, 16, 510, 32), controlFont(true), Qt::AlignHCenter | Qt::AlignTop, true);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Enter a Title for your Puzzle."),
                        QRect(22, places.titleLabelTop, 442, 16), controlFont(true), Qt::AlignLeft | Qt::AlignTop, true);

    EditField1 = new SelectAllField(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(20, places.titleLabelTop + 17, 523, 22);
    EditField1->setFont(controlFont());
    EditField1->setMaxLength(32);

    StaticText3 = label(this, "StaticText3",
                        QStringLiteral("Enter the instructions you wish to appear at the top of your Puzzle."),
                        QRect(22, places.titleLabelTop + 47, 442, 16), controlFont(true), Qt::AlignLeft | Qt::AlignTop, true);
    // A line break typed here stays one until OK puts the instructions on one line.
    EditField2 = options::textArea(this, "EditField2", QRect(20, places.titleLabelTop + 64, 523, 44), controlFont());
    options::limitTyping(EditField2, options::kInstructionsLimit);

    GroupBox3 = groupBox(this, "GroupBox3", QStringLiteral("Puzzle"), places.puzzleGroup, controlFont(true));
    PopupMenu1 = options::letterCaseMenu(GroupBox3, inGroup(GroupBox3, places.letterCase), controlFont());
    CheckBox1 = checkBox(GroupBox3, "CheckBox1", QStringLiteral("Border"), inGroup(GroupBox3, places.border),
                         controlFont());
    CheckBox5 = checkBox(GroupBox3, "CheckBox5", QStringLiteral("Solution"), inGroup(GroupBox3, places.solution),
                         controlFont());
    ColourBtn = checkBox(GroupBox3, "ColourBtn", QStringLiteral("Colour"), inGroup(GroupBox3, places.colour),
                         controlFont());

    // No preview is drawn on screen: the button stays hidden and does nothing.
    PreviewBtn = button(this, "PreviewBtn", QStringLiteral("Preview"), places.preview, systemFont(12));
    PreviewBtn->setVisible(false);
    PreviewBtn->setEnabled(false);
    PushButton2 = button(this, "PushButton2", QStringLiteral("Cancel"), places.cancel, controlFont());
    PushButton1 = button(this, "PushButton1", QStringLiteral("OK"), places.ok, controlFont());
    PushButton1->setDefault(true);

    connect(PushButton1, &QPushButton::clicked, this, &WordPuzzleOptions::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &WordPuzzleOptions::PushButton2_Action);
}

void WordPuzzleOptions::ShowOver(QWidget *parent)
{
    // Its opener has made the kind current and filled the list: a window still open from an
    // earlier request opens again for this one, as a new window would.
    if (shown_)
        Event_Open();
    shown_ = true;
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    show();
    activateWindow();
}

void WordPuzzleOptions::Event_Open()
{
    // Its opener has made the kind current and filled the list: the draft keeps both, whatever
    // the editor window (which makes the crossword the kind whenever it comes to the front) or
    // another kind's opener does to Globals meanwhile.
    takeDraft();
    options::limitTitleTyping(EditField1, draft());
    // The controls first: a list form a previous kind's print left, which this window does not
    // offer, becomes the one it shows, and the kind's sentence is then the one for that form.
    loadControls();
    openDefaults();
    EditField1->setText(draft().Puzzletitle);
    EditField2->setPlainText(openingInstructions());
}

void WordPuzzleOptions::loadControls()
{
    loadBoundControls();
}

void WordPuzzleOptions::openDefaults()
{
    putKindTitles(draft());
}

QString WordPuzzleOptions::openingInstructions() const
{
    return draft().instructions;
}

void WordPuzzleOptions::chooseLetterCase(int letterCase)
{
    draft().flettercase = letterCase;
    draft().lettercase = letterCase;
}

void WordPuzzleOptions::CheckBox5_Action()
{
    options::setAnswerSheet(draft(), CheckBox5->isChecked());
}

void WordPuzzleOptions::PushButton1_Action()
{
    storeBoundControls();
    if (!acceptsOk())
        return;
    storeOwnOptions();
    const bool printing = goOnPrinting();
    // Closed before anything is built: a message that nothing can be printed shows without it.
    done(QDialog::Accepted);
    if (printing) {
        if (buildPuzzle()) {
            readyToPrint();
            PrintPages::PrintGPage(draft());
        } else {
            Globals.MessageOkCancel(QStringLiteral("Printing Error"), noPuzzleExplanation(), QString());
        }
    }
    // What later kinds and the saved document read: the options shown, the window's list as
    // its build left it, and its kind.
    commitDraft();
    WorksheetList::of(draft()).putInto(Globals);
    Globals.worksheet = draft().worksheet;
}

void WordPuzzleOptions::readyToPrint()
{
    draft().preview = 0;
}

bool WordPuzzleOptions::buildPuzzle()
{
    draft().SetFwords();
    return draft().ftotalwords > 0;
}

QString WordPuzzleOptions::noPuzzleExplanation() const
{
    return QStringLiteral("There is no Puzzle to Print yet.");
}

void WordPuzzleOptions::PushButton2_Action()
{
    // The draft is dropped; the editor's crossword is the kind again.
    Globals.worksheet = PuzzleKind::Crossword;
    done(QDialog::Rejected);
}

void WordPuzzleOptions::CancelBtn_Action()
{
    PushButton2_Action();
}

} // namespace maker
