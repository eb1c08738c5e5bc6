// The frameset playable page: its two dialogs, the documents it names from the chosen file,
// their lines where they hold the puzzle or what the browser relies on, the solution page's word
// list, and what a refused kind, a cancel or an unwritable folder leave.
#include "maker/model/DocumentFiles.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/WebSite.h"
#include "maker/render/EditorRenderers.h"
#include "maker/web/FramesetCodeFrame.h"
#include "maker/web/FramesetSolution.h"
#include "maker/web/PageText.h"
#include "maker/web/ScriptUtilities.h"
#include "maker/web/WebPages.h"

#include "HostileTexts.h"
#include "WebFixtures.h"
#include "WrittenPages.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace maker;

namespace {

using Lines = std::vector<std::string>;

std::string numberCell(int n)
{
    const std::string number = std::to_string(n);
    return "<TD VALIGN=\"TOP\"><FONT FACE=\"Geneva,Arial\" SIZE=\"-3\"><A HREF=\"javascript:DoNothing(); \" onClick=\"ShowClue("
           + number + ");\" onMouseover=\"window.status='" + number + "'; return true\">" + number + "</A></FONT></TD>";
}

std::string box(int n)
{
    return "<TD><FONT FACE=\"Courier\" SIZE=\"4\"><INPUT TYPE=\"TEXT\" NAME=\"" + std::to_string(n)
           + "\" SIZE=\"2\" MAXLENGTH=\"1\"></FONT></TD>";
}

std::string wordCell(const std::string &word)
{
    return "<TD BGCOLOR=#FFFFFF WIDTH=155><FONT SIZE=3>" + word + "</FONT></TD>";
}

// The lines from first to the next one that begins with last, both included.
Lines between(const Lines &lines, const std::string &first, const std::string &last)
{
    auto from = std::find(lines.begin(), lines.end(), first);
    auto to = std::find_if(from, lines.end(), [&](const std::string &line) { return line.rfind(last, 0) == 0; });
    return to == lines.end() ? Lines{} : Lines(from, to + 1);
}

bool pureAscii(const Lines &lines)
{
    return std::all_of(lines.begin(), lines.end(), [](const std::string &line) {
        return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    });
}

} // namespace

class FramesetPage : public webtest::WrittenPages
{
protected:
    void SetUp() override
    {
        webfixtures::catAndTo();
        Globals.instructions = QStringLiteral("Click a number.");
    }

    // Exports with the first dialog answered with chosen (in the test's folder) and the solution
    // dialog with solution (empty: cancelled).
    void exportAs(const QString &chosen, const QString &solution)
    {
        dialogs.answerFile(path(chosen));
        dialogs.answerFile(solution.isEmpty() ? QString() : path(solution));
        WebPages::ExportHTMLPlayable(Globals);
    }

