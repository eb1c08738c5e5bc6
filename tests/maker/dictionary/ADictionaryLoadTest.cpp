// Loading a dictionary file: the records, their ends, the words refused, and the index.
#include "DictionaryChecks.h"
#include "support/MakerTest.h"

#include "maker/dictionary/ADictionary.h"
#include "platform/Failures.h"

#include <QFile>

#include <optional>
#include <utility>

namespace {

using maker::ADictionary;
using Definitions = std::vector<std::pair<QString, QString>>;

struct LoadCase
{
    const char *name;
    QByteArray bytes;
    bool loads;
    QStringList words;      // in the dictionary's order
    Definitions definitions; // word -> definition, for some of them
    int skipped = 0;         // lines left out for holding no colon
};

class ADictionaryLoad : public testsupport::MakerTest
{
};

TEST_F(ADictionaryLoad, RecordsLoadAsTheFileFormatSays)
{
    const LoadCase cases[] = {
        {"two records", "CAT : a small cat\rCOW : a farm animal\r", true, {"CAT", "COW"},
         {{"CAT", "a small cat"}, {"COW", "a farm animal"}}},
        {"small letters", "cat : a pet\r", true, {"CAT"}, {{"CAT", "a pet"}}},
        {"no blank before the colon", "CAT: a pet\r", true, {"CA"}, {{"CA", "a pet"}}},
        {"the first record wins", "CAT : first\rCAT : second\rCOW : moo\r", true, {"CAT", "COW"},
         {{"CAT", "first"}}},
        {"last record without an end", "CAT : a pet\rDOG : a loyal friend, to the end", true, {"CAT", "DOG"},
         {{"DOG", "a loyal friend, to the end"}}},
        {"a colon in the definition", "TIME : 10:30 or so\r", true, {"TIME"}, {{"TIME", "10:30 or so"}}},
        {"colon then the record's end", "CAT :\rDOG : friend\r", true, {"CAT", "DOG"}, {{"CAT", ""}, {"DOG", "friend"}}},
        {"a line without a colon is skipped", "CAT : a pet\rjunk\rDOG : friend\r", true, {"CAT", "DOG"},
         {{"CAT", "a pet"}, {"DOG", "friend"}}, 1},
        {"a first line without a colon", "APPLE\rBANANA : yellow\r", true, {"BANANA"}, {{"BANANA", "yellow"}}, 1},
        {"records out of letter order", "BANANA : yellow\rAPPLE : red\rAVOCADO : green\r", true,
         {"APPLE", "AVOCADO", "BANANA"}, {{"APPLE", "red"}, {"BANANA", "yellow"}}},
        {"words with blanks", "HEAD START : an advantage\r", true, {"HEAD START"}, {{"HEAD START", "an advantage"}}},
        {"empty file", "", true, {}, {}},
        {"no colon at all", "just some text\r", true, {}, {}, 1},
        // Blank lines hold nothing that was lost.
        {"blank lines", "CAT : a pet\r\r  \rDOG : friend\r", true, {"CAT", "DOG"}, {{"DOG", "friend"}}},
        {"UTF-8", "CAF\xC3\x89 : coffee house\r", true, {QStringLiteral(u"CAFÉ")}, {}},
        {"UTF-8 accents written as marks of their own", "cafe\xCC\x81 : cafe\xCC\x81 au lait\r", true,
         {QStringLiteral(u"CAFÉ")}, {{QStringLiteral(u"CAFÉ"), QStringLiteral(u"café au lait")}}},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" "cat : a pet\r", true, {"CAT"}, {{"CAT", "a pet"}}},
        // The separator's characters are whole characters, whatever their bytes.
        {"UTF-8 letters beside the colon", "CAF\xC3\x89:\xC3\x89strong\r", true, {"CAF"}, {{"CAF", "strong"}}},
        // Upper-casing goes letter by letter: the sharp s stays one letter.
        {"a sharp s", "stra\xA7" "e : a street\r", true, {QStringLiteral(u"STRAßE")},
         {{QStringLiteral(u"straße"), "a street"}}},
        {"Mac Roman", "CAF\x83 : coffee house \xD2here\xD3\r", true, {QStringLiteral(u"CAFÉ")},
         {{QStringLiteral(u"CAFÉ"), QStringLiteral(u"coffee house “here”")}}},
        {"a leading digit", "CAT : a pet\r1DOG : one dog\r", false, {}, {}},
        {"a leading blank", " CAT : a pet\r", false, {}, {}},
        {"@", "@CAT : at\r", false, {}, {}},
        {"an empty word", "CAT : a pet\r : nothing\r", false, {}, {}},
        {"a colon first", ":x\r", false, {}, {}},
        {"a letter outside A to Z", "\xF5NK : dotless\r", false, {}, {}},
    };
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ADictionary> dictionary;
        try {
            dictionary = ADictionary::fromBytes(c.bytes);
        } catch (const platform::NilObjectError &) {
        }
        ASSERT_EQ(dictionary.has_value(), c.loads);
        if (!dictionary)
            continue;
        EXPECT_EQ(dictionary->words(), c.words);
        EXPECT_EQ(dictionary->skippedLines(), c.skipped);
        for (const auto &[word, definition] : c.definitions)
            EXPECT_EQ(dictionary->GetDefinition(word), definition) << word.toStdString();
        EXPECT_FALSE(dictionary->DictionaryChanged);
        testsupport::expectRunsCoverLetters(*dictionary);
    }
}

