// The jumbles and the code words with the longest jumble word and a carrier for each of its 25
// letters: every sheet keeps its blanks, boxes and texts inside the print area and above the
// footer band, going on on fresh framed sheets, prints every row and its "Solution:", and wraps
// the jumble word's boxes onto a second line.
#include "TextSheetsFixture.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using maker::Globals;
using maker::WordGameSheets;
using wordgamestest::FakePage;
using wordgamestest::GraphicsTraceItem;

namespace {

using Draw = void (*)(maker::GlobalsModule &, maker::WordGamePage &, platform::Graphics &);

// Each animal carries its first letter, in the order of the jumble word.
const QStringList kAnimals{"Ant",  "Bear", "Cat", "Dog",  "Eel",  "Fox",    "Goat", "Hen",  "Ibis",
                           "Jay",  "Kiwi", "Lion", "Mole", "Newt", "Owl",   "Pig",  "Quail", "Rat",
                           "Seal", "Toad", "Urchin", "Vole", "Wolf", "Xerus", "Yak"};
const QString kLongWord = QStringLiteral("Abcdefghijklmnopqrstuvwxy");

class JumblePrintAreaTest : public wordgamestest::TextSheetsFixture
{
protected:
    JumblePrintAreaTest()
    {
        QStringList clues;
        for (const QString &animal : kAnimals)
            clues << QStringLiteral("An animal whose name begins with ") + animal.left(1);
        listWithClues(kAnimals + QStringList{kLongWord}, clues);
        auto &g = Globals;
        g.Jumbleword = kLongWord;
        g.JumbleClue = QStringLiteral("The alphabet all but its last letter");
        g.printjumblesolclue = true;
        platform::Random::seed(11);
    }

    // What a page drew outside its print area or into its footer band, sheet by sheet.
    static QStringList strays(const FakePage &on)
    {
        const int left = on.PrintAreaRight() - on.PrintAreaWidth();
        QStringList found;
        int sheet = 1;
        for (const GraphicsTraceItem &item : on.trace.items()) {
            double x0 = item.x;
            double x1 = item.x;
            double y0 = item.y;
            double y1 = item.y;
            switch (item.kind) {
            case GraphicsTraceItem::PageBreak:
                ++sheet;
                continue;
            case GraphicsTraceItem::Rect:
                x1 += item.width;
                y1 += item.height;
                break;
            case GraphicsTraceItem::Line:
                x0 = std::min(item.x, item.x2);
                x1 = std::max(item.x, item.x2);
                y1 = std::max(item.y, item.y2);
                break;
            case GraphicsTraceItem::Text:
                break;
            default:
                continue;
            }
            if (x0 < left || x1 > on.PrintAreaRight() || y0 < on.PrintAreaTop() || y1 > on.FooterTop())
                found << QStringLiteral("sheet %1: %2 '%3' at (%4, %5)")
                             .arg(sheet)
                             .arg(item.kind)
                             .arg(item.text)
                             .arg(item.x)
                             .arg(item.y);
        }
        return found;
    }

    // The jumble word's boxes: 20 square.
    static std::vector<GraphicsTraceItem> solutionBoxes(const FakePage &on)
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : on.trace.ofKind(GraphicsTraceItem::Rect))
            if (item.width == 20 && item.height == 20)
                found.push_back(item);
        return found;
    }

    static int count(const FakePage &on, const QString &text)
    {
        return static_cast<int>(on.trace.texts().count(text));
    }
};

} // namespace

TEST_F(JumblePrintAreaTest, EverySheetStaysInsideThePrintAreaAndPrintsEveryRowAndItsSolution)
{
    const struct
    {
        const char *name;
        Draw puzzle;
        Draw answer;
        bool numbered;
    } cases[] = {
        {"word jumble", &WordGameSheets::DrawJumbleWord, &WordGameSheets::DrawJumbleWordSol, true},
        {"clue jumble", &WordGameSheets::DrawJumbleClue, &WordGameSheets::DrawJumbleClueSol, true},
        {"cartoon jumble", &WordGameSheets::DrawJumbleCartoon, &WordGameSheets::DrawJumbleCartoonSol, false},
        {"code words", &WordGameSheets::DrawCodeWords, &WordGameSheets::DrawCodeWordsSol, true},
    };
    int blanks = 0;
    for (const QString &animal : kAnimals)
        blanks += static_cast<int>(animal.size());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakePage puzzlePage;
        FakePage answerPage;
        puzzlePage.CurrentLine = 100;
        c.puzzle(Globals, puzzlePage, puzzlePage.surface());
        c.answer(Globals, answerPage, answerPage.surface());
        EXPECT_TRUE(dialogs.messages().empty());

        for (const FakePage *on : {&puzzlePage, &answerPage}) {
            SCOPED_TRACE(on == &puzzlePage ? "puzzle sheet" : "answer sheet");
            EXPECT_EQ(strays(*on), QStringList());
            EXPECT_GE(on->freshSheets, 1);
            EXPECT_EQ(on->frames, on->freshSheets) << "each sheet it goes on on is framed";
            // Every carrier's row: a blank per letter.
            EXPECT_EQ(static_cast<int>(on->trace.ofKind(GraphicsTraceItem::Line).size()), blanks);
            if (c.numbered) {
                for (int m = 1; m <= kAnimals.size(); ++m)
                    EXPECT_GE(count(*on, QString::number(m) + QLatin1Char('.')), 1) << m;
            }
            EXPECT_EQ(count(*on, QStringLiteral("Solution:")), 1);
            // A box for every letter, on two lines: the first from the usual place, the second
            // under it from the same place.
            const std::vector<GraphicsTraceItem> boxes = solutionBoxes(*on);
            ASSERT_EQ(boxes.size(), 25u);
            std::set<double> lines;
            for (const GraphicsTraceItem &box : boxes)
                lines.insert(box.y);
            ASSERT_EQ(lines.size(), 2u);
            const auto second = std::ranges::find_if(boxes, [&](const GraphicsTraceItem &box) {
                return box.y == *lines.rbegin();
            });
            EXPECT_EQ(second->x, boxes.front().x);
        }
    }
}
