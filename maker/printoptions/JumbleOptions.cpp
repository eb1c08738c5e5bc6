#include "maker/printoptions/JumbleOptions.h"

#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/widgets/ControlKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace maker {

JumbleOptions::JumbleOptions(const QString &title, int width, int height) : WordPuzzleOptions(title, width, height)
{
}

void JumbleOptions::createJumbleControls(const JumblePlaces &places)
{
    using namespace platform::kit;

    createSharedControls(places.shared);
    // The jumble windows lay the shared texts out their own way, and name them as their own.
    StaticText1->setObjectName(QStringLiteral("StaticText6"));
    StaticText1->setText(places.note);
    StaticText1->setGeometry(places.noteText);
    StaticText2->setObjectName(QStringLiteral("StaticText3"));
    StaticText2->setGeometry(places.titleLabel);
    EditField1->setGeometry(places.title);
    StaticText3->setObjectName(QStringLiteral("StaticText4"));
    StaticText3->setGeometry(places.instructionsLabel);
    EditField2->setGeometry(places.instructions);
    PopupMenu1->setCurrentIndex(1);

    CheckBox6 = checkBox(GroupBox3, "CheckBox6", QStringLiteral("Solution Clue"),
                         inGroup(GroupBox3, places.solutionClue), controlFont());

    ClueLabel = label(this, "StaticText2", QString::fromLatin1(places.clueCaption), places.clueLabel,
                      controlFont(true));
    ClueField = options::textArea(this, places.clueName, places.clue, controlFont());
    WordLabel = label(this, "StaticText1", QStringLiteral("Select Jumble Word:"), places.wordLabel, controlFont(true));
    JumblePopupMenu = new QComboBox(this);
    JumblePopupMenu->setObjectName(QStringLiteral("JumblePopupMenu"));
    JumblePopupMenu->setGeometry(places.wordMenu);
    JumblePopupMenu->setFont(controlFont());

    QFont italic = controlFont();
    italic.setItalic(true);
    FeedbackST = label(this, "FeedbackST", QString(), places.feedback, italic, Qt::AlignHCenter | Qt::AlignVCenter);
    FeedbackST->setTextFormat(Qt::PlainText);

    TestButton = button(this, places.testName, QStringLiteral("Test Word"), places.test, controlFont());

    connect(JumblePopupMenu, &QComboBox::currentIndexChanged, this, &JumbleOptions::JumblePopupMenu_Change);
    connect(TestButton, &QPushButton::clicked, this, &JumbleOptions::TestWord_Action);
}

void JumbleOptions::showWordList()
{
    GlobalsModule &g = draft();
    {
        const QSignalBlocker quiet(JumblePopupMenu);
        JumblePopupMenu->clear();
        for (int i = 1; i <= g.ftotalwords; ++i)
            JumblePopupMenu->addItem(g.flist(i));
        JumblePopupMenu->setCurrentIndex(0);
    }
    // With no word listed, entry 1 holds whatever an earlier list left there.
    const bool listed = g.ftotalwords > 0;
    g.Jumbleword = listed ? g.flist(1) : QString();
    ClueField->setPlainText(listed ? g.fclues(1) : QString());
    // A window opened again has tested no word of its new list yet.
    FeedbackST->clear();
    jok = false;
}

void JumbleOptions::JumblePopupMenu_Change()
{
    GlobalsModule &g = draft();
    const int n = JumblePopupMenu->currentIndex() + 1;
    if (n < 1 || n > g.ftotalwords)
        return;
    g.Jumbleword = g.flist(n);
    ClueField->setPlainText(g.fclues(n));
}

QString JumbleOptions::checkjumble()
{
    GlobalsModule &g = draft();
    const int n = JumblePopupMenu->currentIndex() + 1;
    g.Jumbleword = n >= 1 && n <= g.ftotalwords ? g.flist(n) : QString();
    jok = WordGameSheets::Jumble(g) == g.Jumbleword.size();
    return jok ? QStringLiteral("Word accepted for Jumble") : QStringLiteral("Insufficient common letters to complete");
}

void JumbleOptions::TestWord_Action()
{
    // With no word listed there is nothing to test: the answer is OK's, not an empty word's
    // acceptance.
    if (draft().ftotalwords == 0) {
        FeedbackST->clear();
        Globals.MessageOkCancel(QStringLiteral("Printing Error"), noPuzzleExplanation(), QString());
        return;
    }
    FeedbackST->setText(checkjumble());
}

bool JumbleOptions::acceptsOk()
{
    // No list: the window closes and the family's "Printing Error" says why.
    if (draft().ftotalwords == 0)
        return true;
    checkjumble();
    if (jok)
        return true;
    Globals.MessageOkCancel(QStringLiteral("Selection Error"),
                            QStringLiteral("Select another word to Jumble. There are insufficient letters to "
                                           "create the puzzle."),
                            QString());
    return false;
}

bool JumbleOptions::buildPuzzle()
{
    // The sheets choose the carriers again from the draft's list.
    return draft().ftotalwords > 0;
}

void JumbleOptions::readyToPrint()
{
    draft().solution = 0;
    draft().printpuzzle = true;
}

} // namespace maker
