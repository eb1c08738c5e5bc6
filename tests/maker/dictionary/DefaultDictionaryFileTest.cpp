// The default dictionary the build makes from WordNet.
#include "DictionaryChecks.h"
#include "support/MakerTest.h"

#include "maker/dictionary/ADictionary.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using maker::ADictionary;

const QString kDefaultDictionary = QStringLiteral(DEFAULT_DICTIONARY_FILE);

class DefaultDictionaryFile : public testsupport::MakerTest
{
};

TEST_F(DefaultDictionaryFile, HoldsWellFormedRecordsGroupedByLetter)
{
    QFile file(kDefaultDictionary);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kDefaultDictionary.toStdString();
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.endsWith('\r'));
    QList<QByteArray> records = bytes.split('\r');
    records.removeLast();
    EXPECT_GT(records.size(), 70000);

    const QRegularExpression form(QStringLiteral("^[A-Z]{2,20} : [^:\\r\\n]+$"));
    char letter = 'A';
    int malformed = 0;
    for (const QByteArray &record : std::as_const(records)) {
        if (!form.match(QString::fromLatin1(record)).hasMatch() && ++malformed <= 5)
            ADD_FAILURE() << "malformed record: " << record.toStdString();
        EXPECT_GE(record.front(), letter) << record.toStdString();
        letter = record.front();
    }
    EXPECT_EQ(malformed, 0);
    EXPECT_EQ(letter, 'Z');
}

TEST_F(DefaultDictionaryFile, LoadsAndFindsItsWords)
{
    const ADictionary dictionary(kDefaultDictionary);
    EXPECT_GT(dictionary.count(), 70000);
    testsupport::expectRunsCoverLetters(dictionary);
    for (const QString word : {"DOG", "help"}) {
        const QString definition = dictionary.GetDefinition(word);
        EXPECT_FALSE(definition.isEmpty());
        EXPECT_FALSE(definition.endsWith("is not in this Dictionary")) << word.toStdString();
    }
    QStringList found;
    ASSERT_TRUE(dictionary.FindInDictionary("he.p", found));
    EXPECT_TRUE(found.contains("HEAP"));
    EXPECT_TRUE(found.contains("HELP"));
    EXPECT_FALSE(found.contains("HELPS"));

    // The search finds what matching each word alone finds, over the whole array and over runs.
    for (const QString pattern : {".*ly", "h.{2,5}", "qu.*", ".{2}"}) {
        SCOPED_TRACE(pattern.toStdString());
        const QRegularExpression alone("^" + pattern + "\\b", QRegularExpression::CaseInsensitiveOption);
        QStringList expected;
        for (const QString &word : dictionary.words()) {
            if (alone.match(word).hasMatch())
                expected.append(word);
        }
        EXPECT_TRUE(dictionary.FindInDictionary(pattern, found));
        EXPECT_EQ(found, expected);
    }
}

TEST_F(DefaultDictionaryFile, RunsOfCountedDotsFindWhatOneRunFinds)
{
    const ADictionary dictionary(kDefaultDictionary);
    QStringList anyThenX;
    ASSERT_TRUE(dictionary.FindInDictionary(".*x", anyThenX));
    for (const int runs : {9, 10}) {
        SCOPED_TRACE(runs);
        QStringList found;
        EXPECT_TRUE(dictionary.FindInDictionary(QStringLiteral(".{0,30}").repeated(runs) + QStringLiteral("x"), found));
        EXPECT_EQ(found, anyThenX);
    }
    QStringList found{"left over"};
    EXPECT_FALSE(dictionary.FindInDictionary(".*.{0,}.{0,}.{1,}.{0,3}.{0,9}a*.{0,}..*.a*.*a*qu", found));
    EXPECT_TRUE(found.isEmpty());
}

TEST_F(DefaultDictionaryFile, APatternLedByALetterSearchesThatLettersWordsAlone)
{
    const ADictionary dictionary(kDefaultDictionary);
    QStringList all;
    ASSERT_TRUE(dictionary.FindInDictionary(".*", all));
    const auto run = [&all](const char *letter) { return all.filter(QRegularExpression(QStringLiteral("^") + letter)); };

    // Typed as for file names: every word of the letter, and none of another.
    QStringList found;
    EXPECT_TRUE(dictionary.FindInDictionary("s*", found));
    EXPECT_EQ(found, run("S"));
    EXPECT_TRUE(dictionary.FindInDictionary("x*y*z*", found));
    EXPECT_EQ(found, run("X"));
    EXPECT_TRUE(dictionary.FindInDictionary("h*ol.*", found));
    EXPECT_FALSE(found.isEmpty());
    EXPECT_EQ(found.filter(QRegularExpression("^H")), found);

    // Ending in Q: among the F words FAQ alone, among the S and A words none; led by "." the
    // whole dictionary.
    EXPECT_TRUE(dictionary.FindInDictionary("f*.*q", found));
    EXPECT_EQ(found, QStringList{"FAQ"});
    for (const QString pattern : {"s*.*q", "a{0,1}.*q"}) {
        SCOPED_TRACE(pattern.toStdString());
        found = QStringList{"left over"};
        EXPECT_FALSE(dictionary.FindInDictionary(pattern, found));
        EXPECT_TRUE(found.isEmpty());
    }
    EXPECT_TRUE(dictionary.FindInDictionary(".*q", found));
    EXPECT_GT(found.size(), 1);
    EXPECT_EQ(found.filter(QRegularExpression("Q$")), found);
}

} // namespace
