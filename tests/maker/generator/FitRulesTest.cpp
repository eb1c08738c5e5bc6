// The fit test: each numbered rule refusing its case, and the cases that must pass.

#include "GeneratorFixture.h"

#include <functional>

using maker::Globals;
using namespace generatortest;

namespace {

// Writes text into the grid from (x, y), down (dir 1) or across (dir 2); no lists.
void put(int x, int y, const QString &text, int dir = 2)
{
    for (int k = 0; k < text.length(); ++k)
        Globals.letter(dir == 1 ? x : x + k, dir == 1 ? y + k : y) = text.mid(k, 1);
}

struct FitCase
{
    const char *name;
    std::function<void()> setup; // on a 10 x 10 grid
    QString word;
    int dir;
    int x;
    int y;
    int check;
    int section;
};

class FitRules : public GeneratorTest, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(FitRules, RefusesOrAcceptsByTheFirstMatchingRule)
{
    const FitCase &c = GetParam();
    Globals.xzone = 10;
    Globals.yzone = 10;
    c.setup();
    Globals.currword = c.word;
    Globals.pdir = c.dir;
    Globals.check = 1;
    Globals.section = 99;

    Globals.checkfit(c.x, c.y);

    EXPECT_EQ(Globals.check, c.check);
    EXPECT_EQ(Globals.section, c.section);
}

const auto nothing = [] {};

INSTANTIATE_TEST_SUITE_P(
    Table, FitRules,
    ::testing::Values(
        // 1, 2: the far edges. Ending exactly on the last row or column fits.
        FitCase{"r1_past_bottom", nothing, "HELLO", 1, 3, 7, 0, 1},
        FitCase{"r1_ends_on_last_row", nothing, "HELLO", 1, 3, 6, 1, 0},
        FitCase{"r2_past_last_column", nothing, "HELLO", 2, 7, 3, 0, 2},
        FitCase{"r2_ends_on_last_column", nothing, "HELLO", 2, 6, 3, 1, 0},
        // 3..5: a down word's start.
        FitCase{"r3_cell_above_filled", [] { put(5, 4, "X"); }, "CAT", 1, 5, 5, 0, 3},
        FitCase{"r3_skipped_on_row_1", [] { put(5, 0, "X"); }, "CAT", 1, 5, 1, 1, 0},
        FitCase{"r4_left_of_empty_start", [] { put(4, 5, "X"); }, "CAT", 1, 5, 5, 0, 4},
        FitCase{"r5_right_of_empty_start", [] { put(6, 5, "X"); }, "CAT", 1, 5, 5, 0, 5},
        FitCase{"r4_r5_pass_at_crossing_start", [] { put(4, 5, "OCW"); }, "CAT", 1, 5, 5, 1, 0},
        // 6..8: an across word's start.
        FitCase{"r6_cell_left_filled", [] { put(4, 5, "X"); }, "CAT", 2, 5, 5, 0, 6},
        FitCase{"r6_skipped_on_column_1", [] { put(0, 5, "X"); }, "CAT", 2, 1, 5, 1, 0},
        FitCase{"r7_above_empty_start", [] { put(5, 4, "X"); }, "CAT", 2, 5, 5, 0, 7},
        FitCase{"r8_below_empty_start", [] { put(5, 6, "X"); }, "CAT", 2, 5, 5, 0, 8},
        FitCase{"r7_r8_pass_at_crossing_start", [] { put(5, 4, "OCW", 1); }, "CAT", 2, 5, 5, 1, 0},
        // 9..12: beside a later letter that is no crossing.
        FitCase{"r9_above_later_letter", [] { put(6, 4, "X"); }, "CAT", 2, 5, 5, 0, 9},
        FitCase{"r10_below_later_letter", [] { put(6, 6, "X"); }, "CAT", 2, 5, 5, 0, 10},
        FitCase{"r11_left_of_later_letter", [] { put(4, 6, "X"); }, "CAT", 1, 5, 5, 0, 11},
        FitCase{"r12_right_of_later_letter", [] { put(6, 6, "X"); }, "CAT", 1, 5, 5, 0, 12},
        // 13, 14: a crossing followed by a filled cell (two crossings in a row, or a word
        // laid over one running its own way).
        FitCase{"r13_same_word_same_place_down", [] { put(5, 5, "CAT", 1); }, "CAT", 1, 5, 5, 0, 13},
        FitCase{"r14_same_word_same_place_across", [] { put(5, 5, "CAT"); }, "CAT", 2, 5, 5, 0, 14},
        FitCase{"r14_longer_word_over_shorter", [] { put(5, 5, "CAT"); }, "CATS", 2, 5, 5, 0, 14},
        FitCase{"r14_last_letter_crossing_then_filled", [] { put(7, 5, "TX"); }, "CAT", 2, 5, 5, 0, 14},
        // A placed word of one letter looks like a mere crossing: the placed words tell that a
        // word of its way lies there, at the start or further on, and only the other way fits.
        FitCase{"r14_one_letter_word_across_at_start", [] { placeWord("A", 5, 5, 2); }, "A", 2, 5, 5, 0, 14},
        FitCase{"r14_one_letter_word_across_further_on", [] { placeWord("A", 6, 5, 2); }, "CAT", 2, 5, 5, 0, 14},
        FitCase{"r13_one_letter_word_down_further_on", [] { placeWord("A", 5, 6, 1); }, "CAT", 1, 5, 5, 0, 13},
        FitCase{"one_letter_word_across_crossed_down", [] { placeWord("A", 6, 5, 2); }, "CAT", 1, 6, 4, 1, 0},
        // 15: a filled cell holding another letter.
        FitCase{"r15_other_letter", [] { put(5, 6, "X"); }, "CAT", 1, 5, 5, 0, 15},
        // 16: the cell just after the last letter; skipped at the grid's edge.
        FitCase{"r16_cell_after_end", [] { put(5, 8, "X"); }, "CAT", 1, 5, 5, 0, 16},
        FitCase{"r16_skipped_at_edge", [] { put(5, 11, "X"); }, "CAT", 1, 5, 8, 1, 0},
        // Crossings pass; letters match whatever their case.
        FitCase{"crossing_in_the_middle_fits", [] { put(4, 6, "BAG"); }, "CAT", 1, 5, 5, 1, 0},
        FitCase{"lower_case_cell_holds_letter", [] { put(4, 6, "bag"); }, "CAT", 1, 5, 5, 1, 0},
        FitCase{"upper_case_cell_holds_lower_letter", [] { put(4, 6, "BAG"); }, "cat", 1, 5, 5, 1, 0},
        FitCase{"empty_grid_fits", nothing, "CAT", 2, 1, 1, 1, 0},
        // Row and column 0 are no part of the grid.
        FitCase{"start_in_row_0_refused", nothing, "CAT", 1, 5, 0, 0, 0},
        FitCase{"start_in_column_0_refused", nothing, "CAT", 2, 0, 5, 0, 0}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

// In shape mode: a cell outside the shape refuses with no rule number; a cut-out cell beside
// the word counts as filled.
TEST_F(GeneratorTest, ShapeModeRefusesCellsOutsideTheShapeAndBesideCutOuts)
{
    Globals.xzone = 10;
    Globals.yzone = 10;
    Globals.applyshape = 1;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            Globals.grid(x, y) = 2;
    Globals.grid(5, 7) = 1;
    Globals.letter(5, 7) = QStringLiteral("~");
    Globals.currword = QStringLiteral("CAT");

    Globals.pdir = 1;
    Globals.checkfit(5, 5); // runs through (5, 7)
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.section, 0);

    Globals.checkfit(4, 5); // beside the cut-out cell at its third letter
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.section, 12);

    Globals.pdir = 2;
    Globals.checkfit(5, 8); // starts under the cut-out cell
    EXPECT_EQ(Globals.check, 0);
    EXPECT_EQ(Globals.section, 7);

    Globals.checkfit(1, 1);
    EXPECT_EQ(Globals.check, 1);
    EXPECT_EQ(Globals.section, 0);
}

// A fit test cut short by an error leaves check 0 and reaches the caller; nothing is written.
TEST_F(GeneratorTest, FitTestErrorLeavesCheckZero)
{
    Globals.xzone = 25;
    Globals.yzone = 20;
    Globals.currword = QStringLiteral("CAT");
    Globals.pdir = 1;
    Globals.check = 1;
    EXPECT_THROW(Globals.checkfit(26, 5), platform::IndexError);
    EXPECT_EQ(Globals.check, 0);
}

} // namespace
