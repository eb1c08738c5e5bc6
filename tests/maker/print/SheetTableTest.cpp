// The print engine's row of each puzzle kind. What the rows draw is tested through the
// dispatcher (DispatcherTest) and the report body (ReportBodyTest); here every row prints a
// state of the test's own and leaves the shared state alone.
#include "PrintFixture.h"
#include "formats/KindTable.h"
#include "maker/print/SheetTable.h"

#include "support/MakerTest.h"
#include "support/PuzzleBuilding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

using formats::PuzzleKind;
using platform::GraphicsTraceItem;
using testsupport::Field;

TEST(SheetTable, EveryKindHasExactlyOneRow)
{
    EXPECT_EQ(formats::kindWithoutOneRow(maker::sheetTable()), std::nullopt);
    EXPECT_TRUE(formats::hasOneRowPerKind(maker::sheetTable()));
    EXPECT_EQ(maker::sheetsOfKind(formats::PuzzleKind::None), nullptr);
}

namespace {

// What the sheets leave in the state they print: the numbering, the hint forms, the letter
// code, the clue order, the jumble's carriers, the circle's rings, the grid style and scale and
// the second grid with its words.
std::vector<Field> printedFields(const maker::GlobalsModule &g)
{
    const auto ints = [](const platform::Array<int> &list, int count) {
        return testsupport::entries(count, [&list](int i) { return QString::number(list(i)); });
    };
    const auto texts = [](const platform::Array<QString> &list, int count) {
        return testsupport::entries(count, [&list](int i) { return list(i); });
    };
    return {
        {"clnum",
         [&g] { return testsupport::cellsOf(25, 20, [&g](int x, int y) { return QString::number(g.clnum(x, y)); }); }},
        {"lists",
         [&g, ints] { return QString::number(g.ac) + u'/' + QString::number(g.dc) + ints(g.aq, 10) + ints(g.dq, 10); }},
        {"anagram", [&g, texts] { return texts(g.anagram, 10); }},
        {"solet", [&g, ints] { return ints(g.solet, 26); }},
        {"word match", [&g] { return QString::number(g.t.ubound()) + u'/' + QString::number(g.ran.ubound()); }},
        {"jumble", [&g, texts, ints] { return texts(g.Jword, 10) + ints(g.jpos, 10) + texts(g.jclues, 10); }},
        {"circle", [&g, texts] { return texts(g.circlet, 8) + texts(g.circletsol, 8); }},
        {"second grid", [&g] { return testsupport::cellsOf(25, 20, [&g](int x, int y) { return g.fletter(x, y); }); }},
        {"word list", [&g, texts] { return QString::number(g.ftotalwords) + texts(g.flist, 10); }},
        {"grid style", [&g] {
             return QStringList{QString::number(g.blackouts), QString::number(g.scalecrossx),
                                QString::number(g.oldxzone), QString::number(g.xblankcntop), QString::number(g.xzone),
                                QString::number(g.totalpages)}
                 .join(u',');
         }},
    };
}

// Everything a sheet of any kind needs: the print settings and small crossword of the print
// tests, five listed words with clues laid in a second grid of the kind's size, a jumble word
// their letters carry, and both communicative sheets.
std::unique_ptr<maker::GlobalsModule> stateFor(PuzzleKind kind)
{
    auto state = std::make_unique<maker::GlobalsModule>();
    maker::GlobalsModule &g = *state;
    printtest::printSettings(g);
    printtest::smallCrosswordIn(g);
    g.worksheet = kind;
    g.printclues = true;
    g.printwordlist = true;
    const QStringList words = {"APPLE", "PEAR", "PLUM", "CHERRY", "QUINCE"};
    g.fwcnt = static_cast<int>(words.size());
    for (int i = 0; i < words.size(); ++i) {
        g.fwords(i + 1) = words[i];
        g.fclues(i + 1) = QStringLiteral("Fruit number ") + QString::number(i + 1);
    }
    g.fxzone = kind == PuzzleKind::CircleFindAWord ? 20 : kind == PuzzleKind::ClueFindAWord ? 18 : 12;
    g.fyzone = kind == PuzzleKind::CircleFindAWord ? 8 : g.fxzone;
    platform::Random::seed(3);
    g.SetFwords();
    g.Jumbleword = QStringLiteral("PEAR");
    g.JumbleClue = QStringLiteral("A fruit");
    g.Caption = QStringLiteral("Ripe");
    g.Communicative = 3;
    g.currentclueless = 1;
    return state;
}

// The drawing calls of a trace: texts, lines, shapes and pictures.
std::size_t drawn(const platform::GraphicsTrace &trace)
{
    std::size_t n = 0;
    for (const GraphicsTraceItem &item : trace.items())
        n += item.kind != GraphicsTraceItem::Clear && item.kind != GraphicsTraceItem::SheetSent
             && item.kind != GraphicsTraceItem::PageBreak;
    return n;
}

// One line per drawing call: what was drawn, where and how.
QStringList drawing(const platform::GraphicsTrace &trace)
{
    QStringList lines;
    for (const GraphicsTraceItem &item : trace.items())
        lines << QStringLiteral("%1 \"%2\" at %3,%4 size %5x%6 to %7,%8 in %9 %10 colour %11,%12,%13")
                     .arg(item.kind)
                     .arg(item.text)
                     .arg(item.x)
                     .arg(item.y)
                     .arg(item.width)
                     .arg(item.height)
                     .arg(item.x2)
                     .arg(item.y2)
                     .arg(item.fontName)
                     .arg(item.fontSize)
                     .arg(item.colour.r)
                     .arg(item.colour.g)
                     .arg(item.colour.b);
    return lines;
}

struct PrintedSheets
{
    QStringList puzzle;
    QStringList answer;
};

// One sheet of a row printed alone on the state, in a job of its own.
QStringList printSheet(void (*sheet)(maker::Page &, int), maker::GlobalsModule &state, const char *name)
{
    printtest::TraceJob job;
    maker::Page &page = job.openWithReportBands(state);
    page.CurrentLine = 100;
    sheet(page, 38);
    job.finish();
    EXPECT_GT(drawn(job.trace), 0u) << name;
    return drawing(job.trace);
}

// The row's puzzle sheet, then its answer sheet on the same state, as in one job.
PrintedSheets printRow(const maker::PuzzleKindSheets &row, maker::GlobalsModule &state)
{
    QStringList puzzle = printSheet(row.puzzleSheet, state, "the puzzle sheet");
    state.solution = 1;
    return {std::move(puzzle), printSheet(row.answerSheet, state, "the answer sheet")};
}

void expectSameDrawing(const QStringList &expected, const QStringList &actual, const char *sheet)
{
    const qsizetype common = std::min(expected.size(), actual.size());
    for (qsizetype i = 0; i < common; ++i)
        if (expected[i] != actual[i]) {
            ADD_FAILURE() << sheet << ": drawing call " << i << " was " << actual[i].toStdString() << ", not "
                          << expected[i].toStdString();
            return;
        }
    EXPECT_EQ(actual.size(), expected.size()) << sheet << ": drawing calls";
}

// The shared state holds a puzzle of its own, not yet numbered and with no hint forms made, so
// a sheet that numbered, scrambled or re-cased it by mistake would change it; and its
// crossword stands elsewhere in the grid than the printed state's, so a sheet that measured or
// drew the shared crossword would show it.
class SheetTableRowsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        maker::GlobalsModule &g = maker::Globals;
        printtest::printSettings(g);
        printtest::placeWord(1, QStringLiteral("EMU"), 1, 5, 3, QStringLiteral("Bird that cannot fly"), g);
        g.wordlisttype = 2;
        g.blackouts = 2;
        g.flist(1) = QStringLiteral("Plum");
        g.fletter(1, 1) = QStringLiteral("p");
        g.ftotalwords = 1;
    }
};

} // namespace

