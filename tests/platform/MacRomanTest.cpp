#include "platform/MacRoman.h"

#include <gtest/gtest.h>

#include <set>

using platform::decodeMacRoman;
using platform::encodeMacRoman;

TEST(MacRoman, EveryByteDecodesToItsOwnCharacterAndEncodesBack)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = decodeMacRoman(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeMacRoman(text), all);

    std::set<char16_t> distinct;
    for (QChar c : text)
        distinct.insert(c.unicode());
    EXPECT_EQ(distinct.size(), 256u);
    for (int b = 0; b < 0x80; ++b)
        EXPECT_EQ(text.at(b).unicode(), b);
}

TEST(MacRoman, KnownCharactersOfTheUpperHalf)
{
    EXPECT_EQ(decodeMacRoman("Caf\x8E"), QString::fromUtf8("Café"));
    EXPECT_EQ(decodeMacRoman("\x80\xA7\xCA\xD2\xD3"), QString::fromUtf8("Äß\u00A0“”"));
    EXPECT_EQ(decodeMacRoman("\xDB").at(0).unicode(), 0x20AC); // euro, not the old currency sign
    EXPECT_EQ(decodeMacRoman("\xF0").at(0).unicode(), 0xF8FF);
    EXPECT_EQ(decodeMacRoman("\xFF").at(0).unicode(), 0x02C7);
}

TEST(MacRoman, CharactersWithoutAByteBecomeOneQuestionMarkEach)
{
    EXPECT_EQ(encodeMacRoman(QString::fromUtf8("A\u00A4B\u65E5\U0001F600C")), QByteArray("A?B??C"));
    EXPECT_EQ(encodeMacRoman(QString::fromUtf8("né €")), QByteArray("n\x8E \xDB"));
}

TEST(MacRoman, UpperCaseStaysOneMacRomanLetterPerLetter)
{
    struct Case
    {
        QString word;
        QString upper;
    } cases[] = {
        {QStringLiteral("horse"), QStringLiteral("HORSE")},
        {QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("CAF\xC3\x89")},           // é -> É, both in Mac Roman
        {QString::fromUtf8("ab\xCF\x80"), QString::fromUtf8("AB\xCF\x80")},             // pi: capital pi has no byte
        {QString::fromUtf8("\xC2\xB5m"), QString::fromUtf8("\xC2\xB5M")},               // mu likewise
        {QString::fromUtf8("stra\xC3\x9F" "e"), QString::fromUtf8("STRA\xC3\x9F" "E")}, // sharp s does not grow
        {QString::fromUtf8("\xEF\xAC\x81x"), QString::fromUtf8("\xEF\xAC\x81X")},       // fi ligature likewise
        {QString::fromUtf8("\xC3\xBF"), QString::fromUtf8("\xC5\xB8")},                 // ÿ -> Ÿ, both held
        {QStringLiteral("HORSE"), QStringLiteral("HORSE")},                               // nothing to change
        {QStringLiteral("HORSe"), QStringLiteral("HORSE")},                               // only the last
    };
    for (const Case &c : cases) {
        const QString upper = platform::upperMacRoman(c.word);
        EXPECT_EQ(upper, c.upper) << c.word.toStdString();
        EXPECT_EQ(upper.size(), c.word.size());
        // A view of the text is mapped by the same rule.
        EXPECT_EQ(platform::upperMacRoman(QStringView(c.word)), c.upper) << c.word.toStdString();
    }
}

TEST(MacRoman, LowerCaseStaysWithinMacRoman)
{
    EXPECT_EQ(platform::lowerMacRoman(QString::fromUtf8("HORSE\xC3\x89")), QString::fromUtf8("horse\xC3\xA9"));
    // Capital omega (0xBD) has no small letter in Mac Roman.
    EXPECT_EQ(platform::lowerMacRoman(QString::fromUtf8("\xCE\xA9M")), QString::fromUtf8("\xCE\xA9m"));
}

// A file saved as UTF-8 reads as written; anything that is not UTF-8 (a lone high byte, a
// sequence cut short at the end) is Mac OS Roman, byte for byte.
TEST(MacRoman, Utf8WhereTheBytesAreUtf8AndMacRomanElsewhere)
{
    const struct
    {
        const char *bytes;
        const char *text; // as UTF-8
    } cases[] = {
        {"caf\xC3\xA9\nna\xC3\xAFve\nZo\xC3\xAB", "café\nnaïve\nZoë"},
        {"\xEF\xBB\xBF" "caf\xC3\xA9", "café"},
        {"CAF\x83\rNA\x95VE", "CAFÉ\rNAïVE"},
        {"caf\xC3\xA9 and CAF\x83", "caf√© and CAFÉ"},
        {"ends cut short \xC3", "ends cut short √"},
        {"plain ASCII", "plain ASCII"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::decodeUtf8OrMacRoman(QByteArray(c.bytes)), QString::fromUtf8(c.text)) << c.bytes;
}

// Some editors write an accented letter as the letter and a combining accent: read, it is the
// one composed letter, which the documents hold.
TEST(MacRoman, Utf8TextIsComposed)
{
    EXPECT_EQ(platform::decodeUtf8OrMacRoman("cafe\xCC\x81\nnai\xCC\x88ve"), QString::fromUtf8("café\nnaïve"));
}

TEST(MacRoman, StorableTextHasAByteForEachCharacter)
{
    const struct
    {
        const char *text; // as UTF-8
        bool storable;
    } cases[] = {
        {"", true},
        {"HORSE ~\t", true},
        {"CAFÉ ŒUVRE π € ™ fi", true},
        {"ŁÓDŹ", false},               // Polish letters outside Mac Roman
        {"γάτα", false},               // Greek but for pi
        {"CAT\xF0\x9F\x98\x80S", false}, // an emoji: two UTF-16 halves
        {"cafe\xCC\x81", false},        // a combining accent has no byte
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::storableInMacRoman(QString::fromUtf8(c.text)), c.storable) << c.text;
}
