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
