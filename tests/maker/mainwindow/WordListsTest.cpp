// The placed and unused word lists on the real window: selecting a placed word shows its clue,
// Backspace deletes after the confirmation, unused words are removed and dragged, the rows
// paint their colours; and the delete confirmation window itself.
#include "WordEntryFixture.h"

#include "maker/mainwindow/DeleteWnd.h"
#include "platform/Graphics.h"

#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using maker::DeleteWnd;
using maker::Globals;
using namespace wordentrytest;

namespace {

const QString kDeleteWord = QStringLiteral("Delete Word");
const QString kCancel = QStringLiteral("Cancel");
const QString kDeletionError = QStringLiteral("Deletion Error");

class WordListsTest : public EditorTest
{
protected:
    // CAT down the middle column, crossed by TAB and ACE across: three placed words with clues.
    void threePlacedWords()
    {
        placeWord(QStringLiteral("CAT"), 13, 9, 1, QStringLiteral("feline"));
        placeWord(QStringLiteral("TAB"), 13, 11, 2, QStringLiteral("bill"));
        placeWord(QStringLiteral("ACE"), 12, 9, 2, QStringLiteral("top card"));
    }

    void pressBackspace(QListWidget *list) { QTest::keyClick(list, Qt::Key_Backspace); }

    QString questionAsked() const
    {
        for (const auto &spec : dialogs.messages()) {
            if (spec.message == DeleteWnd::question())
                return spec.actionCaption;
        }
        return QString();
    }
};

TEST_F(WordListsTest, SelectingAPlacedWordShowsItsClue)
{
    threePlacedWords();
    window->ListBox1->setCurrentRow(2);
    EXPECT_EQ(Globals.pick, 3);
    EXPECT_EQ(window->CurrentClueEF->text(), QStringLiteral("top card"));

    window->ListBox1->clearSelection();
    EXPECT_EQ(Globals.pick, 0);
    EXPECT_EQ(window->CurrentClueEF->text(), QString());
}

TEST_F(WordListsTest, BackspaceAnsweredCancelChangesNothing)
{
    threePlacedWords();
    window->ListBox1->setCurrentRow(2);
    dialogs.answerMessage(kCancel);

    pressBackspace(window->ListBox1);

    EXPECT_EQ(questionAsked(), kDeleteWord);
    EXPECT_EQ(DeleteWnd::instance()->Buttonpressed, kCancel);
    EXPECT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(Globals.wcnt, 3);
    EXPECT_FALSE(Globals.gsavecrossword);
    EXPECT_FALSE(Globals.cansave);
    EXPECT_EQ(Globals.saveaction, 0);
}

TEST_F(WordListsTest, BackspaceOnTheLastRowTakesThatWordOut)
{
    threePlacedWords();
    window->ListBox1->setCurrentRow(2);
    window->EFHelp->setText(QStringLiteral("half typed"));
    dialogs.answerMessage(kDeleteWord);

    pressBackspace(window->ListBox1);

    EXPECT_EQ(rows(window->ListBox1), (QStringList{"CAT", "TAB"}));
    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "TAB"}));
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Current (2)"));
    EXPECT_TRUE(window->EFHelp->text().isEmpty());
    // ACE's own letters go; the C it shares with CAT stays.
    EXPECT_EQ(Globals.letter(12, 9), QString());
    EXPECT_EQ(Globals.letter(13, 9), QStringLiteral("C"));
    EXPECT_EQ(Globals.letter(14, 9), QString());
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_EQ(Globals.saveaction, 2);
}

TEST_F(WordListsTest, BackspaceOnTheOnlyWordIsRefusedButMarksTheChange)
{
    placeWord(QStringLiteral("CAT"), 13, 9, 1);
    window->ListBox1->setCurrentRow(0);
    dialogs.answerMessage(kDeleteWord);

    pressBackspace(window->ListBox1);

    EXPECT_TRUE(shownMessages(dialogs).contains(kDeletionError));
    EXPECT_EQ(rows(window->ListBox1), QStringList{"CAT"});
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Current (1)"));
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
}

TEST_F(WordListsTest, BackspaceWithoutASelectedRowDoesNothing)
{
    threePlacedWords();
    window->ListBox1->clearSelection();
    pressBackspace(window->ListBox1);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.totalwords, 3);
    EXPECT_FALSE(Globals.gsavecrossword);
}