    QStringList written() const { return QDir(files.root()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(FramesetPage, WritesThreeDocumentsBesideTheChosenFileThenAsksForTheSolution)
{
    Globals.currentdir.clear();
    exportAs(QStringLiteral("Puzzle.html"), QStringLiteral("PuzzleSol.htm"));

    ASSERT_EQ(dialogs.fileDialogs().size(), 2u);
    const platform::FileDialogSpec &first = dialogs.fileDialogs()[0];
    EXPECT_EQ(first.kind, platform::FileDialogSpec::Save);
    EXPECT_EQ(first.title, QStringLiteral("Export Playable Web Page"));
    EXPECT_EQ(first.prompt, QStringLiteral("Choose a location to save your Playable Web Page"));
    EXPECT_TRUE(first.suggestedName.isEmpty());
    EXPECT_EQ(first.initialPath, documentsFolder());
    const platform::FileDialogSpec &second = dialogs.fileDialogs()[1];
    EXPECT_EQ(second.title, QStringLiteral("List Web Page"));
    EXPECT_EQ(second.prompt, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    EXPECT_EQ(second.suggestedName, QStringLiteral("PuzzleSol.htm"));
    EXPECT_EQ(second.initialPath, path(QStringLiteral("Puzzle.html")));

    // The chosen file only names the others.
    EXPECT_EQ(written(), (QStringList{"PuzzleSol.htm", "Puzzlec.htm", "Puzzlemain.htm", "Puzzlew.htm"}));
    EXPECT_EQ(Globals.currentdir, path(QStringLiteral("Puzzle.html")));
    EXPECT_EQ(Globals.solution, 1);
    EXPECT_TRUE(messages().isEmpty());

    EXPECT_EQ(linesOf(path(QStringLiteral("Puzzlemain.htm"))),
              (Lines{
                  "<HTML><HEAD><TITLE>",
                  "</TITLE><META NAME= \"Crossword Zantor\">",
                  "</HEAD>",
                  "<FRAMESET ROWS=\"15%,85%\" FRAMEBORDER=NO FRAMESPACING=0 BORDER=0>",
                  "<FRAME NAME=\"FeedbackFrame\" SRC=\"Puzzlew.htm\">",
                  "<FRAME NAME=\"CodeFrame\" SRC=\"Puzzlec.htm\">",
                  "</FRAMESET>",
                  "</HTML>",
              }));
    EXPECT_EQ(linesOf(path(QStringLiteral("Puzzlew.htm"))),
              (Lines{
                  "<HTML>",
                  "<HEAD>",
                  "<TITLE>",
                  "</TITLE>",
                  "</HEAD>",
                  "<BODY BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000033\">",
                  "<CENTER>",
                  "<TABLE BORDER=\"0\" CELLPADDING=\"4\" CELLSPACING=\"1\" WIDTH=\"90%\">",
                  "<TR>",
                  "<FORM NAME=\"NavButtons1\">",
                  "<TD BGCOLOR=\"#AAAAAA\" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\" COLOR=\"#112233\">"
                  "\"Crossword Zantor\" </FONT></TD>",
                  "</FORM>",
                  "</TR>",
                  "<TR>",
                  "<TD ALIGN=\"CENTER\" BGCOLOR=\"#FFFFEE\"><A NAME=\"\"></A>",
                  "<FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR=\"#112233\">Click a number.</FONT>",
                  "</TD>",
                  "</TR>",
                  "</TABLE>",
                  "</CENTER>",
                  "</BODY>",
                  "</HTML>",
              }));
}

TEST_F(FramesetPage, TheBaseNameIsTheChosenNameUpToItsFirstDot)
{
    struct Case
    {
        QString chosen;
        QString base;
        std::string source; // as the frames' addresses name it
    };
    const Case cases[] = {
        {"Puzzle.html", "Puzzle", "Puzzle"},
        {"my.puzzle.htm", "my", "my"},
        {"Puzzle", "Puzzle", "Puzzle"},
        {".web", "", ""},
        {"My \"x\" #1.htm", "My \"x\" #1", "My%20%22x%22%20%231"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        QDir(files.root()).removeRecursively();
        QDir().mkpath(files.root());
        dialogs.clear();
        exportAs(c.chosen, QString());
        EXPECT_EQ(written(), (QStringList{c.base + "c.htm", c.base + "main.htm", c.base + "w.htm"}));
        const Lines main = linesOf(path(c.base + "main.htm"));
        ASSERT_EQ(main.size(), 8u);
        EXPECT_EQ(main[4], "<FRAME NAME=\"FeedbackFrame\" SRC=\"" + c.source + "w.htm\">");
        EXPECT_EQ(main[5], "<FRAME NAME=\"CodeFrame\" SRC=\"" + c.source + "c.htm\">");
        const Lines code = linesOf(path(c.base + "c.htm"));
        EXPECT_NE(std::find_if(code.begin(), code.end(),
                               [&](const std::string &line) {
                                   return line.find("onClick=\"parent.FeedbackFrame.location='" + c.source + "w.htm'\"")
                                          != std::string::npos;
                               }),
                  code.end());
        ASSERT_EQ(dialogs.fileDialogs().size(), 2u);
        EXPECT_EQ(dialogs.fileDialogs()[1].suggestedName, c.base + "Sol.htm");
        EXPECT_EQ(Globals.solution, 0) << "a cancelled solution leaves the code frame's 0";
    }
}

TEST_F(FramesetPage, TheCodeFrameHoldsTheLettersTheCluesTheGridAndTheTables)
{
    exportAs(QStringLiteral("Puzzle.html"), QString());
    const Lines code = linesOf(path(QStringLiteral("Puzzlec.htm")));
    ASSERT_GT(code.size(), 30u);
    EXPECT_EQ(Lines(code.begin(), code.begin() + 24),
              (Lines{
                  "<HTML>",
                  "<HEAD>",
                  "<TITLE>Crossword Zantor</TITLE>",
                  "</HEAD>",
                  "<SCRIPT LANGUAGE=\"JavaScript\">",
                  "var Feedback = '';",
                  "var Correct = 'All words are Correct. Great Work!';",
                  "var Incorrect = 'Some of your answers are incorrect. The incorrect letters have been erased.';",
                  "var platform = 'win';",
                  "WinLetters = new Array()",
                  "WinLetters[0]='C';",
                  "WinLetters[1]='A';",
                  "WinLetters[2]='T';",
                  "WinLetters[3]='O';",
                  "Letters = new Array()",
                  "AClues = new Array();",
                  "AClues[1]='Pet that purrs (3)';",
                  "DClues = new Array();",
                  "DClues[2]='Towards (2)';",
                  "var LowerString='abcdefghijklmnopqrstuvwxyz%9A%9C%E0%E1%E2%E3%E4%E5%E6%E7%E8%E9%EA%EB%EC%ED%EE%EF%F0%F1"
                  "%F2%F3%F4%F5%F6%F8%F9%FA%FB%FC%FD%FE%FF';",
                  "LowerString = unescape(LowerString);",
                  "var UpperString='ABCDEFGHIJKLMNOPQRSTUVWXYZ%8A%8C%C0%C1%C2%C3%C4%C5%C6%C7%C8%C9%CA%CB%CC%CD%CE%CF%D0%D1"
                  "%D2%D3%D4%D5%D6%D8%D9%DA%DB%DC%DD%DE%9F';",
                  "UpperString = unescape(UpperString); ",
                  "function ShowClue(ClueNum){",
              }));

    // The feedback page carries the export's colours.
    const Lines feedback = between(code, "function WriteFeedback(Feedback){", "}");
    EXPECT_NE(std::find(feedback.begin(), feedback.end(),
                        "parent.FeedbackFrame.document.writeln(\"<BODY  BACKGROUND=\\\"image.gif\\\" BGCOLOR=\\\"#FFFFFF\\\" "
                        "TEXT=\\\"#112233\\\">\");"),
              feedback.end());
    EXPECT_NE(std::find(feedback.begin(), feedback.end(),
                        "parent.FeedbackFrame.document.writeln(\"<TR><TD BGCOLOR=\\\"#FFFFEE\\\" ALIGN=\\\"CENTER\\\">\");"),
              feedback.end());

    EXPECT_EQ(between(code, "</SCRIPT><META NAME= \"Author\" CONTENT= \"\"></HEAD>", "<TABLE BORDER=\"0\">"),
              (Lines{
                  "</SCRIPT><META NAME= \"Author\" CONTENT= \"\"></HEAD>",
                  "<BODY BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#112233\" onLoad=\"StartUp()\">",
                  "<CENTER>",
                  "<TABLE BORDER=\"0\" CELLPADDING=\"5\" CELLSPACING=\"1\" WIDTH=\"85%\">",
                  "<TR><TD ALIGN=\"CENTER\"><FONT SIZE=\"+1\" FACE=\"Geneva,Arial\" COLOR=\"#006666\"></FONT></TD></TR>",
                  "<TR><TD ALIGN=\"CENTER\"><FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR=\"#AAAAAA\"><FONT SIZE=5><B>"
                  "Web Crossword</B><BR>&nbsp;</FONT></TD></TR>",
                  "<TR>",
                  "<FORM NAME=\"CheckForm\">",
                  "<TD BGCOLOR=\"#FFFFEE\" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\"><INPUT TYPE=\"button\" VALUE=\"Check\" "
                  "onClick='CheckAnswer()'><FORM name=instructions>  <INPUT TYPE=\"button\" VALUE=\"Instructions\" "
                  "onClick=\"parent.FeedbackFrame.location='Puzzlew.htm'\"> </FORM></FONT></TD>",
                  "</FORM></TR>",
                  "<TR>",
                  "<TD BGCOLOR=\"#FFFFEE\" VALIGN=\"TOP\">",
                  "<FORM NAME=\"crossword\">",
                  "<CENTER>",
                  "<TABLE BORDER=\"0\">",
              }));

    //   C A T
    //   . . O
    EXPECT_EQ(between(code, "<TR ALIGN=RIGHT>", "</TABLE></CENTER>"),
              (Lines{
                  "<TR ALIGN=RIGHT>", numberCell(1), box(0), "<TD></TD>", box(1), numberCell(2), box(2), "</TR>",
                  "<TR ALIGN=RIGHT>", "<TD></TD>", "<TD></TD>", "<TD></TD>", "<TD></TD>", "<TD></TD>", box(3), "</TR>",
                  "</TABLE></CENTER>",
              }));

    const std::string site = webSiteAddress().toStdString();
    EXPECT_EQ(between(code, "<TD BGCOLOR=\"#FFFFEE\">", "</BODY></HTML>"),
              (Lines{
                  "<TD BGCOLOR=\"#FFFFEE\">",
                  "<TABLE BORDER=\"0\" WIDTH=\"100%\"><TR><TD VALIGN=\"TOP\">",
                  "<CENTER>",
                  "<TABLE BORDER=\"0\">",
                  "<TR><TD COLSPAN=\"2\"><FONT FACE=\"Geneva,Arial\" SIZE=\"4\">Across:</FONT></TD></TR>",
                  "<TR><TD VALIGN=\"TOP\" ALIGN=\"RIGHT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">1.  </FONT></TD>",
                  "<TD VALIGN=\"TOP\" ALIGN=\"LEFT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">Pet that purrs (3)</FONT></TD></TR>",
                  "</TABLE>",
                  "</TD>",
                  "<TD VALIGN=\"TOP\">",
                  "<TABLE BORDER=\"0\">",
                  "<TR><TD COLSPAN=\"2\"><FONT FACE=\"Geneva,Arial\" SIZE=\"4\">Down:</FONT></TD></TR>",
                  "<TR><TD VALIGN=\"TOP\" ALIGN=\"RIGHT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">2. </FONT></TD>",
                  "<TD VALIGN=\"TOP\" ALIGN=\"LEFT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">Towards (2)</FONT></TD></TR>",
                  "</TABLE>",
                  "</TR></TABLE></FORM>",
                  "</TD></TR>",
                  "<TR><FORM NAME=\"NavButtons2\">",
                  "<TD BGCOLOR=\"#AAAAAA\" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\"",
                  "COLOR=\"#FFFFFF\"><A HREF=" + site
                      + " target=NEW onmouseover=return setMsg('Go to the Vell Software Home page...') "
                        "onmouseout=return setMsg('')>Visit The Vell Software Home Page</A></CENTER> </FONT></TD>",
                  "</FORM></TR>",
                  "</TABLE>",
                  "</CENTER>",
                  "</BODY></HTML>",
              }));
    EXPECT_EQ(code.back(), "</BODY></HTML>");
}

TEST_F(FramesetPage, GridRowsGiveEveryLetterCellANumberOrAnEmptyCellAndABox)
{
    // A letter numbered 1, an empty cell, a letter without a number, a cell cut out by a shape.
    auto &g = Globals;
    g = GlobalsModule();
    g.xzone = 4;
    g.yzone = 1;
    g.letter(1, 1) = QStringLiteral("C");
    g.clnum(1, 1) = 1;
    g.letter(3, 1) = QStringLiteral("A");
    g.letter(4, 1) = QStringLiteral("~");
    EXPECT_EQ(linesOf(web::codeFrameGridLines(g)),
              (Lines{"<TR ALIGN=RIGHT>", numberCell(1), box(0), "<TD></TD>", "<TD></TD>", "<TD></TD>", box(1), "<TD></TD>",
                     "<TD></TD>", "</TR>"}));

    g.letter(1, 1).clear();
    g.letter(3, 1).clear();
    const Lines data = linesOf(web::codeFrameDataLines(g));
    EXPECT_EQ(between(data, "WinLetters = new Array()", "Letters"), (Lines{"WinLetters = new Array()", "Letters = new Array()"}))
        << "no letter cell, no answer letter";
}

TEST_F(FramesetPage, CutOutCellsAreNoLetterCellsAndLowerCaseLettersAreCheckedAsCapitals)
{
    Globals.totalwords = 0; // placed afresh
    webfixtures::catAndToShaped();
    for (int x = 1; x <= 3; ++x)
        Globals.letter(x, 1) = Globals.letter(x, 1).toLower();
    Globals.letter(3, 2) = QStringLiteral("o");
    exportAs(QStringLiteral("Puzzle.html"), QStringLiteral("PuzzleSol.htm"));

    const Lines code = linesOf(path(QStringLiteral("Puzzlec.htm")));
    EXPECT_EQ(between(code, "WinLetters = new Array()", "Letters"),
              (Lines{"WinLetters = new Array()", "WinLetters[0]='C';", "WinLetters[1]='A';", "WinLetters[2]='T';",
                     "WinLetters[3]='O';", "Letters = new Array()"}));
    const std::string empty = "<TD></TD>";
    EXPECT_EQ(between(code, "<TR ALIGN=RIGHT>", "</TABLE></CENTER>"),
              (Lines{"<TR ALIGN=RIGHT>", numberCell(1), box(0), empty, box(1), numberCell(2), box(2), empty, empty, "</TR>",
                     "<TR ALIGN=RIGHT>", empty, empty, empty, empty, empty, box(3), empty, empty, "</TR>",
                     "<TR ALIGN=RIGHT>", empty, empty, empty, empty, empty, empty, empty, empty, "</TR>",
                     "</TABLE></CENTER>"}));

    const Lines solution = linesOf(path(QStringLiteral("PuzzleSol.htm")));
    const std::string grey = "<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>";
    EXPECT_EQ(between(solution, "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>", "</TABLE>"),
              (Lines{"<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>",
                     "<TR ALIGN=CENTER>",
                     "<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>c</CENTER></FONT></TD>",
                     "<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>a</CENTER></FONT></TD>",
                     "<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>t</CENTER></FONT></TD>",
                     grey,
                     "</TR>",
                     "<TR ALIGN=CENTER>",
                     grey,
                     grey,
                     "<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>o</CENTER></FONT></TD>",
                     grey,
                     "</TR>",
                     "<TR ALIGN=CENTER>",
                     grey,
                     grey,
                     grey,
                     grey,
                     "</TR>",
                     "</TABLE>"}));
}

TEST_F(FramesetPage, EachClueStyleWritesItsTextsAndTheScriptAlwaysTheLength)
{
    struct Case
    {
        int style;
        bool answerLength;
        std::string across; // the table's clue text
        std::string script; // AClues[1]
    };
    const Case cases[] = {
        {1, true, "Pet that purrs (3)", "Pet that purrs (3)"},
        {1, false, "Pet that purrs", "Pet that purrs (3)"},
        {3, true, "C__T", "C__T (3)"},
        {4, true, "", " (3)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        Globals.wordlisttype = c.style;
        Globals.answerlength = c.answerLength;
        QDir(files.root()).removeRecursively();
        QDir().mkpath(files.root());
        exportAs(QStringLiteral("Puzzle.html"), QString());
        const Lines code = linesOf(path(QStringLiteral("Puzzlec.htm")));
        EXPECT_NE(std::find(code.begin(), code.end(), "AClues[1]='" + c.script + "';"), code.end());
        EXPECT_NE(std::find(code.begin(), code.end(),
                            "<TD VALIGN=\"TOP\" ALIGN=\"LEFT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">" + c.across
                                + "</FONT></TD></TR>"),
                  code.end());
    }
}

TEST_F(FramesetPage, TheSolutionListsTheWordsInFourColumnsFilledColumnByColumn)
{
    const std::string site = webSiteAddress().toStdString();
    auto &g = Globals;
    g = GlobalsModule();
    g.Puzzletitle = QStringLiteral("Pets & Co");
    g.xzone = 1;
    g.yzone = 1;
    g.letter(1, 1) = QStringLiteral("A");
    for (int i = 1; i <= 8; ++i)
        g.list(i) = QStringLiteral("W%1").arg(i);

    g.totalwords = 8;
    const Lines eight = linesOf(web::framesetSolutionLines(g));
    EXPECT_EQ(eight, (Lines{
                         "<HTML>",
                         "<HEAD>",
                         "<TITLE>Crossword Zantor</TITLE>",
                         "</HEAD>",
                         "<BODY BGCOLOR=#FFFFFF>",
                         "<CENTER>",
                         "<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>",
                         "<TR ALIGN=CENTER>",
                         "<TD><FONT COLOR=#AF0000 SIZE=5><B><FONT SIZE=5><B> Pets &amp; Co Solution</B></FONT><BR></B></FONT></TD>",
                         "</TR>",
                         "</TABLE>",
                         "<P>",
                         "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>",
                         "<TR ALIGN=CENTER>",
                         "<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>A</CENTER></FONT></TD>",
                         "</TR>",
                         "</TABLE>",
                         "<CENTER>",
                         "<TR VALIGN=TOP>",
                         "<P>",
                         "<FONT SIZE=5><B>WORDLIST</B></FONT><BR><BR>",
                         "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>",
                         "<TR>", wordCell("W1"), wordCell("W3"), wordCell("W5"), wordCell("W7"), "</TR>",
                         "<TR>", wordCell("W2"), wordCell("W4"), wordCell("W6"), wordCell("W8"), "</TR>",
                         "</TABLE>",
                         "<P>",
                         "<TABLE BORDER=0 WIDTH=100% BGCOLOR=#99CCFF CELLPADDING=5 CELLSPACING=0>",
                         "<TR ALIGN=CENTER>",
                         "<TD><FONT COLOR=#AF0000 SIZE=4><B><A HREF=" + site
                             + " onmouseover=return setMsg('Go to the Vell Software Home page...') onmouseout=return "
                               "setMsg('')>Visit The Vell Software Home Page</A></CENTER></B></FONT></TD>",
                         "</TR>",
                         "</TABLE>",
                         "</BODY>",
                         "</HTML>",
                     }));

    // Five: two rows, the places past the fifth word empty, nothing read beyond it.
    g.totalwords = 5;
    EXPECT_EQ(between(linesOf(web::framesetSolutionLines(g)), "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>", "</TABLE>"),
              (Lines{"<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>", "<TR>", wordCell("W1"), wordCell("W3"), wordCell("W5"),
                     wordCell(""), "</TR>", "<TR>", wordCell("W2"), wordCell("W4"), wordCell(""), wordCell(""), "</TR>",
                     "</TABLE>"}));

    // None: the heading over an empty table.
    g.totalwords = 0;
    EXPECT_EQ(between(linesOf(web::framesetSolutionLines(g)), "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>", "</TABLE>"),
              (Lines{"<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>", "</TABLE>"}));
}

TEST_F(FramesetPage, AnotherKindACancelAndEmptyColours)
{
    Globals.worksheet = PuzzleKind::FindAWord;
    Globals.currentdir = QStringLiteral("/somewhere/else.qz5");
    WebPages::ExportHTMLPlayable(Globals);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Web Page Exports are only available for Standard Crossword Puzzles.")});
    EXPECT_TRUE(dialogs.fileDialogs().empty());

    Globals.worksheet = PuzzleKind::Crossword;
    Globals.solution = 1;
    dialogs.answerFile(QString());
    WebPages::ExportHTMLPlayable(Globals);
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs()[0].initialPath, QStringLiteral("/somewhere/else.qz5"));
    EXPECT_TRUE(written().isEmpty());
    EXPECT_EQ(Globals.currentdir, QStringLiteral("/somewhere/else.qz5"));
    EXPECT_EQ(Globals.solution, 1);

    // Colours never set stand as "#" alone; the derived files are replaced without a question.
    Globals.HTMLTitleHexColor.clear();
    Globals.HTMLBkgndHexColor.clear();
    Globals.HTMLTextHexColor.clear();
    exportAs(QStringLiteral("Puzzle.html"), QString());
    exportAs(QStringLiteral("Puzzle.html"), QString());
    const Lines feedback = linesOf(path(QStringLiteral("Puzzlew.htm")));
    ASSERT_EQ(feedback.size(), 22u);
    EXPECT_EQ(feedback[14], "<TD ALIGN=\"CENTER\" BGCOLOR=\"#\"><A NAME=\"\"></A>");
    EXPECT_EQ(feedback[15], "<FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR=\"#\">Click a number.</FONT>");
    const Lines code = linesOf(path(QStringLiteral("Puzzlec.htm")));
    EXPECT_NE(std::find(code.begin(), code.end(), "<TD BGCOLOR=\"#\" VALIGN=\"TOP\">"), code.end());
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(FramesetPage, AFolderThatCannotBeWrittenIsReportedAndNothingFollows)
{
    exportAs(QStringLiteral("missing/Puzzle.html"), QStringLiteral("PuzzleSol.htm"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Export Error")});
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u) << "no solution page is asked for";
    EXPECT_TRUE(written().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
    EXPECT_EQ(Globals.currentdir, path(QStringLiteral("missing/Puzzle.html")));

    // A solution page that cannot be written: the three documents stay, the code frame's 0 too.
    dialogs.clear();
    exportAs(QStringLiteral("Puzzle.html"), QStringLiteral("missing/PuzzleSol.htm"));
    EXPECT_EQ(written(), (QStringList{"Puzzlec.htm", "Puzzlemain.htm", "Puzzlew.htm"}));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Export Error")});
    EXPECT_EQ(Globals.solution, 0);
}

TEST_F(FramesetPage, HostileTextsAreEscapedForWhereTheyLandAndEveryDocumentIsAscii)
{
    Globals.totalwords = 0; // placed afresh
    webfixtures::catAndToHostile();
    Globals.letter(1, 1) = QStringLiteral("'");
    exportAs(QStringLiteral("My \"x\" #1.htm"), QStringLiteral("Sol.htm"));
    const QString base = QStringLiteral("My \"x\" #1");
    for (const QString &name : {base + "main.htm", base + "w.htm", base + "c.htm", QStringLiteral("Sol.htm")}) {
        SCOPED_TRACE(name.toStdString());
        const Lines lines = linesOf(path(name));
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(pureAscii(lines));
    }
    const Lines feedback = linesOf(path(base + "w.htm"));
    EXPECT_EQ(feedback[15], "<FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR=\"#112233\">"
                                + web::html(Globals.instructions).toStdString() + "</FONT>");
    const Lines code = linesOf(path(base + "c.htm"));
    EXPECT_NE(std::find(code.begin(), code.end(), "WinLetters[0]='\\'';"), code.end());
    EXPECT_NE(std::find(code.begin(), code.end(),
                        "AClues[1]='" + web::scriptHtml(Globals.clist(1) + " (3)").toStdString() + "';"),
              code.end());
    EXPECT_NE(std::find(code.begin(), code.end(),
                        "<TD VALIGN=\"TOP\" ALIGN=\"LEFT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">"
                            + web::html(Globals.clist(1) + " (3)").toStdString() + "</FONT></TD></TR>"),
              code.end());
    const std::string titleRow = "<FONT SIZE=5><B>" + web::html(Globals.savepuzzletitle).toStdString() + "</B>";
    EXPECT_TRUE(std::any_of(code.begin(), code.end(),
                            [&](const std::string &line) { return line.find(titleRow) != std::string::npos; }));
    const Lines solution = linesOf(path(QStringLiteral("Sol.htm")));
    EXPECT_EQ(solution[8], "<TD><FONT COLOR=#AF0000 SIZE=5><B><FONT SIZE=5><B> " + web::html(Globals.Puzzletitle).toStdString()
                               + " Solution</B></FONT><BR></B></FONT></TD>");
    EXPECT_NE(std::find(solution.begin(), solution.end(),
                        "<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>'</CENTER></FONT></TD>"),
              solution.end());
}

TEST_F(FramesetPage, WritesADocumentAsFileOpenReadsIt)
{
    const QString document = path(QStringLiteral("pets.qz5"));
    dialogs.answerFile(document);
    ASSERT_TRUE(DocumentOps::SaveKV());
    Globals = GlobalsModule();
    dialogs.answerFile(document);
    DocumentOps::LoadKV();
    ASSERT_EQ(Globals.totalwords, 2);

    exportAs(QStringLiteral("Puzzle.html"), QStringLiteral("PuzzleSol.htm"));
    EXPECT_EQ(written(), (QStringList{"PuzzleSol.htm", "Puzzlec.htm", "Puzzlemain.htm", "Puzzlew.htm", "pets.qz5"}));
    const Lines code = linesOf(path(QStringLiteral("Puzzlec.htm")));
    EXPECT_NE(std::find(code.begin(), code.end(), "DClues[2]='Towards (2)';"), code.end());
    EXPECT_NE(std::find(code.begin(), code.end(), box(3)), code.end());
    EXPECT_TRUE(messages().isEmpty());
}
