// The page-writing layer: how puzzle texts are made safe for each place in a page, and the small
// rules every page writer shares.
#include "maker/web/PageText.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

using namespace maker;

namespace {

struct Escape
{
    QString text;
    QString html;
    QString attribute;
    QString script;
};

bool isAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

TEST(PageText, EachPlaceEscapesWhatCouldEndItAndNothingElse)
{
    const std::vector<Escape> cases = {
        {"Pet that purrs", "Pet that purrs", "Pet that purrs", "Pet that purrs"},
        {"It's", "It's", "It&#39;s", "It\\'s"},
        {"say \"hi\"", "say \"hi\"", "say &quot;hi&quot;", "say \\\"hi\\\""},
        {"<script>window.PWNED=1</script>", "&lt;script&gt;window.PWNED=1&lt;/script&gt;",
         "&lt;script&gt;window.PWNED=1&lt;/script&gt;", "\\x3Cscript\\x3Ewindow.PWNED=1\\x3C/script\\x3E"},
        {"]]>", "]]&gt;", "]]&gt;", "]]\\x3E"},
        {"<!--", "&lt;!--", "&lt;!--", "\\x3C!--"},
        {"Tom & Jerry", "Tom &amp; Jerry", "Tom &amp; Jerry", "Tom \\x26 Jerry"},
        {"a\\b", "a\\b", "a\\b", "a\\\\b"},
        {"a\nb", "a&#10;b", "a&#10;b", "a\\nb"},
        {"a\r\nb", "a&#10;b", "a&#10;b", "a\\r\\nb"},
        {"a\rb", "a&#10;b", "a&#10;b", "a\\rb"},
        {QString::fromUtf8("a\u2028b"), "a&#10;b", "a&#10;b", "a\\u2028b"},
        {QString::fromUtf8("caf\u00e9"), "caf&#233;", "caf&#233;", "caf\\u00e9"},
        {QString::fromUtf8("\U0001F600!"), "&#128512;!", "&#128512;!", "\\ud83d\\ude00!"},
    };
    for (const Escape &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(web::html(c.text), c.html);
        EXPECT_EQ(web::attribute(c.text), c.attribute);
        EXPECT_EQ(web::scriptString(c.text), c.script);
        EXPECT_TRUE(isAscii(web::scriptHtml(c.text)));
    }
    // Text shown by the script as HTML is escaped twice: first as HTML, then as a string.
    EXPECT_EQ(web::scriptHtml(QStringLiteral("Tom & <b>")), QStringLiteral("Tom \\x26amp; \\x26lt;b\\x26gt;"));
}

TEST(PageText, ColoursAreOnlyEverSixHexDigits)
{
    EXPECT_EQ(web::hexText({5, 190, 255}), QStringLiteral("05BEFF"));
    EXPECT_EQ(web::hexText({0, 0, 0}), QStringLiteral("000000"));
    EXPECT_EQ(web::pageColour(QStringLiteral("aaBB09")), QStringLiteral("aaBB09"));
    for (const char *bad : {"", "FFF", "FFFFFFF", "\"><x", "GGGGGG"})
        EXPECT_EQ(web::pageColour(QString::fromLatin1(bad)), QStringLiteral("000000")) << bad;
}

TEST(PageText, ACellHoldsALetterUnlessEmptyOrCutOut)
{
    EXPECT_TRUE(web::holdsLetter(QStringLiteral("C")));
    EXPECT_FALSE(web::holdsLetter(QString()));
    EXPECT_FALSE(web::holdsLetter(QStringLiteral("~")));
}

class PageClueText : public testsupport::MakerTest
{
};

TEST_F(PageClueText, StandardCluesAloneTakeTheAnswerLength)
{
    Globals.totalwords = 1;
    Globals.list(1) = QStringLiteral("CROSSWORD");
    Globals.clist(1) = QStringLiteral("Puzzle");
    Globals.answerlength = true;
    Globals.wordlisttype = 1;
    web::makeHintForms();
    EXPECT_EQ(web::clueText(Globals, 1), QStringLiteral("Puzzle (9)"));
    Globals.answerlength = false;
    EXPECT_EQ(web::clueText(Globals, 1), QStringLiteral("Puzzle"));

    Globals.answerlength = true;
    Globals.wordlisttype = 3;
    web::makeHintForms();
    EXPECT_EQ(web::clueText(Globals, 1), QStringLiteral("C__O__S__O__D"));
    Globals.wordlisttype = 2;
    web::makeHintForms();
    QString letters = web::clueText(Globals, 1);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, QStringLiteral("CDOORRSSW"));
}
