// The "Clue Entry" window: how Edit Clues and the Clues tool open it, what it shows, its keys,
// its buttons passing on to the clue-entry rules, the clue field's limit, and its resizing.
#include "support/MenuFixture.h"
#include "support/RecordingView.h"

#include "maker/dictionary/ADictionary.h"
#include "maker/dictionary/SharedDictionary.h"
#include "maker/mainwindow/Toolbar12.h"
#include "maker/wordlists/ClueEntryWnd.h"
#include "platform/SingleInstance.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

using maker::ClueEntryWnd;
using maker::Globals;

namespace {

class ClueEntryWndTest : public menutest::MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        enterSomeWords();
        ASSERT_EQ(Globals.totalwords, 3);
        Globals.gsavecrossword = false;
        Globals.cansave = false;
        Globals.saveaction = 0;
        dialogs.clear();
    }

    ClueEntryWnd *open()
    {
        window->_OptionsEnterClues_Action();
        ClueEntryWnd *clueWnd = ClueEntryWnd::instance();
        EXPECT_TRUE(clueWnd->isVisible());
        return clueWnd;
    }

    // Closes the window as a test may leave it, and runs its pending deletion.
    static void gone(QPointer<ClueEntryWnd> &clueWnd)
    {
        if (clueWnd)
            clueWnd->close();
        testsupport::flushDeletes();
        EXPECT_TRUE(clueWnd.isNull());
    }

    static void useDictionary(const QByteArray &records)
    {
        Globals.dictbuild = true;
        Globals.myDictionary = std::make_shared<maker::ADictionary>(maker::ADictionary::fromBytes(records));
    }

    // The placed word's own entry among the entered words.
    static int enteredIndexOf(const QString &placed)
    {
        for (int j = 1; j <= Globals.wcnt; ++j) {
            if (Globals.words(j).compare(placed, Qt::CaseInsensitive) == 0)
                return j;
        }
        return 0;
    }
};

TEST_F(ClueEntryWndTest, EditCluesAndTheClueToolOpenItOnlyWithPlacedWords)
{
    const std::function<void(ClueEntryWndTest &)> ways[] = {
        [](ClueEntryWndTest &) { ASSERT_TRUE(choose(maker::Menu::instance()->item(QStringLiteral("OptionsEnterClues")))); },
        [](ClueEntryWndTest &t) {
            QAction *tool = t.window->Toolbar11->cluetool;
            ASSERT_TRUE(tool->isEnabled());
            t.window->Toolbar11_Action(tool);
        },
    };
    for (const auto &openIt : ways) {
        openIt(*this);
        QPointer<ClueEntryWnd> clueWnd = platform::SingleInstance<ClueEntryWnd>::existing();
        ASSERT_TRUE(clueWnd);
        EXPECT_TRUE(clueWnd->isVisible());
        EXPECT_EQ(clueWnd->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(dialogs.messages().empty());
        // Opened again while it is up: the same window.
        window->_OptionsEnterClues_Action();
        EXPECT_EQ(ClueEntryWnd::instance(), clueWnd.data());
        gone(clueWnd);
    }

    window->newkv();
    for (const auto &openIt : ways) {
        dialogs.clear();
        openIt(*this);
        EXPECT_EQ(platform::SingleInstance<ClueEntryWnd>::existing(), nullptr);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("You haven't entered any word yet!"));
    }
}

TEST_F(ClueEntryWndTest, OpensAtTheFirstPlacedWordAndWrapsAroundStoringTheTypedClues)
{
    QPointer<ClueEntryWnd> clueWnd = open();
    EXPECT_EQ(clueWnd->windowTitle(), QStringLiteral("Clue Entry"));
    EXPECT_EQ(clueWnd->AnswerEF->text(), Globals.list(1));
    EXPECT_EQ(clueWnd->ClueEF->toPlainText(), Globals.clist(1));
    EXPECT_EQ(clueWnd->ClueNumEF->text(), QStringLiteral("1 of 3"));
    EXPECT_EQ(clueWnd->ResultST->text(), QString());
    EXPECT_EQ(clueWnd->ResultST->textFormat(), Qt::PlainText);

    // Previous from the first shows the last; the clue typed for the first is stored.
    clueWnd->ClueEF->setPlainText(QStringLiteral("first\r\nclue"));
    clueWnd->PreviousBtn->click();
    EXPECT_EQ(clueWnd->ClueNumEF->text(), QStringLiteral("3 of 3"));
    EXPECT_EQ(clueWnd->AnswerEF->text(), Globals.list(3));
    EXPECT_EQ(Globals.clist(1), QStringLiteral("first clue"));
    EXPECT_EQ(Globals.clues(enteredIndexOf(Globals.list(1))), QStringLiteral("first clue"));

    // Next from the last shows the first again.
    clueWnd->ClueEF->setPlainText(QStringLiteral("last"));
    clueWnd->NextBtn->click();
    EXPECT_EQ(clueWnd->ClueNumEF->text(), QStringLiteral("1 of 3"));
    EXPECT_EQ(clueWnd->ClueEF->toPlainText(), QStringLiteral("first clue"));
    EXPECT_EQ(Globals.clist(3), QStringLiteral("last"));
    gone(clueWnd);

    // The next opening starts at the first word again.
    clueWnd = open();
    EXPECT_EQ(clueWnd->cluecnt(), 1);
    gone(clueWnd);
}

