// The hand-over of found words to the puzzle kinds, without a window: where each kind puts the
// words and which clues, the titles, the flags, the window that opens; the orders of the
// crossword kinds; the guard, the save question and the failure box.
#include "maker/dictionary/ADictionary.h"
#include "maker/dictionary/HandOver.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"
#include "maker/model/SaveChangesQuestion.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include "support/MakerTest.h"
#include "support/RecordingView.h"

#include <QSet>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using formats::PuzzleKind;
using maker::Globals;
using maker::HandOverOutcome;

namespace {

const QStringList kFound = {QStringLiteral("ANT"), QStringLiteral("CAT"), QStringLiteral("HORSE")};

QSet<QString> asSet(const QStringList &words)
{
    return QSet<QString>(words.begin(), words.end());
}

QString definitionOf(const QString &word)
{
    return QStringLiteral("the %1").arg(word.toLower());
}

class HandOverTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        fresh(PuzzleKind::Crossword);
        previousQuestion = maker::setSaveChangesQuestion([this] {
            ++asked;
            if (answer)
                Globals.ButtonPressed = *answer;
        });
    }
    void TearDown() override { maker::setSaveChangesQuestion(previousQuestion); }

    // A started maker holding a dictionary of the found words and earlier worksheet lists of
    // ten words, with kind as the puzzle kind.
    void fresh(PuzzleKind kind)
    {
        maker::resetGlobals();
        maker::DocumentOps::Init();
        QByteArray bytes;
        for (const QString &word : kFound)
            bytes += (word + QStringLiteral(" : ") + definitionOf(word) + QLatin1Char('\r')).toUtf8();
        Globals.myDictionary = std::make_shared<maker::ADictionary>(maker::ADictionary::fromBytes(bytes));
        for (int k = 1; k <= 10; ++k) {
            Globals.fwords(k) = QStringLiteral("OLD%1").arg(k);
            Globals.fclues(k) = QStringLiteral("old clue %1").arg(k);
            Globals.flist(k) = QStringLiteral("LIST%1").arg(k);
        }
        Globals.fwcnt = 10;
        Globals.ftotalwords = 10;
        Globals.worksheet = kind;
        Globals.wordplacement = 2;
        view.forget();
        view.nohtmlselected = false;
        view.noexportselected = false;
    }

    QStringList enteredWords() const
    {
        QStringList words;
        for (int k = 1; k <= Globals.wcnt; ++k)
            words << Globals.words(k);
        return words;
    }

    // Each entered word still has its own definition beside it.
    void expectCluesBesideWords() const
    {
        for (int k = 1; k <= Globals.wcnt; ++k)
            EXPECT_EQ(Globals.clues(k), definitionOf(Globals.words(k))) << k;
    }

    testsupport::RecordingView view;
    std::optional<QString> answer;
    int asked = 0;
    maker::SaveChangesQuestion previousQuestion;
};

} // namespace

