// The single-file playable page: when it is written and where, its fixed head, texts and
// templates (the same for every puzzle), the puzzle's arrays, its lines' order and end, and its
// script solving a small crossword in node's stand-in frames.
#include "maker/model/DocumentFiles.h"
#include "maker/web/PageText.h"
#include "maker/web/ScriptUtilities.h"
#include "maker/web/WebPages.h"

#include "HostileTexts.h"
#include "PageScripts.h"
#include "PlayableFixture.h"
#include "WebFixtures.h"

#include "formats/PuzzleFile.h"
#include "platform/Random.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace maker;

namespace {

QStringList linesOf(const char *block)
{
    return web::scriptLines(block);
}

// The lines from the one equal to first through the one equal to last; empty when either is missing.
QStringList between(const QStringList &page, const QString &first, const QString &last)
{
    const qsizetype from = page.indexOf(first);
    const qsizetype to = from < 0 ? -1 : page.indexOf(last, from);
    return to < 0 ? QStringList() : page.mid(from, to - from + 1);
}

class SingleFilePage : public webfixtures::PlayableTest
{
protected:
    // The 3 x 2 CAT/TO crossword, with the clues of the page's description and standard clues,
    // as an opened document leaves them.
    void SetUp() override
    {
        webfixtures::catAndTo();
        Globals.clist(2) = QStringLiteral("In the direction of");
        Globals.wordlisttype = 1;
    }

    // Saves the puzzle as a document and opens it as File > Open does, so that the page is
    // written from the state a document leaves.
    void reopenAsDocument()
    {
        const QString path = dir.filePath(QStringLiteral("Puzzle.qz5"));
        ASSERT_TRUE(formats::writePuzzleFile(path, puzzleFileOf(Globals, formats::Layout::Version6).value()));
        Globals = GlobalsModule();
        Globals.OpenKV(path);
        ASSERT_TRUE(dialogs.messages().empty());
        ASSERT_EQ(Globals.totalwords, 2);
    }

    // Writes the page through the save dialog; its lines, or none when no page was written.
    QStringList writePage()
    {
        dialogs.answerFile(pagePath());
        WebPages::ExportHTMLP5(Globals);
        return readPage();
    }

    QJsonObject run(const QString &driver, const QString &standIn = webfixtures::browserStandIn())
    {
        return webfixtures::runPageScript(dir.path(), writePage(), driver, standIn);
    }

};

} // namespace

TEST_F(SingleFilePage, AsksForItsFileAndKeepsTheChoice)
{
    Globals.currentdir.clear();
    const QStringList page = writePage();

    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    const platform::FileDialogSpec &spec = dialogs.fileDialogs().front();
    EXPECT_EQ(spec.kind, platform::FileDialogSpec::Save);
    EXPECT_EQ(spec.prompt, QStringLiteral("Choose a location to save your Web Page"));
    EXPECT_EQ(spec.suggestedName, QStringLiteral("PlayableWebPage.html"));
    EXPECT_EQ(spec.title, QStringLiteral("Export As Playable Web Page"));
    EXPECT_EQ(spec.initialPath, documentsFolder());
    EXPECT_TRUE(spec.filter.contains(QStringLiteral("*.html")));

    EXPECT_EQ(Globals.currentdir, pagePath());
    EXPECT_EQ(Globals.solution, 0);
    EXPECT_EQ(Globals.ac, 1) << "numbered by the writer";
    EXPECT_FALSE(page.isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());

    // The next export starts at the file just chosen.
    writePage();
    EXPECT_EQ(dialogs.fileDialogs().back().initialPath, pagePath());
}

