#include "maker/model/ChooserKinds.h"

#include "formats/KindTable.h"

#include <array>

namespace maker {

namespace {

// The texts keep their blanks as written: a blank closing a paragraph, the double blanks around
// "each other" and the two full stops of the word jumble are part of what the chooser shows.

constexpr const char *kCommunicative[] = {
    "This crossword was suggested by a language teacher for an oracy exercise.",
    "Students work in pairs with a barrier between them, one student has all the DOWN words and the other has "
    "the ACROSS words.",
    "They try to get  each other  to complete the crossword by defining the term they have in front of them "
    "(without saying the word) to their partner.",
};

// The chooser opening on the communicative crossword tells a little more than its button.
constexpr const char *kCommunicativeOpening[] = {
    "This crossword was suggested by Orrin a language teacher for an oracy exercise.",
    "Students work in pairs with a barrier between them, one student has all the down words and the other has "
    "the across words.",
    "They try to get  each other  to complete the crossword by defining the term they have in front of them "
    "(without saying the word) to their partner.",
    "The crossword type could also be used for lower ability students by giving them half the words.",
};

constexpr const char *kClueless[] = {
    "An interesting puzzle variation designed to challenge the user.",
    "Every letter in the puzzle is coded by a number, the harder the level selected the fewer the letters shown.",
    "To add some extra interest you can include a coded message at the bottom of the puzzle. ",
    "This puzzle can be used even if you haven't created your clues, in other words you just need a word list.",
    "This puzzle could be given at the end of a topic when students have had some familiarisation with terms "
    "used.",
};

constexpr const char *kNoPeeky[] = {
    "This puzzle was added late in the development of Crossword Zantor.",
    "It is basically a standard crossword puzzle minus the blackouts.",
    "The suggestion was made by a teacher using Crossword Zantor but who wanted a puzzle that provided an extra "
    "challenge. ",
    "By removing the blackouts the students had to think extra hard as they didn't know the length of the answer "
    "and would have to sift through more possibilities.",
};

// The three find-a-word kinds share these.
constexpr const char *kFindAWordDirections =
    "The words in the puzzle can be set to run in 2, 4 or 8 direction to increase or decrease the level of "
    "difficulty. ";
constexpr const char *kFindAWordListFormats =
    "Finally the word list can be printed as a STANDARD, ANAGRAM or MYSTERY (missing letters) format.";

constexpr const char *kFindAWord[] = {
    "Find-A-Word puzzles or Word Search puzzles provide a perfect compliment for Crosswords as a literacy tool.",
    "If spelling the weekly wordlist is the first priority I recommend you use this puzzle prior to introducing a "
    "crossword where the meaning of the word becomes the priority.",
    kFindAWordDirections,
    kFindAWordListFormats,
};

constexpr const char *kClueFindAWord[] = {
    "Find-A-Word puzzles or Word Search puzzles provide a perfect compliment for Crosswords.",
    "If spelling of the weekly wordlist is the first priority I recommend you use a Standard Find-A-Word but if "
    "you want to introduce the word meaning along with the spelling then this is the correct puzzle.",
    kFindAWordDirections,
    "Instead of a word list the clues are printed under the puzzle giving students a slightly more abstract "
    "process to deal with.",
};

constexpr const char *kCircleFindAWord[] = {
    "This Find-A-Word is definitely challenging just because of the circular nature the letters are arranged in.",
    "Use this puzzle for something a little different. Try projecting it on the classroom whiteboard and have "
    "students come out and identify the words.",
    kFindAWordDirections,
    kFindAWordListFormats,
};

// The three jumbles share these.
constexpr const char *kJumbleBoxedLetters =
    "Next they need to unscramble the letters that are boxed in each of the words above to reveal the final "
    "answer. ";
constexpr const char *kJumbleAnswerLetters =
    "Remember the word that you select as the answer must contain letters that appear in other words.";
constexpr const char *kJumbleTest =
    "Use the TEST button to find out if there are sufficient letters to make the word you have selected.";

constexpr const char *kWordJumble[] = {
    "The basic word jumble puzzle.",
    "Firstly users have to unscramble the letters to form words from the topic or weekly word list they are "
    "studying.. ",
    kJumbleBoxedLetters,
    kJumbleAnswerLetters,
    kJumbleTest,
};

constexpr const char *kClueJumble[] = {
    "Similar to the Cartoon Jumble.",
    "Firstly users have to unscramble the the words but this time with the help of the clues. ",
    kJumbleBoxedLetters,
    kJumbleAnswerLetters,
    kJumbleTest,
};

constexpr const char *kCartoonJumble[] = {
    "A puzzle with a chance to add a bit of that teacher humour.",
    "Firstly users have to unscramble the the words. ",
    kJumbleBoxedLetters,
    kJumbleAnswerLetters,
    kJumbleTest,
    "Add a cartoon graphic of your choosing that may have something to do with the wordlist theme and then add a "
    "whitty caption to complete the puzzle. ",
};

constexpr const char *kWordMatch[] = {
    "An excellent review worksheet.",
    "Answers on the left and definitions/clues are randomly arranged on the right. ",
    "Simply place the number of the clue along side the matching definition. ",
};

constexpr const char *kCodeWords[] = {
    "A simple but challenging puzzle. Given the clues and the answer letters as a numerical code, the user has to "
    "unravel the puzzle.",
    "An optional secret code clue is given below based on the coded words above.",
};

constexpr const char *kWordDefinitions[] = {
    "Nothing fancy about this worksheet, use it for a definition test or for some pretest practice.",
    "The wordlist is printed on the left side and lines on the right for you to write the definition.",
    "You can select the number of lines that you want printed to write your definitions on. ",
};

using K = PuzzleKind;

constexpr ChooserDescription endsWithBreak(std::span<const char *const> paragraphs)
{
    return {paragraphs, true};
}

constexpr ChooserDescription endsWithText(std::span<const char *const> paragraphs)
{
    return {paragraphs, false};
}

// The code-words button's help tag and title differ ("Code Word", "Code Words") as they always
// have.
constexpr std::array<ChooserKindRow, 14> kRows{{
    {K::Communicative, "BevelButton14", "Comm", "Communicative Crossword", "Communicative Crossword", "QZPreview14",
     endsWithBreak(kCommunicative), endsWithText(kCommunicativeOpening)},
    {K::Clueless, "BevelButton4", "Clueless", "Clueless Crossword", "Clueless Crossword", "QZPreview4",
     endsWithText(kClueless), {}},
    {K::NoPeeky, "BevelButton12", "No Peeky", "No Peeky Crossword", "No Peeky Crossword", "QZPreview12",
     endsWithText(kNoPeeky), {}},
    {K::FindAWord, "BevelButton2", "Standard", "Standard Find-A-Word", "Standard Find-A-Word", "QZPreview2",
     endsWithText(kFindAWord), {}},
    {K::ClueFindAWord, "BevelButton3", "Clue", "Clue Find-A-Word", "Clue Find-A-Word", "QZPreview3",
     endsWithText(kClueFindAWord), {}},
    {K::CircleFindAWord, "BevelButton13", "Circle", "Circle Find-A-Word", "Circle Find-A-Word", "QZPreview13",
     endsWithText(kCircleFindAWord), {}},
    {K::WordJumble, "BevelButton9", "Word", "Word Jumble", "Word Jumble", "QZPreview9", endsWithText(kWordJumble), {}},
    {K::ClueJumble, "BevelButton10", "Clue", "Clue Jumble", "Clue Jumble", "QZPreview10", endsWithText(kClueJumble), {}},
    {K::CartoonJumble, "BevelButton11", "Cartoon", "Cartoon Jumble", "Cartoon Jumble", "QZPreview11",
     endsWithText(kCartoonJumble), {}},
    {K::WordMatch, "BevelButton6", "Match", "Word Match", "Word Match", "QZPreview6", endsWithBreak(kWordMatch), {}},
    {K::CodeWords, "BevelButton7", "Code", "Code Word", "Code Words", "QZPreview7", endsWithBreak(kCodeWords), {}},
    {K::WordDefinitions, "BevelButton8", "Defn", "Word Definitions", "Word Definitions", "QZPreview8",
     endsWithBreak(kWordDefinitions), {}},
    {K::Crossword, nullptr, "", "", "", "", {}, {}},
    {K::WordScramble, nullptr, "", "", "", "", {}, {}},
}};

static_assert(formats::hasOneRowPerKind(kRows), "every puzzle kind needs exactly one chooser row");

ChooserDisplay displayOf(const ChooserKindRow &row, const ChooserDescription &description)
{
    return {QLatin1String(row.title), QLatin1String(row.preview), descriptionText(description)};
}

} // namespace

std::span<const ChooserKindRow> chooserKindRows()
{
    return kRows;
}

const ChooserKindRow *chooserKindOf(PuzzleKind kind)
{
    return formats::rowOfKind(kRows, kind);
}

QString descriptionText(const ChooserDescription &description)
{
    const QString paragraphBreak = QStringLiteral("\r\r");
    QString text;
    for (const char *paragraph : description.paragraphs)
        text += QLatin1String(paragraph) + paragraphBreak;
    if (!description.closingBreak && !text.isEmpty())
        text.chop(paragraphBreak.size());
    return text;
}

std::optional<ChooserDisplay> buttonDisplay(PuzzleKind kind)
{
    const ChooserKindRow *row = chooserKindOf(kind);
    if (!row || !row->button)
        return std::nullopt;
    return displayOf(*row, row->description);
}

std::optional<ChooserDisplay> openingDisplay(PuzzleKind kind)
{
    const ChooserKindRow *row = chooserKindOf(kind);
    if (!row || !row->button)
        return std::nullopt;
    return displayOf(*row, row->openingDescription.paragraphs.empty() ? row->description : row->openingDescription);
}

} // namespace maker
