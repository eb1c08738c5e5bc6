#include "maker/model/PuzzleKinds.h"

#include "formats/KindTable.h"

#include <array>

namespace maker {

namespace {

QString crosswordInstructions(const GlobalsModule &g)
{
    switch (g.wordlisttype) {
    case 1:
        return QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    case 2:
        return QStringLiteral("Instructions: Unscramble each anagram clue to find the answers.");
    case 3:
        return QStringLiteral("Instructions: Fill in the missing letters in the clues to solve the crossword answers.");
    default:
        return QString();
    }
}

// The instruction texts shared by the three find-a-word kinds, by word-list type 1..4.
QString findAWordInstructions(const GlobalsModule &g)
{
    switch (g.wordlisttype) {
    case 1:
        return QStringLiteral("Instructions: Find each word from the wordlist in the puzzle below.");
    case 2:
        return QStringLiteral("Instructions: Unscramble each word and then find each word in the puzzle below.");
    case 3:
        return QStringLiteral(
            "Instructions: Fill in the missing letters and then find each word from the wordlist in the puzzle below.");
    case 4:
        return QStringLiteral(
            "Instructions: Find as many words in the puzzle as you can and write them in the space provided.");
    default:
        return QString();
    }
}

QString cluelessInstructions(const GlobalsModule &g)
{
    return g.message ? QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List the "
                                      "words as you find them and solve the secret message. Level - 1")
                     : QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List the "
                                      "words as you find them in the space provided. Level - 1");
}

QString scrambleInstructions(const GlobalsModule &)
{
    return QStringLiteral("Instructions: Unscramble each word in the puzzle using the clues to help.");
}

QString matchInstructions(const GlobalsModule &)
{
    return QStringLiteral("Find the word or phrase from Column B that best matches the word in Column A");
}

QString codeWordsInstructions(const GlobalsModule &)
{
    return QStringLiteral(
        "Use the clues to help solve the Code Words and then crack the code to find the solution word.");
}

QString definitionsInstructions(const GlobalsModule &)
{
    return QStringLiteral("Write a definition in Column B for the word or phrase in Column A");
}

// The word jumble and the cartoon jumble share their sentence.
QString jumbleInstructions(const GlobalsModule &)
{
    return QStringLiteral("Unjumble each of the words and then use the boxed letters to form the final Jumble word.");
}

QString clueJumbleInstructions(const GlobalsModule &)
{
    return QStringLiteral("Unjumble each of the words using the clues to help and then use the boxed letters to "
                          "form the final Jumble word.");
}

QString noPeekyInstructions(const GlobalsModule &g)
{
    switch (g.wordlisttype) {
    case 1:
        return QStringLiteral("Instructions: Fill in each answer by answering the clues below. You are not told "
                              "how long the words are in the puzzle or clue!!");
    case 2:
        return QStringLiteral("Instructions: Unscramble each anagram clue to find the answers. You are not told "
                              "how long the words are in the puzzle or clue!!");
    case 3:
        return QStringLiteral("Instructions: Fill in the missing letters in the clues to solve the crossword "
                              "answers. You are not told how long the words are in the puzzle or clue!!");
    default:
        return QString();
    }
}

QString communicativeInstructions(const GlobalsModule &)
{
    return QStringLiteral("Instructions: You either have all the DOWN words or all the ACROSS words to begin. "
                          "Working with a partner orally give a clue to one of the words to help solve the puzzle.");
}

using K = PuzzleKind;

constexpr std::array<PuzzleKindRow, 14> kRows{{
    {K::Crossword, "Crossword Puzzle", &crosswordInstructions, K::Crossword, true},
    {K::FindAWord, "Find-A-Word Puzzle", &findAWordInstructions, K::FindAWord, false},
    {K::ClueFindAWord, "Clue Find-A-Word Puzzle", &findAWordInstructions, K::ClueFindAWord, false},
    {K::Clueless, "Clueless Crossword", &cluelessInstructions, K::Clueless, false},
    {K::WordScramble, "Clue Word Scramble", &scrambleInstructions, K::WordScramble, false},
    {K::WordMatch, "Word Match", &matchInstructions, K::WordMatch, false},
    {K::CodeWords, "Code Words", &codeWordsInstructions, K::CodeWords, false},
    {K::WordDefinitions, "Word Definitions", &definitionsInstructions, K::WordDefinitions, false},
    {K::WordJumble, "Word Jumble", &jumbleInstructions, K::WordJumble, false},
    {K::ClueJumble, "Clue Jumble", &clueJumbleInstructions, K::ClueJumble, false},
    {K::CartoonJumble, "Cartoon Jumble", &jumbleInstructions, K::CartoonJumble, false},
    {K::NoPeeky, "No Peeky Crossword Puzzle", &noPeekyInstructions, K::Crossword, false},
    {K::CircleFindAWord, "Circle Find-A-Word Puzzle", &findAWordInstructions, K::Crossword, false},
    {K::Communicative, "Communicative Crossword Puzzle", &communicativeInstructions, K::Crossword, true},
}};

static_assert(formats::hasOneRowPerKind(kRows), "every puzzle kind needs exactly one row");

constexpr bool playerFilesHoldTheirKinds()
{
    for (const PuzzleKindRow &row : kRows) {
        if (!formats::fileMayHold(row.playerFileKind))
            return false;
    }
    return true;
}
static_assert(playerFilesHoldTheirKinds(), "a player file carries only a kind the player may read");

} // namespace

std::span<const PuzzleKindRow> puzzleKindRows()
{
    return kRows;
}

const PuzzleKindRow *kindRow(PuzzleKind kind)
{
    return formats::rowOfKind(kRows, kind);
}

PuzzleKind playerFileKind(PuzzleKind kind)
{
    const PuzzleKindRow *row = kindRow(kind);
    return row ? row->playerFileKind : PuzzleKind::Crossword;
}

bool gridSizeMayChange(PuzzleKind kind)
{
    const PuzzleKindRow *row = kindRow(kind);
    return row && row->sizeMayChange;
}

void keepCrosswordTitle(GlobalsModule &g)
{
    if (g.worksheet == PuzzleKind::Crossword)
        g.savepuzzletitle = g.Puzzletitle;
}

void keepCrosswordTitles(GlobalsModule &g)
{
    if (g.worksheet == PuzzleKind::Crossword) {
        g.saveinstructions = g.instructions;
        g.ownTitles = true;
    }
    keepCrosswordTitle(g);
}

} // namespace maker
