// What the clue scramble, word match and word definitions sheets share: each re-cases the word
// list for good before printing it.
#include "TextSheetsFixture.h"

#include <gtest/gtest.h>

#include <functional>

using maker::Globals;
using maker::GlobalsModule;
using maker::WordGameSheets;
using wordgamestest::GraphicsTraceItem;

namespace {

using Sheet = std::function<void(GlobalsModule &, maker::WordGamePage &, platform::Graphics &)>;

class TextSheetsTest : public wordgamestest::TextSheetsFixture
{
};

} // namespace

TEST_F(TextSheetsTest, EverySheetReCasesTheWordListByTheLetterCaseAndKeepsIt)
{
    const std::pair<const char *, Sheet> sheets[] = {
        {"scramble", [](auto &g, auto &p, auto &s) { WordGameSheets::DrawWordScramble(g, p, s, 38); }},
        {"scramble answer", &WordGameSheets::DrawWordScrambleSol},
        {"match", &WordGameSheets::DrawWordmatch},
        {"match answer", &WordGameSheets::DrawWordmatchSol},
        {"definitions", &WordGameSheets::DrawDefinitions},
        {"definitions answer", &WordGameSheets::DrawDefinitionsSol},
    };
    const std::pair<int, QString> cases[] = {{0, "mixed"}, {1, "MIXED"}, {2, "MiXed"}};
    for (const auto &[name, sheet] : sheets) {
        for (const auto &[lettercase, expected] : cases) {
            SCOPED_TRACE(::testing::Message() << name << " case " << lettercase);
            Globals.ftotalwords = 0;
            listWithClues({"MiXed"}, {"A clue"});
            Globals.flettercase = lettercase;
            sheet(Globals, page, page.surface());
            EXPECT_EQ(Globals.flist(1), expected);
        }
    }
}

TEST_F(TextSheetsTest, AnEmptyListPrintsTheHeadingsOnly)
{
    const std::pair<Sheet, QStringList> sheets[] = {
        {[](auto &g, auto &p, auto &s) { WordGameSheets::DrawWordScramble(g, p, s, 38); }, {"Scrambled Words"}},
        {&WordGameSheets::DrawWordScrambleSol, {"Scrambled Words"}},
        {&WordGameSheets::DrawWordmatch, {"Column A", "Column B"}},
        {&WordGameSheets::DrawWordmatchSol, {"Column A", "Column B"}},
        {&WordGameSheets::DrawDefinitions, {"Column A", "Column B"}},
        {&WordGameSheets::DrawDefinitionsSol, {"Column A", "Column B"}},
    };
    for (const auto &[sheet, headings] : sheets) {
        page.trace.clear();
        sheet(Globals, page, page.surface());
        EXPECT_EQ(page.trace.texts(), headings);
        EXPECT_TRUE(ofKind(GraphicsTraceItem::Line).empty());
    }
    EXPECT_EQ(page.freshSheets, 0);
}

// A word too long for Column A breaks within it, short of Column B, and its row follows what is
// drawn: the next row starts below the word's last line, and a row that would cross the footer
// with it goes whole to the next sheet.
TEST_F(TextSheetsTest, AColumnAWordTooLongForItsColumnBreaksWithinItAndItsRowMakesRoom)
{
    const QString longWord = QStringLiteral("COUNTERREVOLUTIONARY");
    const struct
    {
        const char *name;
        Sheet sheet;
        double wordLeft;
        double columnB; // Column B's left edge: its numbers, dots or clues
    } sheets[] = {
        {"match", &WordGameSheets::DrawWordmatch, 75, 612 - 330},
        {"match answer", &WordGameSheets::DrawWordmatchSol, 75, 612 - 300},
        {"definitions", &WordGameSheets::DrawDefinitions, 55, 612 - 370},
        {"definitions answer", &WordGameSheets::DrawDefinitionsSol, 75, 612 - 350},
    };
    // The largest clue size the preferences offer; two writing lines a word, as by default.
    Globals.cluesize = 16;
    Globals.Lines = 2;
    listWithClues({longWord, "ant"}, {"overturns a revolution", "small worker"});
    platform::Graphics &surface = page.surface();
    const auto lineHeight = [&](const GraphicsTraceItem &item) {
        surface.TextSize(item.fontSize);
        return surface.TextHeight();
    };
    for (const auto &[name, sheet, wordLeft, columnB] : sheets) {
        SCOPED_TRACE(name);
        page.trace.clear();
        page.footerTop = 738;
        sheet(Globals, page, surface);
        const auto words = textsAtX(wordLeft);
        ASSERT_EQ(words.size(), 2u);
        ASSERT_TRUE(words[0].text.contains(longWord));
        EXPECT_GE(words[0].lines.size(), 2) << "broken within its column";
        for (const GraphicsTraceItem &word : words) {
            surface.TextSize(word.fontSize);
            for (const QString &line : word.lines)
                EXPECT_LT(wordLeft + surface.StringWidth(line), columnB) << line.toStdString();
        }
        EXPECT_GE(words[1].y, words[0].y + words[0].lines.size() * lineHeight(words[0]));

        // Room for one line of the row is not room for the broken word: the row goes on on a
        // fresh sheet, above where it began on the first.
        page.trace.clear();
        page.footerTop = static_cast<int>(words[0].y) + heightOf(QStringLiteral("ANT"), 0, 16) + 3;
        const int freshSheets = page.freshSheets;
        sheet(Globals, page, surface);
        EXPECT_GT(page.freshSheets, freshSheets);
        EXPECT_LT(textsAtX(wordLeft).front().y, words[0].y);
    }
}