TEST_F(SheetTableRowsTest, EveryRowPrintsItsSheetsFromTheStateItIsGivenAndLeavesTheSharedStateAlone)
{
    const std::vector<Field> shared = printedFields(maker::Globals);
    const std::vector<QString> before = testsupport::snapshotOf(shared);

    std::vector<PrintedSheets> printed;
    for (const maker::PuzzleKindSheets &row : maker::sheetTable()) {
        SCOPED_TRACE(testing::Message() << "kind " << formats::storedNumber(row.kind));
        ASSERT_NE(row.puzzleSheet, nullptr);
        ASSERT_NE(row.answerSheet, nullptr);
        printed.push_back(printRow(row, *stateFor(row.kind)));
        testsupport::expectSameFieldsOf(shared, before, testsupport::snapshotOf(shared));
    }

    // With the shared state holding the printed state's own crossword, as when the program
    // prints the shared state, every sheet is drawn as before.
    printtest::printSettings(maker::Globals);
    printtest::smallCrosswordIn(maker::Globals);
    for (std::size_t i = 0; i < maker::sheetTable().size(); ++i) {
        const maker::PuzzleKindSheets &row = maker::sheetTable()[i];
        SCOPED_TRACE(testing::Message() << "kind " << formats::storedNumber(row.kind));
        const PrintedSheets again = printRow(row, *stateFor(row.kind));
        expectSameDrawing(printed[i].puzzle, again.puzzle, "the puzzle sheet");
        expectSameDrawing(printed[i].answer, again.answer, "the answer sheet");
    }
}
