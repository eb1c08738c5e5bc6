// The crossing search: the letter codes it compares (SearchSession, WordCodes), each placed
// word's letters indexed once, what a word's failed searches learnt, and the search itself.

#include "maker/generator/PlacementSupport.h"

#include "maker/generator/FitRules.h"
#include "maker/model/Globals.h"

#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace maker::placement {

namespace {

// Checked when the outermost session ends, in builds with assertions.
bool lettersInStep(const GlobalsModule &g)
{
    for (int x = 0; x <= g.letter.ubound1(); ++x) {
        for (int y = 0; y <= g.letter.ubound2(); ++y) {
            if (g.lettercode[letterCodeIndex(x, y)] != cellCode(g.letter(x, y)))
                return false;
        }
    }
    return true;
}

// Grid cells from column left to right and from row top to bottom.
struct CellBox
{
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    bool meets(const CellBox &other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    void add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    void add(const CellBox &other)
    {
        add(other.left, other.top);
        add(other.right, other.bottom);
    }
};

// The cells the fit test of a candidate reads: those of the word, those beside it, and one
// before and one after it.
CellBox candidateCells(const Crossing &c, int length)
{
    if (c.dir == 1)
        return {c.x - 1, c.y - 1, c.x + 1, c.y + length};
    return {c.x - 1, c.y - 1, c.x + length, c.y + 1};
}

// One placed word as the searches read it: where it lies, its length and the letter bits it
// has.
struct PlacedWord
{
    // The list entry it was made from, by buffer and size.
    const QChar *buffer = nullptr;
    qsizetype size = -1;
    int dir = 0; // listd, listx and listy
    int x = 0;
    int y = 0;
    int length = 0;
    quint64 mask = 0;
    // Bit p - 1 set when a word crossing this one cannot cross its letter p (of the first 32):
    // crossingRefused.
    quint32 taken = 0;
};

// The letter codes of one placed word, made from its list entry, with the positions of its
// first 32 letters by letterBit: bit p - 1 of positions[b] is set when letter p has bit b. A
// search then finds where a letter occurs without walking the word.
struct PlacedLetters
{
    QString entry; // the string the codes were made from; holding it keeps its buffer alive
    WordCodes codes{QString()};
    std::array<quint32, 64> positions{};

    static constexpr int kIndexedLetters = 32;