TEST_F(ADictionaryLoad, RecordsEndInCarriageReturnsLineFeedsOrBoth)
{
    const ADictionary expected = ADictionary::fromBytes("CAT : a pet\rCOW : moo\rDOG : friend");
    ASSERT_EQ(expected.count(), 3);
    const QByteArray variants[] = {
        "CAT : a pet\nCOW : moo\nDOG : friend\n",
        "CAT : a pet\r\nCOW : moo\r\nDOG : friend\r\n",
        "CAT : a pet\r\nCOW : moo\nDOG : friend\r",
        // Blank lines at the very end hold no colon, so no record.
        "CAT : a pet\r\nCOW : moo\r\nDOG : friend\r\n\r\n",
    };
    for (const QByteArray &bytes : variants) {
        SCOPED_TRACE(bytes.toStdString());
        const ADictionary dictionary = ADictionary::fromBytes(bytes);
        EXPECT_EQ(dictionary.words(), expected.words());
        for (const QString &word : expected.words())
            EXPECT_EQ(dictionary.GetDefinition(word), expected.GetDefinition(word));
        EXPECT_EQ(dictionary.index(), expected.index());
    }
}

TEST_F(ADictionaryLoad, EveryLetterRunHoldsItsWords)
{
    const ADictionary dictionary = ADictionary::fromBytes(
        "ANT : insect\rAPE : primate\rCAT : pet\rCOW : cattle\rCOW : again\rZEBRA : striped\r");
    testsupport::expectRunsCoverLetters(dictionary);
    EXPECT_EQ(dictionary.index()[1], 2);  // A
    EXPECT_EQ(dictionary.index()[2], 2);  // B: an empty run
    EXPECT_EQ(dictionary.index()[3], 4);  // C: the duplicate COW counted once
    EXPECT_EQ(dictionary.index()[25], 4); // Y
    EXPECT_EQ(dictionary.index()[26], 5);
}

TEST_F(ADictionaryLoad, AVeryLongWordKeepsItsLength)
{
    // A and 240,000 sharp s: upper-cased one letter to one letter, so neither longer nor slower.
    const ADictionary dictionary = ADictionary::fromBytes("a" + QByteArray(240000, '\xA7') + " : long\r");
    ASSERT_EQ(dictionary.count(), 1);
    EXPECT_EQ(dictionary.words().front(), QStringLiteral("A") + QString(240000, QChar(u'ß')));
    EXPECT_EQ(dictionary.GetDefinition(dictionary.words().front()), "long");
}

TEST_F(ADictionaryLoad, FilesThatCannotBeLoadedFail)
{
    testsupport::TempDir dir;
    EXPECT_THROW(ADictionary(dir.path("missing.txt")), platform::NilObjectError);
    EXPECT_THROW(ADictionary(dir.root()), platform::NilObjectError);

    // Larger than any dictionary may be: refused before it is read (the file is sparse).
    const QString huge = dir.path("huge.txt");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write("CAT : a pet\r") > 0);
        ASSERT_TRUE(file.resize(ADictionary::kMaxFileBytes + 1));
    }
    EXPECT_THROW(ADictionary{huge}, platform::NilObjectError);

    const QString small = dir.path("small.txt");
    {
        QFile file(small);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write("cat : a pet\rdog : friend") > 0);
    }
    // Read only: a file that may not be written loads all the same.
    ASSERT_TRUE(QFile::setPermissions(small, QFile::ReadOwner));
    const ADictionary dictionary(small);
    EXPECT_EQ(dictionary.words(), QStringList({"CAT", "DOG"}));
}

} // namespace
