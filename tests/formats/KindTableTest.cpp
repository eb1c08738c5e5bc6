#include "formats/KindTable.h"

#include <gtest/gtest.h>

#include <vector>

using formats::PuzzleKind;

namespace {

struct Row
{
    PuzzleKind kind;
    int mark;
};

// A row for each kind, marked with its place.
std::vector<Row> fullTable()
{
    std::vector<Row> rows;
    for (PuzzleKind kind : formats::kAllPuzzleKinds)
        rows.push_back({kind, static_cast<int>(rows.size())});
    return rows;
}

} // namespace

TEST(KindTable, AKindWithoutItsRowOrWithTwoIsFound)
{
    EXPECT_TRUE(formats::hasOneRowPerKind(fullTable()));
    EXPECT_EQ(formats::kindWithoutOneRow(fullTable()), std::nullopt);

    for (std::size_t i = 0; i < formats::kAllPuzzleKinds.size(); ++i) {
        const PuzzleKind kind = formats::kAllPuzzleKinds[i];
        SCOPED_TRACE(formats::storedNumber(kind));
        std::vector<Row> missing = fullTable();
        missing.erase(missing.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(formats::kindWithoutOneRow(missing), kind);
        EXPECT_FALSE(formats::hasOneRowPerKind(missing));

        std::vector<Row> twice = fullTable();
        twice.push_back({kind, -1});
        EXPECT_EQ(formats::kindWithoutOneRow(twice), kind);
        EXPECT_FALSE(formats::hasOneRowPerKind(twice));
    }

    std::vector<Row> withNone = fullTable();
    withNone.push_back({PuzzleKind::None, -1});
    EXPECT_FALSE(formats::hasOneRowPerKind(withNone));
}

TEST(KindTable, EachKindFindsItsOwnRowAndNoKindFindsNone)
{
    const std::vector<Row> rows = fullTable();
    for (const Row &row : rows)
        EXPECT_EQ(formats::rowOfKind(rows, row.kind), &row);
    EXPECT_EQ(formats::rowOfKind(rows, PuzzleKind::None), nullptr);
}