TEST_F(HandOverTest, EachKindTakesTheWordsAsItsListsNeedThem)
{
    // What each kind's clues are: not touched, emptied, the definition, or the definition only
    // while "Words and Clues" is chosen.
    enum Clue { Untouched, Emptied, Definition, IfWordsAndClues };
    enum Lists { Crossword, InputWords, InputWordsAndList };
    struct Case
    {
        PuzzleKind kind;
        Lists lists;
        Clue clue;
        bool instruct;
    };
    using K = PuzzleKind;
    const Case cases[] = {
        {K::Crossword, Crossword, IfWordsAndClues, false},
        {K::FindAWord, InputWords, Untouched, false},
        {K::ClueFindAWord, InputWords, Definition, false},
        {K::Clueless, InputWords, Emptied, false},
        {K::WordScramble, InputWordsAndList, Definition, true},
        {K::WordMatch, InputWordsAndList, Definition, true},
        {K::CodeWords, InputWordsAndList, IfWordsAndClues, true},
        {K::WordDefinitions, InputWordsAndList, Definition, true},
        {K::WordJumble, InputWordsAndList, IfWordsAndClues, true},
        {K::ClueJumble, InputWordsAndList, IfWordsAndClues, true},
        {K::CartoonJumble, InputWordsAndList, IfWordsAndClues, true},
        {K::NoPeeky, Crossword, IfWordsAndClues, true},
        {K::CircleFindAWord, InputWords, Untouched, false},
        {K::Communicative, Crossword, IfWordsAndClues, true},
    };
    ASSERT_EQ(std::size(cases), formats::kAllPuzzleKinds.size());

    for (const Case &c : cases) {
        for (const bool wordsAndClues : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << formats::storedNumber(c.kind) << ", words and clues "
                                            << wordsAndClues);
            fresh(c.kind);
            Globals.Puzzletitle = QStringLiteral("Earlier title");
            Globals.gposition = 3;
            Globals.lettercase = 0;
            view.nographicselected = true;

            const maker::HandOverResult result = maker::handOverWords(Globals, kFound, wordsAndClues);
            EXPECT_EQ(result.outcome, HandOverOutcome::HandedOver);
            EXPECT_TRUE(result.closesWindow);
            EXPECT_EQ(asked, 0);
            EXPECT_EQ(Globals.worksheet, c.kind);
            EXPECT_EQ(Globals.lettercase, 1);
            // Only the standard crossword stays in the main window and keeps its picture.
            EXPECT_EQ(result.printOptions, c.kind == K::Crossword ? K::None : c.kind);
            EXPECT_EQ(Globals.gposition, c.kind == K::Crossword ? 3 : 0);
            // The word definitions draw no picture.
            EXPECT_EQ(view.nographicselected, c.kind != K::WordDefinitions);

            const QString title = c.kind == K::Crossword ? QStringLiteral("Crossword Puzzle")
                                  : c.instruct          ? QLatin1String(maker::kindRow(c.kind)->title)
                                                        : QStringLiteral("Earlier title");
            EXPECT_EQ(Globals.Puzzletitle, title);

            auto expectedClue = [&](int k, const QString &earlier) {
                switch (c.clue) {
                case Untouched:
                    return earlier;
                case Emptied:
                    return QString();
                case Definition:
                    return definitionOf(kFound.at(k - 1));
                case IfWordsAndClues:
                    return wordsAndClues ? definitionOf(kFound.at(k - 1)) : QString();
                }
                return QString();
            };

            if (c.lists == Crossword) {
                // The puzzle is replaced: built from the words, marked changed, exports offered.
                EXPECT_EQ(Globals.wcnt, 3);
                EXPECT_EQ(asSet(enteredWords()), asSet(kFound));
                for (int k = 1; k <= 3; ++k)
                    EXPECT_EQ(Globals.clues(k), expectedClue(int(kFound.indexOf(Globals.words(k))) + 1, QString()));
                EXPECT_GT(Globals.totalwords, 0);
                EXPECT_EQ(Globals.pick, Globals.totalwords);
                EXPECT_EQ(Globals.oldpick, Globals.totalwords);
                EXPECT_TRUE(Globals.gsavecrossword);
                EXPECT_TRUE(Globals.cansave);
                EXPECT_TRUE(Globals.cansaveas);
                EXPECT_EQ(Globals.saveaction, 2);
                EXPECT_TRUE(view.nohtmlselected);
                EXPECT_TRUE(view.noexportselected);
                EXPECT_GT(view.repaints, 0);
                if (c.kind == K::Crossword) {
                    EXPECT_EQ(view.clue, Globals.clist(Globals.totalwords));
                }
                // The worksheet lists are not the crossword's.
                EXPECT_EQ(Globals.fwcnt, 10);
                EXPECT_EQ(Globals.fwords(1), QStringLiteral("OLD1"));
                continue;
            }

            // A worksheet kind: its lists from position 1, the earlier words beyond them kept
            // and unread, the crossword and its flags as they were.
            EXPECT_EQ(Globals.fwcnt, 3);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(Globals.fwords(k), kFound.at(k - 1));
                EXPECT_EQ(Globals.fclues(k), expectedClue(k, QStringLiteral("old clue %1").arg(k)));
                EXPECT_EQ(Globals.flist(k), c.lists == InputWordsAndList ? kFound.at(k - 1) : QStringLiteral("LIST%1").arg(k));
            }
            EXPECT_EQ(Globals.fwords(4), QStringLiteral("OLD4"));
            EXPECT_EQ(Globals.ftotalwords, c.lists == InputWordsAndList ? 3 : 10);
            EXPECT_EQ(Globals.wcnt, 0);
            EXPECT_EQ(Globals.totalwords, 0);
            EXPECT_FALSE(Globals.gsavecrossword);
            EXPECT_FALSE(view.nohtmlselected);
        }
    }
}

