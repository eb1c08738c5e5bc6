// The default title and instruction line of each puzzle kind. The print-option windows start
// from them and let the user change the text before printing.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"

namespace maker {

namespace {

// The instruction texts shared by the three find-a-word kinds, by word-list type 1..4.
QString findAWordInstructions(int wordlisttype)
{
    switch (wordlisttype) {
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

const QString kJumbleInstructions =
    QStringLiteral("Unjumble each of the words and then use the boxed letters to form the final Jumble word.");

} // namespace

void DocumentOps::Instruct()
{
    QString title;
    // An empty text keeps the instructions the puzzle already has: some word-list types have
    // no sentence of their own for a kind.
    QString text;
    const int type = Globals.wordlisttype;

    switch (formats::storedNumber(Globals.worksheet)) {
    case 1:
        title = QStringLiteral("Crossword Puzzle");
        if (type == 1)
            text = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
        else if (type == 2)
            text = QStringLiteral("Instructions: Unscramble each anagram clue to find the answers.");
        else if (type == 3)
            text = QStringLiteral("Instructions: Fill in the missing letters in the clues to solve the crossword answers.");
        break;
    case 2:
        title = QStringLiteral("Find-A-Word Puzzle");
        text = findAWordInstructions(type);
        break;
    case 3:
        title = QStringLiteral("Clue Find-A-Word Puzzle");
        text = findAWordInstructions(type);
        break;
    case 4:
        title = QStringLiteral("Clueless Crossword");
        text = Globals.message
                   ? QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List the "
                                    "words as you find them and solve the secret message. Level - 1")
                   : QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List the "
                                    "words as you find them in the space provided. Level - 1");
        break;
    case 5:
        title = QStringLiteral("Clue Word Scramble");
        text = QStringLiteral("Instructions: Unscramble each word in the puzzle using the clues to help.");
        break;
    case 6:
        title = QStringLiteral("Word Match");
        text = QStringLiteral("Find the word or phrase from Column B that best matches the word in Column A");
        break;
    case 7:
        title = QStringLiteral("Code Words");
        text = QStringLiteral(
            "Use the clues to help solve the Code Words and then crack the code to find the solution word.");
        break;
    case 8:
        title = QStringLiteral("Word Definitions");
        text = QStringLiteral("Write a definition in Column B for the word or phrase in Column A");
        break;
    case 9:
        title = QStringLiteral("Word Jumble");
        text = kJumbleInstructions;
        break;
    case 10:
        title = QStringLiteral("Clue Jumble");
        text = QStringLiteral("Unjumble each of the words using the clues to help and then use the boxed letters to "
                              "form the final Jumble word.");
        break;
    case 11:
        title = QStringLiteral("Cartoon Jumble");
        text = kJumbleInstructions;
        break;
    case 12:
        title = QStringLiteral("No Peeky Crossword Puzzle");
        if (type == 1)
            text = QStringLiteral("Instructions: Fill in each answer by answering the clues below. You are not told "
                                  "how long the words are in the puzzle or clue!!");
        else if (type == 2)
            text = QStringLiteral("Instructions: Unscramble each anagram clue to find the answers. You are not told "
                                  "how long the words are in the puzzle or clue!!");
        else if (type == 3)
            text = QStringLiteral("Instructions: Fill in the missing letters in the clues to solve the crossword "
                                  "answers. You are not told how long the words are in the puzzle or clue!!");
        break;
    case 13:
        title = QStringLiteral("Circle Find-A-Word Puzzle");
        text = findAWordInstructions(type);
        break;
    case 14:
        title = QStringLiteral("Communicative Crossword Puzzle");
        text = QStringLiteral("Instructions: You either have all the DOWN words or all the ACROSS words to begin. "
                              "Working with a partner orally give a clue to one of the words to help solve the puzzle.");
        break;
    default:
        return;
    }

    Globals.Puzzletitle = title;
    if (!text.isEmpty())
        Globals.instructions = text;
    // The crossword keeps its own copy, which documents store in place of the current pair.
    if (Globals.worksheet == PuzzleKind::Crossword) {
        Globals.saveinstructions = Globals.instructions;
        Globals.savepuzzletitle = Globals.Puzzletitle;
    }
}

} // namespace maker
