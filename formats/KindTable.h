#pragma once
// Each layer keeps what it knows of the puzzle kinds as a table of its own, one row per kind (a
// row is any struct with a member `kind`). These two functions are all such a table needs: the
// check that it has exactly one row for each kind, which every table asserts where it is built
// so that a new kind without its row does not compile, and the look-up of a kind's row.
#include "formats/PuzzleKind.h"

#include <iterator>
#include <optional>

namespace formats {

// The first kind, in stored order, with no row or more than one in rows; nothing when every kind
// has exactly one.
template <typename Rows>
constexpr std::optional<PuzzleKind> kindWithoutOneRow(const Rows &rows)
{
    for (PuzzleKind kind : kAllPuzzleKinds) {
        int count = 0;
        for (const auto &row : rows) {
            if (row.kind == kind)
                ++count;
        }
        if (count != 1)
            return kind;
    }
    return std::nullopt;
}

// Whether rows hold one row for each kind and nothing more (no row for PuzzleKind::None).
template <typename Rows>
constexpr bool hasOneRowPerKind(const Rows &rows)
{
    return !kindWithoutOneRow(rows) && std::size(rows) == kAllPuzzleKinds.size();
}

// The row of kind in rows, or null where it has none (PuzzleKind::None: no kind chosen yet).
template <typename Rows>
constexpr auto rowOfKind(const Rows &rows, PuzzleKind kind) -> decltype(&*std::begin(rows))
{
    for (const auto &row : rows) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

} // namespace formats