TEST_F(WordListsTest, OtherKeysTriggerNothing)
{
    threePlacedWords();
    unusedWord(QStringLiteral("XYZ"));
    window->ListBox1->setCurrentRow(0);
    window->ListBox2->setCurrentRow(0);
    QTest::keyClick(window->ListBox1, Qt::Key_Delete);
    QTest::keyClick(window->ListBox2, Qt::Key_X);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(Globals.ucnt, 1);
}

// Backspace on an earlier row takes the word and its clue out of the word list and rebuilds
// the crossword from the rest, in either letter case of the placed words.
TEST_F(WordListsTest, BackspaceOnAnEarlierRowRebuildsWithoutTheWord)
{
    for (int lettercase : {1, 0}) {
        SCOPED_TRACE(lettercase);
        workingDefaults();
        Globals.lettercase = lettercase;
        window->ListBox1->clear();
        threePlacedWords();
        window->ListBox1->setCurrentRow(1);
        dialogs.clear();
        dialogs.answerMessage(kDeleteWord);

        pressBackspace(window->ListBox1);

        EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "ACE"}));
        EXPECT_EQ(entries(Globals.clues, Globals.wcnt), (QStringList{"feline", "top card"}));
        EXPECT_EQ(Globals.words(3), QString());
        EXPECT_EQ(Globals.clues(3), QString());
        EXPECT_EQ(Globals.totalwords + Globals.ucnt, 2);
        EXPECT_EQ(window->ListBox1->count(), Globals.totalwords);
        EXPECT_EQ(Globals.pick, Globals.totalwords);
        for (int i = 1; i <= Globals.totalwords; ++i)
            EXPECT_NE(Globals.list(i).toUpper(), QStringLiteral("TAB"));
        EXPECT_TRUE(window->EFHelp->text().isEmpty());
    }
}

TEST_F(WordListsTest, APlacedWordMissingFromTheWordListLowersNoCount)
{
    threePlacedWords();
    // TAB stands in the grid but no longer in the word list.
    Globals.words(2) = Globals.words(3);
    Globals.clues(2) = Globals.clues(3);
    Globals.words(3).clear();
    Globals.clues(3).clear();
    Globals.wcnt = 2;
    window->ListBox1->setCurrentRow(1);
    dialogs.answerMessage(kDeleteWord);

    pressBackspace(window->ListBox1);

    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "ACE"}));
    EXPECT_EQ(Globals.totalwords + Globals.ucnt, 2);
    for (int i = 1; i <= Globals.totalwords; ++i)
        EXPECT_NE(Globals.list(i), QStringLiteral("TAB"));
}

class UnusedRemovalTest : public WordListsTest
{
protected:
    // CAT placed; EMU, OWL and YAK unused, each with its clue, listed in ListBox2 in that order.
    void SetUp() override
    {
        WordListsTest::SetUp();
        placeWord(QStringLiteral("CAT"), 13, 9, 1, QStringLiteral("feline"));
        unusedWord(QStringLiteral("EMU"), QStringLiteral("big bird"));
        unusedWord(QStringLiteral("OWL"), QStringLiteral("night bird"));
        unusedWord(QStringLiteral("YAK"), QStringLiteral("shaggy ox"));
        window->TabPanel1->setTabText(0, QStringLiteral("Current (1)"));
    }

    void expectOwlRemoved()
    {
        EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "EMU", "YAK"}));
        EXPECT_EQ(entries(Globals.clues, Globals.wcnt), (QStringList{"feline", "big bird", "shaggy ox"}));
        EXPECT_EQ(Globals.words(4), QString());
        EXPECT_EQ(Globals.clues(4), QString());
        EXPECT_EQ(entries(Globals.ulist, Globals.ucnt), (QStringList{"EMU", "YAK"}));
        EXPECT_EQ(Globals.ulist(3), QString());
        EXPECT_EQ(rows(window->ListBox2), (QStringList{"EMU", "YAK"}));
        EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Unused (2)"));
        EXPECT_EQ(Globals.upick, 0);
        // The grid, the placed words and the changed marks stay as they were.
        EXPECT_EQ(rows(window->ListBox1), QStringList{"CAT"});
        EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Current (1)"));
        EXPECT_EQ(Globals.letter(13, 9), QStringLiteral("C"));
        EXPECT_FALSE(Globals.gsavecrossword);
    }
};