TEST_F(ClueEntryWndTest, KeysOfTheClueAndNumberFields)
{
    QPointer<ClueEntryWnd> clueWnd = open();

    // Return in the number field only beeps.
    QTest::keyClick(clueWnd->ClueNumEF, Qt::Key_Return);
    EXPECT_EQ(dialogs.beeps(), 1);
    EXPECT_TRUE(clueWnd->isVisible());
    EXPECT_FALSE(Globals.gsavecrossword);

    // A typed character marks the puzzle changed; keypad Enter is Next.
    clueWnd->ClueEF->clear();
    QTest::keyClicks(clueWnd->ClueEF, QStringLiteral("Big"));
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
    QTest::keyClick(clueWnd->ClueEF, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clueWnd->cluecnt(), 2);
    EXPECT_EQ(Globals.clist(1), QStringLiteral("Big"));

    // Return is OK: no line end typed, the clues passed on, the window closed.
    clueWnd->ClueEF->clear();
    QTest::keyClicks(clueWnd->ClueEF, QStringLiteral("Small"));
    QTest::keyClick(clueWnd->ClueEF, Qt::Key_Return);
    EXPECT_EQ(Globals.clist(2), QStringLiteral("Small"));
    EXPECT_EQ(Globals.clues(enteredIndexOf(Globals.list(2))), Globals.clist(2));
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_TRUE(clueWnd->isClosed());
    gone(clueWnd);
}

TEST_F(ClueEntryWndTest, APastedClueIsHeldTo1000CharactersAndStoredOnOneLine)
{
    QPointer<ClueEntryWnd> clueWnd = open();
    clueWnd->ClueEF->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Worn\non a\r\nfoot"));
    clueWnd->ClueEF->paste();
    clueWnd->NextBtn->click();
    EXPECT_EQ(Globals.clist(1), QStringLiteral("Worn on a foot"));
    EXPECT_EQ(Globals.clues(enteredIndexOf(Globals.list(1))), QStringLiteral("Worn on a foot"));

    // Typing stops at 1000 characters; a paste is cut to what fits, a selection making room.
    clueWnd->ClueEF->setPlainText(QString(998, QChar(u'x')));
    clueWnd->ClueEF->moveCursor(QTextCursor::End);
    QTest::keyClicks(clueWnd->ClueEF, QStringLiteral("abc"));
    EXPECT_EQ(clueWnd->ClueEF->toPlainText().size(), 1000);
    EXPECT_TRUE(clueWnd->ClueEF->toPlainText().endsWith(QStringLiteral("xab")));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    clueWnd->ClueEF->paste();
    EXPECT_EQ(clueWnd->ClueEF->toPlainText().size(), 1000);
    clueWnd->ClueEF->selectAll();
    clueWnd->ClueEF->paste();
    EXPECT_EQ(clueWnd->ClueEF->toPlainText(), QStringLiteral("pasted"));
    QGuiApplication::clipboard()->setText(QString(1200, QChar(u'y')));
    clueWnd->ClueEF->paste();
    EXPECT_EQ(clueWnd->ClueEF->toPlainText().size(), 1000);
    gone(clueWnd);
}

