// The single page's script as node runs it, on a stand-in document made of the page's own
// elements: the browser check, clue entry, scored checks with penalties, the lock, and the
// count-down. The browser scenario plays the same page in Chromium.
#include "HostileTexts.h"
#include "PageScripts.h"
#include "SinglePageFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace maker;

namespace {

// A browser of today, the page's elements found by id with the content the page gives them,
// timers that the driver runs by hand, and the alerts recorded.
const char *const kDocumentStandIn = R"js(
var alerts = [];
function alert(text){ alerts.push(text); }
var navigator = {userAgent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36', appName: 'Netscape', appVersion: '5.0 (X11)'};
var stopped = false;
var window = {innerHeight: 600, pageYOffset: 0, addEventListener: function(){}, setInterval: function(){ return 1; }, clearInterval: function(){ stopped = true; }};
function setTimeout(){}
var elements = {};
function adopt(html){
var re = /id="([^"]+)"[^>]*>([^<]*)/g;
var m;
while ((m = re.exec(html)) != null){
if (!elements[m[1]]){ elements[m[1]] = {innerHTML: m[2], style: {}, value: ''}; }
}
}
var document = {getElementById: function(id){ return elements[id] || null; }, getElementsByTagName: function(){ return []; }, documentElement: {scrollTop: 0}, body: {scrollTop: 0}};
)js";

