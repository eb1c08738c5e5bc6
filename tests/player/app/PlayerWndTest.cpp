// The solving window: its fixed size and controls, its start-up state, the cell positions, and
// the puzzle shown in its clue lists and current clue.
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"

#include "platform/widgets/Canvas.h"
#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using player::Globals;
using player::PlayerWnd;
using namespace playertest;

namespace {

class PlayerWndTest : public PlayerTest
{
protected:
    testsupport::TempDir dir;
};

QStringList rowsOf(const QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1);
    return rows;
}

TEST_F(PlayerWndTest, AFixedWindowWithTheClueListsBesideTheGrid)
{
    PlayerWnd *window = PlayerWnd::instance();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    EXPECT_EQ(window->windowTitle(), "Crossword Zantor Player");
    EXPECT_EQ(window->centralWidget()->size(), QSize(800, 567));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Found by name, where the layout puts them.
    EXPECT_EQ(window->findChild<platform::Canvas *>("Canvas1")->geometry(), QRect(43, 57, 455, 490));
    EXPECT_EQ(window->findChild<QTreeWidget *>("AcrossLBox")->geometry(), QRect(549, 57, 224, 188));
    EXPECT_EQ(window->findChild<QTreeWidget *>("DownLBox")->geometry(), QRect(549, 299, 224, 188));
    EXPECT_EQ(window->findChild<QLineEdit *>("CurrentClueEF")->geometry(), QRect(127, 20, 369, 22));
    EXPECT_EQ(window->findChild<QLabel *>("StaticText2")->text(), "Current Clue:");
    EXPECT_EQ(window->findChild<QLabel *>("StaticText3")->text(), "Across Clues:");
    EXPECT_EQ(window->findChild<QLabel *>("StaticText4")->text(), "Down Clues:");

    // The clue field shows clues; the student cannot type into it.
    EXPECT_TRUE(window->CurrentClueEF->isReadOnly());
    QTest::keyClicks(window->CurrentClueEF, "abc");
    EXPECT_TRUE(window->CurrentClueEF->text().isEmpty());

    // Two columns sharing the width 12% to 88%, as a flat list.
    for (QTreeWidget *list : {static_cast<QTreeWidget *>(window->AcrossLBox), static_cast<QTreeWidget *>(window->DownLBox)}) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(list->columnCount(), 2);
        EXPECT_FALSE(list->rootIsDecorated());
        EXPECT_TRUE(list->isHeaderHidden());
        const int width = list->viewport()->width();
        EXPECT_NEAR(list->columnWidth(0), width * 0.12, 1.0);
        EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1), width);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    }
}

TEST_F(PlayerWndTest, StartsWithNoPuzzleAndTheCellsCentredOnTheCanvas)
{
    PlayerWnd *window = PlayerWnd::instance();
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(Globals.xzone, 25);
    EXPECT_EQ(Globals.yzone, 20);
    EXPECT_EQ(Globals.Puzzletitle, "Crossword Puzzle");
    EXPECT_EQ(Globals.pscalex, 1.0);
    EXPECT_EQ(window->plettercase, 1);
    EXPECT_FALSE(window->starttimer);

    // 25 x 20 cells of 17 x 23 fill a 425 x 460 frame centred on the 455 x 490 canvas.
    EXPECT_EQ(window->pgridx(1, 1), 15);
    EXPECT_EQ(window->pgridy(1, 1), 15);
    EXPECT_EQ(window->pgridx(25, 20), 15 + 17 * 24);
    EXPECT_EQ(window->pgridy(25, 20), 15 + 23 * 19);

    // A smaller grid is centred in the frame; half a cell goes to the left and top.
    Globals.xzone = 24;
    Globals.yzone = 3;
    window->resetplaygrid();
    EXPECT_EQ(window->pgridx(1, 1), 23); // 15 + 8.5
    EXPECT_EQ(window->pgridy(1, 1), 15 + 195);
    EXPECT_EQ(Globals.rsModule, "resetplaygrid");
}

TEST_F(PlayerWndTest, SaveAtStartUpWritesTheEmptyPuzzle)
{
    PlayerWnd *window = PlayerWnd::instance();
    const QString path = dir.path("empty.qzp");
    dialogs.answerFile(path);
    window->_FileSave_Action();

    const QList<QByteArray> lines = linesOf(readBytes(path));
    ASSERT_EQ(lines.size(), 12 + 3 * 25 * 20);
    EXPECT_EQ(lines.mid(0, 5), (QList<QByteArray>{"25", "20", "1", "0", "0"}));
    EXPECT_EQ(lines[6], "Crossword Puzzle");
    EXPECT_EQ(lines[7], "Instructions: Fill in each answer by answering the clues below.");
    EXPECT_EQ(lines.mid(8, 1 + 1000), QList<QByteArray>(1001, QByteArray()));
    EXPECT_EQ(lines.mid(1009, 500), QList<QByteArray>(500, "0"));
    EXPECT_EQ(lines.mid(1509), (QList<QByteArray>{"", "6", "0"}));
}

TEST_F(PlayerWndTest, AnOpenedPuzzleFillsTheListsAndShowsItsFirstClue)
{
    PlayerWnd *window = PlayerWnd::instance();
    window->CurrentClueEF->setText("left over");
    Globals.OpenKV(fixture("solved-4x3.qzp"));

    EXPECT_EQ(rowsOf(window->AcrossLBox), (QStringList{QStringLiteral("1|Na\u00efve feline")}));
    EXPECT_EQ(rowsOf(window->DownLBox), (QStringList{"1|Vehicle", "2|Summit"}));
    EXPECT_TRUE(window->AcrossLBox->selectedItems().isEmpty());
    EXPECT_EQ(window->CurrentClueEF->text(), QStringLiteral("Na\u00efve feline"));
    EXPECT_EQ(window->windowTitle(), "Crossword Zantor Player - solved-4x3.qzp");

    // A puzzle without answers, through File > Open, which runs no reset first: the lists and
    // the clue field are empty all the same.
    QList<QByteArray> lines = linesOf(readBytes(fixture("solved-4x3.qzp")));
    lines[4] = "0";
    lines.erase(lines.begin() + 45, lines.begin() + 60);
    const QString empty = dir.path("empty.qzp");
    writeBytes(empty, joinLines(lines));
    dialogs.answerFile(empty);
    window->_FileOpen_Action();
    ASSERT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window->AcrossLBox->topLevelItemCount(), 0);
    EXPECT_EQ(window->DownLBox->topLevelItemCount(), 0);
    EXPECT_TRUE(window->CurrentClueEF->text().isEmpty());
}

} // namespace
