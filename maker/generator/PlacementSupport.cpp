#include "maker/generator/PlacementSupport.h"

#include "maker/generator/FitRules.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/MacRoman.h"

#include <QtAlgorithms>

#include <algorithm>
#include <array>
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
    const PlacedLetters &letters(int index, const QString &entry)
    {
        PlacedLetters &made = made_[static_cast<size_t>(index)];
        if (made.entry.constData() != entry.constData() || made.entry.size() != entry.size())
            made.make(entry);
        return made;
    }
    // Room for the words 1..count.
    void reserve(int count)
    {
        if (count > 0 && made_.size() <= static_cast<size_t>(count))
            made_.resize(static_cast<size_t>(count) + 1);
    }

private:
    std::vector<PlacedLetters> made_;
};

PlacedIndex &placedIndex()
{
    static PlacedIndex index;
    return index;
}

} // namespace

SearchSession::SearchSession(GlobalsModule &g) : g_(g)
{
    if (g.lettercodeusers <= 0) {
        g.recodeLetters();
        g.lettercodeusers = 0;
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

std::optional<Crossing> findCrossing(GlobalsModule &g)
{
    const SearchSession session(g);
    const WordCodes word(g.currword);
    const int length = word.length();
    const char32_t *letters = word.codes();
    // Every candidate lies inside the grid; when the grid lies within the arrays, the rules
    // read the codes straight from the flat array.
    const bool flat = gridInArrays(g);
    const FlatCells cells{g.lettercode.data()};
    // The new word's first 64 letters by letterBit: bit n - 1 of lettersByBit[b] is set when
    // letter n has bit b.
    std::array<quint64, 64> lettersByBit{};
    for (int n = 1; n <= std::min(length, 64); ++n)
        lettersByBit[letters[n - 1] & 63] |= quint64{1} << (n - 1);
    PlacedIndex &index = placedIndex();
    index.reserve(g.totalwords);
    for (int placed = g.totalwords; placed >= 1; --placed) {
        const PlacedLetters &crossed = index.letters(placed, g.list(placed));
        // Only the letters both words have can cross.
        const quint64 shared = crossed.codes.mask() & word.mask();
        if (shared == 0)
            continue;
        const char32_t *crossedLetters = crossed.codes.codes();
        const int crossedLength = crossed.codes.length();
        // The new word runs across a placed word that runs down, and down across any other.
        const bool across = g.listd(placed) == 1;
        const int placedX = g.listx(placed);
        const int placedY = g.listy(placed);
        // The letters of the new word with a bit the placed word has, in order: the first 64
        // from the table, the rest of a longer word one by one.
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
                break;
            }
            const char32_t wanted = letters[n - 1];
            // Its occurrences in order: among the indexed letters by their bit (a code sharing
            // the bit is passed over), then in the rest of a longer word.
            quint32 indexed = crossed.positions[wanted & 63];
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
                const Crossing c = across ? Crossing{placed, p, n, placedX - (n - 1), placedY + (p - 1), 2}
                                          : Crossing{placed, p, n, placedX + (p - 1), placedY - (n - 1), 1};
                if (c.x < 1 || c.x > g.xzone || c.y < 1 || c.y > g.yzone)
                    continue;
                g.pdir = c.dir;
                if (flat)
                    fitRules(g, cells, letters, length, c.x, c.y);
                else
                    fitTest(g, letters, length, c.x, c.y);
                if (g.check == 1)
                    return c;
            }
        }
    }
    return std::nullopt;
}

QString listCase(const GlobalsModule &g, const QString &word)
{
    return g.lettercase == 1 ? platform::upperMacRoman(word) : platform::lowerMacRoman(word);
}

void writeLetters(GlobalsModule &g, const QString &word, int x, int y, int dir)
{
    for (int k = 0; k < word.length(); ++k)
        g.setLetter(dir == 1 ? x : x + k, dir == 1 ? y + k : y, word.mid(k, 1));
}

void appendPlaced(GlobalsModule &g, const QString &word, int x, int y, int dir, const QString &clue)
{
    const int a = g.totalwords + 1;
    g.list(a) = listCase(g, word);
    g.listd(a) = dir;
    g.listx(a) = x;
    g.listy(a) = y;
    g.clist(a) = clue;
    writeLetters(g, word, x, y, dir);
    g.totalwords = a;
}

void appendUnused(GlobalsModule &g, const QString &word)
{
    g.ulist(g.ucnt + 1) = listCase(g, word);
    ++g.ucnt;
}

void addPlacedRow(const QString &text)
{
    editorView().addPlacedRow(text);
}

void setPlacedCaption(const QString &prefix, int count)
{
    editorView().showPlacedCount(count, prefix);
}

void setUnusedCaption(int count)
{
    editorView().showUnusedCount(count);
}

void rebuildUnusedList(const GlobalsModule &g)
{
    editorView().showUnusedWords(g);
}

} // namespace maker::placement
