// The clue-entry rules: line breaks, the walk through the placed words, the clues passed to the
// entered words (letter case aside), Clear All, the look-ups and the change marks.
#include "maker/dictionary/ADictionary.h"
#include "maker/dictionary/ClueEntry.h"
#include "maker/dictionary/SharedDictionary.h"
#include "maker/model/Globals.h"

#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

using maker::ClueEntry;
using maker::Globals;

namespace {

const QString kLoadingError = QStringLiteral("File Loading Error");

class ClueEntryTest : public testsupport::MakerTest
{
protected:
    ClueEntryTest()
    {
        // Three placed words, "shoe" in lower case; SHOE entered twice, and one entered word
        // that was never placed.
        place({QStringLiteral("HOUSE"), QStringLiteral("shoe"), QStringLiteral("HORSE")});
        enter({QStringLiteral("SHOE"), QStringLiteral("HORSE"), QStringLiteral("KITE"), QStringLiteral("HOUSE"),
               QStringLiteral("SHOE")});
        Globals.gsavecrossword = false;
        Globals.cansave = false;
        Globals.saveaction = 0;
    }

    static void place(const QStringList &placed)
    {
        Globals.totalwords = int(placed.size());
        for (int i = 1; i <= Globals.totalwords; ++i) {
            Globals.list(i) = placed[i - 1];
            Globals.clist(i) = QStringLiteral("old ") + placed[i - 1];
        }
    }

    static void enter(const QStringList &entered)
    {
        Globals.wcnt = int(entered.size());
        for (int j = 1; j <= Globals.wcnt; ++j) {
            Globals.words(j) = entered[j - 1];
            Globals.clues(j) = QStringLiteral("entered ") + entered[j - 1];
        }
    }

    static void useDictionary(const QByteArray &records)
    {
        Globals.dictbuild = true;
        Globals.myDictionary = std::make_shared<maker::ADictionary>(maker::ADictionary::fromBytes(records));
    }