class SinglePageScript : public webfixtures::SinglePageTest
{
protected:
    // Runs the page's script on its own body, then driver, which prints one JSON object.
    QJsonObject runPage(const QStringList &page, const QString &driver)
    {
        const qsizetype body = page.indexOf(QStringLiteral("</head>"));
        const QString program = QString::fromLatin1(kDocumentStandIn) + QStringLiteral("adopt(") +
                                QString::fromUtf8(QJsonDocument(QJsonArray{page.mid(body).join(u'\n')}).toJson(
                                    QJsonDocument::Compact)) +
                                QStringLiteral("[0]);\n") + webfixtures::scriptOf(page).join(u'\n') + u'\n' + driver;
        const webfixtures::NodeRun run =
            webfixtures::runNode({webfixtures::scriptFile(dir.path(), QStringLiteral("run.cjs"), program)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }
};

} // namespace

TEST_F(SinglePageScript, EntryChecksPenaltiesAndTheLock)
{
    const QJsonObject out = runPage(writePage(), QStringLiteral(R"js(
var out = {};
StartUp();
out.timerShown = elements.TimerText.style.display;
ShowClue(1, 0, 0);
out.across = elements.ClueEntry.innerHTML;
adopt(out.across);
ShowClue(2, 0, 2);
out.down = elements.ClueEntry.innerHTML;
adopt(out.down);
CheckAnswers();
out.first = elements.InstructionsDiv.innerHTML;
out.feedback = elements.FeedbackContent.innerHTML;
elements.GA_1_0_0.value = 'cat';
EnterGuess(true, 1, 0, 0, 'GA_1_0_0');
elements.GD_2_0_2.value = 'xo';
EnterGuess(false, 2, 0, 2, 'GD_2_0_2');
out.shown = elements.L_0_0.innerHTML + elements.L_0_2.innerHTML + elements.L_1_2.innerHTML;
CheckAnswers();
out.second = elements.InstructionsDiv.innerHTML;
out.erased = elements.L_0_2.innerHTML + '|' + G[0][2];
EnterAnswer('t', false, 2, 0, 2);
CheckAnswers();
out.third = elements.InstructionsDiv.innerHTML;
out.locked = Locked && Finished;
elements.InstructionsDiv.innerHTML = 'untouched';
G[0][0] = '';
CheckAnswers();
out.afterLock = elements.InstructionsDiv.innerHTML;
out.penalties = Penalties;
out.alerts = alerts.length;
console.log(JSON.stringify(out));
)js"));
    const auto text = [&out](const char *key) { return out.value(QLatin1String(key)).toString(); };
    EXPECT_EQ(text("timerShown"), QStringLiteral("inline"));
    EXPECT_TRUE(text("across").startsWith(QStringLiteral(
        "<form method=\"post\" action=\"\" onsubmit=\"return false;\"><span class=\"ClueNum\">Across 1: </span>"
        "Pet that purrs <input ")));
    EXPECT_TRUE(text("across").contains(QStringLiteral("id=\"GA_1_0_0\" type=\"edit\" size=\"3\" maxlength=\"3\"")));
    EXPECT_TRUE(text("across").contains(QStringLiteral("onclick=\"EnterGuess(true,1,0,0,'GA_1_0_0')\">Enter</button></form>")));
    EXPECT_FALSE(text("across").contains(QStringLiteral("GD_"))) << "1 starts no down answer";
    EXPECT_TRUE(text("down").contains(QStringLiteral("Down 2: </span>Towards ")));
    EXPECT_TRUE(text("down").contains(QStringLiteral("id=\"GD_2_0_2\" type=\"edit\" size=\"2\" maxlength=\"2\"")));

    // Nothing entered: 0, and the failed check counts against the next ones.
    EXPECT_EQ(text("first"), QStringLiteral("Your Crossword score is  0%.<br />Some of your answers are incorrect."));
    EXPECT_EQ(text("feedback"), text("first") + QStringLiteral("<br /><br />"));
    EXPECT_EQ(text("shown"), QStringLiteral("cxo")) << "letters show as typed; the down guess overwrites T";
    EXPECT_EQ(text("second"), QStringLiteral("Your Crossword score is  50%.<br />Some of your answers are incorrect."))
        << "C, A and O right of 4, less one penalty";
    EXPECT_EQ(text("erased"), QStringLiteral("|")) << "the wrong X erased from the grid and the guesses";
    EXPECT_EQ(text("third"), QStringLiteral("Correct Answer.<br />Your Crossword score is  50%.<br />"));
    EXPECT_TRUE(out.value("locked").toBool());
    EXPECT_EQ(text("afterLock"), QStringLiteral("untouched")) << "a locked page checks nothing";
    EXPECT_EQ(out.value("penalties").toInt(), 2);
    EXPECT_EQ(out.value("alerts").toInt(), 0);
}

TEST_F(SinglePageScript, CountDownEndsInTheFinalCheck)
{
    const QJsonObject out = runPage(writePage(), QStringLiteral(R"js(
var out = {ticks: []};
StartUp();
for (var t = 1; t <= 301; t++){
DownTime();
if (t == 1 || t == 2 || t == 241 || t == 291 || t == 300){ out.ticks.push(elements.TimerText.innerHTML); }
}
out.timer = elements.Timer.innerHTML;
out.stopped = stopped;
out.result = elements.InstructionsDiv.innerHTML;
out.locked = Locked && TimeOver && Finished;
console.log(JSON.stringify(out));
)js"));
    EXPECT_EQ(out.value("ticks").toArray(), (QJsonArray{"5:00", "4:59", "1:00", "0:10", "0:01"}));
    EXPECT_EQ(out.value("timer").toString(), QStringLiteral("MyYour time is up!"));
    EXPECT_TRUE(out.value("stopped").toBool());
    EXPECT_EQ(out.value("result").toString(),
              QStringLiteral("Your Crossword score is  0%.<br />Some of your answers are incorrect."));
    EXPECT_TRUE(out.value("locked").toBool());
}

TEST_F(SinglePageScript, AGridWithoutLettersScoresFullMarks)
{
    Globals = GlobalsModule();
    setOptions();
    Globals.worksheet = PuzzleKind::Crossword;
    Globals.xzone = 2;
    Globals.yzone = 2;
    const QJsonObject out = runPage(writePage(), QStringLiteral(R"js(
CheckAnswers();
console.log(JSON.stringify({result: elements.InstructionsDiv.innerHTML, score: Score}));
)js"));
    EXPECT_EQ(out.value("result").toString(), QStringLiteral("Correct Answer.<br />Your Crossword score is  100%.<br />"));
    EXPECT_EQ(out.value("score").toInt(), 100);
}

TEST_F(SinglePageScript, OldBrowsersAreWarned)
{
    struct Case
    {
        const char *agent;
        int alerts;
    };
    const Case cases[] = {
        {"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36", 0},
        {"Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0", 0},
        {"Mozilla/5.0 (X11; rv:0.9) Gecko/20011231", 2},
        {"Mozilla/5.0 (X11; rv:1.0) Gecko/20020000", 0},
        {"Mozilla/4.0 (compatible; MSIE 5.5; Windows 98)", 0},
        {"Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)", 2},
        {"Mozilla/4.0 (Windows) Opera 7.04", 0},
        {"Mozilla/4.0 (Windows) Opera 7.03", 2},
        {"MSIE 4.0", 0},
        {"Mozilla/5.0 MozillaFirefox/1.5", 1},
    };
    QJsonArray agents;
    for (const Case &c : cases)
        agents << QLatin1String(c.agent);
    const QJsonObject out = runPage(writePage(), QStringLiteral("var agents = ") +
                                                     QString::fromUtf8(QJsonDocument(agents).toJson(QJsonDocument::Compact)) +
                                                     QStringLiteral(R"js(;
var counts = [];
for (var i = 0; i < agents.length; i++){
alerts = [];
navigator.userAgent = agents[i];
new Client();
counts.push(alerts.length);
}
console.log(JSON.stringify({counts: counts}));
)js"));
    const QJsonArray counts = out.value("counts").toArray();
    ASSERT_EQ(counts.size(), static_cast<qsizetype>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(counts.at(static_cast<qsizetype>(i)).toInt(), cases[i].alerts) << cases[i].agent;
}
