// The find-a-word word lists: the column rule, the sorted rows running across, the headings
// and where they stand, the hint forms and letter case, and the page's line advance.
#include "WordGameFixture.h"

#include "maker/wordgames/WordGameSheets.h"
#include "maker/wordgames/WordListColumns.h"

#include <gtest/gtest.h>

#include <map>

using maker::Globals;
using maker::WordGameSheets;
using wordgamestest::GraphicsTraceItem;

namespace {

const QStringList kTenWords = {"OWL", "ANT", "EMU", "BEE", "YAK", "COD", "ELK", "GNU", "APE", "HEN"};

class FindAWordListsTest : public wordgamestest::WordGameFixture
{
protected:
    void puzzleList() { WordGameSheets::WordlistF(Globals, page, page.surface()); }
    void answerList() { WordGameSheets::WordlistFSol(Globals, page, page.surface(), 56); }

    // The entries drawn after the heading, row by row by their baseline (on one sheet).
    std::map<double, std::vector<GraphicsTraceItem>> rows() const
    {
        std::map<double, std::vector<GraphicsTraceItem>> found;
        const auto drawn = texts();
        for (std::size_t i = 1; i < drawn.size(); ++i)
            found[drawn[i].y].push_back(drawn[i]);
        return found;
    }
    QStringList entries() const
    {
        QStringList drawn = page.trace.texts();
        drawn.removeFirst();
        return drawn;
    }
};

TEST(WordListColumns, TheWidestEntryChoosesThreeOrFourColumns)
{
    const struct
    {
        int widest, count, pitch;
    } cases[] = {
        {0, 4, 80}, {50, 4, 80}, {51, 4, 81}, {90, 4, 120}, {91, 3, 121}, {200, 3, 230},
    };
    for (const auto &c : cases) {
        const maker::WordListColumns columns = maker::wordListColumns(c.widest);
        EXPECT_EQ(columns.count, c.count) << c.widest;
        EXPECT_EQ(columns.pitch, c.pitch) << c.widest;
    }
}

TEST(WordListColumns, AListTooWideForThePrintAreaGivesUpColumnsUntilItFits)
{
    // A Letter sheet's width, 612, and a print area from 18 to 594.
    const struct
    {
        int widest, count, left;
    } cases[] = {
        {40, 4, 166},  // the rule's four columns
        {160, 3, 41},  // three wide columns that fit
        {175, 2, 121}, // three would end past the right edge
        {200, 2, 96},  // three would start left of the sheet
        {400, 1, 111}, // two would too
        {600, 1, 11},  // one column is the least
    };
    for (const auto &c : cases) {
        const maker::WordListPlacement placed = maker::placeWordList(maker::wordListColumns(c.widest), 612, 18, 594);
        EXPECT_EQ(placed.count, c.count) << c.widest;
        EXPECT_EQ(placed.pitch, maker::wordListColumns(c.widest).pitch) << c.widest;
        EXPECT_EQ(placed.left, c.left) << c.widest;
    }
}

TEST_F(FindAWordListsTest, TenShortWordsRunSortedAcrossThreeRowsOfFourColumns)
{
    listWords(kTenWords);
    page.CurrentLine = 300;
    puzzleList();

    const auto found = rows();
    ASSERT_EQ(found.size(), 3u);
    QStringList sorted = kTenWords;
    sorted.sort();
    EXPECT_EQ(entries(), sorted);
    std::vector<std::size_t> lengths;
    for (const auto &[y, row] : found) {
        lengths.push_back(row.size());
        // Columns of the narrowest pitch, 80, centred on the whole sheet and 20 further right.
        for (std::size_t k = 0; k < row.size(); ++k)
            EXPECT_EQ(row[k].x, (612 - 4 * 80) / 2 + 20 + 80 * static_cast<int>(k));
    }
    EXPECT_EQ(lengths, (std::vector<std::size_t>{4, 4, 2}));
    // One line per row after the heading's line and a half.
    const GraphicsTraceItem heading = texts().front();
    EXPECT_EQ(found.begin()->first, heading.y + 24);
    EXPECT_EQ(std::next(found.begin())->first, heading.y + 24 + 16);
    EXPECT_EQ(page.CurrentLine, heading.y + 24 + 3 * 16);
}

TEST_F(FindAWordListsTest, ThePuzzleHeadingIsCentredUnderlinedAndLowerWithInstructions)
{
    listWords({QStringLiteral("CAT")});
    Globals.cluesize = 10;
    for (const bool instructions : {false, true}) {
        SCOPED_TRACE(instructions);
        page.trace.clear();
        Globals.instructions = instructions ? QStringLiteral("Find each word.") : QString();
        page.CurrentLine = 200;
        puzzleList();
        const GraphicsTraceItem heading = texts().front();
        EXPECT_EQ(heading.text, "WORDLIST");
        EXPECT_TRUE(heading.underline);
        EXPECT_EQ(heading.fontSize, 12);
        EXPECT_EQ(heading.y, 200 + 24 + (instructions ? 10 : 0));
        page.surface().TextSize(12);
        EXPECT_EQ(heading.x, static_cast<int>((612 - page.surface().StringWidth(QStringLiteral("WORDLIST"))) / 2));
        EXPECT_FALSE(texts().back().underline);
        EXPECT_EQ(texts().back().fontSize, 10);
    }
}

TEST_F(FindAWordListsTest, WithNoWordsOnlyTheHeadingIsPrinted)
{
    page.CurrentLine = 200;
    puzzleList();
    answerList();
    EXPECT_EQ(page.trace.texts(), (QStringList{"WORDLIST", "WORDLIST SOLUTION"}));
}

TEST_F(FindAWordListsTest, ThePuzzleListShowsTheChosenFormsMadeAnewAtEachPrinting)
{
    listWords({QStringLiteral("PLANETS"), QStringLiteral("AB"), QStringLiteral("A")});
    const struct
    {
        int type, lettercase;
        QStringList shown;
    } cases[] = {
        {1, 1, {"A", "AB", "PLANETS"}},
        {1, 0, {"a", "ab", "planets"}},
        {3, 0, {"A", "A__", "P__A__E__S"}}, // the forms keep the stored case
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        page.trace.clear();
        Globals.wordlisttype = c.type;
        Globals.flettercase = c.lettercase;
        puzzleList();
        EXPECT_EQ(entries(), c.shown);
    }

    Globals.wordlisttype = 2;
    page.trace.clear();
    {
        platform::ScriptedRandom random({0.9, 0.8, 0.6, 0.5, 0.3, 0.2, 0.0, 0.6, 0.1, 0.5});
        puzzleList();
    }
    EXPECT_EQ(entries(), (QStringList{"A", "BA", "STENALP"}));
}

TEST_F(FindAWordListsTest, TheAnswerListStandsBelowTheAnswerGridInPlainWords)
{
    listWords(kTenWords);
    Globals.fyzone = 12;
    Globals.wordlisttype = 2; // the answers are plain whatever the puzzle showed
    Globals.WordlistHeadingColour = {191, 29, 49};
    Globals.printpuzzcolour = true;
    for (const int lettercase : {0, 1}) {
        SCOPED_TRACE(lettercase);
        page.trace.clear();
        page.CurrentLine = 700; // ignored
        Globals.flettercase = lettercase;
        answerList();
        const GraphicsTraceItem heading = texts().front();
        EXPECT_EQ(heading.text, lettercase == 0 ? "Wordlist Solution" : "WORDLIST SOLUTION");
        EXPECT_EQ(heading.y, 18 + 20 * 12 + 130);
        EXPECT_TRUE(heading.underline);
        EXPECT_EQ(entries().front(), lettercase == 0 ? "ant" : "ANT");
        for (const GraphicsTraceItem &item : texts())
            EXPECT_EQ(item.colour, (platform::Colour{0, 0, 0}));
        // Centred on the print area's width, not the sheet's.
        EXPECT_EQ(texts()[1].x, (576 - 4 * 80) / 2 + 20);
        EXPECT_EQ(rows().size(), 3u);
    }

    // The circle's rings reach lower.
    page.trace.clear();
    Globals.worksheet = maker::PuzzleKind::CircleFindAWord;
    answerList();
    EXPECT_EQ(texts().front().y, 18 + 20 * 12 + 170);
}

TEST_F(FindAWordListsTest, ALongEntryTakesTheListToFewerColumnsInsideThePrintArea)
{
    listWords({"ABCDEFGHIJKLMNOPQRSTUVWXY", "CAT", "DOG", "EMU"});
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        page.trace.clear();
        page.CurrentLine = 300;
        answer ? answerList() : puzzleList();
        EXPECT_EQ(entries(), (QStringList{"ABCDEFGHIJKLMNOPQRSTUVWXY", "CAT", "DOG", "EMU"}));
        const auto drawn = texts();
        for (auto entry = drawn.begin() + 1; entry != drawn.end(); ++entry) {
            EXPECT_GE(entry->x, 18) << entry->text.toStdString();
            EXPECT_LE(entry->x + page.surface().StringWidth(entry->text), 18 + 576) << entry->text.toStdString();
        }
        EXPECT_EQ(rows().size(), 2u) << "two columns";
    }
}

