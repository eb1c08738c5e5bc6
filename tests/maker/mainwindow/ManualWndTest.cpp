// The manual mode window: what its OK leaves for the grid canvas (the word, its direction and
// clue, manual mode on), how it takes a word dragged from the unused list out of both lists,
// what it refuses, and that Cancel and the close box change nothing.
#include "WordEntryFixture.h"

#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/ManualWnd.h"
#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/TypedWord.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using maker::Globals;
using maker::ManualWnd;
using namespace wordentrytest;

namespace {

class ManualWndTest : public EditorTest
{
protected:
    ManualWnd *open()
    {
        manual = ManualWnd::instance();
        manual->show();
        return manual;
    }

    // Whether the window has gone (closed, its deletion run).
    bool closedAndGone()
    {
        testsupport::flushDeletes();
        return manual.isNull();
    }

    // CAT placed; DOG and EEL unused with their clues, listed in ListBox2.
    void placedAndUnused()
    {
        placeWord(QStringLiteral("CAT"), 13, 9, 1, QStringLiteral("feline"));
        unusedWord(QStringLiteral("DOG"), QStringLiteral("canine"));
        unusedWord(QStringLiteral("EEL"), QStringLiteral("fish"));
    }

    // A drag of the unused list's row, as the list hands it over.
    void dragRow(int row)
    {
        Globals.manualtext = window->ListBox2->item(row)->text();
        Globals.upick = row;
    }

    QPointer<ManualWnd> manual;
};

TEST_F(ManualWndTest, OpensWithItsControls)
{
    open();
    EXPECT_EQ(manual->windowTitle(), QStringLiteral("Manual Mode"));
    EXPECT_EQ(manual->size(), QSize(492, 169));
    EXPECT_EQ(manual->StaticText3->text(), QStringLiteral("Enter Word:"));
    EXPECT_EQ(manual->StaticText2->text(), QStringLiteral("Direction:"));
    EXPECT_EQ(manual->PopupMenu1->currentText(), QStringLiteral("Down"));
    EXPECT_EQ(manual->PopupMenu1->count(), 2);
    EXPECT_TRUE(manual->PushButton1->isDefault());
    EXPECT_EQ(manual->ManualEF->text(), QString());
    EXPECT_EQ(manual->ManualEF->geometry(), QRect(124, 93, 150, 22));
    EXPECT_EQ(ManualWnd::instance(), manual.data());
}

TEST_F(ManualWndTest, OkArmsThePlacementOfTheTypedWord)
{
    placeWord(QStringLiteral("CAT"), 13, 9, 1);
    window->ListBox1->setCurrentRow(0);
    Globals.currentclue = QStringLiteral("left over");
    Globals.manualtries = 2;
    open();
    EXPECT_EQ(Globals.manualtries, 0);
    EXPECT_EQ(Globals.pdir, 1);

    manual->ManualEF->setText(QStringLiteral("cat"));
    manual->PopupMenu1->setCurrentIndex(1);
    EXPECT_EQ(Globals.pdir, 2);
    manual->PushButton1_Action();

    EXPECT_EQ(Globals.currword, QStringLiteral("CAT"));
    EXPECT_EQ(Globals.pdir, 2);
    EXPECT_EQ(Globals.currentclue, QString());
    EXPECT_EQ(Globals.manualmode, 1);
    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "CAT"}));
    EXPECT_EQ(Globals.pick, Globals.totalwords);
    EXPECT_TRUE(window->ListBox1->selectedItems().isEmpty());
    EXPECT_TRUE(window->CurrentClueEF->text().isEmpty());
    EXPECT_TRUE(window->EFHelp->text().isEmpty());
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_TRUE(window->noexportselected);
    EXPECT_TRUE(closedAndGone());
    // The word waits for its click: it is not placed yet.
    EXPECT_EQ(Globals.totalwords, 1);
}