TEST_F(SingleFilePage, CancelOrAnotherKindWritesNothingAndChangesNothing)
{
    Globals.currentdir = QStringLiteral("/somewhere/else.qz5");
    Globals.solution = 1;

    dialogs.answerFile(QString());
    WebPages::ExportHTMLP5(Globals);
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);

    Globals.worksheet = PuzzleKind::FindAWord;
    dialogs.answerFile(pagePath());
    WebPages::ExportHTMLP5(Globals);
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u) << "no dialog for another kind";

    EXPECT_FALSE(QFile::exists(pagePath()));
    EXPECT_EQ(Globals.currentdir, QStringLiteral("/somewhere/else.qz5"));
    EXPECT_EQ(Globals.solution, 1);
    EXPECT_EQ(Globals.ac + Globals.dc, 0) << "no clues numbered";
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SingleFilePage, AFolderItCannotWriteIsReportedAndLeavesNoPage)
{
    const QString path = dir.filePath(QStringLiteral("missing/PlayableWebPage.html"));
    dialogs.answerFile(path);
    WebPages::ExportHTMLP5(Globals);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().message, QStringLiteral("Export Error"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(SingleFilePage, HeadAndFirstSectionAreTheSameForEveryPuzzle)
{
    reopenAsDocument();
    const QStringList page = writePage();
    EXPECT_EQ(page.mid(0, 9), linesOf(R"t(
</TITLE><META NAME= "Crossword Zantor">
<html>
<head><meta name= "author" content= "Created by"></meta><meta name= "keywords" content= "Crossword"></meta>
<title>
My Title
</title>
<script language="javascript" type="text/javascript">
//<![CDATA[
<!--
)t"));
    EXPECT_EQ(between(page, QStringLiteral("if (is.ie){"), QStringLiteral("var GetAnswerCloser = '</form>';")),
              linesOf(R"t(
if (is.ie){
var BoxSize = '1';
}
else{
var BoxSize = '2';
}
var FlipChars = (is.mac && is.ns && is.v < 5);
var CurrentBox = -1;
var Feedback = '';
var CluesAcross = 'Across:';
var CluesDown = 'Down:';
var Correct = 'Correct! Well done.';
var Incorrect = 'Some of your answers are incorrect. Incorrect squares have been blanked out.';
var GiveHint = 'A correct letter has been added.';
var YourScoreIs = 'Your score is ';
var Instructions = 'Complete the crossword, then click on "Check" to check your answer. Click on a number in the grid to see the clue or clues for that number.';
var BuiltGrid = '';
var BuiltClues = '';
var BuiltExercise = '';
var Penalties = 0;
var ExerciseSubtitle = 'Crossword';
var ExerciseTitle = 'My Title';
var FirstShow = true;
var ReadingURL = '';
var PreviousPage = history.length;
var CurrBoxElement = null;
var NavBar='';
var TitleCode = '<tr><td align="center" valign="middle" bgcolor="#ffffff">';
TitleCode += '<font size="+1" face="Geneva,Arial" color="#000033">' + ExerciseTitle + '</font><br />';
TitleCode += '<font size="-1" face="Geneva,Arial" color="#000033">' + ExerciseSubtitle + '<br />';
TitleCode += '</font></td></tr>';
var GridOpener = '<tr><td align="center" valign="middle" bgcolor="#ccccff"><table border="1" cellpadding="0" cellspacing="0">';
var GridRowOpener = '<tr>';
var GridRowCloser = '</tr>';
var BlankCell = '<td bgcolor="#000000" width="30" height="30">&nbsp;</td>';
var LetterOnlyCell = '<td bgcolor="#FFFFFF" width="30" height="30" align="center" valign="middle"><b><font color="#000000">[Letter]</font></b></td>';
var NumLetterCell = '<td bgcolor="#FFFFFF" width="30" height="30" align="center" valign="top" onclick="parent.ShowClue([ClueNum],[x],[y])"><sup><a href="javascript:parent.DoNothing()" onclick="parent.ShowClue([ClueNum],[x],[y])">[ClueNum]</a></sup>&nbsp;<b><font color="#000000">[Letter]</font></b></td>';
var GridCloser = '</table></td></tr>';
var Buttons = '<tr><form name="Buttons[Num]" action=""><td align="center" valign="top" bgcolor="#ccccff">';
Buttons += '<font face="Geneva,Arial" color="#000000">';
Buttons += '<input type="button" value="Check" onclick="parent.CheckAnswers()"></input>';
Buttons += '</font></td></form></tr>';
var Buttons1 = ReplaceStuff('[Num]', '1', Buttons);
var Buttons2 = ReplaceStuff('[Num]', '2', Buttons);
var GetAnswerOpener = '<form name="AnswerForm" action="" onSubmit="return false;">';
var GetAnswer = ' <font size="3"><input type="text" name="[BoxName]" size="[AnsLength]" MAXLENGTH="[AnsLength]"></input>';
GetAnswer += ' <input type="button" value="Enter" ';
GetAnswer += 'onClick="parent.EnterAnswer(document.AnswerForm.[BoxName].value,[boolAcross],[AnsLength],[x],[y])"></input>';
GetAnswer += '</font>';
var GetAnswerCloser = '</form>';
)t"));

    // Another puzzle, with every text and option the other pages take set otherwise: the page
    // is the same up to its templates' end.
    const QStringList first = page.mid(0, page.indexOf(QStringLiteral("var GetAnswerCloser = '</form>';")) + 1);
    Globals = GlobalsModule();
    webfixtures::catAndToShaped();
    for (QString *text : {&Globals.Puzzletitle, &Globals.savepuzzletitle, &Globals.instructions, &Globals.author,
                          &Globals.clist(1), &Globals.clist(2)})
        *text = webfixtures::allHostile(QStringLiteral("text"));
    Globals.HTMLBkgndHexColor = QStringLiteral("123456");
    Globals.HTMLTitleHexColor = QStringLiteral("ABCDEF");
    Globals.wordlisttype = 3;
    const QStringList other = writePage();
    EXPECT_EQ(other.mid(0, first.size()), first);
}

TEST_F(SingleFilePage, ArraysHoldTheGridTheNumbersAndTheClues)
{
    reopenAsDocument();
    Globals.answerlength = true; // the page never shows lengths
    const QStringList page = writePage();
    EXPECT_EQ(between(page, QStringLiteral("L = new Array();"), QStringLiteral("EscapeList = new Array()")),
              linesOf(R"t(
L = new Array();
L[0] = new Array('C','A','T');
L[1] = new Array('','','O');
C = new Array();
C[0] = new Array('1','0','2');
C[1] = new Array('0','0','0');
G = new Array();
G[0] = new Array('','','');
G[1] = new Array('','','');
A = new Array();
A[1] = 'Pet that purrs'
D = new Array();
D[2] = 'In the direction of'
CharList = new Array()
EscapeList = new Array()
)t"));
}

TEST_F(SingleFilePage, CutOutAndLowerCaseCellsAndASharedStart)
{
    Globals = GlobalsModule();
    webfixtures::catAndToShaped();
    Globals.wordlisttype = 1;
    // A down word from the C: the C starts both lists under one number.
    testsupport::placeWordByHand(QStringLiteral("C"), 1, 1, 1, QStringLiteral("Cee"));
    Globals.lettercase = 0;
    for (int x = 1; x <= 3; ++x)
        Globals.letter(x, 1) = Globals.letter(x, 1).toLower();
    Globals.letter(3, 2) = QStringLiteral("o");
    const QStringList page = writePage();
    EXPECT_EQ(between(page, QStringLiteral("L = new Array();"), QStringLiteral("C[2] = new Array('0','0','0','0');")),
              linesOf(R"t(
L = new Array();
L[0] = new Array('C','A','T','');
L[1] = new Array('','','O','');
L[2] = new Array('','','','');
C = new Array();
C[0] = new Array('1','0','2','0');
C[1] = new Array('0','0','0','0');
C[2] = new Array('0','0','0','0');
)t"));
    EXPECT_TRUE(page.contains(QStringLiteral("A[1] = 'Pet that purrs'")));
    EXPECT_TRUE(page.contains(QStringLiteral("D[1] = 'Cee'")));
}

TEST_F(SingleFilePage, EachClueStyleWritesItsTexts)
{
    struct Style
    {
        int wordlisttype;
        QString across;
        QString down;
    };
    const std::vector<Style> styles = {
        {1, "Pet that purrs", "In the direction of"},
        {2, "TCA", "OT"}, // drawn from the scripted fractions below
        {3, "C__T", "T__"},
        {4, "", ""},
        {5, "", ""},
    };
    for (const Style &s : styles) {
        SCOPED_TRACE(s.wordlisttype);
        Globals.wordlisttype = s.wordlisttype;
        platform::ScriptedRandom fractions({0.9, 0.0, 0.5, 0.6, 0.1});
        const QStringList page = writePage();
        EXPECT_TRUE(page.contains(QStringLiteral("A[1] = '%1'").arg(s.across)));
        EXPECT_TRUE(page.contains(QStringLiteral("D[2] = '%1'").arg(s.down)));
    }
}

TEST_F(SingleFilePage, FunctionsStandInOrderAndThePageEndsWithItsFrameset)
{
    const QStringList page = writePage();
    const QStringList order = {
        "var GetAnswerCloser = '</form>';", "function GoBack(){", "function BuildExercise(){",
        "function WriteFeedback(Feedback) {", "function DisplayExercise(){", "function BuildClue(ClueNum,x,y,Across){",
        "function ShowClue(ClueNum,x,y){", "function EnterAnswer(Guess,Across,AnsLength,x,y){",
        "function ShowHint(Across,x,y,BoxName){", "function ReplaceStuff(Token, Replacement, InString){",
        "LowerString = unescape(LowerString);", "UpperString = unescape(UpperString);", "L = new Array();",
        "EscapeList = new Array()", "function StartUp(){", "function Webble(InString){",
        "WinChars = unescape(WinChars);", "MacChars = unescape(MacChars)", "function MacStringToWin(InString){",
        "function WinStringToMac(InString){", "function TrimString(InString){",
        "function ConvertCase(InString, Direction){", "function CheckAnswers(){", "function DoNothing(){}",
        "function Blank(){",
    };
    qsizetype last = -1;
    for (const QString &line : order) {
        const qsizetype at = page.indexOf(line);
        EXPECT_GT(at, last) << line.toStdString();
        EXPECT_EQ(page.count(line), 1) << line.toStdString();
        last = at;
    }
    for (const char *line : {
             "var LowerString='abcdefghijklmnopqrstuvwxyz%9A%9C%E0%E1%E2%E3%E4%E5%E6%E7%E8%E9%EA%EB%EC%ED%EE%EF%F0%F1%F2%F3%F4%F5%F6%F8%F9%FA%FB%FC%FD%FE%FF';",
             "var UpperString='ABCDEFGHIJKLMNOPQRSTUVWXYZ%8A%8C%C0%C1%C2%C3%C4%C5%C6%C7%C8%C9%CA%CB%CC%CD%CE%CF%D0%D1%D2%D3%D4%D5%D6%D8%D9%DA%DB%DC%DD%DE%9F';",
             "return '<html><body>Crossword Zantor Loading...</body></html>';",
         })
        EXPECT_TRUE(page.contains(QString::fromLatin1(line))) << line;
    EXPECT_EQ(page.mid(page.indexOf(QStringLiteral("function Blank(){")) + 2), linesOf(R"t(
}
//-->
//]]>
</script>
</head>
<!--<body>Foobar</body>-->
<!--For full XHTML 1.0 compatibility, remove the border and framespacing attributes.
These are required for proper display in current browsers, but render the document incompatible. Then, you'll need to add the appropriate Document Type Declaration; use
the W3C XHTML 1 frameset DTD.-->
<frameset rows="30%,*" framespacing="0" border="0" onload="StartUp()">
<frame src="about:blank" frameborder="0" name="TopFrame"></frame>
<frame src="about:blank" frameborder="0" name="BottomFrame"></frame>
</frameset>
</html>
)t"));
}

TEST_F(SingleFilePage, HostileCluesParseAndArriveAsTyped)
{
    Globals = GlobalsModule();
    webfixtures::catAndToHostile();
    Globals.wordlisttype = 1;
    const QStringList page = writePage();
    const QString text = page.join(u'\n');
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        << "a page is pure ASCII";
    webfixtures::expectScriptParses(dir.path(), page);

    const QJsonObject out = webfixtures::runPageScript(dir.path(), page, QStringLiteral(R"js(
StartUp();
ShowClue(1, 0, 0);
console.log(JSON.stringify({across: A[1], down: D[2], top: TopFrame.html,
pwned: (typeof PWNED != 'undefined') || (window.PWNED !== undefined)}));
)js"));
    EXPECT_EQ(out.value("across").toString(), web::html(Globals.clist(1)));
    EXPECT_EQ(out.value("down").toString(), web::html(Globals.clist(2)));
    EXPECT_FALSE(out.value("top").toString().contains(QStringLiteral("<script")));
    EXPECT_FALSE(out.value("pwned").toBool(true));
}

TEST_F(SingleFilePage, SolvingScoresWithPenaltiesAndNeverClamps)
{
    reopenAsDocument();
    const QJsonObject out = run(QStringLiteral(R"js(
var out = {};
StartUp();
out.instructions = TopFrame.html;
out.grid = BottomFrame.html;
ShowClue(2, 0, 2);
out.down = TopFrame.html;
EnterAnswer('cat', true, 3, 0, 0);
EnterAnswer('tx', false, 2, 0, 2);
CheckAnswers();
out.first = TopFrame.html;
out.erased = G[1][2];
EnterAnswer('to', false, 2, 0, 2);
CheckAnswers();
out.second = TopFrame.html;
out.penalties = Penalties;
console.log(JSON.stringify(out));
)js"));
    const auto has = [&out](const char *key, const char *text) {
        return out.value(QLatin1String(key)).toString().contains(QLatin1String(text));
    };
    EXPECT_TRUE(has("instructions", "color=\"#000000\">Complete the crossword, then click on \"Check\""));
    EXPECT_TRUE(has("instructions", "<td bgcolor=\"#ccccff\" align=\"center\">"));
    EXPECT_TRUE(has("grid", "My Title</font><br />"));
    EXPECT_TRUE(has("grid", ">Crossword<br />"));
    EXPECT_TRUE(has("down", "Down: 2. In the direction of <font size=\"3\"><input type=\"text\" name=\"BD2\" size=\"2\""));
    // 3 of 4 right: 75, the wrong square erased, a penalty...
    EXPECT_TRUE(has("first", "Your score is  75%.<br /><br />Some of your answers are incorrect. Incorrect squares "
                             "have been blanked out."));
    EXPECT_FALSE(has("first", "Correct!"));
    EXPECT_EQ(out.value("erased").toString(), QString());
    // ...which the solved grid still carries.
    EXPECT_TRUE(has("second", "Correct! Well done.<br />Your score is  75%.<br />"));
    EXPECT_EQ(out.value("penalties").toInt(), 1);
}

TEST_F(SingleFilePage, ScoresBelowZeroAndAGridWithoutLettersScoresFull)
{
    const QJsonObject penalised = run(QStringLiteral(R"js(
StartUp();
CheckAnswers();
CheckAnswers();
EnterAnswer('c', true, 3, 0, 0);
CheckAnswers();
console.log(JSON.stringify({top: TopFrame.html}));
)js"));
    EXPECT_TRUE(penalised.value("top").toString().contains(QStringLiteral("Your score is  -25%."))) << "(1 - 2) of 4";

    Globals = GlobalsModule();
    Globals.worksheet = PuzzleKind::Crossword;
    Globals.xzone = 3;
    Globals.yzone = 2;
    const QJsonObject empty = run(QStringLiteral(R"js(
StartUp();
CheckAnswers();
console.log(JSON.stringify({top: TopFrame.html}));
)js"));
    EXPECT_TRUE(empty.value("top").toString().contains(QStringLiteral("Correct! Well done.<br />Your score is  100%.")));
}

TEST_F(SingleFilePage, MacCharactersAreConvertedOnlyByOldMacBrowsers)
{
    Globals.letter(2, 1) = QString::fromUtf8("\u00c9"); // C-E acute-T
    struct Browser
    {
        const char *appVersion;
        QString typed;
    };
    const std::vector<Browser> browsers = {
        {"4.7 (Macintosh; I; PPC)", QStringLiteral("c") + QChar(0x8E) + QStringLiteral("t")}, // Mac Roman e acute
        {"5.0 (Macintosh; Intel Mac OS X 10_15_7)", QStringLiteral("c") + QChar(0xE9) + QStringLiteral("t")},
        {"5.0 (X11; Linux x86_64)", QStringLiteral("c") + QChar(0xE9) + QStringLiteral("t")},
    };
    // What the browser hands the page, every character as "\uXXXX": the Mac Roman code is a
    // control character, which the page's own escapes would rightly drop.
    const auto jsLiteral = [](const QString &text) {
        QString literal = QStringLiteral("'");
        for (const QChar c : text)
            literal += QStringLiteral("\\u%1").arg(static_cast<uint>(c.unicode()), 4, 16, QLatin1Char('0'));
        return literal + u'\'';
    };
    for (const Browser &b : browsers) {
        SCOPED_TRACE(b.appVersion);
        const QJsonObject out = run(QStringLiteral(R"js(
EnterAnswer(%1, true, 3, 0, 0);
console.log(JSON.stringify({row: G[0].join(''), flip: FlipChars}));
)js")
                                        .arg(jsLiteral(b.typed)),
                                    webfixtures::browserStandIn(QLatin1String(b.appVersion)));
        EXPECT_EQ(out.value("row").toString(), QString::fromUtf8("C\u00c9T"));
    }
}
