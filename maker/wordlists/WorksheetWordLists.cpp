#include "maker/wordlists/WorksheetWordLists.h"

#include "formats/KindTable.h"
#include "maker/model/Globals.h"
#include "maker/model/LentZones.h"
#include "maker/wordlists/WordListReading.h"
#include "maker/wordlists/WordListRules.h"

#include "platform/BusyCursor.h"

#include <array>
#include <optional>
#include <utility>

namespace maker {

namespace {

// The second grid of the clue find-a-word and clueless kinds is 20 by 20; the clueless fill
// works on the crossword's own size, which is lent to it and always given back.
class SecondGridOfTwenty
{
public:
    explicit SecondGridOfTwenty(GlobalsModule &g) : lent_(g, 20, 20) { g.fxzone = g.fyzone = 20; }

private:
    LentZones lent_;
};

void findAWordGrid(GlobalsModule &g)
{
    g.SetFwords();
}

void findAWordGridOfTwenty(GlobalsModule &g)
{
    const SecondGridOfTwenty lent(g);
    g.SetFwords();
}

void cluelessGridOfTwenty(GlobalsModule &g)
{
    const SecondGridOfTwenty lent(g);
    g.SetCWords();
}

// The sheets that print the words themselves list them in the input list's order.
void listedWords(GlobalsModule &g)
{
    g.ftotalwords = g.fwcnt;
    for (int i = 1; i <= g.fwcnt; ++i)
        g.flist(i) = g.fwords(i);
}

// What each kind makes of a new input list; null where the kind takes nothing from it.
struct WorksheetListRow
{
    PuzzleKind kind = PuzzleKind::None;
    void (*prepare)(GlobalsModule &g) = nullptr;
};

constexpr std::array<WorksheetListRow, 14> kRows = {{
    {PuzzleKind::Crossword, nullptr},
    {PuzzleKind::FindAWord, findAWordGrid},
    {PuzzleKind::ClueFindAWord, findAWordGridOfTwenty},
    {PuzzleKind::Clueless, cluelessGridOfTwenty},
    {PuzzleKind::WordScramble, listedWords},
    {PuzzleKind::WordMatch, nullptr},
    {PuzzleKind::CodeWords, nullptr},
    {PuzzleKind::WordDefinitions, listedWords},
    {PuzzleKind::WordJumble, listedWords},
    {PuzzleKind::ClueJumble, listedWords},
    {PuzzleKind::CartoonJumble, listedWords},
    {PuzzleKind::NoPeeky, nullptr},
    {PuzzleKind::CircleFindAWord, nullptr},
    {PuzzleKind::Communicative, nullptr},
}};
static_assert(formats::hasOneRowPerKind(kRows));

void prepareKind(GlobalsModule &g, PuzzleKind kind)
{
    const WorksheetListRow *row = formats::rowOfKind(kRows, kind);
    if (row && row->prepare)
        row->prepare(g);
}

// Every line of 2 to 25 characters is one word, blanks inside and all; the first 200 in the
// file's order are kept, then sorted. A line holding "~", a control character (a TAB among
// them) or a character the puzzle files cannot store is no word: it is left out, and the user is
// told with the rest, once. Lines of one character or of more than 25 are skipped without a
// word, as ever.
QStringList wordsOfLines(const QStringList &lines)
{
    SourceWords read;
    for (const QString &line : lines)
        read.take(line);
    QStringList words = std::move(read.words);
    const int held = keepWhatAPuzzleTakes(words);
    words.sort(Qt::CaseInsensitive);
    tellWordsNotTaken(WordRule::WordList, read.leftOut(), held, WordsKept::FirstInSource);
    return words;
}

// The input list and the lists made from it start afresh, without clues.
void setInputList(GlobalsModule &g, const QStringList &words)
{
    for (int i = 1; i <= kMaxWords; ++i) {
        g.fwords(i).clear();
        g.flist(i).clear();
        g.fclues(i).clear();
        g.currfclues(i).clear();
    }
    g.fwcnt = static_cast<int>(words.size());
    for (int i = 0; i < g.fwcnt; ++i)
        g.fwords(i + 1) = words.at(i);
}

} // namespace

QString WorksheetWordLists::LoadFlist()
{
    GlobalsModule &g = Globals;
    // The main window makes the crossword current whenever it comes to the front, which it may
    // do as the dialog closes: the kind asked for is the one current now.
    const PuzzleKind kind = g.worksheet;
    const QString path = askForWordListFile();
    if (!path.isEmpty()) {
        g.currentdir = path;
        const std::optional<QStringList> lines = readTrimmedLines(path);
        if (!lines) {
            platform::showArrowCursor();
            return QString();
        }
        setInputList(g, wordsOfLines(*lines));
    }
    prepareKind(g, kind);
    platform::showArrowCursor();
    return path;
}

} // namespace maker
