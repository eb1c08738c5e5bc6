// The editing operations and writing the dictionary back to a file.
#include "DictionaryChecks.h"
#include "support/MakerTest.h"

#include "maker/dictionary/ADictionary.h"

#include <QFileInfo>

namespace {

using maker::ADictionary;

class ADictionaryEdit : public testsupport::MakerTest
{
};

TEST_F(ADictionaryEdit, EntriesAreAddedRemovedAndChangedInOrder)
{
    ADictionary dictionary = ADictionary::fromBytes("CAT : a pet\rDOG : a friend\rEMU : a bird\r");

    EXPECT_FALSE(dictionary.AddToDictionary("dog", "again"));
    EXPECT_FALSE(dictionary.AddToDictionary("123", "no letter"));
    EXPECT_FALSE(dictionary.AddToDictionary("", "nothing"));
    EXPECT_FALSE(dictionary.AddToDictionary("fox:trot", "a colon would end the word"));
    EXPECT_FALSE(dictionary.RemoveFromDictionary("yak"));
    EXPECT_FALSE(dictionary.EditDictionaryEntry("yak", "ox", true));
    EXPECT_FALSE(dictionary.EditDictionaryEntry("yak", "an ox", false));
    EXPECT_FALSE(dictionary.DictionaryChanged);
    EXPECT_EQ(dictionary.GetDefinition("DOG"), "a friend");

    // Inserted in its letter's run in alphabetical order; the later runs move up by one.
    EXPECT_TRUE(dictionary.AddToDictionary("cow", "moo"));
    EXPECT_TRUE(dictionary.AddToDictionary("ant", "an insect"));
    EXPECT_TRUE(dictionary.AddToDictionary("dab", "a fish"));
    EXPECT_TRUE(dictionary.DictionaryChanged);
    EXPECT_EQ(dictionary.words(), QStringList({"ANT", "CAT", "COW", "DAB", "DOG", "EMU"}));
    EXPECT_EQ(dictionary.GetDefinition("COW"), "moo");
    testsupport::expectRunsCoverLetters(dictionary);

    EXPECT_TRUE(dictionary.RemoveFromDictionary("dog"));
    EXPECT_FALSE(dictionary.RemoveFromDictionary("DOG"));
    EXPECT_TRUE(dictionary.EditDictionaryEntry("cat", "a feline", false));
    EXPECT_TRUE(dictionary.EditDictionaryEntry("cat", "bat", true));
    // A rename to a word already there changes nothing.
    EXPECT_FALSE(dictionary.EditDictionaryEntry("bat", "cow", true));
    EXPECT_EQ(dictionary.words(), QStringList({"ANT", "BAT", "COW", "DAB", "EMU"}));
    EXPECT_EQ(dictionary.GetDefinition("BAT"), "a feline");
    EXPECT_EQ(dictionary.GetDefinition("cow"), "moo");
    EXPECT_EQ(dictionary.GetDefinition("CAT"), "CAT is not in this Dictionary");
    testsupport::expectRunsCoverLetters(dictionary);
}

TEST_F(ADictionaryEdit, AnEmptyDictionaryKeepsItsWordsSorted)
{
    ADictionary dictionary;
    for (const QString word : {"zebra", "apple", "mango", "Avocado"})
        EXPECT_TRUE(dictionary.AddToDictionary(word, "a " + word));
    EXPECT_EQ(dictionary.words(), QStringList({"APPLE", "AVOCADO", "MANGO", "ZEBRA"}));
    testsupport::expectRunsCoverLetters(dictionary);
}

TEST_F(ADictionaryEdit, ASavedDictionaryLoadsBackToTheSameEntries)
{
    testsupport::TempDir dir;
    const QString path = dir.path("Custom Dictionary.txt");
    ADictionary dictionary = ADictionary::fromBytes("CAT : a pet\rDOG : a friend: loyal\rEMU : \xD2" "big\xD3 bird\r");

    // Unchanged: nothing is written.
    dictionary.SaveCustomDictionary(path);
    EXPECT_FALSE(QFileInfo::exists(path));

    ASSERT_TRUE(dictionary.AddToDictionary("head start", "an advantage"));
    dictionary.SaveCustomDictionary(path);
    EXPECT_FALSE(dictionary.DictionaryChanged);

    const ADictionary loaded(path);
    EXPECT_EQ(loaded.words(), dictionary.words());
    for (const QString &word : dictionary.words())
        EXPECT_EQ(loaded.GetDefinition(word), dictionary.GetDefinition(word)) << word.toStdString();
    EXPECT_EQ(loaded.GetDefinition("EMU"), QStringLiteral(u"“big” bird"));
    EXPECT_EQ(loaded.index(), dictionary.index());
}

} // namespace