TEST_F(ManualWndTest, TheArmedWordIsPlacedByAClickOnTheGrid)
{
    placeWord(QStringLiteral("CAT"), 13, 9, 1, QStringLiteral("feline"));
    // The cells' canvas positions at the design scale, as a paint lays them out.
    Globals.scalex = 1;
    Globals.scaley = 1;
    Globals.resetgrid();

    open();
    manual->ManualEF->setText(QStringLiteral("dog"));
    manual->PopupMenu1->setCurrentIndex(1);
    manual->PushButton1_Action();
    ASSERT_EQ(Globals.manualmode, 1);

    // A click inside cell (3, 2), away from every placed word.
    window->Canvas1_MouseDown(Globals.gridx(3, 2) + 7, Globals.gridy(3, 2) + 11);

    EXPECT_EQ(Globals.manualmode, 0);
    ASSERT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.list(2), QStringLiteral("DOG"));
    EXPECT_EQ(Globals.listd(2), 2);
    EXPECT_EQ(Globals.listx(2), 3);
    EXPECT_EQ(Globals.listy(2), 2);
    EXPECT_EQ(Globals.letter(3, 2) + Globals.letter(4, 2) + Globals.letter(5, 2), QStringLiteral("DOG"));
    EXPECT_EQ(rows(window->ListBox1), (QStringList{"CAT", "DOG"}));
    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "DOG"}));
    EXPECT_EQ(Globals.pick, 2);
}

TEST_F(ManualWndTest, OkWithoutChoosingADirectionGoesDown)
{
    open();
    manual->ManualEF->setText(QStringLiteral("owl "));
    manual->PushButton1_Action();
    EXPECT_EQ(Globals.pdir, 1);
    // Taken as typed, in upper case.
    EXPECT_EQ(Globals.currword, QStringLiteral("OWL "));
}

TEST_F(ManualWndTest, ADraggedWordMovesToTheEndWithItsClue)
{
    placedAndUnused();
    dragRow(0);
    window->EFHelp->setText(QStringLiteral("typing"));
    open();
    EXPECT_EQ(manual->ManualEF->text(), QStringLiteral("DOG"));

    manual->PushButton1_Action();

    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "EEL", "DOG"}));
    EXPECT_EQ(entries(Globals.clues, Globals.wcnt), (QStringList{"feline", "fish", "canine"}));
    EXPECT_EQ(entries(Globals.ulist, Globals.ucnt), QStringList{"EEL"});
    EXPECT_EQ(Globals.ulist(2), QString());
    EXPECT_EQ(rows(window->ListBox2), QStringList{"EEL"});
    EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Unused (1)"));
    EXPECT_EQ(Globals.upick, -1);
    EXPECT_EQ(Globals.currword, QStringLiteral("DOG"));
    EXPECT_EQ(Globals.currentclue, QStringLiteral("canine"));
    EXPECT_EQ(Globals.manualtext, QString());
    EXPECT_TRUE(window->EFHelp->text().isEmpty());
    EXPECT_EQ(Globals.manualmode, 1);
}

TEST_F(ManualWndTest, ADraggedWordEditedBeforeOkLeavesBothLists)
{
    placedAndUnused();
    dragRow(1);
    open();
    manual->ManualEF->setText(QStringLiteral("eels"));
    manual->PushButton1_Action();

    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "DOG", "EELS"}));
    EXPECT_EQ(entries(Globals.ulist, Globals.ucnt), QStringList{"DOG"});
    EXPECT_EQ(Globals.currentclue, QStringLiteral("fish"));
}

TEST_F(ManualWndTest, ADraggedRowThatMovedSinceTheDragIsFoundByItsWord)
{
    placedAndUnused();
    dragRow(1); // EEL
    // The rows changed order after the drag.
    window->ListBox2->clear();
    window->ListBox2->addItems({QStringLiteral("EEL"), QStringLiteral("DOG")});
    open();
    manual->PushButton1_Action();

    EXPECT_EQ(rows(window->ListBox2), QStringList{"DOG"});
    EXPECT_EQ(entries(Globals.ulist, Globals.ucnt), QStringList{"DOG"});
    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "DOG", "EEL"}));
}

TEST_F(ManualWndTest, ADragOutsideTheUnusedRowsKeepsTheDraggedWord)
{
    placedAndUnused();
    Globals.manualtext = QStringLiteral("DOG");
    Globals.upick = 5;
    open();
    manual->ManualEF->setText(QStringLiteral("hen"));
    manual->PushButton1_Action();

    EXPECT_EQ(Globals.manualtext, QStringLiteral("DOG"));
    EXPECT_EQ(Globals.ucnt, 2);
    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "DOG", "EEL", "HEN"}));
    EXPECT_EQ(Globals.currentclue, QStringLiteral("canine"));
}

