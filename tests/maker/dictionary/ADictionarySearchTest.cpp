// Searching the dictionary with patterns, and looking words up.
#include "support/MakerTest.h"

#include "maker/dictionary/ADictionary.h"
#include "platform/Failures.h"

#include <QRegularExpression>

#include <optional>

namespace {

using maker::ADictionary;

class ADictionarySearch : public testsupport::MakerTest
{
protected:
    const ADictionary dictionary = ADictionary::fromBytes("APPLY : use\r"
                                                          "BADLY : poorly\r"
                                                          "HEAD START : an advantage\r"
                                                          "HEAP : a pile\r"
                                                          "HELLO : a greeting\r"
                                                          "HELP : aid\r"
                                                          "HELPS : aids\r"
                                                          "HI : hello\r"
                                                          "HOLY : sacred\r"
                                                          "HOTEL : an inn\r"
                                                          "HUMMINGBIRD : a small bird\r"
                                                          "I : me\r"
                                                          "JELLY : a spread\r"
                                                          "OLIVE : a fruit\r"
                                                          "ZEBRA : a striped animal");
};

TEST_F(ADictionarySearch, PatternsMatchFromTheFirstLetterToAWordEnd)
{
    struct Case
    {
        QString pattern;
        QStringList found;
    };
    const Case cases[] = {
        {"he.p", {"HEAP", "HELP"}},
        {"HE.P", {"HEAP", "HELP"}},
        // Anchored at the start, and ending where a word ends or at a blank inside it.
        {"hel", {}},
        {".elp", {"HELP"}},
        {"head", {"HEAD START"}},
        {".", {"I"}},
        {"h.{2,5}", {"HEAD START", "HEAP", "HELLO", "HELP", "HELPS", "HOLY", "HOTEL"}},
        // Five characters and a word boundary: HEAD START's blank ends its first five.
        {".{5}", {"APPLY", "BADLY", "HEAD START", "HELLO", "HELPS", "HOTEL", "JELLY", "OLIVE", "ZEBRA"}},
        {"h.{3,}", {"HEAD START", "HEAP", "HELLO", "HELP", "HELPS", "HOLY", "HOTEL", "HUMMINGBIRD"}},
        // A pattern led by another character walks every letter's words.
        {".*ly", {"APPLY", "BADLY", "HOLY", "JELLY"}},
        {".*l.", {"APPLY", "BADLY", "HELLO", "HELP", "HOLY", "JELLY"}},
        {"1", {}},
        // Led by a letter, only that letter's words are searched, although the expression as
        // such would also match OLIVE; so even a first letter that may be absent.
        {"h*ol.*", {"HOLY"}},
        // Letters without words.
        {"q.*", {}},
        {"e", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        QStringList results{"left over"};
        EXPECT_EQ(dictionary.FindInDictionary(c.pattern, results), !c.found.isEmpty());
        EXPECT_EQ(results, c.found);
    }

    QStringList all;
    ASSERT_TRUE(dictionary.FindInDictionary(".*", all));
    EXPECT_EQ(all, dictionary.words());
    // A letter-led pattern finds what the whole walk finds among that letter's words.
    QStringList hWords;
    ASSERT_TRUE(dictionary.FindInDictionary("h.*", hWords));
    EXPECT_EQ(hWords, all.filter(QRegularExpression("^H")));
}

TEST_F(ADictionarySearch, PatternsThatCannotBeSearchedAreRefused)
{
    const QString refused[] = {"", "?", "h?", "a?.*q", "[a-z]", "^he", "he$", "h+", "he p", " ", "he|ho", "h\\w",
                               "h.{2", "h{", "h}", "h.{,3}", "h.{2,5", "{3,6}", "*ly", "h{2}{3}",
                               QStringLiteral(u"hé"),
                               // Refused as written, though beside other runs of ".".
                               ".**", ".*.{2}*", ".{2}{3}.*", ".*.{5,3}", ".{0,65536}.*", ".*.{99999999999}",
                               "{2}.*", ".*a**"};
    for (const QString &pattern : refused) {
        SCOPED_TRACE(pattern.toStdString());
        QStringList results{"left over"};
        EXPECT_THROW(dictionary.FindInDictionary(pattern, results), platform::RegexError);
        EXPECT_TRUE(results.isEmpty());
    }
}

TEST_F(ADictionarySearch, EachWordIsMatchedOnItsOwn)
{
    // A long word that does not match must cost the others nothing, however many ".*" lead.
    const ADictionary three = ADictionary::fromBytes(QByteArray(40, 'A') + " : long\rEQ : a test\rIRAQ : a country\r");
    for (const int runs : {1, 8, 10, 14}) {
        const QString pattern = QStringLiteral(".*").repeated(runs) + QStringLiteral("q");
        SCOPED_TRACE(pattern.toStdString());
        QStringList results;
        EXPECT_TRUE(three.FindInDictionary(pattern, results));
        EXPECT_EQ(results, QStringList({"EQ", "IRAQ"}));
    }
    // A run of ".*" between letters still stands for any letters there.
    QStringList results;
    EXPECT_TRUE(three.FindInDictionary(".*.*r.*.*.*a.*q", results));
    EXPECT_EQ(results, QStringList({"IRAQ"}));
}

TEST_F(ADictionarySearch, WordsAreFoundWhateverOrderTheFileKeptThem)
{
    const ADictionary unordered = ADictionary::fromBytes("BANANA : yellow\rAPPLE : red\r");
    for (const QString word : {"apple", "banana"}) {
        QStringList results;
        EXPECT_TRUE(unordered.FindInDictionary(word, results)) << word.toStdString();
        EXPECT_EQ(results, QStringList{word.toUpper()});
    }
}

TEST_F(ADictionarySearch, RunsOfDotsFindWhatTheyFindAsWritten)
{
    // Runs of "." are searched as one count and letters that may be absent among runs that reach
    // the longest word are dropped: each pattern still finds exactly the words it finds as
    // written among the words searched, which for a pattern led by a letter are that letter's.
    const ADictionary words = ADictionary::fromBytes("ANTIQUE : old\rAQUA : water\rAX : a tool\rBOX : a case\r"
                                                     "EQ : a test\rFAQ : questions\rHEAD START : an advantage\r"
                                                     "HEAP : a pile\rHELP : aid\rHELPS : aids\rHI : hello\r"
                                                     "IRAQ : a country\rQUIZ : a test\rSASSY : bold\r"
                                                     "SAYS : tells\rSEAS : oceans\rYES : agreed\r");
    const QString patterns[] = {
        ".{0,3}.{0,3}s", ".{0,2}.{0,2}.{0,2}.{1}", ".{2}.{3}", "..", "...", ".{1,2}.*", ".*.{2,}", ".{2,}.{1}",
        ".*.{0,}.{0,}.{1,}.{0,3}.{0,9}a*.{0,}..*.a*.*a*qu", ".*z*.*z*.*z*q", "a*.*y", ".*y*", "s*a*.{2}.*y",
        "h.{0,1}.{0,1}p", "h.{0}.{1}lp", "h*e*.*p", "he.*l*.*", ".{3,5}.{0,1}", ".{0}x", "x*.{2}", ",*.{2}.*s",
        ".{0,30}.{0,30}.{0,30}.{0,30}.{0,30}.{0,30}.{0,30}.{0,30}.{0,30}x", "a{0,2}.{1,}s{0,1}.{0,2}", ".*a{2,}.*",
        // Counts too big for one count together stay as written.
        ".{0,40000}.{0,40000}x", ".{40000,}.{40000}",
        // Letters that may be absent between runs of "." that reach the longest word, or not.
        "a{0,9}.{0,1}x", ".{0,5}a{0,9}.{0,5}s", ".{0,4}a{0,9}.{0,5}s",
        // Leading letters that may be absent, or must be there: either way their letter's words.
        "f*.*q", "s*.*q", "a{0,1}.*q", QStringLiteral("a{0,9}.{0,9}").repeated(8) + "q", "h{0}e.*", "f{1,}a.*",
        "a{2,}.*", "i{1}.*q",
    };
    for (const QString &pattern : patterns) {
        SCOPED_TRACE(pattern.toStdString());
        const QRegularExpression asWritten("^(?:" + pattern + ")\\b", QRegularExpression::CaseInsensitiveOption);
        ASSERT_TRUE(asWritten.isValid());
        const QChar lead = pattern.front().isLetter() ? pattern.front().toUpper() : QChar();
        QStringList expected;
        for (const QString &word : words.words()) {
            if ((lead.isNull() || word.startsWith(lead)) && asWritten.match(word).hasMatch())
                expected.append(word);
        }
        QStringList results;
        EXPECT_EQ(words.FindInDictionary(pattern, results), !expected.isEmpty());
        EXPECT_EQ(results, expected);
    }
}

TEST_F(ADictionarySearch, CountedRunsCostNoMoreThanOneCount)
{
    // As written, ten runs of ".{0,30}" try every way of sharing the long word among them, and
    // the matcher would give up on it.
    const ADictionary longWord = ADictionary::fromBytes(QByteArray(40, 'A') + "XB : long\rAX : a tool\rBOX : a case\r");
    QStringList results;
    EXPECT_TRUE(longWord.FindInDictionary(QStringLiteral(".{0,30}").repeated(10) + QStringLiteral("x"), results));
    EXPECT_EQ(results, QStringList({"AX", "BOX"}));
}

TEST_F(ADictionarySearch, ASearchTooCostlyFailsWithoutBlamingThePattern)
{
    // The first word matches; on the second the matcher would work too long. A part of the
    // words would pass for the whole answer, so the search fails and lists nothing.
    const ADictionary costly = ADictionary::fromBytes("AAAAAAAAAB : nine\r" + QByteArray(40, 'A') + "BX : long\r");
    QStringList results{"left over"};
    EXPECT_THROW(costly.FindInDictionary(".*a.*a.*a.*a.*a.*a.*a.*a.*a.*b", results), platform::SearchCostError);
    EXPECT_TRUE(results.isEmpty());

    // The budget is the whole search's: words each cheap alone use it up together.
    QStringList all;
    ASSERT_TRUE(dictionary.FindInDictionary(".*", all));
    results = {"left over"};
    EXPECT_THROW(dictionary.FindInDictionary(".*", results, all.size() - 1), platform::SearchCostError);
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(ADictionarySearch, AnEmptyDictionaryFindsNothing)
{
    const ADictionary empty = ADictionary::fromBytes("");
    for (const QString pattern : {".*", "h.*", "a"}) {
        QStringList results{"left over"};
        EXPECT_FALSE(empty.FindInDictionary(pattern, results));
        EXPECT_TRUE(results.isEmpty());
    }
}

TEST_F(ADictionarySearch, DefinitionsAreFoundWhateverTheLetterCase)
{
    EXPECT_EQ(dictionary.GetDefinition("HELP"), "aid");
    EXPECT_EQ(dictionary.GetDefinition("help"), "aid");
    EXPECT_EQ(dictionary.GetDefinition("Head Start"), "an advantage");
    EXPECT_EQ(dictionary.GetDefinition("helper"), "helper is not in this Dictionary");
    EXPECT_EQ(dictionary.GetDefinition("Cat"), "Cat is not in this Dictionary");
    EXPECT_EQ(dictionary.GetDefinition(""), " is not in this Dictionary");
}

TEST_F(ADictionarySearch, DefinitionsOutliveTheDictionary)
{
    std::optional<ADictionary> loaded = ADictionary::fromBytes("CAT : a pet\rDOG : a friend");
    const ADictionary copy = *loaded;
    const QString definition = loaded->GetDefinition("cat");
    loaded.reset();
    EXPECT_EQ(definition, "a pet");
    EXPECT_EQ(copy.GetDefinition("dog"), "a friend");
}

} // namespace
