// The playable page's script as node reads and runs it: it parses whatever the puzzle's texts
// hold, and its start-up, clue display, answer entry and check do what the page promises. The
// frames are stand-ins that keep what is written into them; the browser scenarios test the rest.
#include "maker/web/PageText.h"
#include "maker/web/ScriptUtilities.h"

#include "HostileTexts.h"
#include "PageScripts.h"
#include "PlayableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace maker;
using webfixtures::NodeRun;
using webfixtures::runNode;
using webfixtures::scriptOf;

namespace {

using webfixtures::NodeRun;
using webfixtures::runNode;
using webfixtures::scriptOf;

class PlayableScript : public webfixtures::PlayableTest
{
protected:
    void SetUp() override { setOptions(); }

    QString scriptFile(const QString &name, const QString &text) { return webfixtures::scriptFile(dir.path(), name, text); }

    QJsonObject runPage(const QStringList &page, const QString &driver)
    {
        return webfixtures::runPageScript(dir.path(), page, driver);
    }
};

} // namespace

TEST_F(PlayableScript, ParsesWhateverThePuzzleTextsHold)
{
    for (const bool hostile : {false, true}) {
        SCOPED_TRACE(hostile ? "hostile texts" : "plain texts");
        Globals = GlobalsModule();
        setOptions();
        hostile ? webfixtures::catAndToHostile() : webfixtures::catAndTo();
        const QStringList page = writePage();
        const QString text = page.join(u'\n');
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
            << "a page is pure ASCII";
        const QStringList script = scriptOf(page);
        ASSERT_FALSE(script.isEmpty());
        const NodeRun run = runNode(
            {QStringLiteral("--check"), scriptFile(QStringLiteral("page.cjs"), script.join(u'\n') + u'\n')});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
}

TEST_F(PlayableScript, HostileTextsArriveAsTypedAndRunNothing)
{
    webfixtures::catAndToHostile();
    const QJsonObject out = runPage(writePage(), QStringLiteral(R"js(
StartUp();
ShowClue(1, 0, 0);
console.log(JSON.stringify({title: ExerciseTitle, instructions: Instructions, across: A[1], down: D[2],
pwned: (typeof PWNED != 'undefined') || (window.PWNED !== undefined), top: TopFrame.html}));
)js"));
    // The script holds each text as the HTML that shows it as typed.
    EXPECT_EQ(out.value("title").toString(), web::html(Globals.Puzzletitle));
    EXPECT_EQ(out.value("instructions").toString(), web::html(Globals.instructions));
    EXPECT_EQ(out.value("across").toString(), web::html(Globals.clist(1) + QStringLiteral(" (3)")));
    EXPECT_EQ(out.value("down").toString(), web::html(Globals.clist(2) + QStringLiteral(" (2)")));
    EXPECT_FALSE(out.value("pwned").toBool(true));
    EXPECT_FALSE(out.value("top").toString().contains(QStringLiteral("<script")));
}

TEST_F(PlayableScript, StartUpCluesAnswersAndChecks)
{
    webfixtures::catAndTo();
    const QJsonObject out = runPage(writePage(), QStringLiteral(R"js(
var out = {};
StartUp();
out.instructions = TopFrame.html;
out.grid = BottomFrame.html;
ShowClue(1, 0, 0);
out.across = TopFrame.html;
ShowClue(2, 0, 2);
out.down = TopFrame.html;
CheckAnswers();
out.first = TopFrame.html;
CheckAnswers();
out.second = TopFrame.html;
EnterAnswer('ca', true, 3, 0, 0);
EnterAnswer('xo', false, 2, 0, 2);
out.entered = BottomFrame.html;
CheckAnswers();
out.third = TopFrame.html;
out.kept = G[0].join('') + G[1].join('');
EnterAnswer('toolong', false, 2, 0, 2);
CheckAnswers();
out.fourth = TopFrame.html;
out.penalties = Penalties;
console.log(JSON.stringify(out));
)js"));
    const auto has = [&out](const char *key, const char *text) {
        return out.value(QLatin1String(key)).toString().contains(QLatin1String(text));
    };
    EXPECT_TRUE(has("instructions", "<font face=\"Geneva,Arial\" size=\"-1\" color=\"#000000\">Click a number.</font>"));
    EXPECT_TRUE(has("grid", "onclick=\"parent.ShowClue(2,0,2)\""));
    EXPECT_TRUE(has("grid", "<form name=\"Buttons2\""));
    EXPECT_TRUE(has("grid", ">1</a></sup>&nbsp;<b><font color=\"#000000\">&nbsp;</font></b>"));
    EXPECT_TRUE(has("across", "Across: 1. Pet that purrs (3) <font size=\"3\"><input type=\"text\" name=\"BA1\" "
                              "size=\"3\" MAXLENGTH=\"3\">"));
    EXPECT_TRUE(has("across", "parent.EnterAnswer(document.AnswerForm.BA1.value,true,3,0,0)"));
    EXPECT_FALSE(has("across", "Down:"));
    EXPECT_TRUE(has("down", "Down: 2. Towards (2)"));
    EXPECT_TRUE(has("down", "parent.EnterAnswer(document.AnswerForm.BD2.value,false,2,0,2)"));
    // Nothing entered: 0, then the first check's penalty counts against the second (-25 of 4).
    EXPECT_TRUE(has("first", "Your Crossword score is  0%.<br /><br />Some of your answers are incorrect."));
    EXPECT_TRUE(has("second", "Your Crossword score is  -25%."));
    // Lower-case guesses are upper-cased; a shorter guess leaves the rest of the word.
    EXPECT_TRUE(has("entered", ">C</font>"));
    EXPECT_TRUE(has("entered", ">X</font>"));
    EXPECT_TRUE(has("third", "score is  25%.<br /><br />Some of your answers are incorrect."))
        << "C, A and O right, less two penalties";
    EXPECT_EQ(out.value("kept").toString(), QStringLiteral("CAO")) << "the wrong X erased, the rest kept";
    // A longer guess is cut to the word; a solved grid adds no penalty.
    EXPECT_TRUE(has("fourth", "Great work, the puzzle is correct. Well done.<br />Your Crossword score is  25%."));
    EXPECT_EQ(out.value("penalties").toInt(), 3);
}

TEST_F(PlayableScript, ConvertCaseInThePageAgreesWithTheWriter)
{
    webfixtures::catAndTo();
    QString every;
    for (int code = 0x20; code <= 0xFF; ++code)
        every += QChar(code);
    const QJsonObject out = runPage(writePage(), QStringLiteral(R"js(
var every = '';
for (var c = 32; c <= 255; c++){
every += String.fromCharCode(c);
}
LocFolder = '/A/B/C';
console.log(JSON.stringify({climbed: CombineURLs('../../x.htm'), middle: CombineURLs('a/../x.htm'), upper: ConvertCase(every, 1), lower: ConvertCase('ABC', 0),
replaced: ReplaceStuff('[x]', 7, '[x][x] and [x]'), trimmed: TrimString('  a   b  '), blank: TrimString(' \r\n '),
folder: GetFolder('page.html'), mac: MacStringToWin('plain ~'), win: WinStringToMac('plain ~'), webble: Webble('a<b')}));
)js"));
    EXPECT_EQ(out.value("upper").toString(), web::pageUpperCase(every));
    EXPECT_EQ(out.value("lower").toString(), QStringLiteral("abc"));
    EXPECT_EQ(out.value("replaced").toString(), QStringLiteral("77 and 7"));
    EXPECT_EQ(out.value("trimmed").toString(), QStringLiteral("a b"));
    EXPECT_EQ(out.value("blank").toString(), QString());
    EXPECT_EQ(out.value("folder").toString(), QString());
    EXPECT_EQ(out.value("mac").toString(), QStringLiteral("plain ~"));
    EXPECT_EQ(out.value("win").toString(), QStringLiteral("plain ~"));
    EXPECT_EQ(out.value("webble").toString(), QStringLiteral("a<b"));
    // Only a leading "../" climbs a folder; one further on stays in the address.
    EXPECT_EQ(out.value("climbed").toString(), QStringLiteral("/A/x.htm"));
    EXPECT_EQ(out.value("middle").toString(), QStringLiteral("/A/B/C/a/../x.htm"));
}
