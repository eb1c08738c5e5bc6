// The single-page playable web page: when it is written and where, its head, style sheet, grid
// arrays, grid, clue lists and buttons as the browser needs them, and the picture offered as
// its background.
#include "maker/model/DocumentFiles.h"
#include "maker/model/DocumentOps.h"
#include "maker/web/PageText.h"
#include "maker/web/ScriptUtilities.h"
#include "maker/web/SinglePage.h"
#include "maker/web/WebPages.h"

#include "HostileTexts.h"
#include "PageScripts.h"
#include "SinglePageFixture.h"

#include "platform/PictureCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

using namespace maker;

namespace {

// Lines as one text, so that a failure shows the lines themselves.
std::string joined(const QStringList &lines)
{
    return lines.join(u'\n').toStdString();
}

std::string linesOf(const char *block)
{
    return joined(web::scriptLines(block));
}

// The lines from the one equal to first, count of them; empty when first is missing.
QStringList block(const QStringList &page, const QString &first, qsizetype count)
{
    const qsizetype at = page.indexOf(first);
    return at < 0 ? QStringList() : page.mid(at, count);
}

// The declarations of the rule that opens with selector.
QStringList ruleOf(const QStringList &lines, const QString &selector)
{
    const qsizetype at = lines.indexOf(selector);
    if (at < 0)
        return {};
    const qsizetype end = lines.indexOf(QStringLiteral("}"), at);
    return lines.mid(at + 1, end - at - 1);
}

QImage aPicture()
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

} // namespace

class SinglePage : public webfixtures::SinglePageTest
{
};

TEST_F(SinglePage, AsksForWebPageWhereTheLastDialogWasAndNumbersTheClues)
{
    Globals.currentdir = dir.filePath(QStringLiteral("earlier.qz5"));
    Globals.solution = 1;
    EXPECT_FALSE(writePage().isEmpty());

    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    const platform::FileDialogSpec &spec = dialogs.fileDialogs().front();
    EXPECT_EQ(spec.kind, platform::FileDialogSpec::Save);
    EXPECT_EQ(spec.prompt, QStringLiteral("Choose a location to save your Web Page"));
    EXPECT_EQ(spec.suggestedName, QStringLiteral("WebPage.html"));
    EXPECT_EQ(spec.title, QStringLiteral("Export As Web Page"));
    EXPECT_EQ(spec.initialPath, dir.filePath(QStringLiteral("earlier.qz5")));
    EXPECT_EQ(Globals.currentdir, pagePath());
    EXPECT_EQ(Globals.solution, 0);
    EXPECT_EQ(Globals.ac + Globals.dc, 2);
    EXPECT_TRUE(dialogs.messages().empty()) << "no picture, no question";

    Globals.currentdir.clear();
    dialogs.answerFile(QString());
    WebPages::ExportHTMLP4(Globals);
    EXPECT_EQ(dialogs.fileDialogs().back().initialPath, documentsFolder());
}