    void make(const QString &from)
    {
        entry = from;
        codes = WordCodes(from);
        positions.fill(0);
        for (int p = 1; p <= std::min(codes.length(), kIndexedLetters); ++p)
            positions[codes.codes()[p - 1] & 63] |= quint32{1} << (p - 1);
    }
};

// Each placed word's letters, made once and reused by every search until the list holds
// another string at that index. A list entry is only ever changed by giving it another buffer
// (the copy kept here shares the old one, so writing to the entry detaches it), so the same
// buffer and length mean the same letters. Letters checked this way never go stale, whichever
// state or test wrote the list.
class PlacedIndex
{
public:
    // Brings the placed words 1..totalwords in step with the lists.
    void update(const GlobalsModule &g)
    {
        remade_.clear();
        const int count = g.totalwords;
        if (count > 0 && words_.size() <= static_cast<size_t>(count)) {
            words_.resize(static_cast<size_t>(count) + 1);
            letters_.resize(static_cast<size_t>(count) + 1);
        }
        for (int i = 1; i <= count; ++i) {
            PlacedWord &word = words_[static_cast<size_t>(i)];
            const QString &entry = g.list(i);
            const int dir = g.listd(i);
            const int x = g.listx(i);
            const int y = g.listy(i);
            const bool sameEntry = word.buffer == entry.constData() && word.size == entry.size();
            if (sameEntry && word.dir == dir && word.x == x && word.y == y)
                continue;
            if (!sameEntry) {
                PlacedLetters &letters = letters_[static_cast<size_t>(i)];
                letters.make(entry);
                word.buffer = entry.constData();
                word.size = entry.size();
                word.length = letters.codes.length();
                word.mask = letters.codes.mask();
            }
            word.dir = dir;
            word.x = x;
            word.y = y;
            markTaken(g, i);
            remade_.push_back(i);
        }
    }
    // Marks the taken letters again of the placed words that read a cell of changed.
    void lettersChanged(const GlobalsModule &g, const CellBox &changed)
    {
        for (int i = 1; i <= madeCount(); ++i) {
            const PlacedWord &word = words_[static_cast<size_t>(i)];
            const CellBox read = word.dir == 1 ? CellBox{word.x - 1, word.y, word.x + 1, word.y + word.length - 1}
                                               : CellBox{word.x, word.y - 1, word.x + word.length - 1, word.y + 1};
            if (read.meets(changed))
                markTaken(g, i);
        }
    }
    // Placed word i (1..totalwords as of the last update).
    const PlacedWord &word(int i) const { return words_[static_cast<size_t>(i)]; }
    const PlacedLetters &letters(int i) const { return letters_[static_cast<size_t>(i)]; }
    // The placed words the last update made anew.
    const std::vector<int> &remade() const { return remade_; }
    // The placed words made so far, 1..madeCount(), also those past totalwords: such a word is as
    // the last update that reached it made it, and a later update makes it anew unless the
    // lists hold it as they did then.
    int madeCount() const { return words_.empty() ? 0 : static_cast<int>(words_.size()) - 1; }

private:
    // The taken letters of placed word i, read from the letter codes: a word crossing one that
    // runs down runs across, and down across any other.
    void markTaken(const GlobalsModule &g, int i)
    {
        PlacedWord &word = words_[static_cast<size_t>(i)];
        word.taken = 0;
        if (!gridInArrays(g))
            return;
        const FlatCells cells{g.lettercode.data()};
        const bool down = word.dir == 1;
        for (int p = 1; p <= std::min(word.length, PlacedLetters::kIndexedLetters); ++p) {
            const int cx = down ? word.x : word.x + p - 1;
            const int cy = down ? word.y + p - 1 : word.y;
            if (cx >= 1 && cy >= 1 && cx <= g.xzone && cy <= g.yzone && crossingRefused(g, cells, !down, cx, cy))
                word.taken |= quint32{1} << (p - 1);
        }
    }

    std::vector<PlacedWord> words_;
    std::vector<PlacedLetters> letters_;
    std::vector<int> remade_;
};

PlacedIndex &placedIndex()
{
    static PlacedIndex index;
    return index;
}

// A set of placed words by index, walked from the highest down.
class PlacedSet
{
public:
    static_assert(kMaxWords < 256, "a placed set holds the indices 0..255");

    void add(int i) { bits_[static_cast<size_t>(i >> 6)] |= quint64{1} << (i & 63); }
    bool contains(int i) const { return (bits_[static_cast<size_t>(i >> 6)] >> (i & 63)) & 1; }
    // Adds the indices first..last.
    void addRange(int first, int last)
    {
        for (int i = first; i <= last; ++i)
            add(i);
    }
    // The highest index below `below` in the set, or 0 for none.
    int highestBelow(int below) const
    {
        for (int word = (below - 1) >> 6; word >= 0 && below > 0; --word) {
            quint64 bits = bits_[static_cast<size_t>(word)];
            if (word == (below - 1) >> 6 && ((below - 1) & 63) < 63)
                bits &= (quint64{1} << (((below - 1) & 63) + 1)) - 1;
            if (bits != 0)
                return word * 64 + 63 - qCountLeadingZeroBits(bits);
        }
        return 0;
    }

private:
    std::array<quint64, 4> bits_{};
};

// What the failed searches of each word learnt. The retries search every waiting word again
// after each placement, and almost all of what they test was refused before.
//
// A failed search has tested every candidate and none fitted. A candidate's fit test reads the
// grid's size and shape and the cells in a box around the candidate (candidateCells), and where
// the candidate lies follows from where the crossed word lies. So while the grid keeps its size
// and shape, the crossed word its entry and place, and no cell in the box around a candidate
// changes, the candidate is refused again: a later search of the word tests only the placed
// words made since and the candidates whose cells changed. The memory notes each change of the
// letter codes as the box of the cells that changed, with the placed words whose candidates it
// may touch, and starts afresh when the grid's size or shape changes and when a generator
// operation begins.
class RefusalMemory
{
public:
    // What the last failed search of a word saw: the placed words 1..placedCount, the first
    // remadeSeen placed words made anew and the first changesSeen changes.
    struct Refusal
    {
        std::u32string word;
        int placedCount = 0;
        size_t remadeSeen = 0;
        size_t changesSeen = 0;
    };

