// The playable web page: when it is written, its dialog, and the page's lines where they hold
// the puzzle (head, variables, data arrays, end) or fixed texts the browser relies on.
#include "maker/model/DocumentFiles.h"
#include "maker/web/PlayablePage.h"
#include "maker/web/ScriptUtilities.h"
#include "maker/web/WebPages.h"

#include "PlayableFixture.h"
#include "WebFixtures.h"

#include "platform/Random.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace maker;

namespace {

QStringList linesOf(const char *block)
{
    return web::scriptLines(block);
}

// The lines from the one equal to first, count of them; empty when first is missing.
QStringList block(const QStringList &page, const QString &first, qsizetype count)
{
    const qsizetype at = page.indexOf(first);
    return at < 0 ? QStringList() : page.mid(at, count);
}

} // namespace

class PlayablePage : public webfixtures::PlayableTest
{
protected:
    void SetUp() override
    {
        webfixtures::catAndTo();
        setOptions();
    }
};

TEST_F(PlayablePage, AsksForItsFileWhereTheLastDialogWasAndKeepsTheChoice)
{
    Globals.currentdir = dir.filePath(QStringLiteral("earlier.qz5"));
    const QStringList page = writePage();

    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    const platform::FileDialogSpec &spec = dialogs.fileDialogs().front();
    EXPECT_EQ(spec.kind, platform::FileDialogSpec::Save);
    EXPECT_EQ(spec.prompt, QStringLiteral("Choose a location to save your Web Page"));
    EXPECT_EQ(spec.suggestedName, QStringLiteral("PlayableWebPage.html"));
    EXPECT_EQ(spec.title, QStringLiteral("Export As Playable Web Page"));
    EXPECT_EQ(spec.initialPath, dir.filePath(QStringLiteral("earlier.qz5")));
    EXPECT_TRUE(spec.filter.contains(QStringLiteral("*.html")));

    EXPECT_EQ(Globals.currentdir, pagePath());
    EXPECT_EQ(Globals.solution, 0);
    EXPECT_EQ(Globals.ac, 1); // numbered by the writer
    EXPECT_FALSE(page.isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(PlayablePage, WithNoEarlierDialogItAsksInDocuments)
{
    Globals.currentdir.clear();
    dialogs.answerFile(QString());
    WebPages::ExportHTMLP2(Globals);
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs().front().initialPath, documentsFolder());
}

TEST_F(PlayablePage, CancelOrAnotherKindWritesNothingAndChangesNothing)
{
    Globals.currentdir = QStringLiteral("/somewhere/else.qz5");
    Globals.solution = 1;

    dialogs.answerFile(QString());
    EXPECT_TRUE(WebPages::ExportHTMLP2(Globals));
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);

    EXPECT_TRUE(dialogs.messages().empty());

    // Another kind is refused as the static page refuses it, and no solution page follows.
    Globals.worksheet = PuzzleKind::FindAWord;
    dialogs.answerFile(pagePath());
    EXPECT_FALSE(WebPages::ExportHTMLP2(Globals));
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u) << "no dialog for another kind";
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().message,
              QStringLiteral("Web Page Exports are only available for Standard Crossword Puzzles."));

    EXPECT_FALSE(QFile::exists(pagePath()));
    EXPECT_EQ(Globals.currentdir, QStringLiteral("/somewhere/else.qz5"));
    EXPECT_EQ(Globals.solution, 1);
    EXPECT_EQ(Globals.ac + Globals.dc, 0) << "no clues numbered";
}

TEST_F(PlayablePage, AFileThatCannotBeWrittenIsReportedAndNoSolutionShouldFollow)
{
    dialogs.answerFile(dir.filePath(QStringLiteral("missing/PlayableWebPage.html")));
    EXPECT_FALSE(WebPages::ExportHTMLP2(Globals));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().message, QStringLiteral("Export Error"));
}

