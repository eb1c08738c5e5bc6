// Clue selection and letter entry on the solving window: rows picked by a click or by the
// program, the highlight in the grid's image (kept over repaints), the spoken clue, keys typed
// in either list, which never move its selection, the menu's shortcuts, the double-click.
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"

#include "platform/widgets/Canvas.h"
#include "platform/Graphics.h"
#include "player/support/PlayerTest.h"
#include "player/support/SmallPuzzle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

using player::Globals;
using player::PlayerWnd;
using platform::GraphicsTraceItem;
using namespace playertest;

namespace {

const QColor kHighlight(150, 200, 240);
const QColor kWhite(255, 255, 255);

// The small puzzle shown as a reader shows it: Across 1 CAT and 2 WEB, Down 1 COW.
class ClueSelectionTest : public PlayerTest
{
protected:
    ClueSelectionTest() : window(PlayerWnd::instance())
    {
        smallPuzzle();
        window->showclues();
        window->gridChanged();
    }

    void showActive()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static void click(QTreeWidget *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }

    // A point inside the cell clear of its number and letter, in the grid's image.
    QColor inside(int column, int row) const
    {
        return window->gridImage.image().pixelColor(window->pgridx(column, row) + 15, window->pgridy(column, row) + 2);
    }

    PlayerWnd *window;
};

TEST_F(ClueSelectionTest, AClickOrTheProgramMakesTheAnswerCurrentAndMovesTheHighlight)
{
    showActive();
    const std::function<void(QTreeWidget *, int)> ways[] = {
        click,
        [](QTreeWidget *list, int row) { list->setCurrentItem(list->topLevelItem(row)); },
    };
    for (const auto &select : ways) {
        window->AcrossLBox->clearSelection();
        window->DownLBox->clearSelection();
        window->gridChanged();
        select(window->AcrossLBox, 0);
        EXPECT_EQ(window->playpick, 1);
        EXPECT_EQ(window->playdir, 2);
        EXPECT_EQ(window->CurrentClueEF->text(), "Pet that purrs");
        EXPECT_EQ(inside(1, 1), kHighlight);

        select(window->AcrossLBox, 1);
        EXPECT_EQ(window->playpick, 3);
        EXPECT_EQ(window->CurrentClueEF->text(), "Spider's home");
        EXPECT_EQ(inside(1, 1), kWhite);
        EXPECT_EQ(inside(1, 3), kHighlight);

        // Down 1 starts in the same cell as Across 1.
        select(window->DownLBox, 0);
        EXPECT_EQ(window->playpick, 2);
        EXPECT_EQ(window->playdir, 1);
        EXPECT_EQ(inside(1, 3), kWhite);
        EXPECT_EQ(inside(1, 1), kHighlight);
    }
}

// Only one list shows a selection: a row picked in one list clears the other's, so a click on
// a row that list showed before is a pick again, and what is typed goes into its answer.
TEST_F(ClueSelectionTest, APickInOneListClearsTheOtherSoAClickAlwaysSelects)
{
    showActive();
    struct Pick
    {
        bool across;
        int row;
        int answer; // CAT 1 and WEB 3 across, COW 2 down
        const char *clue;
    };
    const Pick catRow{true, 0, 1, "Pet that purrs"};
    const Pick webRow{true, 1, 3, "Spider's home"};
    const Pick cowRow{false, 0, 2, "Farm animal"};
    const std::vector<Pick> cases[] = {
        {catRow, cowRow, catRow},
        {cowRow, webRow, cowRow},
        {webRow, cowRow, webRow},
    };
    for (const auto &picks : cases) {
        window->AcrossLBox->clearSelection();
        window->DownLBox->clearSelection();
        for (std::size_t i = 0; i < picks.size(); ++i) {
            const Pick &pick = picks[i];
            SCOPED_TRACE(testing::Message() << picks[0].clue << ", pick " << i + 1 << ": " << pick.clue);
            QTreeWidget *list = pick.across ? window->AcrossLBox : window->DownLBox;
            player::ClueListBox *other = pick.across ? window->DownLBox : window->AcrossLBox;
            click(list, pick.row);
            EXPECT_EQ(window->playpick, pick.answer);
            EXPECT_EQ(window->playdir, pick.across ? 2 : 1);
            EXPECT_EQ(window->CurrentClueEF->text(), pick.clue);
            EXPECT_EQ(other->selectedRow(), -1);
            EXPECT_EQ(inside(Globals.listx(pick.answer), Globals.listy(pick.answer)), kHighlight);
        }
        // Typed letters go into the answer picked last.
        const Pick &last = picks.back();
        window->ClueList_KeyDown("x");
        EXPECT_EQ(Globals.pletter(Globals.listx(last.answer), Globals.listy(last.answer)), "X");
        Globals.pletter(Globals.listx(last.answer), Globals.listy(last.answer)).clear();
        EXPECT_EQ(dialogs.beeps(), 0);
    }
}

TEST_F(ClueSelectionTest, TheHighlightSurvivesRepaintsUntilTheGridChangesOrALetterCoversIt)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->DownLBox->setCurrentItem(window->DownLBox->topLevelItem(0));
    const QPoint cell(window->pgridx(1, 1) + 15, window->pgridy(1, 1) + 2);