    // What a search must test again: every candidate of the placed words in retest, and the
    // candidates of those in touched whose cells lie in changed and changed since.
    struct Retests
    {
        PlacedSet retest;
        PlacedSet touched;
        CellBox changed;
    };

    void forget() { primed_ = false; }

    // Notes what changed in the state since the last search: the placed words the index made
    // anew in its last update, and the letters. Returns a box around the letters changed: every
    // cell when the memory starts afresh, none when no letter changed.
    CellBox observe(const GlobalsModule &g, const PlacedIndex &index)
    {
        const bool sameGrid = primed_ && state_ == &g && g.xzone == xzone_ && g.yzone == yzone_
                              && g.applyshape == applyshape_ && (g.applyshape != 1 || g.grid == shape_);
        if (!sameGrid) {
            refusals_.clear();
            remade_.clear();
            changes_.clear();
            touches_.clear();
            state_ = &g;
            xzone_ = g.xzone;
            yzone_ = g.yzone;
            applyshape_ = g.applyshape;
            if (g.applyshape == 1)
                shape_ = g.grid;
            seen_ = g.lettercode;
            primed_ = true;
            return {0, 0, kMaxColumns, kMaxRows};
        }
        remade_.insert(remade_.end(), index.remade().begin(), index.remade().end());
        if (g.lettercode == seen_)
            return {};
        Change change;
        for (int x = 0; x <= kMaxColumns; ++x) {
            for (int y = 0; y <= kMaxRows; ++y) {
                if (g.lettercode[letterCodeIndex(x, y)] != seen_[letterCodeIndex(x, y)])
                    change.cells.add(x, y);
            }
        }
        seen_ = g.lettercode;
        change.firstTouch = touches_.size();
        noteTouches(index, change.cells);
        change.lastTouch = touches_.size();
        changes_.push_back(change);
        return change.cells;
    }

    // The word's last failed search, unless it lies so many changes back that searching afresh
    // costs less than looking through them.
    const Refusal *find(const WordCodes &word) const
    {
        const auto it = refusals_.find(key(word));
        if (it == refusals_.end())
            return nullptr;
        const Refusal &refusal = it->second;
        if (refusal.word != std::u32string_view(word.codes(), static_cast<size_t>(word.length()))
            || changes_.size() - refusal.changesSeen > kChangesLookedThrough)
            return nullptr;
        return &refusal;
    }

    // Notes a failed search of the word over the placed words 1..placedCount.
    void remember(const WordCodes &word, int placedCount)
    {
        Refusal &refusal = refusals_[key(word)];
        const std::u32string_view codes(word.codes(), static_cast<size_t>(word.length()));
        if (refusal.word != codes)
            refusal.word.assign(codes);
        refusal.placedCount = placedCount;
        refusal.remadeSeen = remade_.size();
        refusal.changesSeen = changes_.size();
    }

    // What a search of a word of `length` letters over the placed words 1..placedCount must
    // test again since its failed search.
    Retests retests(const Refusal &refusal, int length, int placedCount) const
    {
        Retests found;
        found.retest.addRange(refusal.placedCount + 1, placedCount);
        for (size_t i = refusal.remadeSeen; i < remade_.size(); ++i) {
            if (remade_[i] <= placedCount)
                found.retest.add(remade_[i]);
        }
        for (size_t i = refusal.changesSeen; i < changes_.size(); ++i) {
            const Change &change = changes_[i];
            found.changed.add(change.cells);
            for (size_t t = change.firstTouch; t < change.lastTouch; ++t) {
                if (touches_[t].distance <= length && touches_[t].placed <= placedCount)
                    found.touched.add(touches_[t].placed);
            }
        }
        return found;
    }

    // Whether a cell of box changed since the failed search.
    bool changedSince(const Refusal &refusal, const CellBox &box) const
    {
        for (size_t i = refusal.changesSeen; i < changes_.size(); ++i) {
            if (changes_[i].cells.meets(box))
                return true;
        }
        return false;
    }

private:
    static constexpr size_t kChangesLookedThrough = 16;

