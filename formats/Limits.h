#pragma once
// What a puzzle file can hold, and with it what either program's puzzle holds: the word arrays
// take entries 1..kMaxWords, the grids columns 1..kMaxColumns and rows 1..kMaxRows.

namespace formats {

inline constexpr int kMaxWords = 200;
inline constexpr int kMaxColumns = 25;
inline constexpr int kMaxRows = 20;
// The longest word a file can hold: a word must fit the widest grid.
inline constexpr int kMaxWordLength = 25;
// The find-a-word direction settings: 0..2.
inline constexpr int kMaxDirection = 2;
// A cell's state: 0 free, 1 set aside (under the picture or outside the shape), 2 inside a shape.
inline constexpr int kMaxCellState = 2;
// The picture positions: 0 behind the whole grid, 1-5 the corners and the centre, 6 one of
// those at random.
inline constexpr int kMaxPicturePosition = 6;

} // namespace formats