TEST_F(ClueEntryWndTest, ALowerCasePlacedWordPassesItsClueToItsEnteredWordAtOk)
{
    const int entered = enteredIndexOf(Globals.list(1));
    Globals.list(1) = Globals.list(1).toLower();
    QPointer<ClueEntryWnd> clueWnd = open();
    clueWnd->ClueEF->setPlainText(QStringLiteral("lower"));
    clueWnd->ContinueBtn->click();
    EXPECT_EQ(Globals.clues(entered), QStringLiteral("lower"));
    gone(clueWnd);
}

TEST_F(ClueEntryWndTest, SearchAndSearchAllShowTheirResults)
{
    useDictionary(QByteArray("HOUSE : A dwelling\rHORSE : An animal\r"));
    const int house = Globals.list(1) == QStringLiteral("HOUSE") ? 1 : Globals.list(2) == QStringLiteral("HOUSE") ? 2 : 3;
    const int shoe = Globals.list(1) == QStringLiteral("SHOE") ? 1 : Globals.list(2) == QStringLiteral("SHOE") ? 2 : 3;
    QPointer<ClueEntryWnd> clueWnd = open();
    while (clueWnd->cluecnt() != shoe)
        clueWnd->NextBtn->click();

    // A word the dictionary lacks: the result says so and the typed clue stays.
    clueWnd->ClueEF->setPlainText(QStringLiteral("typed"));
    clueWnd->SearchBtn->click();
    EXPECT_EQ(clueWnd->ResultST->text(), QStringLiteral("SHOE is not in this Dictionary"));
    EXPECT_EQ(clueWnd->ClueEF->toPlainText(), QStringLiteral("typed"));

    // All words: the found ones take their definitions, the count of the others shows.
    clueWnd->SearchAllBtn->click();
    EXPECT_EQ(clueWnd->ResultST->text(), QStringLiteral("1 clues not found!"));
    EXPECT_EQ(Globals.clist(house), QStringLiteral("A dwelling"));
    EXPECT_EQ(clueWnd->ClueEF->toPlainText(), Globals.clist(shoe));

    // A found word: its definition replaces what was typed.
    while (clueWnd->cluecnt() != house)
        clueWnd->NextBtn->click();
    EXPECT_EQ(clueWnd->ResultST->text(), QString());
    clueWnd->ClueEF->setPlainText(QStringLiteral("typed"));
    clueWnd->SearchBtn->click();
    EXPECT_EQ(clueWnd->ClueEF->toPlainText(), QStringLiteral("A dwelling"));
    EXPECT_EQ(clueWnd->ResultST->text(), QString());

    // No dictionary: the loading message, nothing looked up, the window stays.
    Globals.myDictionary.reset();
    clueWnd->ClueEF->setPlainText(QStringLiteral("typed"));
    clueWnd->SearchAllBtn->click();
    EXPECT_EQ(clueWnd->ResultST->text(), QString());
    EXPECT_EQ(clueWnd->ClueEF->toPlainText(), QStringLiteral("typed"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("File Loading Error"));
    EXPECT_TRUE(clueWnd->isVisible());
    gone(clueWnd);
}

// A dictionary opened before the first search of the run stays in use at that search.
TEST_F(ClueEntryWndTest, ADictionaryOpenedFirstIsTheOneSearched)
{
    maker::DefaultDictionaryOverride missing(files.path(QStringLiteral("Default Dictionary.txt")));
    const QString own = files.path(QStringLiteral("own.txt"));
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("HORSE : Own horse\r\nHOUSE : Own house\r\nSHOE : Own shoe\r\n");
    file.close();

    QPointer<ClueEntryWnd> clueWnd = open();
    dialogs.answerFile(own);
    clueWnd->OpenButton1->click();
    EXPECT_FALSE(Globals.dictbuild);
    clueWnd->SearchAllBtn->click();
    EXPECT_TRUE(Globals.dictbuild);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(clueWnd->ResultST->text(), QStringLiteral("0 clues not found!"));
    EXPECT_EQ(clueWnd->ClueEF->toPlainText(), QStringLiteral("Own ") + Globals.list(1).toLower());
    gone(clueWnd);
}

TEST_F(ClueEntryWndTest, ClearAllThenOkEmptiesEveryPlacedWordsClue)
{
    QPointer<ClueEntryWnd> clueWnd = open();
    clueWnd->NextBtn->click();
    clueWnd->ClearAllBtn->click();
    EXPECT_EQ(clueWnd->ClueEF->toPlainText(), QString());
    EXPECT_EQ(clueWnd->ClueNumEF->text(), QStringLiteral("2 of 3"));
    clueWnd->ContinueBtn->click();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Globals.clist(i), QString()) << i;
        EXPECT_EQ(Globals.clues(enteredIndexOf(Globals.list(i))), QString()) << i;
    }
    gone(clueWnd);
}