TEST_F(HandOverTest, TheCrosswordKindsBuildInTheirOrder)
{
    const QStringList longestFirst = {QStringLiteral("HORSE"), QStringLiteral("ANT"), QStringLiteral("CAT")};
    struct Case
    {
        PuzzleKind kind;
        int wordplacement;
        QStringList order;
    };
    const Case cases[] = {
        {PuzzleKind::Crossword, 1, longestFirst},
        {PuzzleKind::Crossword, 2, kFound},
        {PuzzleKind::Crossword, 7, kFound},
        {PuzzleKind::NoPeeky, 0, longestFirst},
        {PuzzleKind::NoPeeky, 2, longestFirst},
        {PuzzleKind::Communicative, 0, longestFirst},
        {PuzzleKind::Communicative, 2, longestFirst},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << formats::storedNumber(c.kind) << ", order " << c.wordplacement);
        fresh(c.kind);
        Globals.wordplacement = c.wordplacement;
        maker::handOverWords(Globals, kFound, true);
        EXPECT_EQ(enteredWords(), c.order);
        expectCluesBesideWords();
    }
}

TEST_F(HandOverTest, TheShuffledOrderKeepsEachClueWithItsWord)
{
    QSet<QString> orders;
    for (quint64 seed = 1; seed <= 12; ++seed) {
        fresh(PuzzleKind::Crossword);
        Globals.wordplacement = 0;
        platform::Random::seed(seed);
        maker::handOverWords(Globals, kFound, true);
        const QStringList words = enteredWords();
        EXPECT_EQ(asSet(words), asSet(kFound));
        expectCluesBesideWords();
        EXPECT_EQ(Globals.ranlist(0), 0);
        orders.insert(words.join(QLatin1Char(' ')));
    }
    // The seed decides: not every seed gives the list's order.
    EXPECT_GT(orders.size(), 1);
}

TEST_F(HandOverTest, NothingListedOrNoKindHandsNothingOver)
{
    fresh(PuzzleKind::ClueFindAWord);
    maker::handOverWords(Globals, {}, true);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Dictionary Error"));
    EXPECT_EQ(dialogs.messages()[0].explanation, QStringLiteral("No words found yet, click Cancel or try again."));
    EXPECT_FALSE(dialogs.messages()[0].cancelVisible);
    EXPECT_EQ(Globals.fwcnt, 10);
    EXPECT_EQ(Globals.fwords(1), QStringLiteral("OLD1"));

    // Before any kind is chosen the button does nothing at all.
    dialogs.clear();
    fresh(PuzzleKind::None);
    const maker::HandOverResult result = maker::handOverWords(Globals, kFound, true);
    EXPECT_EQ(result.outcome, HandOverOutcome::Refused);
    EXPECT_FALSE(result.closesWindow);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.fwcnt, 10);
    EXPECT_EQ(Globals.wcnt, 0);
}