    static bool markedChanged() { return Globals.gsavecrossword && Globals.cansave && Globals.saveaction == 2; }
    static void unmark()
    {
        Globals.gsavecrossword = false;
        Globals.cansave = false;
        Globals.saveaction = 0;
    }
};

TEST(StoredClue, EveryLineBreakIsOneBlankAndNothingElseChanges)
{
    const struct
    {
        const char *typed;
        const char *stored;
    } rows[] = {
        {"a\rb", "a b"},       {"a\nb", "a b"},     {"a\r\nb", "a b"},   {"a\r\n\r\nb", "a  b"},
        {"a\n\rb", "a  b"},    {"\r\n", " "},       {" \tx  ", " \tx  "}, {"", ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(maker::storedClue(QString::fromLatin1(row.typed)), QString::fromLatin1(row.stored)) << row.typed;
    EXPECT_EQ(maker::storedClue(QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b")),
              QStringLiteral("a b"));
}

TEST_F(ClueEntryTest, StartsAtTheFirstWordAndWrapsAroundBothWays)
{
    ClueEntry entry(Globals);
    EXPECT_EQ(entry.position(), 1);
    EXPECT_EQ(entry.answer(), QStringLiteral("HOUSE"));
    EXPECT_EQ(entry.clue(), QStringLiteral("old HOUSE"));
    EXPECT_EQ(entry.positionText(), QStringLiteral("1 of 3"));

    // Previous on the first shows the last, storing the clue typed for the first.
    entry.previous(QStringLiteral("A home\r\non a hill"));
    EXPECT_EQ(entry.position(), 3);
    EXPECT_EQ(Globals.clist(1), QStringLiteral("A home on a hill"));
    EXPECT_EQ(Globals.clues(4), QStringLiteral("A home on a hill"));

    // Next on the last shows the first, storing the clue typed for the last.
    entry.next(QStringLiteral("A mount"));
    EXPECT_EQ(entry.position(), 1);
    EXPECT_EQ(entry.positionText(), QStringLiteral("1 of 3"));
    EXPECT_EQ(Globals.clist(3), QStringLiteral("A mount"));
    EXPECT_EQ(Globals.clues(2), QStringLiteral("A mount"));
}

TEST_F(ClueEntryTest, ALowerCasePlacedWordPassesItsClueToEveryMatchingEnteredWord)
{
    ClueEntry entry(Globals);
    entry.next(Globals.clist(1));
    entry.next(QStringLiteral("Worn\non a foot"));
    EXPECT_EQ(Globals.clist(2), QStringLiteral("Worn on a foot"));
    EXPECT_EQ(Globals.clues(1), QStringLiteral("Worn on a foot"));
    EXPECT_EQ(Globals.clues(5), QStringLiteral("Worn on a foot"));
    EXPECT_EQ(Globals.clues(3), QStringLiteral("entered KITE"));
}

TEST_F(ClueEntryTest, StepsMarkThePuzzleChangedOnlyWhenAStoredClueChanges)
{
    ClueEntry entry(Globals);
    // The entered words still hold other clues than the placed word: taking the clue unchanged
    // still gives them the placed word's, which is a change.
    entry.next(Globals.clist(1));
    EXPECT_TRUE(markedChanged());
    entry.confirm(Globals.clist(2));
    unmark();
    entry.previous(Globals.clist(2));
    entry.next(Globals.clist(1));
    EXPECT_FALSE(Globals.gsavecrossword);
    EXPECT_EQ(Globals.saveaction, 0);
    entry.previous(QStringLiteral("new"));
    EXPECT_TRUE(markedChanged());

    unmark();
    entry.typed();
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
}

TEST_F(ClueEntryTest, OkMarksThePuzzleChangedAndPassesEveryPlacedWordsClueOn)
{
    ClueEntry entry(Globals);
    entry.confirm(Globals.clist(1));
    EXPECT_TRUE(markedChanged());
    EXPECT_EQ(Globals.clues(1), QStringLiteral("old shoe"));
    EXPECT_EQ(Globals.clues(2), QStringLiteral("old HORSE"));
    EXPECT_EQ(Globals.clues(4), QStringLiteral("old HOUSE"));
    EXPECT_EQ(Globals.clues(5), QStringLiteral("old shoe"));
    EXPECT_EQ(Globals.clues(3), QStringLiteral("entered KITE"));

    // A word placed twice: the clue of the last placement stays with the entered word.
    place({QStringLiteral("HORSE"), QStringLiteral("horse")});
    Globals.clist(2) = QStringLiteral("second");
    ClueEntry again(Globals);
    again.confirm(QStringLiteral("first"));
    EXPECT_EQ(Globals.clist(1), QStringLiteral("first"));
    EXPECT_EQ(Globals.clues(2), QStringLiteral("second"));
}

TEST_F(ClueEntryTest, ClearAllEmptiesThePlacedWordsCluesAndTheirEnteredWords)
{
    ClueEntry entry(Globals);
    entry.next(QStringLiteral("typed"));
    unmark();
    entry.clearAll();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Globals.clist(i), QString()) << i;
    for (int j : {1, 2, 4, 5})
        EXPECT_EQ(Globals.clues(j), QString()) << j;
    EXPECT_EQ(Globals.clues(3), QStringLiteral("entered KITE"));
    EXPECT_EQ(entry.position(), 2);
    EXPECT_TRUE(markedChanged());

    // Nothing left to clear is no change; OK then passes the empty clues on.
    unmark();
    entry.clearAll();
    EXPECT_FALSE(Globals.gsavecrossword);
    entry.confirm(QString());
    EXPECT_EQ(Globals.clues(1), QString());

    // With no placed word nothing happens.
    Globals.totalwords = 0;
    Globals.clues(3) = QStringLiteral("kept");
    ClueEntry(Globals).clearAll();
    EXPECT_EQ(Globals.clues(3), QStringLiteral("kept"));
}

TEST_F(ClueEntryTest, SearchStoresAFoundDefinitionAndReportsAMissingWord)
{
    useDictionary("HOUSE : A dwelling\rSHOE : Worn on a foot\rHORSE : This word Is Not In This DICTIONARY\r");
    ClueEntry entry(Globals);

    ClueEntry::LookUp found = entry.search();
    EXPECT_TRUE(found.searched);
    EXPECT_EQ(found.result, QString());
    EXPECT_EQ(entry.clue(), QStringLiteral("A dwelling"));
    EXPECT_TRUE(markedChanged());
    // The entered words take it at OK, not here.
    EXPECT_EQ(Globals.clues(4), QStringLiteral("entered HOUSE"));

    // The same definition again changes nothing.
    unmark();
    entry.search();
    EXPECT_FALSE(Globals.gsavecrossword);

    // A lower-case placed word finds its definition.
    entry.next(entry.clue());
    entry.search();
    EXPECT_EQ(Globals.clist(2), QStringLiteral("Worn on a foot"));

    // A definition saying it is not in the dictionary counts as a missing word.
    entry.next(entry.clue());
    unmark();
    ClueEntry::LookUp missing = entry.search();
    EXPECT_EQ(missing.result, QStringLiteral("This word Is Not In This DICTIONARY"));
    EXPECT_EQ(Globals.clist(3), QStringLiteral("old HORSE"));
    EXPECT_FALSE(Globals.gsavecrossword);

    place({QStringLiteral("KITE")});
    EXPECT_EQ(ClueEntry(Globals).search().result, QStringLiteral("KITE is not in this Dictionary"));
    EXPECT_EQ(Globals.clist(1), QStringLiteral("old KITE"));
}

TEST_F(ClueEntryTest, SearchAllCountsTheWordsNotFound)
{
    useDictionary("HOUSE : A dwelling\rHORSE : An animal\r");
    ClueEntry entry(Globals);
    EXPECT_EQ(entry.searchAll().result, QStringLiteral("1 clues not found!"));
    EXPECT_EQ(Globals.clist(1), QStringLiteral("A dwelling"));
    EXPECT_EQ(Globals.clist(2), QStringLiteral("old shoe"));
    EXPECT_EQ(Globals.clist(3), QStringLiteral("An animal"));
    EXPECT_TRUE(markedChanged());

    unmark();
    EXPECT_EQ(entry.searchAll().result, QStringLiteral("1 clues not found!"));
    EXPECT_FALSE(Globals.gsavecrossword);

    useDictionary("HOUSE : A dwelling\rHORSE : An animal\rSHOE : Worn on a foot\r");
    EXPECT_EQ(entry.searchAll().result, QStringLiteral("0 clues not found!"));
    useDictionary("KITE : A toy\r");
    EXPECT_EQ(entry.searchAll().result, QStringLiteral("3 clues not found!"));
    EXPECT_EQ(Globals.clist(2), QStringLiteral("Worn on a foot"));
}

TEST_F(ClueEntryTest, WithoutADictionaryNothingIsLookedUpAndTheUserIsToldOncePerPress)
{
    testsupport::TempDir files;
    maker::DefaultDictionaryOverride missing(files.path(QStringLiteral("Default Dictionary.txt")));
    ClueEntry entry(Globals);
    for (int press = 1; press <= 3; ++press) {
        dialogs.clear();
        const ClueEntry::LookUp lookUp = press == 2 ? entry.searchAll() : entry.search();
        EXPECT_FALSE(lookUp.searched);
        EXPECT_EQ(lookUp.result, QString());
        ASSERT_EQ(dialogs.messages().size(), 1u) << press;
        EXPECT_EQ(dialogs.messages()[0].message, kLoadingError);
        EXPECT_EQ(dialogs.messages()[0].explanation,
                  QStringLiteral("Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in the "
                                 "application folder."));
    }
    EXPECT_TRUE(Globals.dictbuild);
    EXPECT_EQ(Globals.clist(1), QStringLiteral("old HOUSE"));
    EXPECT_FALSE(Globals.gsavecrossword);
}

TEST_F(ClueEntryTest, TheFirstSearchLoadsTheDefaultDictionary)
{
    testsupport::TempDir files;
    const QString path = files.path(QStringLiteral("Default Dictionary.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("HOUSE : A dwelling\r");
    file.close();
    maker::DefaultDictionaryOverride beside(path);

    ClueEntry entry(Globals);
    EXPECT_TRUE(entry.search().searched);
    EXPECT_TRUE(Globals.dictbuild);
    EXPECT_EQ(entry.clue(), QStringLiteral("A dwelling"));
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
