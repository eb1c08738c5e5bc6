// The rule for a typed word: what is taken, what is refused with which message, and when the
// user is asked first, on a local state.
#include "maker/model/Globals.h"
#include "maker/model/TypedWord.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>

using maker::TypedWord;
using maker::WordRefusal;

namespace {

using Outcome = TypedWord::Outcome;

struct Case
{
    const char *name;
    QString typed;
    QStringList listed; // the word list before
    int width, height;  // grid size
    Outcome outcome;
    WordRefusal refusal;
    QString word; // the word as it enters the list
};

class TypedWordTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(TypedWordTest, DecidesOnTheTypedText)
{
    const Case &c = GetParam();
    maker::GlobalsModule g;
    g.xzone = c.width;
    g.yzone = c.height;
    for (const QString &word : c.listed)
        g.words(++g.wcnt) = word;

    const TypedWord decision = maker::judgeTypedWord(g, c.typed);
    EXPECT_EQ(decision.outcome, c.outcome);
    EXPECT_EQ(decision.refusal, c.refusal);
    if (c.outcome == Outcome::Add || c.outcome == Outcome::AskDuplicate) {
        EXPECT_EQ(decision.word, c.word);
    }
}

const Case kCases[] = {
    {"Empty", "", {}, 25, 20, Outcome::Nothing, WordRefusal::None, {}},
    {"Blanks", "   ", {}, 25, 20, Outcome::Nothing, WordRefusal::None, {}},
    {"Placeholder", "  enter Words HERE ", {}, 25, 20, Outcome::Nothing, WordRefusal::None, {}},
    {"UpperCasedAndTrimmed", "  cat ", {}, 25, 20, Outcome::Add, WordRefusal::None, "CAT"},
    // Small pi keeps its case: its capital is no Mac Roman letter.
    {"MacRomanCase", "ab\u03C0\u00DF", {}, 25, 20, Outcome::Add, WordRefusal::None, "AB\u03C0\u00DF"},
    {"Duplicate", "cAt", {"DOG", "CAT"}, 25, 20, Outcome::AskDuplicate, WordRefusal::None, "CAT"},
    {"DuplicateOfLowerCaseEntry", "cat", {"cat"}, 25, 20, Outcome::AskDuplicate, WordRefusal::None, "CAT"},
    {"OneLetter", "a", {}, 25, 20, Outcome::Refuse, WordRefusal::OneCharacter, {}},
    {"OneLetterDuplicate", "a", {"A"}, 25, 20, Outcome::Refuse, WordRefusal::OneCharacter, {}},
    {"Spaces", "ab cd", {}, 25, 20, Outcome::Refuse, WordRefusal::Spaces, {}},
    {"SpacesDuplicate", "ab cd", {"AB CD"}, 25, 20, Outcome::Refuse, WordRefusal::Spaces, {}},
    {"SpacesLongerThanGrid", "abcdefghij klmnopqrstuv", {}, 25, 20, Outcome::Refuse, WordRefusal::Spaces, {}},
    {"TallerThanGrid", "abcdefghijklmnopqrstu", {}, 25, 20, Outcome::Refuse, WordRefusal::TooBig, {}},
    {"AsTallAsGrid", "abcdefghijklmnopqrst", {}, 25, 20, Outcome::Add, WordRefusal::None, "ABCDEFGHIJKLMNOPQRST"},
    {"WiderThanGrid", "abcdef", {}, 5, 20, Outcome::Refuse, WordRefusal::TooBig, {}},
    {"AsWideAsSquareGrid", "abcdefghijklmno", {}, 15, 15, Outcome::Add, WordRefusal::None, "ABCDEFGHIJKLMNO"},
    {"WiderThanSquareGrid", "abcdefghijklmnop", {}, 15, 15, Outcome::Refuse, WordRefusal::TooBig, {}},
    {"TooBigDuplicate", "abcdef", {"ABCDEF"}, 5, 5, Outcome::Refuse, WordRefusal::TooBig, {}},
    // "~" is the grid's cut-out marker: refused whatever else is wrong.
    {"CutOutMarker", "a~b", {}, 25, 20, Outcome::Refuse, WordRefusal::Characters, {}},
    {"CutOutMarkerDuplicate", "a~b", {"A~B"}, 25, 20, Outcome::Refuse, WordRefusal::Characters, {}},
    {"CutOutMarkerAndSpaces", "a~ b", {}, 25, 20, Outcome::Refuse, WordRefusal::Characters, {}},
    {"ControlCharacter", "ab\tcd", {}, 25, 20, Outcome::Refuse, WordRefusal::Characters, {}},
    // Characters the puzzle files cannot store: an emoji (two UTF-16 halves), Polish letters.
    {"Emoji", "cat\U0001F600s", {}, 25, 20, Outcome::Refuse, WordRefusal::Characters, {}},
    {"LettersOutsideTheFiles", "\u0141\u00D3D\u0179", {}, 25, 20, Outcome::Refuse, WordRefusal::Characters, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TypedWordTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(TypedWordListFullTest, AFullListRefusesNewWordsAndDuplicatesButNotFaults)
{
    maker::GlobalsModule g;
    g.xzone = 25;
    g.yzone = 20;
    for (int i = 1; i <= maker::kMaxWords; ++i)
        g.words(++g.wcnt) = QStringLiteral("W%1").arg(i);

    // A duplicate is refused too, without the question first.
    for (const char *typed : {"fresh", "w7"}) {
        const TypedWord decision = maker::judgeTypedWord(g, QString::fromLatin1(typed));
        EXPECT_EQ(decision.outcome, Outcome::Refuse) << typed;
        EXPECT_EQ(decision.refusal, WordRefusal::ListFull) << typed;
    }
    // A faulty word keeps its own message, and nothing typed still says nothing.
    EXPECT_EQ(maker::judgeTypedWord(g, QStringLiteral("x")).refusal, WordRefusal::OneCharacter);
    EXPECT_EQ(maker::judgeTypedWord(g, QString()).outcome, Outcome::Nothing);

    // One place free: the word is taken.
    g.words(g.wcnt--).clear();
    EXPECT_EQ(maker::judgeTypedWord(g, QStringLiteral("fresh")).outcome, Outcome::Add);
}

TEST(TypedWordMessageTest, EveryRefusalHasItsOwnMessage)
{
    const WordRefusal refusals[] = {WordRefusal::OneCharacter, WordRefusal::TooBig, WordRefusal::Spaces,
                                    WordRefusal::Characters, WordRefusal::ListFull};
    QStringList messages;
    for (WordRefusal refusal : refusals) {
        const QString message = maker::wordRefusalMessage(refusal);
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(messages.contains(message));
        messages << message;
    }
    EXPECT_TRUE(maker::wordRefusalMessage(WordRefusal::None).isEmpty());
}

} // namespace
