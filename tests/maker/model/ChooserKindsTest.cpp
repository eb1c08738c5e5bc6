// What the puzzle-type chooser shows of each kind: a row per kind, the button's picture and name
// by the kind's number, and descriptions exactly as the users have always read them.
#include "formats/KindTable.h"
#include "maker/model/ChooserKinds.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::buttonDisplay;
using maker::openingDisplay;

namespace {

const QString kBreak = QStringLiteral("\r\r");

TEST(ChooserKinds, EveryKindHasOneRowAndOnlyTheCrosswordAndTheScrambleHaveNoButton)
{
    EXPECT_TRUE(formats::hasOneRowPerKind(maker::chooserKindRows()));
    for (PuzzleKind kind : formats::kAllPuzzleKinds) {
        const bool offered = kind != PuzzleKind::Crossword && kind != PuzzleKind::WordScramble;
        SCOPED_TRACE(formats::storedNumber(kind));
        EXPECT_EQ(maker::chooserKindOf(kind)->button != nullptr, offered);
        EXPECT_EQ(buttonDisplay(kind).has_value(), offered);
        EXPECT_EQ(openingDisplay(kind).has_value(), offered);
    }
    EXPECT_EQ(buttonDisplay(PuzzleKind::None), std::nullopt);
    EXPECT_EQ(openingDisplay(PuzzleKind::None), std::nullopt);
}

// The button of kind K is BevelButtonK and shows QZPreviewK, the communicative crossword's
// included; the opening shows the same title and picture.
TEST(ChooserKinds, ButtonAndPreviewCarryTheKindsNumber)
{
    for (const maker::ChooserKindRow &row : maker::chooserKindRows()) {
        if (!row.button)
            continue;
        const QString number = QString::number(formats::storedNumber(row.kind));
        SCOPED_TRACE(number.toStdString());
        EXPECT_EQ(QLatin1String(row.button), QStringLiteral("BevelButton") + number);
        EXPECT_EQ(buttonDisplay(row.kind)->preview, QStringLiteral("QZPreview") + number);
        EXPECT_EQ(openingDisplay(row.kind)->preview, buttonDisplay(row.kind)->preview);
        EXPECT_EQ(openingDisplay(row.kind)->title, buttonDisplay(row.kind)->title);
        // Paragraphs are parted by carriage returns alone, one blank line between them.
        const QString text = buttonDisplay(row.kind)->description;
        EXPECT_FALSE(text.contains(QLatin1Char('\n')));
        EXPECT_FALSE(text.contains(QStringLiteral("\r\r\r")));
    }
}

TEST(ChooserKinds, TheCodeWordsButtonIsTaggedCodeWordAndTitledCodeWords)
{
    const maker::ChooserKindRow *row = maker::chooserKindOf(PuzzleKind::CodeWords);
    EXPECT_STREQ(row->caption, "Code");
    EXPECT_STREQ(row->helpTag, "Code Word");
    EXPECT_EQ(buttonDisplay(PuzzleKind::CodeWords)->title, QStringLiteral("Code Words"));
}

struct DescriptionCase
{
    const char *name;
    std::optional<maker::ChooserDisplay> display;
    QString text;
};

TEST(ChooserKinds, DescriptionsKeepTheirBlanksAndEndings)
{
    const DescriptionCase cases[] = {
        {"communicative button", buttonDisplay(PuzzleKind::Communicative),
         "This crossword was suggested by a language teacher for an oracy exercise." + kBreak
             + "Students work in pairs with a barrier between them, one student has all the DOWN words and the "
               "other has the ACROSS words."
             + kBreak
             + "They try to get  each other  to complete the crossword by defining the term they have in front of "
               "them (without saying the word) to their partner."
             + kBreak},
        {"communicative opening", openingDisplay(PuzzleKind::Communicative),
         "This crossword was suggested by Orrin a language teacher for an oracy exercise." + kBreak
             + "Students work in pairs with a barrier between them, one student has all the down words and the "
               "other has the across words."
             + kBreak
             + "They try to get  each other  to complete the crossword by defining the term they have in front of "
               "them (without saying the word) to their partner."
             + kBreak
             + "The crossword type could also be used for lower ability students by giving them half the words."},
        {"clueless", buttonDisplay(PuzzleKind::Clueless),
         "An interesting puzzle variation designed to challenge the user." + kBreak
             + "Every letter in the puzzle is coded by a number, the harder the level selected the fewer the "
               "letters shown."
             + kBreak + "To add some extra interest you can include a coded message at the bottom of the puzzle. "
             + kBreak
             + "This puzzle can be used even if you haven't created your clues, in other words you just need a "
               "word list."
             + kBreak
             + "This puzzle could be given at the end of a topic when students have had some familiarisation with "
               "terms used."},
        {"cartoon jumble", buttonDisplay(PuzzleKind::CartoonJumble),
         "A puzzle with a chance to add a bit of that teacher humour." + kBreak
             + "Firstly users have to unscramble the the words. " + kBreak
             + "Next they need to unscramble the letters that are boxed in each of the words above to reveal the "
               "final answer. "
             + kBreak
             + "Remember the word that you select as the answer must contain letters that appear in other words."
             + kBreak
             + "Use the TEST button to find out if there are sufficient letters to make the word you have "
               "selected."
             + kBreak
             + "Add a cartoon graphic of your choosing that may have something to do with the wordlist theme and "
               "then add a whitty caption to complete the puzzle. "},
        {"word match", buttonDisplay(PuzzleKind::WordMatch),
         "An excellent review worksheet." + kBreak
             + "Answers on the left and definitions/clues are randomly arranged on the right. " + kBreak
             + "Simply place the number of the clue along side the matching definition. " + kBreak},
        {"code words", buttonDisplay(PuzzleKind::CodeWords),
         "A simple but challenging puzzle. Given the clues and the answer letters as a numerical code, the user "
         "has to unravel the puzzle."
             + kBreak + "An optional secret code clue is given below based on the coded words above." + kBreak},
        {"circle find-a-word", buttonDisplay(PuzzleKind::CircleFindAWord),
         "This Find-A-Word is definitely challenging just because of the circular nature the letters are arranged "
         "in."
             + kBreak
             + "Use this puzzle for something a little different. Try projecting it on the classroom whiteboard "
               "and have students come out and identify the words."
             + kBreak
             + "The words in the puzzle can be set to run in 2, 4 or 8 direction to increase or decrease the level "
               "of difficulty. "
             + kBreak
             + "Finally the word list can be printed as a STANDARD, ANAGRAM or MYSTERY (missing letters) format."},
    };
    for (const DescriptionCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.display.has_value());
        EXPECT_EQ(c.display->description, c.text);
    }
}

// Only the communicative crossword opens on another description than its button's.
TEST(ChooserKinds, TheOpeningTellsTheButtonsDescriptionForAllButTheCommunicativeCrossword)
{
    for (const maker::ChooserKindRow &row : maker::chooserKindRows()) {
        if (!row.button)
            continue;
        SCOPED_TRACE(row.title);
        EXPECT_EQ(openingDisplay(row.kind)->description == buttonDisplay(row.kind)->description,
                  row.kind != PuzzleKind::Communicative);
    }
    // The word jumble's two full stops and the word definitions' closing blank and breaks stay.
    EXPECT_TRUE(openingDisplay(PuzzleKind::WordJumble)->description.contains("studying.. " + kBreak));
    EXPECT_TRUE(openingDisplay(PuzzleKind::WordDefinitions)->description.endsWith("on. " + kBreak));
}

} // namespace