    // Every paint draws the grid anew and the highlight over it.
    EXPECT_EQ(window->Canvas1->grab().toImage().pixelColor(cell), kHighlight);
    EXPECT_EQ(window->Canvas1->grab().toImage().pixelColor(cell), kHighlight);

    // The first letter typed paints its cell white.
    window->ClueList_KeyDown("c");
    EXPECT_EQ(Globals.pletter(1, 1), "C");
    EXPECT_EQ(window->Canvas1->grab().toImage().pixelColor(cell), kWhite);

    // A change of the puzzle's grid (clearing, a reveal's end, the letter case) takes it away.
    window->DownLBox->clearSelection();
    window->DownLBox->setCurrentItem(window->DownLBox->topLevelItem(0));
    EXPECT_EQ(inside(1, 1), kHighlight);
    window->gridChanged();
    EXPECT_EQ(window->Canvas1->grab().toImage().pixelColor(cell), kWhite);
}

TEST_F(ClueSelectionTest, TheHighlightedCellShowsItsNumberAndTheSolversLetterInTheirCase)
{
    platform::GraphicsTrace trace;
    window->gridImage.setTrace(&trace);
    Globals.pletter(1, 3) = "W";
    window->showsolution = 1;
    for (int lettercase : {1, 0}) {
        SCOPED_TRACE(lettercase);
        window->plettercase = lettercase;
        window->AcrossLBox->clearSelection();
        trace.clear();
        window->AcrossLBox->setCurrentItem(window->AcrossLBox->topLevelItem(1));

        // After the whole grid (answers shown), the cell painted over: its inside, its number,
        // and the solver's letter rather than the answer.
        const std::vector<GraphicsTraceItem> &items = trace.items();
        const auto fill = std::find_if(items.begin(), items.end(), [](const GraphicsTraceItem &item) {
            return item.kind == GraphicsTraceItem::FillRect && item.colour == platform::Colour{150, 200, 240};
        });
        ASSERT_NE(fill, items.end());
        const int x = window->pgridx(1, 3);
        const int y = window->pgridy(1, 3);
        EXPECT_EQ(QRectF(fill->x, fill->y, fill->width, fill->height), QRectF(x + 1, y + 1, 16, 22));
        const QStringList after = [&] {
            QStringList texts;
            for (auto it = fill; it != items.end(); ++it)
                if (it->kind == GraphicsTraceItem::Text)
                    texts << it->text;
            return texts;
        }();
        EXPECT_EQ(after, (QStringList{"2", lettercase == 1 ? "W" : "w"}));
        const GraphicsTraceItem &letter = items.back();
        EXPECT_EQ(letter.y, y + (lettercase == 1 ? 20 : 18));
        EXPECT_EQ(letter.colour, (platform::Colour{0, 0, 255}));
    }
}

