#include "maker/wordlists/PuzzleRequest.h"

#include "formats/KindTable.h"
#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"
#include "maker/wordlists/WorksheetWordLists.h"
#include "platform/Dialogs.h"

#include <array>

namespace maker {

namespace {

using K = PuzzleKind;
using L = ListSource;
using C = CurrentCopy;

constexpr std::array<RequestRow, 14> kRows{{
    {.kind = K::Crossword,
     .description = "Create Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary "
                    "wordlist for this Standard Crossword Puzzle.",
     .list = L::Crossword,
     .copy = C::Rebuild,
     .instructOnCurrent = true,
     .currentNeedsPlacedWords = true},
    {.kind = K::FindAWord,
     .description = "Create Find-A-Word Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary "
                    "wordlist for this Find-A-Word Puzzle.",
     .copy = C::EnteredWords},
    {.kind = K::ClueFindAWord,
     .description = "Create Clue Find-A-Word Puzzle - Use the Current wordlist, Open a New wordlist or create a "
                    "Dictionary wordlist for this Clue Find-A-Word Puzzle.",
     .copy = C::EnteredWordsAndClues,
     .printedCountOfPlaced = true},
    {.kind = K::Clueless,
     .description = "Create Clueless Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a "
                    "Dictionary wordlist for this Clueless Crossword Puzzle.",
     .instructAfterList = true,
     .copy = C::EnteredWords,
     .printedCountOfPlaced = true,
     .instructOnCurrent = true,
     .choosesCluelessSource = true},
    {.kind = K::WordScramble,
     .description = "Create Word Scramble Puzzle - Use the Current wordlist, Open a New wordlist or create a "
                    "Dictionary wordlist for this Word Scramble Puzzle.",
     .instructAfterList = true,
     .listNotice = "The Clue Scramble Puzzle will print but NO Clues will be available using this option.",
     .copy = C::PlacedList,
     .printedCountOfPlaced = true,
     .instructOnCurrent = true},
    {.kind = K::WordMatch,
     .description = "Create Word Match Puzzle - Use the Current wordlist or create a Dictionary wordlist for this Word "
                    "Match Puzzle.",
     .list = L::None,
     .copy = C::PlacedWords,
     .printedCountOfPlaced = true,
     .instructOnCurrent = true},
    {.kind = K::CodeWords,
     .description = "Create Code Word Puzzle - Use the Current wordlist or create a Dictionary wordlist for this Code "
                    "Word Puzzle.",
     .list = L::None,
     .copy = C::PlacedWords,
     .printedCountOfPlaced = true,
     .inputCountOfPlaced = true,
     .instructOnCurrent = true},
    {.kind = K::WordDefinitions,
     .description = "Create Word Definition Puzzle - Use the Current wordlist, Open a New wordlist or create a "
                    "Dictionary wordlist for this Word Definition Puzzle.",
     .instructAfterList = true,
     .listNotice = "The Definition Puzzle will print but NO Solution will be available using this option.",
     .copy = C::PlacedWords,
     .printedCountOfPlaced = true,
     .instructOnCurrent = true},
    {.kind = K::WordJumble,
     .description = "Create Word Jumble Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary "
                    "wordlist for this Word Jumble Puzzle.",
     .instructAfterList = true,
     .copy = C::PlacedWords,
     .printedCountOfPlaced = true,
     .inputCountOfPlaced = true,
     .instructOnCurrent = true},
    {.kind = K::ClueJumble,
     .description = "Create Clue Jumble Puzzle - Use the Current wordlist or Create a Dictionary Wordlist PLUS Clues "
                    "for this Clue Jumble Puzzle. NB: Clues are needed for this puzzle!",
     .list = L::None,
     .copy = C::PlacedWords,
     .printedCountOfPlaced = true,
     .inputCountOfPlaced = true,
     .instructOnCurrent = true},
    {.kind = K::CartoonJumble,
     .description = "Create Cartoon Jumble Puzzle - Use the Current wordlist, Open a New wordlist or create a "
                    "Dictionary wordlist for this Cartoon Jumble Puzzle.",
     .instructAfterList = true,
     .copy = C::PlacedWords,
     .printedCountOfPlaced = true,
     .inputCountOfPlaced = true,
     .instructOnCurrent = true},
    {.kind = K::NoPeeky,
     .description = "Create No Peeky Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a "
                    "Dictionary wordlist for this No Peeky Crossword Puzzle.",
     .list = L::None,
     .copy = C::PlacedWords,
     .printedCountOfPlaced = true,
     .inputCountOfPlaced = true,
     .instructOnCurrent = true,
     .currentRefusedWithoutPlacedWords = true},
    {.kind = K::CircleFindAWord,
     .description = "Create Circle Find-A-Word Puzzle - Use the Current wordlist, Open a New wordlist or create a "
                    "Dictionary wordlist for this Circle Find-A-Word Puzzle.",
     .instructAfterList = true,
     .copy = C::EnteredWords},
    {.kind = K::Communicative,
     .description = "Create Communicative Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a "
                    "Dictionary wordlist for this Communicative Crossword Puzzle.",
     // Its sheets print the crossword in the editor; a worksheet list would be read for nothing.
     .list = L::None,
     .copy = C::PlacedWords,
     .printedCountOfPlaced = true,
     .inputCountOfPlaced = true,
     .instructOnCurrent = true,
     .currentRefusedWithoutPlacedWords = true},
}};

static_assert(formats::hasOneRowPerKind(kRows), "every puzzle kind needs exactly one request row");

// The title and instructions follow the kind, so the kind is made current first. The document's
// own pair stays as it is: a request prints under the kind's title, and only the crossword's
// print options change what the document saves.
void instruct(GlobalsModule &g, PuzzleKind kind)
{
    g.worksheet = kind;
    putKindTitles(g);
}

// Every entered word that was placed takes its placed word's clue, whatever the kind then uses;
// an entered word that did not fit keeps its own.
void giveCluesBack(GlobalsModule &g)
{
    for (int i = 1; i <= g.totalwords; ++i) {
        for (int j = 1; j <= g.wcnt; ++j) {
            if (g.words(j).compare(g.list(i), Qt::CaseInsensitive) == 0)
                g.clues(j) = g.clist(i);
        }
    }
}

void rebuildCrossword(GlobalsModule &g)
{
    g.regen = 1;
    g.resetwords();
    g.relnum = g.totalwords;
    g.pick = g.totalwords;
}

void copyEnteredWords(GlobalsModule &g, bool withClues)
{
    g.fwcnt = g.wcnt;
    for (int i = 1; i <= g.wcnt; ++i) {
        g.fwords(i) = g.words(i);
        if (withClues)
            g.fclues(i) = g.clues(i);
    }
}

void copyPlacedWords(GlobalsModule &g, bool intoInputList)
{
    for (int i = 1; i <= g.totalwords; ++i) {
        g.flist(i) = g.list(i);
        if (intoInputList)
            g.fwords(i) = g.list(i);
        g.fclues(i) = g.clist(i);
    }
}

void copyCurrent(GlobalsModule &g, const RequestRow &row)
{
    switch (row.copy) {
    case C::Rebuild:
        rebuildCrossword(g);
        break;
    case C::EnteredWords:
    case C::EnteredWordsAndClues:
        copyEnteredWords(g, row.copy == C::EnteredWordsAndClues);
        break;
    case C::PlacedList:
    case C::PlacedWords:
        copyPlacedWords(g, row.copy == C::PlacedWords);
        break;
    }
    if (row.printedCountOfPlaced)
        g.ftotalwords = g.totalwords;
    if (row.inputCountOfPlaced)
        g.fwcnt = g.totalwords;
}

const RequestRow *rowOf(PuzzleKind kind)
{
    return formats::rowOfKind(kRows, kind);
}

} // namespace

std::span<const RequestRow> requestRows()
{
    return kRows;
}

RequestDisplay requestDisplay(const GlobalsModule &g, PuzzleKind kind)
{
    const RequestRow *row = rowOf(kind);
    if (!row)
        return {QString(), true, true};
    return {QString::fromLatin1(row->description), row->list != L::None,
            !(row->currentNeedsPlacedWords && g.totalwords == 0)};
}

QString clueReminder()
{
    // A line break of the message box is a line feed here.
    return QStringLiteral("You have loaded a wordlist but you still need to add the CLUES.\n"
                          "Close this window and add the clues before printing");
}

QString noCurrentPuzzleMessage()
{
    return QStringLiteral("No current puzzle to use. Create a puzzle or use the Dictionary.");
}

void requestFromDictionary(GlobalsModule &g, PuzzleKind kind)
{
    g.loadpuzzle = 0;
    g.currentclueless = 0;
    g.worksheet = kind;
}

PuzzleKind requestFromList(GlobalsModule &g, PuzzleKind kind)
{
    const RequestRow *row = rowOf(kind);
    if (!row || row->list == L::None)
        return K::None;
    g.loadpuzzle = 0;
    g.worksheet = kind;

    if (row->list == L::Crossword) {
        // The reminder only follows a crossword that was built: a cancelled question or dialog,
        // or a file that gave no word, leaves the puzzle as it was and says nothing.
        if (WorksheetWordLists::Loadlist())
            platform::Dialogs::showSimpleMessage(clueReminder());
        return K::None;
    }

    if (row->choosesCluelessSource)
        g.currentclueless = 0;
    if (WorksheetWordLists::LoadFlist().isEmpty())
        return K::None;
    if (row->instructAfterList)
        instruct(g, kind);
    if (row->listNotice)
        platform::Dialogs::showSimpleMessage(QString::fromLatin1(row->listNotice)
                                             + QStringLiteral("\nFor best results create a complete Crossword "
                                                              "and use the Current button."));
    g.worksheet = kind;
    return kind;
}

PuzzleKind requestFromCurrent(GlobalsModule &g, PuzzleKind kind)
{
    const RequestRow *row = rowOf(kind);
    if (!row)
        return K::None;
    g.loadpuzzle = 0;
    g.worksheet = kind;
    giveCluesBack(g);

    if (row->currentRefusedWithoutPlacedWords && g.totalwords < 1) {
        platform::Dialogs::showSimpleMessage(noCurrentPuzzleMessage());
        return K::None;
    }
    if (row->choosesCluelessSource)
        g.currentclueless = 1;
    copyCurrent(g, *row);
    if (row->instructOnCurrent)
        instruct(g, kind);
    g.worksheet = kind;
    return kind;
}

} // namespace maker
