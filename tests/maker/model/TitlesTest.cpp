// The default title and instructions of each puzzle kind.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;

namespace {

const QString kKept = QStringLiteral("previous instructions");
const QString kFind1 = QStringLiteral("Instructions: Find each word from the wordlist in the puzzle below.");
const QString kFind2 = QStringLiteral("Instructions: Unscramble each word and then find each word in the puzzle below.");
const QString kFind3 = QStringLiteral(
    "Instructions: Fill in the missing letters and then find each word from the wordlist in the puzzle below.");
const QString kFind4 = QStringLiteral(
    "Instructions: Find as many words in the puzzle as you can and write them in the space provided.");
const QString kJumble =
    QStringLiteral("Unjumble each of the words and then use the boxed letters to form the final Jumble word.");

class TitlesTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        Globals.Puzzletitle = QStringLiteral("previous title");
        Globals.instructions = kKept;
        Globals.savepuzzletitle = QStringLiteral("own title");
        Globals.saveinstructions = QStringLiteral("own instructions");
    }
};

struct TitleCase
{
    PuzzleKind kind;
    int type;
    bool message;
    QString title;
    QString instructions; // kKept: the previous text stays
};

} // namespace

TEST_F(TitlesTest, EachKindGetsItsTitleAndInstructions)
{
    const TitleCase cases[] = {
        {PuzzleKind::Crossword, 1, false, "Crossword Puzzle",
         "Instructions: Fill in each answer by using the clues below."},
        {PuzzleKind::Crossword, 2, false, "Crossword Puzzle",
         "Instructions: Unscramble each anagram clue to find the answers."},
        {PuzzleKind::Crossword, 3, false, "Crossword Puzzle",
         "Instructions: Fill in the missing letters in the clues to solve the crossword answers."},
        {PuzzleKind::Crossword, 4, false, "Crossword Puzzle", kKept},
        {PuzzleKind::Crossword, 5, false, "Crossword Puzzle", kKept},
        {PuzzleKind::FindAWord, 1, false, "Find-A-Word Puzzle", kFind1},
        {PuzzleKind::FindAWord, 2, false, "Find-A-Word Puzzle", kFind2},
        {PuzzleKind::FindAWord, 3, false, "Find-A-Word Puzzle", kFind3},
        {PuzzleKind::FindAWord, 4, false, "Find-A-Word Puzzle", kFind4},
        {PuzzleKind::FindAWord, 5, false, "Find-A-Word Puzzle", kKept},
        {PuzzleKind::ClueFindAWord, 1, false, "Clue Find-A-Word Puzzle", kFind1},
        {PuzzleKind::ClueFindAWord, 4, false, "Clue Find-A-Word Puzzle", kFind4},
        {PuzzleKind::ClueFindAWord, 5, false, "Clue Find-A-Word Puzzle", kKept},
        {PuzzleKind::Clueless, 1, true, "Clueless Crossword",
         "Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them and "
         "solve the secret message. Level - 1"},
        {PuzzleKind::Clueless, 5, false, "Clueless Crossword",
         "Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them in the "
         "space provided. Level - 1"},
        {PuzzleKind::WordScramble, 4, false, "Clue Word Scramble",
         "Instructions: Unscramble each word in the puzzle using the clues to help."},
        {PuzzleKind::WordMatch, 1, false, "Word Match",
         "Find the word or phrase from Column B that best matches the word in Column A"},
        {PuzzleKind::CodeWords, 2, false, "Code Words",
         "Use the clues to help solve the Code Words and then crack the code to find the solution word."},
        {PuzzleKind::WordDefinitions, 5, false, "Word Definitions",
         "Write a definition in Column B for the word or phrase in Column A"},
        {PuzzleKind::WordJumble, 1, false, "Word Jumble", kJumble},
        {PuzzleKind::ClueJumble, 1, false, "Clue Jumble",
         "Unjumble each of the words using the clues to help and then use the boxed letters to form the final Jumble "
         "word."},
        {PuzzleKind::CartoonJumble, 3, false, "Cartoon Jumble", kJumble},
        {PuzzleKind::NoPeeky, 1, false, "No Peeky Crossword Puzzle",
         "Instructions: Fill in each answer by answering the clues below. You are not told how long the words are in "
         "the puzzle or clue!!"},
        {PuzzleKind::NoPeeky, 2, false, "No Peeky Crossword Puzzle",
         "Instructions: Unscramble each anagram clue to find the answers. You are not told how long the words are in "
         "the puzzle or clue!!"},
        {PuzzleKind::NoPeeky, 3, false, "No Peeky Crossword Puzzle",
         "Instructions: Fill in the missing letters in the clues to solve the crossword answers. You are not told how "
         "long the words are in the puzzle or clue!!"},
        {PuzzleKind::NoPeeky, 4, false, "No Peeky Crossword Puzzle", kKept},
        {PuzzleKind::NoPeeky, 5, false, "No Peeky Crossword Puzzle", kKept},
        {PuzzleKind::CircleFindAWord, 2, false, "Circle Find-A-Word Puzzle", kFind2},
        {PuzzleKind::CircleFindAWord, 5, false, "Circle Find-A-Word Puzzle", kKept},
        {PuzzleKind::Communicative, 5, false, "Communicative Crossword Puzzle",
         "Instructions: You either have all the DOWN words or all the ACROSS words to begin. Working with a partner "
         "orally give a clue to one of the words to help solve the puzzle."},
    };
    for (const TitleCase &c : cases) {
        SetUp();
        Globals.worksheet = c.kind;
        Globals.wordlisttype = c.type;
        Globals.message = c.message;
        maker::DocumentOps::Instruct();

        const std::string where =
            "kind " + std::to_string(formats::storedNumber(c.kind)) + " type " + std::to_string(c.type);
        EXPECT_EQ(Globals.Puzzletitle, c.title) << where;
        EXPECT_EQ(Globals.instructions, c.instructions) << where;
        if (c.kind == PuzzleKind::Crossword) {
            // The crossword's own pair follows, kept instructions included.
            EXPECT_EQ(Globals.savepuzzletitle, c.title) << where;
            EXPECT_EQ(Globals.saveinstructions, c.instructions) << where;
        } else {
            EXPECT_EQ(Globals.savepuzzletitle, "own title") << where;
            EXPECT_EQ(Globals.saveinstructions, "own instructions") << where;
        }
    }
}

TEST_F(TitlesTest, UnknownKindChangesNothing)
{
    for (int kind : {0, 15, -1}) {
        Globals.worksheet = static_cast<PuzzleKind>(kind);
        Globals.wordlisttype = 1;
        maker::DocumentOps::Instruct();
        EXPECT_EQ(Globals.Puzzletitle, "previous title") << kind;
        EXPECT_EQ(Globals.instructions, kKept) << kind;
        EXPECT_EQ(Globals.savepuzzletitle, "own title") << kind;
    }
}