TEST_F(UnusedRemovalTest, DoubleClickRemovesTheWordWithItsClue)
{
    window->ListBox2->setCurrentRow(1);
    const QRect cell = window->ListBox2->visualItemRect(window->ListBox2->item(1));
    QTest::mouseDClick(window->ListBox2->viewport(), Qt::LeftButton, {}, cell.center());
    expectOwlRemoved();
}

TEST_F(UnusedRemovalTest, BackspaceRemovesTheWordWithItsClue)
{
    window->ListBox2->setCurrentRow(1);
    pressBackspace(window->ListBox2);
    expectOwlRemoved();
}

TEST_F(UnusedRemovalTest, RowsInAnotherOrderThanTheArraysAreFoundByText)
{
    // A rebuild sorts the list's rows; the arrays keep their own order.
    window->ListBox2->clear();
    window->ListBox2->addItems({QStringLiteral("YAK"), QStringLiteral("OWL"), QStringLiteral("EMU")});
    window->ListBox2->setCurrentRow(0);
    window->ListBox2_DoubleClick();
    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "EMU", "OWL"}));
    EXPECT_EQ(entries(Globals.clues, Globals.wcnt), (QStringList{"feline", "big bird", "night bird"}));
    EXPECT_EQ(entries(Globals.ulist, Globals.ucnt), (QStringList{"EMU", "OWL"}));
}

TEST_F(UnusedRemovalTest, ACountFallsOnlyForTheListTheWordWasFoundIn)
{
    // OWL has left the word list already; only the unused list still holds it.
    Globals.words(3) = Globals.words(4);
    Globals.clues(3) = Globals.clues(4);
    Globals.words(4).clear();
    Globals.clues(4).clear();
    Globals.wcnt = 3;
    window->ListBox2->setCurrentRow(1);
    window->ListBox2_DoubleClick();
    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "EMU", "YAK"}));
    EXPECT_EQ(entries(Globals.ulist, Globals.ucnt), (QStringList{"EMU", "YAK"}));
}

TEST_F(UnusedRemovalTest, WithoutASelectedRowNothingIsRemoved)
{
    window->ListBox2->clearSelection();
    pressBackspace(window->ListBox2);
    window->ListBox2_DoubleClick();
    EXPECT_EQ(Globals.wcnt, 4);
    EXPECT_EQ(Globals.ucnt, 3);
    EXPECT_EQ(window->ListBox2->count(), 3);
    EXPECT_EQ(Globals.upick, -1);
}