TEST_F(HandOverTest, WordsTheWordRuleRefusesAreLeftOutAndToldOnce)
{
    // A dictionary holds words no puzzle can: of one letter, longer than any list takes, with a
    // character the puzzle files cannot store, and, for a crossword, with a blank. Each kind takes
    // them by the rule its word lists take words by, and gives that rule's reason: only the
    // crossword's names the blank.
    const QStringList listed = {QStringLiteral("ANT"), QStringLiteral("I"), QStringLiteral("ICE CREAM"),
                                QString(36, QLatin1Char('W')), QStringLiteral("CAT\U0001F600S"),
                                QStringLiteral("HORSE")};
    struct Case
    {
        PuzzleKind kind;
        const char *told;
        QStringList taken;
        bool namesSpaces;
    };
    const Case cases[] = {
        {PuzzleKind::Crossword, "4 words of the list were left out.", {"ANT", "HORSE"}, true},
        {PuzzleKind::NoPeeky, "4 words of the list were left out.", {"ANT", "HORSE"}, true},
        {PuzzleKind::WordScramble, "3 words of the list were left out.", {"ANT", "ICE CREAM", "HORSE"}, false},
        {PuzzleKind::FindAWord, "3 words of the list were left out.", {"ANT", "ICE CREAM", "HORSE"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        fresh(c.kind);
        dialogs.clear();
        const maker::HandOverResult result = maker::handOverWords(Globals, listed, true);
        EXPECT_EQ(result.outcome, HandOverOutcome::HandedOver);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const QString told = dialogs.messages()[0].explanation;
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.told))) << told.toStdString();
        EXPECT_EQ(told.contains(QStringLiteral("spaces")), c.namesSpaces) << told.toStdString();
        if (c.kind == PuzzleKind::Crossword || c.kind == PuzzleKind::NoPeeky) {
            EXPECT_EQ(asSet(enteredWords()), asSet(c.taken));
        } else {
            ASSERT_EQ(Globals.fwcnt, c.taken.size());
            for (int k = 1; k <= Globals.fwcnt; ++k)
                EXPECT_EQ(Globals.fwords(k), c.taken.at(k - 1));
        }
    }

    // Not one word a worksheet kind can take: told, and its lists stay as they were.
    fresh(PuzzleKind::WordScramble);
    dialogs.clear();
    const maker::HandOverResult result =
        maker::handOverWords(Globals, {QStringLiteral("I"), QString(26, QLatin1Char('W'))}, true);
    EXPECT_EQ(result.outcome, HandOverOutcome::Refused);
    EXPECT_FALSE(result.closesWindow);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].explanation.startsWith(QStringLiteral("2 words of the list were left out.")));
    EXPECT_EQ(Globals.fwcnt, 10);
    EXPECT_EQ(Globals.fwords(1), QStringLiteral("OLD1"));

    // All taken: nothing to tell.
    fresh(PuzzleKind::WordScramble);
    dialogs.clear();
    maker::handOverWords(Globals, kFound, true);
    EXPECT_TRUE(dialogs.messages().empty());
}

// The words are judged in the grid the reset would give, before it: when a crossword kind can
// take none of them, the user is told and the crossword stays as it was, unsaved changes and all.
TEST_F(HandOverTest, ACrosswordKindThatCanTakeNoWordKeepsTheCrossword)
{
    for (const PuzzleKind kind : {PuzzleKind::Crossword, PuzzleKind::Communicative}) {
        SCOPED_TRACE(formats::storedNumber(kind));
        fresh(kind);
        Globals.wcnt = 2;
        Globals.words(1) = QStringLiteral("HOUSE");
        Globals.words(2) = QStringLiteral("SHOE");
        Globals.resetwords();
        const int placed = Globals.totalwords;
        ASSERT_GT(placed, 0);
        Globals.worksheet = kind;
        Globals.gsavecrossword = true;
        asked = 0;
        dialogs.clear();

        const maker::HandOverResult result =
            maker::handOverWords(Globals, {QString(36, QLatin1Char('W')), QStringLiteral("ICE CREAM")}, true);
        EXPECT_EQ(result.outcome, HandOverOutcome::Refused);
        EXPECT_FALSE(result.closesWindow);
        EXPECT_EQ(asked, 0);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_TRUE(dialogs.messages()[0].explanation.startsWith(QStringLiteral("2 words of the list were left out.")));
        EXPECT_EQ(enteredWords(), (QStringList{QStringLiteral("HOUSE"), QStringLiteral("SHOE")}));
        EXPECT_EQ(Globals.totalwords, placed);
        EXPECT_EQ(Globals.worksheet, kind);
        EXPECT_TRUE(Globals.gsavecrossword);
    }
}