TEST_F(ClueSelectionTest, ASelectedClueIsSpokenOnlyWhileSpokenCluesAreOn)
{
    window->AcrossLBox->setCurrentItem(window->AcrossLBox->topLevelItem(0));
    EXPECT_TRUE(speech.spoken().isEmpty());

    window->SpeechActive = true;
    window->DownLBox->setCurrentItem(window->DownLBox->topLevelItem(0));
    EXPECT_EQ(speech.spoken(), QStringList{"Farm animal"});

    // No selected row: nothing is said.
    window->DownLBox->clearSelection();
    EXPECT_EQ(speech.spoken(), QStringList{"Farm animal"});
    EXPECT_EQ(window->CurrentClueEF->text(), "");
    EXPECT_EQ(window->playpick, 2);
}

TEST_F(ClueSelectionTest, KeysInEitherListTypeIntoTheCurrentAnswerAndNeverMoveTheSelection)
{
    showActive();
    window->AcrossLBox->setCurrentItem(window->AcrossLBox->topLevelItem(0));
    Globals.mQuitting = true;

    // "2" would find the row numbered 2 if the list searched its rows.
    window->AcrossLBox->setFocus();
    QTest::keyClicks(window->AcrossLBox, "2");
    // In the Down list the letters still run across, in the current answer.
    window->DownLBox->setFocus();
    QTest::keyClicks(window->DownLBox, "cow");
    EXPECT_EQ(dialogs.beeps(), 1);
    EXPECT_EQ(Globals.pletter(1, 1) + Globals.pletter(2, 1) + Globals.pletter(3, 1), "2CO");
    EXPECT_EQ(Globals.pletter(1, 2), "");
    QTest::keyClick(window->DownLBox, Qt::Key_Backspace);
    EXPECT_EQ(Globals.pletter(3, 1), "");
    EXPECT_EQ(Globals.playwords(1), "2C");
    EXPECT_FALSE(Globals.mQuitting);

    EXPECT_EQ(window->AcrossLBox->selectedRow(), 0);
    EXPECT_EQ(window->DownLBox->selectedRow(), -1);
    EXPECT_EQ(window->playpick, 1);
}

TEST_F(ClueSelectionTest, TheMenusShortcutsPassTheListsAndTheClueFieldTakesNoFocus)
{
    // The menu's own shortcuts from a focused list are tried in the menu bar's tests; here each
    // list leaves Ctrl+A, Ctrl+F, Ctrl+L and Ctrl+U to the shortcuts (it does not claim them
    // first) and, should one reach it as a key, takes it for no letter and no search.
    EXPECT_EQ(window->CurrentClueEF->focusPolicy(), Qt::NoFocus);
    showActive();
    window->AcrossLBox->setCurrentItem(window->AcrossLBox->topLevelItem(0));
    for (QTreeWidget *list : {static_cast<QTreeWidget *>(window->AcrossLBox), static_cast<QTreeWidget *>(window->DownLBox)}) {
        for (Qt::Key key : {Qt::Key_A, Qt::Key_F, Qt::Key_L, Qt::Key_U}) {
            QKeyEvent override(QEvent::ShortcutOverride, key, Qt::ControlModifier);
            QApplication::sendEvent(list, &override);
            EXPECT_FALSE(override.isAccepted()) << key;
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QKeySequence(key).toString().toLower());
            QApplication::sendEvent(list, &press);
        }
    }
    EXPECT_EQ(Globals.pletter(1, 1), "");
    EXPECT_EQ(window->AcrossLBox->selectedRow(), 0);
}

TEST_F(ClueSelectionTest, ADoubleClickShowsTheClueAndAClickOnTheGridChangesNothing)
{
    showActive();
    click(window->AcrossLBox, 0);
    window->ClueList_KeyDown("c");

    const QRect row = window->AcrossLBox->visualItemRect(window->AcrossLBox->topLevelItem(0));
    QTest::mouseDClick(window->AcrossLBox->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(shownMessages(dialogs), QStringList{"Pet that purrs"});

    QTest::mouseClick(window->Canvas1, Qt::LeftButton, {}, QPoint(window->pgridx(1, 3) + 5, window->pgridy(1, 3) + 5));
    window->ClueList_KeyDown("a");
    EXPECT_EQ(Globals.playwords(1), "CA");
    EXPECT_EQ(window->letterlength, 2);
}

} // namespace