TEST_F(ClueEntryWndTest, CancelKeepsWhatWasStoredDropsWhatWasTypedAndRedraws)
{
    testsupport::RecordingView view;
    const QString third = Globals.clist(3);
    QPointer<ClueEntryWnd> clueWnd = open();
    clueWnd->ClueEF->setPlainText(QStringLiteral("stored"));
    clueWnd->NextBtn->click();
    clueWnd->ClueEF->setPlainText(QStringLiteral("dropped"));
    clueWnd->CancelBtn->click();
    EXPECT_EQ(Globals.clist(1), QStringLiteral("stored"));
    EXPECT_NE(Globals.clist(2), QStringLiteral("dropped"));
    EXPECT_EQ(view.repaints, 1);
    gone(clueWnd);

    // Escape is Cancel; the close box closes without the redraw.
    clueWnd = open();
    QTest::keyClick(clueWnd, Qt::Key_Escape);
    EXPECT_EQ(view.repaints, 2);
    gone(clueWnd);
    clueWnd = open();
    clueWnd->close();
    EXPECT_EQ(view.repaints, 2);
    gone(clueWnd);
    EXPECT_EQ(Globals.clist(3), third);
}

TEST_F(ClueEntryWndTest, ExportHidesTheWindowWhileTheCluesAreWritten)
{
    const QString path = files.path(QStringLiteral("clues.txt"));
    QPointer<ClueEntryWnd> clueWnd = open();
    bool hiddenMeanwhile = false;
    dialogs.whileNextFileDialog([&] { hiddenMeanwhile = !clueWnd->isVisible(); });
    dialogs.answerFile(path);
    clueWnd->ExportBtn->click();
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(clueWnd->isVisible());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("ACROSS CLUES"));
    gone(clueWnd);
}

TEST_F(ClueEntryWndTest, ResizesWithinItsLimitsKeepingItsControlsBesideTheirEdges)
{
    QPointer<ClueEntryWnd> clueWnd = open();
    EXPECT_EQ(clueWnd->size(), QSize(600, 360));
    EXPECT_EQ(clueWnd->maximumSize(), QSize(660, 500));

    clueWnd->resize(800, 800);
    EXPECT_EQ(clueWnd->size(), QSize(660, 500));
    EXPECT_EQ(clueWnd->ContinueBtn->geometry(), QRect(565, 458, 69, 24));
    EXPECT_EQ(clueWnd->ClueEF->geometry(), QRect(77, 184, 557, 200));
    // Open Dictionary keeps below the grown clue field.
    EXPECT_EQ(clueWnd->OpenButton1->geometry(), QRect(77, 458, 120, 24));

    clueWnd->resize(100, 100);
    EXPECT_EQ(clueWnd->size(), clueWnd->minimumSize());
    // OK keeps its distances to the right and bottom edges.
    EXPECT_EQ(clueWnd->width() - clueWnd->ContinueBtn->x(), 600 - 505);
    EXPECT_EQ(clueWnd->height() - clueWnd->ContinueBtn->y(), 360 - 318);
    gone(clueWnd);
}

// At every size the window allows (its four corners bound them), no control lies over another.
TEST_F(ClueEntryWndTest, NoTwoControlsOverlapAtAnySizeTheWindowTakes)
{
    QPointer<ClueEntryWnd> clueWnd = open();
    const QSize least = clueWnd->minimumSize();
    const QSize most = clueWnd->maximumSize();
    for (const QSize size : {least, QSize(least.width(), most.height()), QSize(most.width(), least.height()), most}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        clueWnd->resize(size);
        ASSERT_EQ(clueWnd->size(), size);
        QList<QWidget *> controls;
        for (QWidget *control : clueWnd->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible() && !control->objectName().isEmpty())
                controls << control;
        }
        ASSERT_GE(controls.size(), 19);
        for (qsizetype a = 0; a < controls.size(); ++a) {
            for (qsizetype b = a + 1; b < controls.size(); ++b)
                EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
                    << controls[a]->objectName().toStdString() << " over " << controls[b]->objectName().toStdString();
        }
    }
    gone(clueWnd);
}

} // namespace