TEST_F(SinglePage, CancelOrAnotherKindWritesNothingAndChangesNothing)
{
    Globals.currentdir = QStringLiteral("/somewhere/else.qz5");
    Globals.solution = 1;
    Globals.Clipart = aPicture();
    dialogs.answerFile(QString());
    WebPages::ExportHTMLP4(Globals);
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);

    Globals.worksheet = PuzzleKind::FindAWord;
    dialogs.answerFile(pagePath());
    WebPages::ExportHTMLP4(Globals);
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u) << "no dialog for another kind";

    EXPECT_FALSE(QFile::exists(pagePath()));
    EXPECT_EQ(Globals.currentdir, QStringLiteral("/somewhere/else.qz5"));
    EXPECT_EQ(Globals.solution, 1);
    EXPECT_EQ(Globals.ac + Globals.dc, 0) << "no clues numbered";
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SinglePage, AFolderItCannotWriteIsReportedAndLeavesNoPage)
{
    const QString missing = dir.filePath(QStringLiteral("missing/WebPage.html"));
    dialogs.answerFile(missing);
    WebPages::ExportHTMLP4(Globals);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().message, QStringLiteral("Export Error"));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(SinglePage, PrologueHeadAndClosingLines)
{
    Globals.savepuzzletitle = QStringLiteral("Our <Pets> & more");
    const QStringList page = writePage();
    ASSERT_GT(page.size(), 13);
    EXPECT_EQ(joined(page.mid(0, 12)), linesOf(R"t(
<?xml version="1.0"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.1//EN" "xhtml11.dtd">
<html xmlns="http://www.w3.org/1999/xhtml"
xml:lang="en"><head>
<meta name="author" content="username here"></meta>
<meta name="keywords" content="puzzle name here"></meta>
<link rel="schema.DC" href="http://purl.org/dc/elements/1.1/" />
<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1"/>
<title>
Our &lt;Pets&gt; &amp; more
</title>
<style type="text/css">
)t"));
    EXPECT_EQ(page.mid(page.size() - 2), (QStringList{QStringLiteral("</body>"), QStringLiteral("</html>")}));

    // Without the crossword's own title the typed one stands in the head; the heading always
    // shows the typed one.
    Globals.savepuzzletitle.clear();
    const QStringList second = writePage();
    EXPECT_EQ(second.value(9), QStringLiteral("Pets"));
    EXPECT_TRUE(second.contains(QStringLiteral("<h2 class=\"ExerciseTitle\">Pets</h2>")));
}

TEST_F(SinglePage, StyleSheetShape)
{
    const QStringList style = web::singlePageStyleLines(QString());
    ASSERT_FALSE(style.isEmpty());
    EXPECT_EQ(style.first(), QStringLiteral("<style type=\"text/css\">"));
    EXPECT_EQ(style.last(), QStringLiteral("</style>"));

    QStringList openers;
    int comments = 0;
    int empty = 0;
    for (qsizetype i = 1; i + 1 < style.size(); ++i) {
        const QString &line = style.at(i);
        if (line.startsWith(QStringLiteral("/*")) && line.endsWith(QStringLiteral("*/")))
            ++comments;
        else if (line.endsWith(u'{')) {
            openers << line;
            empty += style.at(i + 1) == QStringLiteral("}");
        } else
            EXPECT_TRUE(line == QStringLiteral("}") || line.contains(QStringLiteral(": "))) << line.toStdString();
    }
    EXPECT_EQ(openers.size(), 80);
    EXPECT_EQ(comments, 13);
    EXPECT_EQ(empty, 3);
    const QStringList spaced = openers.filter(QStringLiteral(" {"));
    EXPECT_EQ(spaced, (QStringList{"* html object.MediaPlayerNotForIE {", "div.Feedback {", "div.DropLine {",
                                   ".FuncButton {", ".FuncButtonUp {", ".FuncButtonDown {", ".NavButton {",
                                   ".NavButtonUp {", ".NavButtonDown {", "div.CardStyle {"}));
    // The rules the body and the script rely on stand in their order.
    const auto at = [&openers](const char *selector) { return openers.indexOf(QLatin1String(selector)); };
    EXPECT_EQ(at("body{"), 1);
    EXPECT_EQ(at("div#Timer{"), 15);
    EXPECT_EQ(at("div.Feedback {"), 25);
    EXPECT_EQ(at("table.CrosswordGrid{"), 38);
    EXPECT_EQ(at("div#ClueEntry{"), 52);
    EXPECT_EQ(at(".FuncButton {"), 68);
    EXPECT_EQ(at(".rtl{"), 79);

    EXPECT_EQ(ruleOf(style, QStringLiteral("body{")),
              (QStringList{"font-family: Geneva,Arial,sans-serif;", "background-color: #ffffff;", "color: #000000;",
                           "margin-right: 5%;", "margin-left: 5%;", "font-size: small;"}));
    EXPECT_EQ(ruleOf(style, QStringLiteral("div.Titles{")).value(0), QStringLiteral("padding: 0.5em;;"));
    // The count-down and the feedback box are hidden until the script shows them.
    EXPECT_TRUE(ruleOf(style, QStringLiteral("span#TimerText{")).contains(QStringLiteral("display: none;")));
    EXPECT_TRUE(ruleOf(style, QStringLiteral("div.Feedback {")).contains(QStringLiteral("display: none;")));
}

TEST_F(SinglePage, BackgroundNameIsPercentEncodedInItsAddress)
{
    EXPECT_EQ(web::backgroundLine(QStringLiteral("Clipart.jpg")), QStringLiteral("background-image: url(Clipart.jpg);"));
    const QString hostile = web::backgroundLine(QString::fromUtf8("my (1) \"x\" 'y'\\caf\u00e9;}.jpg"));
    EXPECT_EQ(hostile, QStringLiteral("background-image: url(my%20%281%29%20%22x%22%20%27y%27%5Ccaf%C3%A9%3B%7D.jpg);"));
}

TEST_F(SinglePage, ThePictureIsOfferedAsTheBackground)
{
    struct Case
    {
        const char *name;
        bool picture;
        const char *answer;    // the question's answer; none when no question is expected
        const char *jpegName;  // the picture dialog's choice; empty cancels it, none: no dialog
        bool inMissingFolder;  // the picture's folder cannot be written
        bool lineWritten;
    };
    const Case cases[] = {
        {"no picture", false, nullptr, nullptr, false, false},
        {"Cancel", true, "Cancel", nullptr, false, false},
        {"OK, then the dialog cancelled", true, "OK", "", false, false},
        {"OK and Clipart.jpg", true, "OK", "Clipart.jpg", false, true},
        {"OK and a folder it cannot write", true, "OK", "Clipart.jpg", true, false},
    };
    const QStringList plainStyle = web::singlePageStyleLines(QString());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        QFile::remove(pagePath());
        Globals.Clipart = c.picture ? aPicture() : QImage();
        const QString jpegPath = c.jpegName == nullptr || *c.jpegName == '\0'
                                     ? QString()
                                     : dir.filePath(QLatin1String(c.inMissingFolder ? "missing/" : "") +
                                                    QLatin1String(c.jpegName));
        dialogs.answerFile(pagePath());
        if (c.answer)
            dialogs.answerMessage(QLatin1String(c.answer));
        if (c.jpegName)
            dialogs.answerFile(jpegPath);
        WebPages::ExportHTMLP4(Globals);
        const QStringList page = pageLines();
        ASSERT_FALSE(page.isEmpty()) << "the page is written whatever the picture's fate";

        const auto &messages = dialogs.messages();
        if (c.picture) {
            ASSERT_FALSE(messages.empty());
            const platform::MessageDialogSpec &question = messages.front();
            EXPECT_EQ(question.message, QStringLiteral("Web Page Save Request"));
            EXPECT_EQ(question.explanation,
                      QStringLiteral("Do you wish to save the current Background image as the Web Page Background?"));
            EXPECT_EQ(question.actionCaption, QStringLiteral("OK"));
            EXPECT_EQ(question.alternateCaption, QStringLiteral("Cancel"));
            EXPECT_FALSE(question.cancelVisible);
        } else
            EXPECT_TRUE(messages.empty());
        EXPECT_EQ(messages.size() == 2 && messages.back().message == QStringLiteral("Export Error"),
                  c.inMissingFolder);
        EXPECT_EQ(dialogs.fileDialogs().size(), c.jpegName ? 2u : 1u);
        if (c.jpegName) {
            const platform::FileDialogSpec &spec = dialogs.fileDialogs().back();
            EXPECT_EQ(spec.suggestedName, QStringLiteral("Clipart.jpg"));
            EXPECT_EQ(spec.initialPath, QFileInfo(pagePath()).absolutePath()) << "beside the page";
            EXPECT_TRUE(spec.filter.contains(QStringLiteral("*.jpg"))) << spec.filter.toStdString();
        }

        const QStringList body = ruleOf(page, QStringLiteral("body{"));
        if (c.lineWritten) {
            EXPECT_EQ(body.value(3), QStringLiteral("background-image: url(Clipart.jpg);"));
            EXPECT_EQ(body.size(), 7);
            const QImage back = platform::ReadPictureFile(jpegPath);
            EXPECT_EQ(back.size(), aPicture().size()) << "a JPEG that Qt reads back";
            EXPECT_EQ(Globals.currentdir, pagePath()) << "the picture's dialog keeps the page's place";
        } else {
            EXPECT_EQ(block(page, QStringLiteral("<style type=\"text/css\">"), plainStyle.size()), plainStyle);
            EXPECT_TRUE(jpegPath.isEmpty() || !QFile::exists(jpegPath));
        }
    }
}

