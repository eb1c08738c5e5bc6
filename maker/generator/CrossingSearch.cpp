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
};

// One placed word as the searches read it: where it lies, its length and the letter bits it
// has, and when it was last made (PlacedIndex::changes()).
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
    quint64 madeAt = 0;

    // The cells that the fit tests of a new word of `length` letters read at every candidate
    // crossing this word: a new word across this word running down starts in the columns
    // x - length + 1 .. x and the rows y .. y + this->length - 1; turned about for a new word
    // down.
    CellBox candidateCells(int newLength) const
    {
        if (dir == 1)
            return {x - newLength, y - 1, x + newLength, y + length};
        return {x - 1, y - newLength, x + length, y + newLength};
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
        const int count = g.totalwords;
        if (count > 0 && words_.size() <= static_cast<size_t>(count)) {
            words_.resize(static_cast<size_t>(count) + 1);
            letters_.resize(static_cast<size_t>(count) + 1);
        }
        for (int i = 1; i <= count; ++i) {
            PlacedWord &word = words_[static_cast<size_t>(i)];
            const QString &entry = g.list(i);
            if (word.buffer != entry.constData() || word.size != entry.size()) {
                PlacedLetters &letters = letters_[static_cast<size_t>(i)];
                letters.make(entry);
                word.buffer = entry.constData();
                word.size = entry.size();
                word.length = letters.codes.length();
                word.mask = letters.codes.mask();
                word.madeAt = ++changes_;
            }
            const int dir = g.listd(i);
            const int x = g.listx(i);
            const int y = g.listy(i);
            if (word.dir != dir || word.x != x || word.y != y) {
                word.dir = dir;
                word.x = x;
                word.y = y;
                word.madeAt = ++changes_;
            }
        }
    }
    // Placed word i (1..totalwords as of the last update).
    const PlacedWord &word(int i) const { return words_[static_cast<size_t>(i)]; }
    const PlacedLetters &letters(int i) const { return letters_[static_cast<size_t>(i)]; }
    // Counts every word made anew.
    quint64 changes() const { return changes_; }

private:
    std::vector<PlacedWord> words_;
    std::vector<PlacedLetters> letters_;
    quint64 changes_ = 0;
};

PlacedIndex &placedIndex()
{
    static PlacedIndex index;
    return index;
}

// What the failed searches of each word learnt. The retries search every waiting word again
// after each placement, and almost all of what they test was refused before.
//
// A failed search has tested every candidate and none fitted. A candidate's fit test reads the
// grid's size and shape and the cells in a box around the candidate, and where the candidate
// lies follows from where the crossed word lies. So while the grid keeps its size and shape, the
// crossed word its entry and place, and no cell in the box around its candidates changes, those
// candidates are refused again: a later search of the word passes over them. The memory notes
// each change of the letter codes as the box of the cells that changed, and starts afresh when
// the grid's size or shape changes and when a generator operation begins.
class RefusalMemory
{
public:
    // What the last failed search of a word saw: the placed words 1..placedCount as the index
    // held them at placedAt, and the first changesSeen changes.
    struct Refusal
    {
        std::u32string word;
        int placedCount = 0;
        quint64 placedAt = 0;
        size_t changesSeen = 0;
    };

    void forget() { primed_ = false; }

