#pragma once
// The hand-over of the words a dictionary search listed to the current puzzle kind, each with
// its definition as the clue where the kind takes one. The crossword kinds replace the puzzle
// and rebuild it from the words; the worksheet kinds fill their input lists. What differs by
// kind is one table, a row per kind (handOverRows). Window-free: the dictionary window closes
// itself and opens the print-options window the result names.

#include "formats/PuzzleKind.h"

#include <QStringList>

#include <span>

namespace maker {

using formats::PuzzleKind;

struct GlobalsModule;

enum class HandOverOutcome {
    // Nothing handed over: no words listed, or none a worksheet kind can take (the message has
    // been shown), or no puzzle kind.
    Refused,
    // The puzzle had unsaved changes and the user kept it (Cancel, or a Save that did not save).
    Cancelled,
    // The words are the kind's.
    HandedOver,
    // A failure stopped the hand-over half-way and has been shown; nothing is undone.
    Failed,
};

struct HandOverResult
{
    HandOverOutcome outcome = HandOverOutcome::Refused;
    // Whether the dictionary window closes: once words went to the kind, also when a failure
    // came after that point.
    bool closesWindow = false;
    // The kind whose print-options window opens now; None when none does.
    PuzzleKind printOptions = PuzzleKind::None;
};

// Where a kind's words go.
enum class WordTarget {
    EnteredWords,      // words and clues, rebuilt into the crossword
    InputWords,        // fwords (and fclues)
    InputWordsAndList, // fwords (and fclues) and the word-game list flist
};

// Which clue each word takes, if any.
enum class ClueSource {
    None,                      // the kind's clue list is left as it is
    Empty,                     // every clue emptied
    Definition,                // the dictionary's definition
    DefinitionIfWordsAndClues, // the definition while "Words and Clues" is chosen, else empty
};

// When the kind's title and instructions are set.
enum class InstructWhen { Never, First, AfterWords };

// The order the crossword kinds build in.
enum class BuildOrder { NotBuilt, WordPlacementSetting, LongestFirst };

struct HandOverRow
{
    PuzzleKind kind = PuzzleKind::None;
    WordTarget target = WordTarget::InputWords;
    ClueSource clue = ClueSource::None;
    InstructWhen instruct = InstructWhen::Never;
    BuildOrder order = BuildOrder::NotBuilt;
    // The standard crossword leaves the user at the rebuilt crossword, its last clue shown;
    // every other kind goes on to its print options.
    bool opensPrintOptions = true;
    // The standard crossword keeps its picture where it was; every other kind starts without
    // a reserved picture area.
    bool keepsPicturePosition = false;
    // The word definitions draw no picture, so Remove Graphic is withdrawn.
    bool withdrawsRemoveGraphic = false;
};

// Every row, one per kind.
std::span<const HandOverRow> handOverRows();

// Hands the listed words (in their order) over to g.worksheet, those the word rule takes
// (refusalOfWord); the user is told once of the others. wordsAndClues is the window's
// "Words and Clues" choice. g is the program's state: the empty-puzzle reset and the titles
// work on it.
HandOverResult handOverWords(GlobalsModule &g, const QStringList &words, bool wordsAndClues);

} // namespace maker