TEST_F(SinglePage, GridArraysHoldLettersAndNumbersOfLetterSquaresOnly)
{
    const QStringList page = writePage();
    EXPECT_EQ(joined(block(page, QStringLiteral("L = new Array();"), 10)), linesOf(R"t(
L = new Array();
L[0] = new Array('C','A','T');
L[1] = new Array('','','O');
CL = new Array();
CL[0] = new Array('1','0','2');
CL[1] = new Array('0','0','0');
G = new Array();
G[0] = new Array('','','');
G[1] = new Array('','','');
function CheckAnswers(){
)t"));

    // Cells a shape cut out are no letters: the answers stop at them and nothing checks them.
    useShapedGrid();
    EXPECT_EQ(joined(block(writePage(), QStringLiteral("L = new Array();"), 12)), linesOf(R"t(
L = new Array();
L[0] = new Array('C','A','T','');
L[1] = new Array('','','O','');
L[2] = new Array('','','','');
CL = new Array();
CL[0] = new Array('1','0','2','0');
CL[1] = new Array('0','0','0','0');
CL[2] = new Array('0','0','0','0');
G = new Array();
G[0] = new Array('','','','');
G[1] = new Array('','','','');
G[2] = new Array('','','','');
)t"));
}

TEST_F(SinglePage, WritesADocumentAsFileOpenReadsIt)
{
    const QString document = dir.filePath(QStringLiteral("pets.qz5"));
    dialogs.answerFile(document);
    ASSERT_TRUE(DocumentOps::SaveKV());
    Globals = GlobalsModule();
    dialogs.answerFile(document);
    DocumentOps::LoadKV();
    ASSERT_EQ(Globals.totalwords, 2);

    const QStringList page = writePage();
    EXPECT_TRUE(page.contains(QStringLiteral("L[0] = new Array('C','A','T');")));
    EXPECT_TRUE(page.contains(QStringLiteral("CL[0] = new Array('1','0','2');")));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SinglePage, GridSquaresOpenTheirCluesAndHideTheAnswers)
{
    useShapedGrid();
    const QStringList page = writePage();
    const QString num = QStringLiteral(
        "<td class=\"NumLetterCell\"><a href=\"javascript:void(0);\" class=\"GridNum\" onclick=\"ShowClue(%1,%2,%3)\">%1"
        "</a><span class=\"NumLetterCellText\" id=\"L_%2_%3\" onclick=\"ShowClue(%1,%2,%3)\">&nbsp;&nbsp;&nbsp;</span></td>");
    const QString letter = QStringLiteral("<td class=\"LetterOnlyCell\"><span id=\"L_%1_%2\">&nbsp;</span></td>");
    const QString blank = QStringLiteral("<td class=\"BlankCell\">&nbsp;</td>");
    EXPECT_EQ(block(page, QStringLiteral("<table class=\"CrosswordGrid\">"), 7),
              (QStringList{
                  QStringLiteral("<table class=\"CrosswordGrid\">"),
                  QStringLiteral("<tbody>"),
                  QStringLiteral("<tr id=\"Row_0\">") + num.arg(1).arg(0).arg(0) + letter.arg(0).arg(1) +
                      num.arg(2).arg(0).arg(2) + blank + QStringLiteral("</tr>"),
                  QStringLiteral("<tr id=\"Row_1\">") + blank + blank + letter.arg(1).arg(2) + blank +
                      QStringLiteral("</tr>"),
                  QStringLiteral("<tr id=\"Row_2\">") + blank + blank + blank + blank + QStringLiteral("</tr>"),
                  QStringLiteral("</tbody>"),
                  QStringLiteral("</table>"),
              }));
    // The instructions box, the empty entry area and the commented top Check button.
    EXPECT_EQ(joined(block(page, QStringLiteral("<div id=\"InstructionsDiv\" class=\"StdDiv\">"), 10)), linesOf(R"t(
<div id="InstructionsDiv" class="StdDiv">
<div id="Instructions">Click a number.</div>
</div>
<div id="MainDiv" class="StdDiv">
<div id="ClueEntry">
</div>
<!-- This top button is hidden; uncomment it to reveal it. -->
<!--
<button id="CheckButton1" class="FuncButton" onmouseover="FuncBtnOver(this)" onfocus="FuncBtnOver(this)" onmouseout="FuncBtnOut(this)" onblur="FuncBtnOut(this)" onmousedown="FuncBtnDown(this)" onmouseup="FuncBtnOut(this)" onclick="CheckAnswers()">&nbsp;Check&nbsp;</button>
-->
)t"));
    EXPECT_TRUE(page.contains(
        QStringLiteral("<button class=\"NavButton\" onfocus=\"NavBtnOver(this)\" onblur=\"NavBtnOut(this)\" "
                       "onmouseover=\"NavBtnOver(this)\" onmouseout=\"NavBtnOut(this)\" onmousedown=\"NavBtnDown(this)\" "
                       "onmouseup=\"NavBtnOut(this)\" onclick=\"location='contents.htm'; return false;\"> Index </button>")));
}

TEST_F(SinglePage, ClueListsCheckButtonFeedbackBoxAndFooter)
{
    ASSERT_TRUE(Globals.answerlength) << "the clues stand alone even with the answer-length option on";
    Globals.footer = QStringLiteral("<b>Home</b> & \"away\"");
    const QStringList page = writePage();
    EXPECT_EQ(joined(block(page, QStringLiteral("</table>"), 36)), linesOf(R"t(
</table>
<button id="CheckButton2" class="FuncButton" onmouseover="FuncBtnOver(this)" onfocus="FuncBtnOver(this)" onmouseout="FuncBtnOut(this)" onblur="FuncBtnOut(this)" onmousedown="FuncBtnDown(this)" onmouseup="FuncBtnOut(this)" onclick="CheckAnswers()">&nbsp;Check&nbsp;</button>
<table id="Clues" style="display: table;">
<tbody>
<tr>
<td>
<table class="ClueList">
<tbody id="CluesAcross">
<tr><td colspan="2"><h3 class="ExerciseSubtitle" id="CluesAcrossLabel">Across</h3></td></tr>
<tr><td class="ClueNum">1. </td><td id="Clue_A_1" class="Clue">Pet that purrs</td></tr>
</tbody>
</table>
</td>
<td>
<table class="ClueList">
<tbody id="CluesDown">
<tr><td colspan="2"><h3 class="ExerciseSubtitle" id="CluesDownLabel">Down</h3></td></tr>
<tr><td class="ClueNum">2. </td><td id="Clue_D_2" class="Clue">Towards</td></tr>
</tbody>
</table>
</td>
</tr>
</tbody>
</table>
</div>
<div class="Feedback" id="FeedbackDiv">
<div class="FeedbackText" id="FeedbackContent"></div>
<button id="FeedbackOKButton" class="FuncButton" onfocus="FuncBtnOver(this)" onblur="FuncBtnOut(this)" onmouseover="FuncBtnOver(this)" onmouseout="FuncBtnOut(this)" onmousedown="FuncBtnDown(this)" onmouseup="FuncBtnOut(this)" onclick="HideFeedback(); return false;">&nbsp;OK&nbsp;</button>
</div>
<!-- BeginBottomNavButtons -->
<div class="NavButtonBar" id="BottomNavBar">
<button class="NavButton" onfocus="NavBtnOver(this)" onblur="NavBtnOut(this)" onmouseover="NavBtnOver(this)" onmouseout="NavBtnOut(this)" onmousedown="NavBtnDown(this)" onmouseup="NavBtnOut(this)" onclick="history.back(); return false;">&lt;b&gt;Home&lt;/b&gt; &amp; "away"</button>
</div>
<!-- EndBottomNavButtons -->
<!-- BeginSubmissionForm -->
<!-- EndSubmissionForm -->
)t"));
}

TEST_F(SinglePage, HostileTextsStayTextAndTheScriptParses)
{
    Globals = GlobalsModule();
    setOptions();
    webfixtures::catAndToHostile();
    Globals.footer = webfixtures::allHostile(QStringLiteral("footer"));
    Globals.letter(2, 1) = QStringLiteral("'");
    const QStringList page = writePage();
    const QString text = page.join(u'\n');
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        << "a page is pure ASCII";
    EXPECT_FALSE(text.contains(QStringLiteral("PWNED=1</script>")));
    for (const QString &shown : {web::html(Globals.savepuzzletitle), web::html(Globals.Puzzletitle),
                                 web::html(Globals.instructions), web::html(Globals.clist(1)),
                                 web::html(Globals.footer)})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("L[0] = new Array('C','\\'','T');")));

    ASSERT_FALSE(webfixtures::scriptOf(page).isEmpty());
    webfixtures::expectScriptParses(dir.path(), page);
}