TEST_F(HandOverTest, AnUnsavedPuzzleIsOfferedForSavingBeforeACrosswordKindReplacesIt)
{
    struct Case
    {
        const char *name;
        std::optional<QString> answer;
        bool handedOver;
    };
    const Case cases[] = {
        {"cancel", QStringLiteral("Cancel"), false},
        {"closed without an answer", std::nullopt, false},
        {"save, its dialog cancelled", QStringLiteral("Save"), false},
        {"don't save", QStringLiteral("DontSave"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fresh(PuzzleKind::NoPeeky);
        Globals.wcnt = 2;
        Globals.words(1) = QStringLiteral("HOUSE");
        Globals.words(2) = QStringLiteral("SHOE");
        Globals.resetwords();
        ASSERT_GT(Globals.totalwords, 0);
        Globals.worksheet = PuzzleKind::NoPeeky;
        Globals.gsavecrossword = true;
        asked = 0;
        answer = c.answer;

        const maker::HandOverResult result = maker::handOverWords(Globals, kFound, true);
        EXPECT_EQ(asked, 1);
        if (c.handedOver) {
            EXPECT_EQ(result.outcome, HandOverOutcome::HandedOver);
            EXPECT_EQ(enteredWords(), (QStringList{QStringLiteral("HORSE"), QStringLiteral("ANT"), QStringLiteral("CAT")}));
            continue;
        }
        EXPECT_EQ(result.outcome, HandOverOutcome::Cancelled);
        EXPECT_FALSE(result.closesWindow);
        EXPECT_EQ(result.printOptions, PuzzleKind::None);
        EXPECT_EQ(enteredWords(), (QStringList{QStringLiteral("HOUSE"), QStringLiteral("SHOE")}));
        EXPECT_TRUE(Globals.gsavecrossword);
    }

    // A worksheet kind leaves the crossword alone and asks nothing.
    fresh(PuzzleKind::ClueFindAWord);
    Globals.gsavecrossword = true;
    asked = 0;
    EXPECT_EQ(maker::handOverWords(Globals, kFound, true).outcome, HandOverOutcome::HandedOver);
    EXPECT_EQ(asked, 0);
}

TEST_F(HandOverTest, AFailureIsReportedAndNothingIsUndone)
{
    // No dictionary to give the clues: the kinds that take none still get their words.
    for (const PuzzleKind kind : {PuzzleKind::ClueFindAWord, PuzzleKind::Crossword, PuzzleKind::FindAWord}) {
        SCOPED_TRACE(formats::storedNumber(kind));
        fresh(kind);
        Globals.myDictionary.reset();
        Globals.wcnt = 1;
        Globals.words(1) = QStringLiteral("EARLIER");
        dialogs.clear();
        const maker::HandOverResult result = maker::handOverWords(Globals, kFound, true);
        if (kind == PuzzleKind::FindAWord) {
            EXPECT_EQ(result.outcome, HandOverOutcome::HandedOver);
            EXPECT_TRUE(dialogs.messages().empty());
            continue;
        }
        EXPECT_EQ(result.outcome, HandOverOutcome::Failed);
        EXPECT_FALSE(result.closesWindow);
        EXPECT_EQ(result.printOptions, PuzzleKind::None);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Dictionary Error"));
        EXPECT_EQ(dialogs.messages()[0].explanation,
                  QStringLiteral("Problem Using dictionary. Please contact Vell Software."));
        // The crossword is reset before its words are taken, and stays reset.
        EXPECT_EQ(Globals.wcnt, kind == PuzzleKind::Crossword ? 0 : 1);
    }

    // More words than the lists hold: the out-of-range position is caught as well.
    fresh(PuzzleKind::FindAWord);
    dialogs.clear();
    QStringList tooMany;
    for (int k = 0; k <= maker::kMaxWords; ++k)
        tooMany << QStringLiteral("WORD");
    EXPECT_EQ(maker::handOverWords(Globals, tooMany, true).outcome, HandOverOutcome::Failed);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].explanation, QStringLiteral("Problem Using dictionary. Please contact Vell Software."));
}
