// The page-writing layer: how puzzle texts are made safe for each place in a page, and the small
// rules every page writer shares.
#include "maker/web/PageText.h"

#include "maker/model/DocumentOps.h"
#include "maker/web/FramesetCodeFrame.h"
#include "maker/web/FramesetPage.h"
#include "maker/web/FramesetSolution.h"
#include "maker/web/PlayablePage.h"
#include "maker/web/SingleFilePage.h"
#include "maker/web/SinglePage.h"
#include "maker/web/SolutionPages.h"
#include "maker/web/StaticPage.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

using namespace maker;
using namespace std::literals;

namespace {

struct Escape
{
    QString text;
    QString html;
    QString attribute;
    QString script;
};

// A text with its NULs: a plain literal would end at the first.
QString text16(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}

// The characters below a blank, DEL and the C1 range: no page may hold any of them.
bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f);
    });
}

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

TEST(PageText, ControlCharactersAreDroppedAtEveryPlaceAndLineBreaksStay)
{
    const std::vector<Escape> cases = {
        {text16(u"Pets\0and\x16" u"Cars"sv), "PetsandCars", "PetsandCars", "PetsandCars"},
        {text16(u"bell\x07 tab\t esc\x1b del\x7f nel\x85 csi\x9b end"sv), "bell tab esc del nel csi end",
         "bell tab esc del nel csi end", "bell tab esc del nel csi end"},
        {text16(u"one\r\n\x01two\x02\nthree"sv), "one&#10;two&#10;three", "one&#10;two&#10;three",
         "one\\r\\ntwo\\nthree"},
    };
    for (const Escape &c : cases) {
        SCOPED_TRACE(c.html.toStdString());
        EXPECT_EQ(web::html(c.text), c.html);
        EXPECT_EQ(web::attribute(c.text), c.attribute);
        EXPECT_EQ(web::scriptString(c.text), c.script);
        EXPECT_FALSE(holdsControlCharacter(web::scriptHtml(c.text)));
    }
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
    web::makeHintForms(Globals);
    EXPECT_EQ(web::clueText(Globals, 1), QStringLiteral("Puzzle (9)"));
    Globals.answerlength = false;
    EXPECT_EQ(web::clueText(Globals, 1), QStringLiteral("Puzzle"));

    Globals.answerlength = true;
    Globals.wordlisttype = 3;
    web::makeHintForms(Globals);
    EXPECT_EQ(web::clueText(Globals, 1), QStringLiteral("C__O__S__O__D"));
    Globals.wordlisttype = 2;
    web::makeHintForms(Globals);
    QString letters = web::clueText(Globals, 1);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, QStringLiteral("CDOORRSSW"));
}

// A document whose title holds NUL and U+0016 opens; with control characters in every other
// text a page shows as well, no writer lets one into its page.
class PageControlCharacters : public testsupport::MakerTest
{
};

TEST_F(PageControlCharacters, NoWriterCopiesThemIntoItsPage)
{
    dialogs.answerFile(QStringLiteral(FIXTURES_DIR "/title-with-control-characters.qz5"));
    DocumentOps::LoadKV();
    ASSERT_GE(Globals.totalwords, 1);
    ASSERT_TRUE(holdsControlCharacter(Globals.Puzzletitle)) << Globals.Puzzletitle.toStdString();
    const QString damaged = text16(u"Bell\x07 and\0 escape\x1b" u"."sv);
    Globals.instructions = Globals.author = Globals.footer = Globals.clist(1) = damaged;
    Globals.wordlisttype = 1;
    web::numberPuzzleForPage(Globals);

    const std::pair<const char *, std::function<QStringList()>> writers[] = {
        {"static page", [] { return web::staticPageLines(Globals, QStringLiteral("WebPage.html")); }},
        {"static solution", [] { return web::solutionPageLines(Globals, web::SolutionPage::OfStaticPage); }},
        {"playable page", [] { return web::playablePageLines(Globals); }},
        {"playable solution", [] { return web::solutionPageLines(Globals, web::SolutionPage::OfPlayablePage); }},
        {"single-file page", [] { return web::singleFilePageLines(Globals); }},
        {"single page", [] { return web::singlePageLines(Globals, QString()); }},
        {"frameset feedback frame", [] { return web::feedbackFrameLines(Globals); }},
        {"frameset code frame", [] { return web::codeFrameLines(Globals, QStringLiteral("Puzzle")); }},
        {"frameset solution", [] { return web::framesetSolutionLines(Globals); }},
    };
    for (const auto &[name, lines] : writers) {
        const QString page = lines().join(u'\n');
        EXPECT_FALSE(holdsControlCharacter(QString(page).remove(u'\n'))) << name;
        EXPECT_TRUE(page.contains(QStringLiteral("PetsandCars")) || page.contains(QStringLiteral("Bell and escape.")))
            << name << " shows the texts without them";
    }
}
