// The frameset page's code frame script as node reads and runs it: it parses whatever the
// puzzle's texts hold, shows a number's clues in the feedback frame, erases wrong boxes on a
// check and converts Mac characters only for the old Mac browsers. The feedback frame and the
// form of boxes are stand-ins; the browser scenario runs the real frames.
#include "maker/web/PageText.h"

#include "HostileTexts.h"
#include "PageScripts.h"
#include "WebFixtures.h"
#include "WrittenPages.h"

#include "maker/web/WebPages.h"
#include "support/PlaceByHand.h"

#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace maker;

namespace {

// What the script needs of a browser: its description, the sibling feedback frame and the form
// of boxes, one box per answer letter.
QString framesStandIn(const QString &appName, const QString &appVersion)
{
    return QStringLiteral(R"js(
var navigator = {appName: '%1', appVersion: '%2'};
function StandInFrame(){
var frame = this;
this.html = '';
this.document = {clear: function(){}, open: function(){ frame.html = ''; }, writeln: function(t){ frame.html += t + '\n'; }, close: function(){}};
}
var parent = {FeedbackFrame: new StandInFrame()};
var document = {crossword: {elements: []}};
)js")
        .arg(appName, appVersion);
}

const char *const kBoxes = R"js(
for (var b = 0; b < WinLetters.length; b++){
document.crossword.elements.push({value: ''});
}
function type(values){
for (var b = 0; b < values.length; b++){
document.crossword.elements[b].value = values[b];
}
}
function boxes(){
return document.crossword.elements.map(function(e){ return e.value; }).join(',');
}
)js";

} // namespace