    // A placed word whose candidates of `distance` letters or more may read a changed cell.
    struct Touch
    {
        int placed;
        int distance;
    };
    // The cells of one change, and its touches: touches_[firstTouch..lastTouch - 1].
    struct Change
    {
        CellBox cells;
        size_t firstTouch = 0;
        size_t lastTouch = 0;
    };

    // The candidates crossing a placed word read the cells along it from one before its first
    // letter to one after its last, and up to a new word's length to either side of it: a
    // change beside the word touches the candidates of the words long enough to reach it.
    // Every placed word the index holds is noted, also those past totalwords, which the lists
    // may take up again as they were.
    void noteTouches(const PlacedIndex &index, const CellBox &cells)
    {
        for (int placed = 1; placed <= index.madeCount(); ++placed) {
            const PlacedWord &crossed = index.word(placed);
            const bool down = crossed.dir == 1;
            const int along = down ? crossed.y : crossed.x;
            if ((down ? cells.bottom : cells.right) < along - 1 || (down ? cells.top : cells.left) > along + crossed.length)
                continue;
            const int at = down ? crossed.x : crossed.y;
            const int distance = down ? std::max({0, cells.left - at, at - cells.right})
                                      : std::max({0, cells.top - at, at - cells.bottom});
            touches_.push_back({placed, distance});
        }
    }

    static quint64 key(const WordCodes &word)
    {
        quint64 hash = 14695981039346656037ULL;
        for (int i = 0; i < word.length(); ++i)
            hash = (hash ^ word.codes()[i]) * 1099511628211ULL;
        return hash;
    }

