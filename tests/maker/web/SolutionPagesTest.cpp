// The solution pages: the static page's, written as its last step, and the playable page's,
// which differs from it only in its title, its grid cells and where its dialog starts.
#include "WebFixtures.h"
#include "WrittenPages.h"

#include "maker/web/SolutionPages.h"
#include "maker/web/WebPages.h"

#include <QDir>
#include <QFileInfo>

using maker::Globals;
using maker::WebPages;
using maker::web::SolutionPage;

namespace {

class SolutionPages : public webtest::WrittenPages
{
protected:
    // The static page as page.html, then its solution page as name (none: cancelled).
    std::vector<std::string> exportWithSolution(const QString &name)
    {
        Globals.printhtmlsol = true;
        dialogs.answerFile(path(QStringLiteral("page.html")));
        dialogs.answerFile(name.isEmpty() ? QString() : path(name));
        WebPages::ExportHTML(Globals);
        return linesOf(path(name));
    }

    static std::vector<std::string> gridOf(const std::vector<std::string> &page)
    {
        return slice(page, "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>", "</TABLE>");
    }
};

std::string cell(const std::string &colour, const std::string &inside)
{
    return "<TD BGCOLOR=#" + colour + " WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>" + inside + "</CENTER></FONT></TD>";
}

TEST_F(SolutionPages, TheStaticPagesSolutionShowsTheFilledGridAndTheNumberedAnswers)
{
    webfixtures::catAndTo();
    Globals.savepuzzletitle = QStringLiteral("Own Title"); // the page's title row, not its solution's
    const std::string black = cell("000000", " &nbsp");

    std::vector<std::string> expected = {
        "<HTML>",
        "<HEAD>",
        "<TITLE>Crossword Zantor V5.0</TITLE>",
        "</HEAD>",
        "<BODY BGCOLOR=#FFFFFF>",
        "<CENTER>",
        "<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>",
        "<TR ALIGN=CENTER>",
        "<TD><FONT COLOR=#AF0000 SIZE=5><B><FONT SIZE=5><B> Web Crossword Solution</B></FONT><BR></B></FONT></TD>",
        "</TR>",
        "</TABLE>",
        "<P>",
        "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>",
        "<TR ALIGN=CENTER>",
        cell("AAFFAA", "C"),
        cell("AAFFAA", "A"),
        cell("AAFFAA", "T"),
        "</TR>",
        "<TR ALIGN=CENTER>",
        black,
        black,
        cell("AAFFAA", "O"),
        "</TR>",
        "</TABLE>",
        "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>",
        "<TABLE WIDTH=\"700\">",
        "<TR VALIGN=TOP>",
        "<P><FONT COLOR=#112233 SIZE=4><B>Across Answers:</B><BR></P>",
        "<TR VALIGN=TOP>",
        "<TD WIDTH=50><FONT COLOR=#112233>1.  &nbsp;</TD><TD><FONT COLOR=#112233> CAT</TD>",
        "</TR>",
        "</TABLE>",
        "<P>&nbsp;</P>",
        "<TABLE WIDTH=\"700\">",
        "<TR>",
        "<TD WIDTH=50>",
        "<TR VALIGN=TOP>",
        "<P><FONT COLOR=#112233 SIZE=4><B>Down Answers:</B><BR></P>",
        "<TR VALIGN=TOP>",
        "<TD WIDTH=50><FONT COLOR=#112233>2.  &nbsp;</TD><TD><FONT COLOR=#112233> TO</TD>",
        "</TR>",
        "</TABLE>",
    };
    const std::vector<std::string> end = pageEnd("99CCFF");
    expected.insert(expected.end(), end.begin(), end.end());
    EXPECT_EQ(exportWithSolution(QStringLiteral("WebPageSol.html")), expected);

    // Its dialog starts at the page just written, which stays the remembered file.
    ASSERT_EQ(dialogs.fileDialogs().size(), 2u);
    const platform::FileDialogSpec &spec = dialogs.fileDialogs()[1];
    EXPECT_EQ(spec.prompt, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    EXPECT_EQ(spec.suggestedName, QStringLiteral("WebPageSol.html"));
    EXPECT_EQ(spec.title, QStringLiteral("List Web Page"));
    EXPECT_EQ(spec.initialPath, path(QStringLiteral("page.html")));
    EXPECT_EQ(Globals.currentdir, path(QStringLiteral("page.html")));
    EXPECT_EQ(Globals.solution, 1);
}

TEST_F(SolutionPages, WithAShapeTheStaticSolutionColoursOutsideAndInsideAndFillsEveryRow)
{
    webfixtures::catAndToShaped();
    Globals.grid(2, 3) = 0; // a free cell inside the shape's bounds is written as inside

    const std::string outside = "<TD BGCOLOR=#FFDD99  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>";
    const std::string empty = "<TD BGCOLOR=#999999  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>";
    const std::vector<std::string> expected = {
        "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>",
        "<TR ALIGN=CENTER>", cell("88BBCC", "C"), cell("88BBCC", "A"), cell("88BBCC", "T"), empty, "</TR>",
        "<TR ALIGN=CENTER>", empty, empty, cell("88BBCC", "O"), empty, "</TR>",
        "<TR ALIGN=CENTER>", outside, empty, empty, outside, "</TR>",
        "</TABLE>",
    };
    EXPECT_EQ(gridOf(exportWithSolution(QStringLiteral("shaped.html"))), expected);
}

TEST_F(SolutionPages, ThePlayablePagesSolutionDiffersOnlyInTitleAndCellsAndNumbersAfresh)
{
    webfixtures::catAndToShaped();
    Globals.savepuzzletitle = QStringLiteral("Own & Title");
    Globals.solution = 0;
    // Numbering left stale by something printed since: it must not be listed.
    Globals.ac = 0;
    Globals.dc = 0;
    dialogs.answerFile(path(QStringLiteral("PlayableWebSol.html")));
    WebPages::ExportHTMLP2Solution(Globals);
    const std::vector<std::string> playable = linesOf(path(QStringLiteral("PlayableWebSol.html")));

    // The static page's solution page, from the same (now fresh) numbering, with the differences.
    std::vector<std::string> expected = linesOf(maker::web::solutionPageLines(Globals, SolutionPage::OfStaticPage));
    ASSERT_GT(expected.size(), 8u);
    expected[8] = "<TD><FONT COLOR=#000066 SIZE=5><B><FONT SIZE=5><B> Own &amp; Title Solution</B></FONT><BR></B></FONT></TD>";
    const std::string empty = "<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>";
    const std::vector<std::string> grid = {
        "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>",
        "<TR ALIGN=CENTER>", cell("ccccff", "C"), cell("ccccff", "A"), cell("ccccff", "T"), empty, "</TR>",
        "<TR ALIGN=CENTER>", empty, empty, cell("ccccff", "O"), empty, "</TR>",
        "<TR ALIGN=CENTER>", empty, empty, empty, empty, "</TR>",
        "</TABLE>",
    };
    const auto first = std::find(expected.begin(), expected.end(), grid.front());
    ASSERT_NE(first, expected.end());
    const auto last = std::find(first, expected.end(), grid.back()) + 1;
    expected.insert(expected.erase(first, last), grid.begin(), grid.end());
    EXPECT_EQ(playable, expected);
    EXPECT_NE(std::find(playable.begin(), playable.end(),
                        "<TD WIDTH=50><FONT COLOR=#112233>1.  &nbsp;</TD><TD><FONT COLOR=#112233> CAT</TD>"),
              playable.end());

    // With no file remembered the dialog starts nowhere, and the solution's file is not kept.
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs()[0].suggestedName, QStringLiteral("PlayableWebSol.html"));
    EXPECT_EQ(dialogs.fileDialogs()[0].prompt, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    EXPECT_EQ(dialogs.fileDialogs()[0].title, QStringLiteral("List Web Page"));
    EXPECT_TRUE(dialogs.fileDialogs()[0].initialPath.isEmpty());
    EXPECT_TRUE(Globals.currentdir.isEmpty());
    EXPECT_EQ(Globals.solution, 0);
}

TEST_F(SolutionPages, ACancelledSolutionDialogWritesNothingMore)
{
    webfixtures::catAndTo();
    Globals.solution = 0;
    exportWithSolution(QString());
    EXPECT_EQ(dialogs.fileDialogs().size(), 2u);
    EXPECT_EQ(QDir(files.root()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
    EXPECT_EQ(Globals.currentdir, path(QStringLiteral("page.html")));
    EXPECT_EQ(Globals.solution, 0);

    dialogs.answerFile(QString());
    WebPages::ExportHTMLP2Solution(Globals);
    EXPECT_EQ(QDir(files.root()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SolutionPages, ASolutionPageThatCannotBeWrittenIsReported)
{
    webfixtures::catAndTo();
    Globals.solution = 0;
    exportWithSolution(QStringLiteral("missing/WebPageSol.html"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing/WebPageSol.html"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("page.html"))));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Export Error")});
    EXPECT_EQ(Globals.solution, 0);

    dialogs.answerFile(path(QStringLiteral("missing/PlayableWebSol.html")));
    WebPages::ExportHTMLP2Solution(Globals);
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Export Error"), QStringLiteral("Export Error")}));
}

} // namespace