TEST_F(UnusedRemovalTest, AClickOnlySelectsTheRow)
{
    const QRect cell = window->ListBox2->visualItemRect(window->ListBox2->item(2));
    QTest::mouseClick(window->ListBox2->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(window->ListBox2->currentRow(), 2);
    EXPECT_EQ(window->ListBox2->count(), 3);
    EXPECT_EQ(Globals.ucnt, 3);
}

TEST_F(UnusedRemovalTest, DraggingARowHandsItsWordToManualMode)
{
    QMimeData drag;
    EXPECT_TRUE(window->ListBox2_DragRow(drag, 1));
    EXPECT_EQ(drag.text(), QStringLiteral("OWL"));
    EXPECT_EQ(Globals.manualtext, QStringLiteral("OWL"));
    EXPECT_EQ(Globals.upick, 1);
    // The row stays until the manual-mode window takes it.
    EXPECT_EQ(window->ListBox2->count(), 3);
}

QColor pixelOfCell(maker::MainWindow1 *window, bool placedList, int row)
{
    QImage cell(40, 16, QImage::Format_ARGB32);
    cell.fill(Qt::transparent);
    {
        platform::Graphics g(cell);
        if (placedList)
            EXPECT_FALSE(window->ListBox1_CellBackgroundPaint(g, row, 0));
        else
            EXPECT_FALSE(window->ListBox2_CellBackgroundPaint(g, row, 0));
    }
    // The whole cell is filled: both corners carry the colour.
    EXPECT_EQ(cell.pixelColor(0, 0), cell.pixelColor(39, 15));
    return cell.pixelColor(0, 0);
}

TEST_F(WordListsTest, RowsAlternateTheirColours)
{
    EXPECT_EQ(pixelOfCell(window, true, 0), QColor(255, 255, 255));
    EXPECT_EQ(pixelOfCell(window, true, 1), QColor(158, 238, 255));
    EXPECT_EQ(pixelOfCell(window, true, 4), QColor(255, 255, 255));
    EXPECT_EQ(pixelOfCell(window, false, 0), QColor(255, 255, 255));
    EXPECT_EQ(pixelOfCell(window, false, 1), QColor(238, 238, 255));

    QImage surface(4, 4, QImage::Format_ARGB32);
    platform::Graphics g(surface);
    g.ForeColor(platform::Colour{10, 20, 30});
    EXPECT_FALSE(window->ListBox1_CellTextPaint(g, 1, 0, 0, 0));
    EXPECT_EQ(g.ForeColor(), (platform::Colour{0, 0, 0}));
}

TEST_F(WordListsTest, TheListsAreDrawnWithTheirRowColours)
{
    threePlacedWords();
    unusedWord(QStringLiteral("EMU"));
    unusedWord(QStringLiteral("OWL"));
    window->show();
    auto tintOfRow = [](QListWidget *list, int row) {
        const QImage shot = list->viewport()->grab().toImage();
        const QRect cell = list->visualItemRect(list->item(row));

        // The far right of the cell, away from the text.
        return shot.pixelColor(cell.right() - 2, cell.center().y());
    };
    EXPECT_EQ(tintOfRow(window->ListBox1, 0), QColor(255, 255, 255));
    EXPECT_EQ(tintOfRow(window->ListBox1, 1), QColor(158, 238, 255));
    window->TabPanel1->setCurrentIndex(1);
    EXPECT_EQ(tintOfRow(window->ListBox2, 1), QColor(238, 238, 255));
}

TEST_F(WordListsTest, DisplayFillsThePlacedListFromAnother)
{
    QListWidget other;
    other.addItem(QStringLiteral("HEN"));
    placeWord(QStringLiteral("CAT"), 13, 9, 1);
    window->Display(&other);
    EXPECT_EQ(rows(window->ListBox1), QStringList{"HEN"});
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_TRUE(window->isVisible());

    window->Display();
    EXPECT_EQ(rows(window->ListBox1), QStringList{"HEN"});
}

TEST_F(WordListsTest, SetdirStepsTheDirectionRound)
{
    const int expected[] = {1, 2, 0, 1};
    for (int next : expected) {
        window->setdir();
        EXPECT_EQ(Globals.direction, next);
    }
}

TEST_F(WordListsTest, SwitchingTabsPutsTheFocusInTheEntryField)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->ListBox1->setFocus();
    window->TabPanel1->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), window->EFHelp);
}

using DeleteWndTest = testsupport::MakerTest;

TEST_F(DeleteWndTest, ReturnDeletesAndMarksTheChangeEscapeCancels)
{
    DeleteWnd *confirmation = DeleteWnd::instance();
    EXPECT_EQ(confirmation->StaticText1->text(), DeleteWnd::question());
    EXPECT_EQ(confirmation->StaticText2->text(), DeleteWnd::explanation());
    EXPECT_EQ(confirmation->PushButton1->text(), kDeleteWord);
    EXPECT_TRUE(confirmation->PushButton1->isDefault());

    confirmation->show();
    QTest::keyClick(confirmation, Qt::Key_Escape);
    EXPECT_EQ(confirmation->Buttonpressed, kCancel);
    EXPECT_FALSE(confirmation->isVisible());
    EXPECT_FALSE(Globals.gsavecrossword);
    EXPECT_FALSE(Globals.cansave);

    // The same window answers again; the new answer replaces the old one.
    confirmation->show();
    QTest::keyClick(confirmation, Qt::Key_Return);
    EXPECT_EQ(DeleteWnd::instance(), confirmation);
    EXPECT_EQ(confirmation->Buttonpressed, QStringLiteral("Continue"));
    EXPECT_FALSE(confirmation->isVisible());
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_FALSE(Globals.cansaveas);
}

TEST_F(DeleteWndTest, TheCloseBoxAnswersCancel)
{
    DeleteWnd *confirmation = DeleteWnd::instance();
    confirmation->Buttonpressed = QStringLiteral("Continue");
    confirmation->show();
    confirmation->close();
    EXPECT_EQ(confirmation->Buttonpressed, kCancel);
    EXPECT_EQ(DeleteWnd::instance(), confirmation);
}

} // namespace
