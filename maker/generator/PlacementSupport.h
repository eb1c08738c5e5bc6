#pragma once
// Steps the crossword placements share: writing a word into the grid and the placed-word
// lists, the crossing search over the placed words with the letter codes it compares, and the
// editor view's word lists and captions.

#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>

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

// Keeps lettercode in step with letter while a generator operation runs. Letters are also
// written outside the generator (documents, start-up, shapes, the picture), straight into
// letter, so the outermost session computes every code afresh; inside it the generator writes
// letters only through setLetter, which keeps each code in step, and nested sessions find the
// codes ready. Every operation that reads the codes, or calls the fit test many times, holds
// one.
class SearchSession
{
public:
    explicit SearchSession(GlobalsModule &g);
    ~SearchSession();
    SearchSession(const SearchSession &) = delete;
    SearchSession &operator=(const SearchSession &) = delete;

private:
    GlobalsModule &g_;
};

// The letter codes of a word (letterCode), in order and followed by kEmptyCell, with a mask of
// one bit per code (letterBit) for a quick test of which letters a placed word may share.
class WordCodes
{
public:
    explicit WordCodes(const QString &word);
    const char32_t *codes() const { return codes_.data(); }
    int length() const { return length_; }
    quint64 mask() const { return mask_; }

private:
    QVarLengthArray<char32_t, 32> codes_;
    int length_ = 0;
    quint64 mask_ = 0;
};

// The bit of a letter code in a WordCodes mask: codes with different bits differ, and A-Z
// each have their own bit.
inline quint64 letterBit(char32_t code)
{
    return quint64{1} << (code & 63);
}

// The fit test (Globals.checkfit) for the word whose letter codes are word[0..length - 1],
// followed by kEmptyCell, with its first letter at (x, y) in direction pdir: sets check and
// section. Needs a SearchSession.
void fitTest(GlobalsModule &g, const char32_t *word, int length, int x, int y);

// The crossing search for currword: the placed words from the newest back to the first;
// within each the letters of currword from first to last; for each letter its occurrences in
// the placed word in order. The first candidate inside the grid that passes the fit test wins.
// pdir, check and section are left as the last fit test set them.
std::optional<Crossing> findCrossing(GlobalsModule &g);

// Crossing searches for one word after another (the retry of the waiting words), over lists
// and letters that change between them only by the caller's own placements, which it reports
// with placed(): the searches bring their view of the placed words and the letters in step
// once, and again after each placement, instead of at every search.
class CrossingSearches
{
public:
    explicit CrossingSearches(GlobalsModule &g);
    // findCrossing for currword.
    std::optional<Crossing> find();
    // The caller placed a word (or changed the lists or the letters otherwise).
    void placed() { inStep_ = 0; }

private:
    GlobalsModule &g_;
    SearchSession session_;
    // The bringing in step that this object's searches rely on; 0 for none.
    quint64 inStep_ = 0;
};

// The word as the placed-word and unused-word lists hold it, by lettercase.
QString listCase(const GlobalsModule &g, const QString &word);

// Writes the letters of word, as they stand in it, from (x, y) down (dir 1) or across.
void writeLetters(GlobalsModule &g, const QString &word, int x, int y, int dir);

// The steps of the crossword's placements, each with the crossing searches of the operation
// that runs it, which reports its own placements to them: Searchwords (the crossing search of
// a new word, then the retries of the waiting words while they place words), tryunusedwords
// (one retry pass) and Searchwords2 (a word of an imported list, then one retry pass).
void searchNewWord(GlobalsModule &g, CrossingSearches &searches);
void retryUnusedWords(GlobalsModule &g, CrossingSearches &searches);
void searchImportedWord(GlobalsModule &g, CrossingSearches &searches);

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

} // namespace placement
} // namespace maker