    bool primed_ = false;
    const GlobalsModule *state_ = nullptr;
    int xzone_ = 0;
    int yzone_ = 0;
    int applyshape_ = 0;
    platform::Grid<int> shape_;
    decltype(GlobalsModule::lettercode) seen_{};
    std::vector<int> remade_;
    std::vector<Change> changes_;
    std::vector<Touch> touches_;
    std::unordered_map<quint64, Refusal> refusals_; // by key of the word's codes
};

RefusalMemory &refusalMemory()
{
    static RefusalMemory memory;
    return memory;
}

// The new word's first 64 letters by letterBit: bit n - 1 of entry b is set when letter n has
// bit b.
using LettersByBit = std::array<quint64, 64>;

// The bits first - 1 .. last - 1 of a mask of letters 1..width.
template <typename Mask>
Mask letterBits(int first, int last)
{
    constexpr int width = sizeof(Mask) * 8;
    first = std::max(first, 1);
    last = std::min(last, width);
    if (first > last)
        return 0;
    return (~Mask{0} >> (width - last)) & (~Mask{0} << (first - 1));
}

// Calls visit for each candidate crossing placed word `placed` that lies inside the grid, in
// the search's order, until visit returns true; returns whether it did. shared holds the letter
// bits both words have. Within the placed word, the letters of the new word from first to last,
// and for each its occurrences in the placed word in order. With near, only the candidates
// whose cells (candidateCells) meet near. The letters p of the placed word set in passOver
// (of the first 32) are passed over.
template <bool across, typename Visit>
Q_ALWAYS_INLINE bool candidatesCrossing(const GlobalsModule &g, const WordCodes &word, const LettersByBit &lettersByBit,
                                        int placed, const PlacedWord &crossed, const PlacedLetters &crossedCodes,
                                        quint64 shared, const CellBox *near, quint32 passOver, Visit &&visit)
{
    const char32_t *letters = word.codes();
    const int length = word.length();
    const char32_t *crossedLetters = crossedCodes.codes.codes();
    const int crossedLength = crossed.length;
    // The letters n and p for which a candidate lies inside the grid: across a down word it
    // starts at (x - n + 1, y + p - 1), down an across word at (x + p - 1, y - n + 1).
    int nFirst = across ? crossed.x - g.xzone + 1 : crossed.y - g.yzone + 1;
    int nLast = across ? crossed.x : crossed.y;
    int pFirst = across ? 2 - crossed.y : 2 - crossed.x;
    int pLast = across ? g.yzone - crossed.y + 1 : g.xzone - crossed.x + 1;
    if (near) {
        // And for which its cells meet near.
        const CellBox &b = *near;
        nFirst = std::max(nFirst, across ? crossed.x - b.right : crossed.y - b.bottom);
        nLast = std::min(nLast, across ? crossed.x - b.left + length + 1 : crossed.y - b.top + length + 1);
        pFirst = std::max(pFirst, across ? b.top - crossed.y : b.left - crossed.x);
        pLast = std::min(pLast, across ? b.bottom - crossed.y + 2 : b.right - crossed.x + 2);
    }
    if (nFirst > nLast || pFirst > pLast)
        return false;
    const quint32 pBits = letterBits<quint32>(pFirst, pLast) & ~passOver;
    const int laterLast = std::min(length, nLast);
    const int restLast = std::min(crossedLength, pLast);

    // The letters of the new word with a bit the placed word has, in order: the first 64 from
    // the table, the rest of a longer word one by one.
    quint64 sharedLetters = 0;
    for (quint64 bits = shared; bits != 0; bits &= bits - 1)
        sharedLetters |= lettersByBit[qCountTrailingZeroBits(bits)];
    sharedLetters &= letterBits<quint64>(nFirst, nLast);
    for (int laterLetter = std::max(65, nFirst);;) {
        int n = 0;
        if (sharedLetters != 0) {
            n = qCountTrailingZeroBits(sharedLetters) + 1;
            sharedLetters &= sharedLetters - 1;
        } else if (laterLetter <= laterLast) {
            n = laterLetter++;
            if ((shared & letterBit(letters[n - 1])) == 0)
                continue;
        } else {
            return false;
        }
        const char32_t wanted = letters[n - 1];
        // Its occurrences in order: among the indexed letters by their bit (a code sharing the
        // bit is passed over), then in the rest of a longer word.
        quint32 indexed = crossedCodes.positions[wanted & 63] & pBits;
        for (int rest = std::max(PlacedLetters::kIndexedLetters + 1, pFirst);;) {
            int p = 0;
            if (indexed != 0) {
                p = qCountTrailingZeroBits(indexed) + 1;
                indexed &= indexed - 1;
            } else if (rest <= restLast) {
                p = rest++;
            } else {
                break;
            }
            if (crossedLetters[p - 1] != wanted)
                continue;
            const Crossing c = across ? Crossing{placed, p, n, crossed.x - (n - 1), crossed.y + (p - 1), 2}
                                      : Crossing{placed, p, n, crossed.x + (p - 1), crossed.y - (n - 1), 1};
            if (visit(c))
                return true;
        }
    }
}

// candidatesCrossing for the direction the new word takes: across a placed word that runs
// down, and down across any other.
template <typename Visit>
Q_ALWAYS_INLINE bool forEachCandidate(const GlobalsModule &g, const WordCodes &word, const LettersByBit &lettersByBit,
                                      int placed, const PlacedWord &crossed, const PlacedLetters &crossedCodes,
                                      quint64 shared, const CellBox *near, quint32 passOver, Visit &&visit)
{
    if (crossed.dir == 1)
        return candidatesCrossing<true>(g, word, lettersByBit, placed, crossed, crossedCodes, shared, near, passOver,
                                        visit);
    return candidatesCrossing<false>(g, word, lettersByBit, placed, crossed, crossedCodes, shared, near, passOver,
                                     visit);
}

// Counts the times the placed words and the letters were brought in step, by any search.
quint64 &stepsTaken()
{
    static quint64 steps = 0;
    return steps;
}

} // namespace

SearchSession::SearchSession(GlobalsModule &g) : g_(g)
{
    if (g.lettercodeusers <= 0) {
        g.recodeLetters();
        g.lettercodeusers = 0;
        refusalMemory().forget();
    }
    ++g.lettercodeusers;
}

SearchSession::~SearchSession()
{
    if (--g_.lettercodeusers == 0)
        Q_ASSERT_X(lettersInStep(g_), "SearchSession", "a letter was written without setLetter");
}

WordCodes::WordCodes(const QString &word) : codes_(word.size() + 1), length_(static_cast<int>(word.size()))
{
    char32_t *codes = codes_.data();
    const QChar *letters = word.constData();
    for (int i = 0; i < length_; ++i) {
        codes[i] = letterCode(letters[i]);
        mask_ |= letterBit(codes[i]);
    }
    codes[length_] = kEmptyCell;
}

CrossingSearches::CrossingSearches(GlobalsModule &g) : g_(g), session_(g)
{
}

std::optional<Crossing> findCrossing(GlobalsModule &g)
{
    return CrossingSearches(g).find();
}

std::optional<Crossing> CrossingSearches::find()
{
    GlobalsModule &g = g_;
    const WordCodes word(g.currword);
    const int length = word.length();
    const char32_t *letters = word.codes();
    // Every candidate lies inside the grid; when the grid lies within the arrays, the rules
    // read the codes straight from the flat array.
    const bool flat = gridInArrays(g);
    const FlatCells cells{g.lettercode.data()};
    LettersByBit lettersByBit{};
    for (int n = 1; n <= std::min(length, 64); ++n)
        lettersByBit[letters[n - 1] & 63] |= quint64{1} << (n - 1);
    PlacedIndex &index = placedIndex();
    RefusalMemory &memory = refusalMemory();
    // Another search in between may have brought them in step with another state.
    if (inStep_ == 0 || inStep_ != stepsTaken()) {
        index.update(g);
        index.lettersChanged(g, memory.observe(g, index));
        inStep_ = ++stepsTaken();
    }

    auto test = [&](const Crossing &c) {
        g.pdir = c.dir;
        if (flat)
            fitRules(g, cells, letters, length, c.x, c.y);
        else
            fitTest(g, letters, length, c.x, c.y);
    };
    std::optional<Crossing> found;
    auto fits = [&](const Crossing &c) {
        test(c);
        if (g.check != 1)
            return false;
        found = c;
        return true;
    };
    // Whether candidates were passed over untested, so that the last one may not have been
    // tested.
    bool passedOver = false;
    // Tests the candidates crossing placed word `placed`, or with near only those whose cells
    // meet near and changed since the word's last failed search; crossings the fit test refuses
    // anyway (PlacedWord::taken) are passed over where the rules read the flat array.
    auto search = [&](int placed, const RefusalMemory::Refusal *before, const CellBox *near) {
        const PlacedWord &crossed = index.word(placed);
        // Only the letters both words have can cross.
        const quint64 shared = crossed.mask & word.mask();
        if (shared == 0)
            return false;
        const quint32 passOver = flat ? crossed.taken : 0;
        passedOver = passedOver || passOver != 0;
        if (!near)
            return forEachCandidate(g, word, lettersByBit, placed, crossed, index.letters(placed), shared, nullptr,
                                    passOver, fits);
        return forEachCandidate(g, word, lettersByBit, placed, crossed, index.letters(placed), shared, near, passOver,
                                [&](const Crossing &c) {
                                    return memory.changedSince(*before, candidateCells(c, length)) && fits(c);
                                });
    };

    // What the word's last failed search learnt. Only where the rules read the flat array:
    // elsewhere a fit test may raise an error and leave a search unfinished.
    const RefusalMemory::Refusal *before = flat ? memory.find(word) : nullptr;
    if (!before) {
        for (int placed = g.totalwords; placed >= 1; --placed) {
            if (search(placed, nullptr, nullptr))
                return found;
        }
    } else {
        passedOver = true;
        const RefusalMemory::Retests again = memory.retests(*before, length, g.totalwords);
        for (int placed = g.totalwords + 1; (placed = std::max(again.retest.highestBelow(placed),
                                                                again.touched.highestBelow(placed)))
                                            > 0;) {
            const bool retest = again.retest.contains(placed);
            if (search(placed, before, retest ? nullptr : &again.changed))
                return found;
        }
    }
    // A search that finds nothing leaves pdir, check and section as the fit test of the last
    // candidate set them; when that candidate may have been passed over, it is tested now.
    if (passedOver) {
        std::optional<Crossing> last;
        for (int placed = 1; placed <= g.totalwords && !last; ++placed) {
            const PlacedWord &crossed = index.word(placed);
            const quint64 shared = crossed.mask & word.mask();
            if (shared != 0) {
                forEachCandidate(g, word, lettersByBit, placed, crossed, index.letters(placed), shared, nullptr, 0,
                                 [&](const Crossing &c) {
                                     last = c;
                                     return false;
                                 });
            }
        }
        if (last)
            test(*last);
    }
    if (flat)
        memory.remember(word, g.totalwords);
    return std::nullopt;
}

} // namespace maker::placement