    // Notes what changed in the state since the last search; index holds the placed words.
    void observe(const GlobalsModule &g, const PlacedIndex &index)
    {
        if (touched_.size() <= static_cast<size_t>(g.totalwords))
            touched_.resize(static_cast<size_t>(g.totalwords) + 1);
        const bool sameGrid = primed_ && state_ == &g && g.xzone == xzone_ && g.yzone == yzone_
                              && g.applyshape == applyshape_ && (g.applyshape != 1 || g.grid == shape_);
        if (!sameGrid) {
            refusals_.clear();
            changes_.clear();
            std::fill(touched_.begin(), touched_.end(), std::array<size_t, kLengthsNoted + 1>{});
            state_ = &g;
            xzone_ = g.xzone;
            yzone_ = g.yzone;
            applyshape_ = g.applyshape;
            if (g.applyshape == 1)
                shape_ = g.grid;
            seen_ = g.lettercode;
            primed_ = true;
            return;
        }
        if (g.lettercode == seen_)
            return;
        CellBox changed;
        for (int x = 0; x <= kMaxColumns; ++x) {
            for (int y = 0; y <= kMaxRows; ++y) {
                if (g.lettercode[letterCodeIndex(x, y)] != seen_[letterCodeIndex(x, y)])
                    changed.add(x, y);
            }
        }
        changes_.push_back(changed);
        seen_ = g.lettercode;
        noteTouched(g.totalwords, index, changed);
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
    void remember(const WordCodes &word, int placedCount, quint64 placedAt)
    {
        Refusal &refusal = refusals_[key(word)];
        refusal.word.assign(word.codes(), static_cast<size_t>(word.length()));
        refusal.placedCount = placedCount;
        refusal.placedAt = placedAt;
        refusal.changesSeen = changes_.size();
    }

    // How much of a failed search still holds for the candidates of a word of `length` letters
    // crossing placed word `placed`.
    enum class Known
    {
        Nothing, // a word placed or changed since: every candidate is tested
        Refused, // every candidate is refused again
        EachCandidate, // a candidate is refused again unless a cell it reads changed
    };
    Known known(const Refusal &refusal, int placed, const PlacedWord &crossed, int length) const
    {
        if (placed > refusal.placedCount || crossed.madeAt > refusal.placedAt)
            return Known::Nothing;
        const bool touched = length <= kLengthsNoted
                                 ? touched_[static_cast<size_t>(placed)][static_cast<size_t>(length)] > refusal.changesSeen
                                 : changedSince(refusal, crossed.candidateCells(length));
        return touched ? Known::EachCandidate : Known::Refused;
    }

    // Whether a cell of box changed since the failed search.
    bool changedSince(const Refusal &refusal, const CellBox &box) const
    {
        for (size_t i = refusal.changesSeen; i < changes_.size(); ++i) {
            if (changes_[i].meets(box))
                return true;
        }
        return false;
    }

private:
    static constexpr size_t kChangesLookedThrough = 16;
    // Words of up to this many letters (every word a grid takes) have the changes that touch
    // their candidates noted per placed word.
    static constexpr int kLengthsNoted = kMaxColumns;

    // For each placed word and each word length up to kLengthsNoted, the number of the last
    // change (counted from 1) that touched the cells read at the candidates crossing it: a
    // search then knows whether a word's candidates are refused again without looking through
    // the changes.
    void noteTouched(int placedCount, const PlacedIndex &index, const CellBox &changed)
    {
        const size_t number = changes_.size();
        for (int placed = 1; placed <= placedCount; ++placed) {
            const PlacedWord &crossed = index.word(placed);
            // The candidate cells (PlacedWord::candidateCells) span the crossed word and one
            // cell more at each end, and reach `length` cells to either side of it: they meet
            // the change where it lies along the crossed word, from the length that bridges the
            // distance to it on.
            const bool down = crossed.dir == 1;
            const int along = down ? crossed.y : crossed.x;
            const int changedFirst = down ? changed.top : changed.left;
            const int changedLast = down ? changed.bottom : changed.right;
            if (changedLast < along - 1 || changedFirst > along + crossed.length)
                continue;
            const int across = down ? crossed.x : crossed.y;
            const int distance = down ? std::max({0, changed.left - across, across - changed.right})
                                      : std::max({0, changed.top - across, across - changed.bottom});
            auto &lengths = touched_[static_cast<size_t>(placed)];
            for (int length = distance; length <= kLengthsNoted; ++length)
                lengths[static_cast<size_t>(length)] = number;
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
    std::vector<CellBox> changes_;
    std::vector<std::array<size_t, kLengthsNoted + 1>> touched_; // by placed word, then length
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

// Calls visit for each candidate crossing placed word `placed` that lies inside the grid, in
// the search's order, until visit returns true; returns whether it did. shared holds the letter
// bits both words have. Within the placed word, the letters of the new word from first to last,
// and for each its occurrences in the placed word in order.
template <typename Visit>
Q_ALWAYS_INLINE bool forEachCandidate(const GlobalsModule &g, const WordCodes &word, const LettersByBit &lettersByBit,
                                      int placed, const PlacedWord &crossed, const PlacedLetters &crossedCodes,
                                      quint64 shared, Visit &&visit)
{
    const char32_t *letters = word.codes();
    const int length = word.length();
    const char32_t *crossedLetters = crossedCodes.codes.codes();
    const int crossedLength = crossed.length;
    // The new word runs across a placed word that runs down, and down across any other.
    const bool across = crossed.dir == 1;
    // The letters of the new word with a bit the placed word has, in order: the first 64 from
    // the table, the rest of a longer word one by one.
    quint64 sharedLetters = 0;
    for (quint64 bits = shared; bits != 0; bits &= bits - 1)
        sharedLetters |= lettersByBit[qCountTrailingZeroBits(bits)];
    for (int laterLetter = 65;;) {
        int n = 0;
        if (sharedLetters != 0) {
            n = qCountTrailingZeroBits(sharedLetters) + 1;
            sharedLetters &= sharedLetters - 1;
        } else if (laterLetter <= length) {
            n = laterLetter++;
            if ((shared & letterBit(letters[n - 1])) == 0)
                continue;
        } else {
            return false;
        }
        const char32_t wanted = letters[n - 1];
        // Its occurrences in order: among the indexed letters by their bit (a code sharing the
        // bit is passed over), then in the rest of a longer word.
        quint32 indexed = crossedCodes.positions[wanted & 63];
        int rest = PlacedLetters::kIndexedLetters + 1;
        for (;;) {
            int p = 0;
            if (indexed != 0) {
                p = qCountTrailingZeroBits(indexed) + 1;
                indexed &= indexed - 1;
            } else if (rest <= crossedLength) {
                p = rest++;
            } else {
                break;
            }
            if (crossedLetters[p - 1] != wanted)
                continue;
            const Crossing c = across ? Crossing{placed, p, n, crossed.x - (n - 1), crossed.y + (p - 1), 2}
                                      : Crossing{placed, p, n, crossed.x + (p - 1), crossed.y - (n - 1), 1};
            if (c.x < 1 || c.x > g.xzone || c.y < 1 || c.y > g.yzone)
                continue;
            if (visit(c))
                return true;
        }
    }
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

WordCodes::WordCodes(const QString &word) : length_(static_cast<int>(word.size()))
{
    codes_.reserve(length_ + 1);
    for (const QChar c : word) {
        const char32_t code = letterCode(c);
        codes_.append(code);
        mask_ |= letterBit(code);
    }
    codes_.append(kEmptyCell);
}

// Counts the times the placed words and the letters were brought in step, by any search.
quint64 &stepsTaken()
{
    static quint64 steps = 0;
    return steps;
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
        memory.observe(g, index);
        inStep_ = ++stepsTaken();
    }
    // What the word's last failed search learnt. Only where the rules read the flat array:
    // elsewhere a fit test may raise an error and leave a search unfinished.
    const RefusalMemory::Refusal *before = flat ? memory.find(word) : nullptr;

    auto fits = [&](const Crossing &c) {
        g.pdir = c.dir;
        if (flat)
            fitRules(g, cells, letters, length, c.x, c.y);
        else
            fitTest(g, letters, length, c.x, c.y);
        return g.check == 1;
    };
    // Whether candidates were passed over after the last one tested.
    bool passedOverLast = false;
    std::optional<Crossing> found;
    for (int placed = g.totalwords; placed >= 1 && !found; --placed) {
        const PlacedWord &crossed = index.word(placed);
        // Only the letters both words have can cross.
        const quint64 shared = crossed.mask & word.mask();
        if (shared == 0)
            continue;
        const RefusalMemory::Known known =
            before ? memory.known(*before, placed, crossed, length) : RefusalMemory::Known::Nothing;
        if (known == RefusalMemory::Known::Refused) {
            passedOverLast = true;
            continue;
        }
        forEachCandidate(g, word, lettersByBit, placed, crossed, index.letters(placed), shared, [&](const Crossing &c) {
            if (known == RefusalMemory::Known::EachCandidate && !memory.changedSince(*before, candidateCells(c, length))) {
                passedOverLast = true;
                return false;
            }
            passedOverLast = false;
            if (!fits(c))
                return false;
            found = c;
            return true;
        });
    }
    if (found)
        return found;

    // A search that finds nothing leaves pdir, check and section as the fit test of the last
    // candidate set them; when that candidate was passed over, it is tested now.
    if (passedOverLast) {
        std::optional<Crossing> last;
        for (int placed = 1; placed <= g.totalwords && !last; ++placed) {
            const PlacedWord &crossed = index.word(placed);
            const quint64 shared = crossed.mask & word.mask();
            if (shared == 0)
                continue;
            forEachCandidate(g, word, lettersByBit, placed, crossed, index.letters(placed), shared,
                             [&](const Crossing &c) {
                                 last = c;
                                 return false;
                             });
        }
        if (last)
            fits(*last);
    }
    if (flat)
        memory.remember(word, g.totalwords, index.changes());
    return std::nullopt;
}

} // namespace maker::placement
