#pragma once
// Steps the crossword placements share: writing a word into the grid and the placed-word
// lists, the crossing search over the placed words, and the editor view's word lists and
// captions.

#include <QString>

#include <optional>

namespace maker {

struct GlobalsModule;

namespace placement {

// A position found by the crossing search: the word crosses placed word `placed` at that
// word's letter p with its own letter n, starting at (x, y) in direction dir.
struct Crossing
{
    int placed = 0;
    int p = 0;
    int n = 0;
    int x = 0;
    int y = 0;
    int dir = 0;
};

// The crossing search: the placed words from the newest back to the first; within each the
// letters of word from first to last; for each letter its occurrences in the placed word in
// order. The first candidate inside the grid that passes the fit test wins. pdir and check are
// left as the last fit test set them.
std::optional<Crossing> findCrossing(GlobalsModule &g, const QString &word);

// The word as the placed-word and unused-word lists hold it, by lettercase.
QString listCase(const GlobalsModule &g, const QString &word);

// Writes the letters of word, as they stand in it, from (x, y) down (dir 1) or across.
void writeLetters(GlobalsModule &g, const QString &word, int x, int y, int dir);

// Appends word to the placed-word lists (re-cased) with its clue and writes its letters.
// The list entry is written first, so a full list raises IndexError before anything changed.
void appendPlaced(GlobalsModule &g, const QString &word, int x, int y, int dir, const QString &clue);

// Appends word (re-cased) to the unused-word list; a full list raises IndexError unchanged.
void appendUnused(GlobalsModule &g, const QString &word);

// The editor view: a new last row of the placed-word list, the caption of the placed-word tab
// ("prefix (n)") and of the unused-word tab ("Unused (n)"), and the unused-word list filled
// from the unused words.
void addPlacedRow(const QString &text);
void setPlacedCaption(const QString &prefix, int count);
void setUnusedCaption(int count);
void rebuildUnusedList(const GlobalsModule &g);

// The arrow pointer in place of a busy cursor that is up, until that busy scope ends.
void showArrow();

} // namespace placement
} // namespace maker