TEST_F(FindAWordListsTest, ThePuzzleListPrintsInThePreferenceColoursWhenAskedTo)
{
    listWords({QStringLiteral("CAT")});
    Globals.WordlistHeadingColour = {191, 29, 49};
    Globals.WordlistColour = {136, 130, 66};
    Globals.printpuzzcolour = true;
    puzzleList();
    EXPECT_EQ(texts()[0].colour, Globals.WordlistHeadingColour);
    EXPECT_EQ(texts()[1].colour, Globals.WordlistColour);
}

TEST_F(FindAWordListsTest, AListPastTheBodyGoesOnOnTheNextSheetUnderNoHeading)
{
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty << QStringLiteral("WORD%1").arg(i, 2, 10, QLatin1Char('0'));
    listWords(thirty);
    page.CurrentLine = page.BodyLastLine() - 60;
    puzzleList();

    EXPECT_EQ(page.breaks, 1);
    EXPECT_EQ(page.trace.texts().count(QStringLiteral("WORDLIST")), 1);
    EXPECT_EQ(entries(), thirty);
    const auto sent = page.trace.ofKind(GraphicsTraceItem::PageBreak);
    ASSERT_EQ(sent.size(), 1u);
    // The first row of the fresh sheet stands 20 below its first line.
    const auto &items = page.trace.items();
    const auto next = std::find_if(items.begin(), items.end(),
                                   [](const GraphicsTraceItem &i) { return i.kind == GraphicsTraceItem::PageBreak; });
    const auto firstAfter = std::find_if(next, items.end(),
                                         [](const GraphicsTraceItem &i) { return i.kind == GraphicsTraceItem::Text; });
    ASSERT_NE(firstAfter, items.end());
    EXPECT_EQ(firstAfter->y, page.BodyFirstLine() + 20);
}

} // namespace