class FramesetScript : public webtest::WrittenPages
{
protected:
    // Writes the frameset for the puzzle in Globals; the code frame's lines.
    QStringList codeFrame()
    {
        dialogs.answerFile(path(QStringLiteral("Puzzle.html")));
        dialogs.answerFile(QString());
        WebPages::ExportHTMLPlayable(Globals);
        QFile file(path(QStringLiteral("Puzzlec.htm")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split(u'\n');
    }

    // Runs the script in the stand-in with its boxes, then driver, which prints one JSON object.
    QJsonObject run(const QStringList &page, const QString &driver,
                    const QString &appName = QStringLiteral("Netscape"),
                    const QString &appVersion = QStringLiteral("5.0 (X11; Linux x86_64)"))
    {
        return webfixtures::runPageScript(files.root(), page, QLatin1String(kBoxes) + driver,
                                          framesStandIn(appName, appVersion));
    }
};

TEST_F(FramesetScript, ParsesWhateverThePuzzleTextsHold)
{
    for (const bool hostile : {false, true}) {
        SCOPED_TRACE(hostile ? "hostile texts" : "plain texts");
        Globals.totalwords = 0;
        hostile ? webfixtures::catAndToHostile() : webfixtures::catAndTo();
        webfixtures::expectScriptParses(files.root(), codeFrame());
    }
}

TEST_F(FramesetScript, HostileCluesArriveAsTheHtmlThatShowsThemAndRunNothing)
{
    webfixtures::catAndToHostile();
    const QJsonObject out = run(codeFrame(), QStringLiteral(R"js(
StartUp();
ShowClue(1);
console.log(JSON.stringify({across: AClues[1], down: DClues[2], feedback: parent.FeedbackFrame.html,
pwned: typeof PWNED != 'undefined'}));
)js"));
    EXPECT_EQ(out.value("across").toString(), web::html(Globals.clist(1) + QStringLiteral(" (3)")));
    EXPECT_EQ(out.value("down").toString(), web::html(Globals.clist(2) + QStringLiteral(" (2)")));
    EXPECT_FALSE(out.value("feedback").toString().contains(QStringLiteral("<script")));
    EXPECT_FALSE(out.value("pwned").toBool(true));
}

TEST_F(FramesetScript, ANumberShowsItsCluesAndACheckErasesTheWrongBoxes)
{
    // CAT across and CO down share the number 1; TO down is 2.
    //   C A T
    //   O . O
    testsupport::placeWordByHand(QStringLiteral("CAT"), 1, 1, 2, QStringLiteral("Pet"));
    testsupport::placeWordByHand(QStringLiteral("CO"), 1, 1, 1, QStringLiteral("Company"));
    testsupport::placeWordByHand(QStringLiteral("TO"), 3, 1, 1, QStringLiteral("Towards"));
    Globals.worksheet = PuzzleKind::Crossword;
    Globals.xzone = 3;
    Globals.yzone = 2;
    const QJsonObject out = run(codeFrame(), QStringLiteral(R"js(
var out = {};
StartUp();
ShowClue(1);
out.both = parent.FeedbackFrame.html;
ShowClue(2);
out.down = parent.FeedbackFrame.html;
type(['c', 'x', '', 'o', 'O']);
CheckAnswer();
out.wrong = parent.FeedbackFrame.html;
out.kept = boxes();
type(['c', 'a', 't', 'o', 'O']);
CheckAnswer();
out.right = parent.FeedbackFrame.html;
out.feedback = Feedback;
console.log(JSON.stringify(out));
)js"));
    const auto text = [&out](const char *key) { return out.value(QLatin1String(key)).toString(); };
    EXPECT_TRUE(text("both").contains(QStringLiteral("\nAcross: 1. Pet (3)<BR>Down: 1. Company (2)\n")));
    EXPECT_TRUE(text("down").contains(QStringLiteral("\nDown: 2. Towards (2)\n")));
    EXPECT_TRUE(text("wrong").contains(
        QStringLiteral("\nSome of your answers are incorrect. The incorrect letters have been erased.\n")));
    EXPECT_EQ(text("kept"), QStringLiteral("c,,,o,O")) << "the wrong and the empty boxes erased";
    EXPECT_TRUE(text("right").contains(QStringLiteral("\nAll words are Correct. Great Work!\n")));
    // The feedback page in the export's colours.
    EXPECT_TRUE(text("right").startsWith(QStringLiteral("<HTML>\n<BODY  BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" "
                                                        "TEXT=\"#112233\">\n")));
    EXPECT_TRUE(text("right").contains(QStringLiteral("<TR><TD BGCOLOR=\"#FFFFEE\" ALIGN=\"CENTER\">")));
    EXPECT_EQ(text("feedback"), QStringLiteral("All words are Correct. Great Work!"));
}

TEST_F(FramesetScript, OnlyAMacBrowserBeforeVersionFiveTypesMacCharacters)
{
    // One cell holding E acute; a Mac browser of old typed it as Mac Roman 0x83.
    testsupport::placeWordByHand(QString::fromUtf8("\u00c9"), 1, 1, 2, QStringLiteral("Letter"));
    Globals.worksheet = PuzzleKind::Crossword;
    Globals.xzone = 1;
    Globals.yzone = 1;
    const QStringList page = codeFrame();
    struct Case
    {
        QString appName;
        QString appVersion;
        QString platform;
        QString typed; // accepted
    };
    const Case cases[] = {
        {"Netscape", "5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36", "win", QString::fromUtf8("\u00e9")},
        {"Netscape", "4.7 (Macintosh; I; PPC)", "mac", QString(QChar(0x83))},
        {"Microsoft Internet Explorer", "4.0 (compatible; MSIE 4.5; Mac_PowerPC)", "win", QString::fromUtf8("\u00e9")},
        {"Netscape", "5.0 (Windows NT 10.0; Win64; x64)", "win", QString::fromUtf8("\u00c9")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.appVersion.toStdString());
        const QJsonObject out = run(page,
                                    QStringLiteral("StartUp();\ntype([%1]);\nCheckAnswer();\n"
                                                   "console.log(JSON.stringify({platform: platform, feedback: Feedback}));\n")
                                        .arg(QStringLiteral("'\\u%1'").arg(c.typed.at(0).unicode(), 4, 16, QLatin1Char('0'))),
                                    c.appName, c.appVersion);
        EXPECT_EQ(out.value("platform").toString(), c.platform);
        EXPECT_EQ(out.value("feedback").toString(), QStringLiteral("All words are Correct. Great Work!"));
    }
}