TEST_F(ManualWndTest, ThePictureIsHiddenUntilTheWordIsPlaced)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Globals.Clipart = picture;
    Globals.newbmp = 1;
    Globals.showgrid = false;
    open();
    manual->ManualEF->setText(QStringLiteral("ant"));
    manual->PushButton1_Action();
    EXPECT_EQ(Globals.newbmp, 0);
    EXPECT_TRUE(Globals.showgrid);
    EXPECT_FALSE(Globals.Clipart.isNull());
}

TEST_F(ManualWndTest, CancelAndTheCloseBoxChangeNothing)
{
    placedAndUnused();
    // A word still waits for its click.
    Globals.manualmode = 1;
    Globals.currword = QStringLiteral("ELK");
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        dragRow(0);
        open();
        manual->PopupMenu1->setCurrentIndex(1);
        if (closeBox)
            manual->close();
        else
            manual->PushButton2->click();
        EXPECT_TRUE(closedAndGone());
        EXPECT_EQ(Globals.manualmode, 1);
        EXPECT_EQ(Globals.currword, QStringLiteral("ELK"));
        EXPECT_EQ(Globals.pdir, 2);
        EXPECT_EQ(Globals.manualtries, 0);
        EXPECT_EQ(Globals.manualtext, QStringLiteral("DOG"));
        EXPECT_EQ(Globals.wcnt, 3);
        EXPECT_EQ(Globals.ucnt, 2);
        EXPECT_EQ(window->ListBox2->count(), 2);
        EXPECT_FALSE(Globals.gsavecrossword);
    }
}

TEST_F(ManualWndTest, AnEmptyWordIsRefusedAndTheWindowStays)
{
    placedAndUnused();
    for (const QString &typed : {QString(), QStringLiteral("   ")}) {
        open();
        manual->ManualEF->setText(typed);
        dialogs.clear();
        manual->PushButton1_Action();
        EXPECT_EQ(dialogs.beeps(), 1);
        EXPECT_FALSE(closedAndGone());
        EXPECT_TRUE(manual->isVisible());
        EXPECT_EQ(Globals.wcnt, 3);
        EXPECT_EQ(Globals.manualmode, 0);
        EXPECT_FALSE(Globals.gsavecrossword);
    }
}

TEST_F(ManualWndTest, AWordWithTheCutOutMarkerOrAControlCharacterIsRefused)
{
    placedAndUnused();
    for (const QString &typed : {QStringLiteral("a~b"), QStringLiteral("ab\tcd")}) {
        SCOPED_TRACE(typed.toStdString());
        open();
        manual->ManualEF->setText(typed);
        dialogs.clear();
        manual->PushButton1_Action();
        EXPECT_EQ(shownMessages(dialogs), QStringList{maker::wordRefusalMessage(maker::WordRefusal::Characters)});
        EXPECT_TRUE(manual->isVisible());
        EXPECT_EQ(Globals.wcnt, 3);
        EXPECT_EQ(Globals.manualmode, 0);
        EXPECT_FALSE(Globals.gsavecrossword);
        manual->close();
    }

    // The upper case stays within Mac Roman: pi keeps its small letter.
    open();
    manual->ManualEF->setText(QStringLiteral("ab\u03C0"));
    manual->PushButton1_Action();
    EXPECT_EQ(Globals.currword, QStringLiteral("AB\u03C0"));
    EXPECT_EQ(Globals.words(Globals.wcnt), QStringLiteral("AB\u03C0"));
}

TEST_F(ManualWndTest, AFullWordListTakesNoFurtherWord)
{
    for (int i = 1; i <= maker::kMaxWords - 1; ++i)
        enterWord(QStringLiteral("W%1").arg(i));
    unusedWord(QStringLiteral("DOG"), QStringLiteral("canine"));
    ASSERT_EQ(Globals.wcnt, maker::kMaxWords);

    open();
    manual->ManualEF->setText(QStringLiteral("hen"));
    manual->PushButton1_Action();
    EXPECT_EQ(shownMessages(dialogs), QStringList{maker::wordRefusalMessage(maker::WordRefusal::ListFull)});
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(Globals.wcnt, maker::kMaxWords);
    EXPECT_EQ(Globals.manualmode, 0);

    // A dragged word makes its own room.
    manual->close();
    dragRow(0);
    open();
    manual->PushButton1_Action();
    EXPECT_TRUE(closedAndGone());
    EXPECT_EQ(Globals.wcnt, maker::kMaxWords);
    EXPECT_EQ(Globals.words(maker::kMaxWords), QStringLiteral("DOG"));
    EXPECT_EQ(Globals.manualmode, 1);
}

} // namespace