TEST_F(PlayablePage, HeadAndEnd)
{
    Globals.savepuzzletitle = QStringLiteral("Our Pets");
    const QStringList page = writePage();
    ASSERT_GT(page.size(), 19);
    EXPECT_EQ(page.mid(0, 9), linesOf(R"t(
</TITLE><META NAME= "Crossword Zantor V5">
<html>
<head><meta name= "author" content= "Created by Ann"></meta><meta name= "keywords" content= "Crossword"></meta>
<title>
Our Pets
</title>
<script language="javascript" type="text/javascript">
//<![CDATA[
<!--
)t"));
    EXPECT_EQ(page.mid(page.size() - 10), linesOf(R"t(
//-->
//]]>
</script>
</head>
<!--<body>Foobar</body>-->
<frameset rows="90,*" framespacing="0" border="0" onload="StartUp()">
<frame src="about:blank" frameborder="0" name="TopFrame"></frame>
<frame src="about:blank" frameborder="0" name="BottomFrame"></frame>
</frameset>
</html>
)t"));

    // Without the crossword's own title the typed one stands; no author leaves "Created by ".
    Globals.savepuzzletitle.clear();
    Globals.author.clear();
    const QStringList second = writePage();
    EXPECT_EQ(second.value(4), QStringLiteral("Pets"));
    EXPECT_TRUE(second.value(2).contains(QStringLiteral("content= \"Created by \"></meta>")));
}

TEST_F(PlayablePage, VariablesAndTemplatesCarryTheOptions)
{
    const QStringList page = writePage();
    EXPECT_EQ(block(page, QStringLiteral("if (is.ie){"), 50), linesOf(R"t(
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
var Correct = 'Great work, the puzzle is correct. Well done.';
var Incorrect = 'Some of your answers are incorrect. The Incorrect squares have been erased.';
var GiveHint = 'A correct letter has been added.';
var YourScoreIs = 'Your Crossword score is ';
var Instructions = 'Click a number.';
var BuiltGrid = '';
var BuiltClues = '';
var BuiltExercise = '';
var Penalties = 0;
var ExerciseSubtitle = '';
var ExerciseTitle = 'Pets';
var FirstShow = true;
var ReadingURL = '';
var PreviousPage = history.length;
var CurrBoxElement = null;
var NavBar='';
var TitleCode = '<tr><td align="center" valign="middle" bgcolor="#FFFFFF">';
TitleCode += '<font size="+1" face="Geneva,Arial" color="#000033">' + ExerciseTitle + '</font><br />';
TitleCode += '<font size="-1" face="Geneva,Arial" color="#000033">' + ExerciseSubtitle + '<br />';
TitleCode += '</font></td></tr>';
var GridOpener = '<tr><td align="center" valign="middle" bgcolor="#AAAAAA"><table border="1" cellpadding="0" cellspacing="0">';
var GridRowOpener = '<tr>';
var GridRowCloser = '</tr>';
var BlankCell = '<td bgcolor="#000000" width="30" height="30">&nbsp;</td>';
var LetterOnlyCell = '<td bgcolor="#FFFFFF" width="30" height="30" align="center" valign="middle"><b><font color="#000000">[Letter]</font></b></td>';
var NumLetterCell = '<td bgcolor="#FFFFFF" width="30" height="30" align="center" valign="top" onclick="parent.ShowClue([ClueNum],[x],[y])"><sup><a href="javascript:parent.DoNothing()" onclick="parent.ShowClue([ClueNum],[x],[y])">[ClueNum]</a></sup>&nbsp;<b><font color="#000000">[Letter]</font></b></td>';
var GridCloser = '</table></td></tr>';
var Buttons = '<tr><form name="Buttons[Num]" action=""><td align="center" valign="top" bgcolor="#AAAAAA">';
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
    // The feedback row of the top frame takes the title colour too.
    EXPECT_TRUE(page.contains(QStringLiteral("Temp += '<tr><td bgcolor=\"#AAAAAA\" align=\"center\">';")));

    // A colour never set reaches the page as black, never as an empty or broken attribute.
    Globals.HTMLBkgndHexColor.clear();
    Globals.HTMLTitleHexColor = QStringLiteral("\"><b");
    const QStringList unset = writePage();
    EXPECT_EQ(unset.filter(QStringLiteral("bgcolor=\"#000000\">")).size(), 3);
    EXPECT_TRUE(unset.filter(QStringLiteral("<b\"")).isEmpty());
}

TEST_F(PlayablePage, DataArraysHoldLettersNumbersGuessesAndClues)
{
    const QStringList page = writePage();
    EXPECT_EQ(block(page, QStringLiteral("L = new Array();"), 11), linesOf(R"t(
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
A[1] = 'Pet that purrs (3)';
)t"));
    EXPECT_EQ(block(page, QStringLiteral("D = new Array();"), 3),
              linesOf("\nD = new Array();\nD[2] = 'Towards (2)';\nvar CharList = new Array();\n"));
}

TEST_F(PlayablePage, CutOutCellsAreEmptyAndASharedStartHasOneNumberInBothLists)
{
    Globals = GlobalsModule();
    webfixtures::catAndToShaped();
    setOptions();
    // A down word from the C: the C starts both lists under one number.
    testsupport::placeWordByHand(QStringLiteral("C"), 1, 1, 1, QStringLiteral("Cee"));
    const QStringList page = writePage();
    EXPECT_EQ(block(page, QStringLiteral("L = new Array();"), 8), linesOf(R"t(
L = new Array();
L[0] = new Array('C','A','T','');
L[1] = new Array('','','O','');
L[2] = new Array('','','','');
C = new Array();
C[0] = new Array('1','0','2','0');
C[1] = new Array('0','0','0','0');
C[2] = new Array('0','0','0','0');
)t"));
    EXPECT_TRUE(page.contains(QStringLiteral("A[1] = 'Pet that purrs (3)';")));
    EXPECT_TRUE(page.contains(QStringLiteral("D[1] = 'Cee (1)';")));
}

TEST_F(PlayablePage, EachClueStyleWritesItsTexts)
{
    struct Style
    {
        int wordlisttype;
        bool answerlength;
        QString across;
        QString down;
    };
    const std::vector<Style> styles = {
        {1, true, "Pet that purrs (3)", "Towards (2)"},
        {1, false, "Pet that purrs", "Towards"},
        {2, true, "TCA", "OT"}, // drawn from the scripted fractions below; never a length
        {3, true, "C__T", "T__"},
    };
    for (const Style &s : styles) {
        SCOPED_TRACE(s.wordlisttype);
        Globals.wordlisttype = s.wordlisttype;
        Globals.answerlength = s.answerlength;
        platform::ScriptedRandom fractions({0.9, 0.0, 0.5, 0.6, 0.1});
        const QStringList page = writePage();
        EXPECT_TRUE(page.contains(QStringLiteral("A[1] = '%1';").arg(s.across)));
        EXPECT_TRUE(page.contains(QStringLiteral("D[2] = '%1';").arg(s.down)));
    }
}

TEST_F(PlayablePage, MysteryCluesDropEverySecondLetter)
{
    Globals = GlobalsModule();
    setOptions();
    Globals.worksheet = PuzzleKind::Crossword;
    Globals.lettercase = 1;
    Globals.xzone = 9;
    Globals.yzone = 1;
    testsupport::placeWordByHand(QStringLiteral("CROSSWORD"), 1, 1, 2, QStringLiteral("Puzzle"));
    Globals.wordlisttype = 3;
    EXPECT_TRUE(writePage().contains(QStringLiteral("A[1] = 'C__O__S__O__D';")));
}

TEST_F(PlayablePage, LettersAreWrittenInThePagesCapitals)
{
    Globals.lettercase = 0;
    Globals.letter(1, 1) = QStringLiteral("c");
    Globals.letter(2, 1) = QString::fromUtf8("\u00e9");
    Globals.letter(3, 1) = QStringLiteral("t");
    Globals.letter(3, 2) = QStringLiteral("o");
    EXPECT_TRUE(writePage().contains(QStringLiteral("L[0] = new Array('C','\\u00c9','T');")));
}

TEST(PageUpperCase, FollowsThePagesCaseTables)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"cat", "CAT"},
        {"Mixed 1-2!", "MIXED 1-2!"},
        {QString::fromUtf8("\u00e0\u00f6\u00f8\u00fe"), QString::fromUtf8("\u00c0\u00d6\u00d8\u00de")},
        {QString::fromUtf8("\u00f7\u00df"), QString::fromUtf8("\u00f7\u00df")}, // no pair in the tables
        {QString(QChar(0xFF)), QString(QChar(0x9F))},                            // as the browser decodes it
    };
    for (const auto &[text, upper] : cases)
        EXPECT_EQ(web::pageUpperCase(text), upper) << text.toStdString();
}

TEST_F(PlayablePage, PuzzleTextsAreEscapedForWhereTheyLand)
{
    Globals.Puzzletitle = QStringLiteral("Tom & Jerry's");
    Globals.instructions = QStringLiteral("Say \"go\" <b>");
    Globals.author = QStringLiteral("O'Neil & \"Co\"");
    Globals.savepuzzletitle = QStringLiteral("</title><b>");
    Globals.clist(1) = QStringLiteral("It's <i>a</i> pet");
    Globals.letter(2, 1) = QStringLiteral("'");
    const QStringList page = writePage();
    EXPECT_EQ(page.value(2), QStringLiteral("<head><meta name= \"author\" content= \"Created by O&#39;Neil &amp; "
                                            "&quot;Co&quot;\"></meta><meta name= \"keywords\" content= "
                                            "\"Crossword\"></meta>"));
    EXPECT_EQ(page.value(4), QStringLiteral("&lt;/title&gt;&lt;b&gt;"));
    EXPECT_TRUE(page.contains(QStringLiteral("var ExerciseTitle = 'Tom \\x26amp; Jerry\\'s';")));
    EXPECT_TRUE(page.contains(QStringLiteral("var Instructions = 'Say \\\"go\\\" \\x26lt;b\\x26gt;';")));
    EXPECT_TRUE(page.contains(QStringLiteral("A[1] = 'It\\'s \\x26lt;i\\x26gt;a\\x26lt;/i\\x26gt; pet (3)';")));
    EXPECT_TRUE(page.contains(QStringLiteral("L[0] = new Array('C','\\'','T');")));
}

TEST_F(PlayablePage, TheTablesStandAsTheirLiterals)
{
    const QStringList page = writePage();
    for (const char *line : {
             "var LowerString = 'abcdefghijklmnopqrstuvwxyz%9A%9C%E0%E1%E2%E3%E4%E5%E6%E7%E8%E9%EA%EB%EC%ED%EE%EF%F0%F1%F2%F3%F4%F5%F6%F8%F9%FA%FB%FC%FD%FE%FF';",
             "var UpperString = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ%8A%8C%C0%C1%C2%C3%C4%C5%C6%C7%C8%C9%CA%CB%CC%CD%CE%CF%D0%D1%D2%D3%D4%D5%D6%D8%D9%DA%DB%DC%DD%DE%9F';",
             "var MacChars = '%80%81%82%83%84%85%86%87%88%89%8A%8B%8C%8D%8E%8F%90%91%92%93%94%95%96%97%98%99%9A';",
             "MacChars += '%9B%9C%9D%9E%9F%A0%A1%A4%A5%A6%A7%A8%AA%AB%AC%AE%AF%B4%B6%BB%BC%BE%BF%C0%C1%C2%C4%C7%C8';",
             "MacChars += '%C9%CA%CB%CC%CD%CE%CF%D0%D1%D2%D3%D4%D5%D6%D8%D9%DA%DB%DC%DD%E0%E1%E2%E3%E4%E5%E6%E7%E8%E9';",
             "MacChars += '%EA%EB%EC%ED%EE%EF%F1%F2%F3%F4%F5%F6%F7%F8%FB%FD';",
             "var WinChars = '%C4%C5%C7%C9%D1%D6%DC%E1%E0%E2%E4%E3%E5%E7%E9%E8%EA%EB%ED%EC%EE%EF%F1%F3%F2%F4';",
             "WinChars += '%F6%F5%FA%F9%FB%FC%86%BA%A7%95%B6%DF%AE%99%92%A8%C6%D8%A5%F0%AA%BA%E6%F8%BF%A1%AC%83%AB%BB';",
             "WinChars += '%85%82%C0%C3%D5%8C%9C%96%97%93%94%91%92%F7%FFY/%A4%8B%9B%87%B7%82%84%89%C2%CA%C1%CB';",
             "WinChars += '%C8%CD%CE%CF%CC%D3%D4%D2%DA%DB%D9%B9%88%98%AF%B0%94';",
             "function Blank(){",
             "return '<html><body>&copy;Loading...</body></html>';",
         })
        EXPECT_TRUE(page.contains(QString::fromLatin1(line))) << line;
}

TEST_F(PlayablePage, SectionsStandInThePagesOrder)
{
    const QStringList page = writePage();
    const QStringList order = {
        "function BrowserCheck(){", "var is = new BrowserCheck();", "function GetFolder(LocPath){",
        "function CombineURLs(InURL){", "var x = new Array();", "function ResolveURLs(InText, Attribute){",
        "function ResolveAllURLs(Stuff){", "if (is.ie){", "var GetAnswerCloser = '</form>';", "function GoBack(){",
        "function BuildExercise(){", "function WriteFeedback(Feedback){", "function DisplayExercise(){",
        "function BuildClue(ClueNum, x, y, Across){", "function ShowClue(ClueNum, x, y){",
        "function EnterAnswer(Guess, Across, AnsLength, x, y){", "function ShowHint(Across, x, y, BoxName){",
        "function ReplaceStuff(Token, Replacement, InString){", "LowerString = unescape(LowerString);",
        "UpperString = unescape(UpperString);", "L = new Array();", "D = new Array();", "var CharList = new Array();",
        "var EscapeList = new Array();", "function StartUp(){", "function Webble(InString){",
        "WinChars = unescape(WinChars);", "MacChars = unescape(MacChars);", "function MacStringToWin(InString){",
        "function WinStringToMac(InString){", "function TrimString(InString){",
        "function ConvertCase(InString, Direction){", "function CheckAnswers(){", "function DoNothing(){",
        "function Blank(){", "//-->",
    };
    qsizetype last = -1;
    for (const QString &line : order) {
        const qsizetype at = page.indexOf(line);
        EXPECT_GT(at, last) << line.toStdString();
        EXPECT_EQ(page.count(line), 1) << line.toStdString();
        last = at;
    }
    // A statement a line, unindented, and a page of nothing but ASCII.
    for (const QString &line : page) {
        EXPECT_FALSE(line.startsWith(u' ') || line.startsWith(u'\t')) << line.toStdString();
        for (const QChar c : line)
            ASSERT_LT(c.unicode(), 0x80) << line.toStdString();
    }
}
