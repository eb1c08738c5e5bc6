// The static web page: what it writes for the small crosswords, each clue style, the dialog and
// where the next one starts, the kinds it refuses, and a page that cannot be written.
#include "WebFixtures.h"
#include "WrittenPages.h"

#include "maker/model/DocumentFiles.h"
#include "maker/web/WebPages.h"
#include "platform/Random.h"

#include <QFileInfo>

using maker::Globals;
using maker::WebPages;

namespace {

class StaticPage : public webtest::WrittenPages
{
protected:
    // Writes the page alone (no solution page) as name and reads it back.
    std::vector<std::string> exportAs(const QString &name)
    {
        Globals.printhtmlsol = false;
        dialogs.answerFile(path(name));
        WebPages::ExportHTML(Globals);
        return linesOf(path(name));
    }

    static std::vector<std::string> gridOf(const std::vector<std::string> &page)
    {
        return slice(page, "<TABLE BORDERCOLOR=#555555 BORDER=1 CELLSPACING=0 CELLPADDING=1>", "</TABLE>");
    }
};

const std::string kBlack = "<TD BGCOLOR=#000000  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>";
const std::string kWhite = "<TD BGCOLOR=#FFFFFF  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>";

std::string numbered(int n)
{
    return QStringLiteral("<TD VALIGN=TOP ALIGN=LEFT BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=1>%1     </FONT></TD>")
        .arg(n)
        .toStdString();
}

TEST_F(StaticPage, WritesTheTitleRowTheNumberedGridTheCluesAndTheLinkRow)
{
    webfixtures::catAndTo();

    std::vector<std::string> expected = {
        "<HTML>",
        "<HEAD>",
        "<TITLE>WebPage.html - Crossword Zantor V5.0</TITLE>",
        "</HEAD>",
        "<BODY BGCOLOR=#FFFFEE>",
        "<CENTER>",
        "<TABLE BGCOLOR=#AAAAAA WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>",
        "<TR ALIGN=CENTER>",
        "<TD><FONT COLOR=#112233 SIZE=5><B><FONT SIZE=5><B>Web Crossword</B></FONT></B></FONT></TD>",
        "</TR>",
        "</TABLE>",
        "<P>",
        "<TABLE BORDERCOLOR=#555555 BORDER=1 CELLSPACING=0 CELLPADDING=1>",
        "<TR ALIGN=TOP>",
        numbered(1),
        kWhite,
        numbered(2),
        "</TR>",
        "<TR ALIGN=TOP>",
        kBlack,
        kBlack,
        kWhite,
        "</TR>",
        "</TABLE>",
        "<P>&nbsp;<BR><BR></P>",
        "<TABLE WIDTH=\"700\">",
        "</CENTER>",
        "<TR VALIGN=TOP>",
        "<P><FONT COLOR=#112233 SIZE=4><B>Across Clues:</B><BR></P>",
        "<TR VALIGN=TOP>",
        "<TD WIDTH=50><FONT COLOR=#112233>1.  &nbsp;</TD><TD><FONT COLOR=#112233> Pet that purrs (3)</TD>",
        "</TR>",
        "</TABLE>",
        "<P>&nbsp;</P>",
        "<TABLE WIDTH=\"700\">",
        "</CENTER>",
        "<TR VALIGN=TOP>",
        "<P><FONT COLOR=#112233 SIZE=4><B>Down Clues:</B><BR></P>",
        "<TR VALIGN=TOP>",
        "<TD WIDTH=50><FONT COLOR=#112233>2.  &nbsp;</TD><TD><FONT COLOR=#112233> Towards (2)</TD>",
        "</TR>",
        "</TABLE>",
    };
    const std::vector<std::string> end = pageEnd("AAAAAA");
    expected.insert(expected.end(), end.begin(), end.end());
    EXPECT_EQ(exportAs(QStringLiteral("WebPage.html")), expected);

    // The page is a puzzle: the clues were numbered for it, and nothing marks a solution.
    EXPECT_EQ(Globals.solution, 0);
    EXPECT_EQ(Globals.clnum(3, 1), 2);
}

TEST_F(StaticPage, WithAShapeOutsideTakesTheBackgroundAndEveryOtherStateIsInside)
{
    webfixtures::catAndToShaped();
    Globals.grid(2, 3) = 0; // a free cell inside the shape's bounds still fills its row

    const std::string outside = "<TD BGCOLOR=#FFFFEE WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>&nbsp </CENTER></FONT></TD>";
    const std::string empty = "<TD BGCOLOR=#88BBCC  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>";
    const std::string letter = "<TD BGCOLOR=#FFFFFF BORDERCOLOR=#000000 WIDTH=30 HEIGHT=30>&nbsp</TD>";
    const std::vector<std::string> expected = {
        "<TABLE BORDERCOLOR=#555555 BORDER=1 CELLSPACING=0 CELLPADDING=1>",
        "<TR ALIGN=TOP>", numbered(1), letter, numbered(2), empty, "</TR>",
        "<TR ALIGN=TOP>", empty, empty, letter, empty, "</TR>",
        "<TR ALIGN=TOP>", outside, empty, empty, outside, "</TR>",
        "</TABLE>",
    };
    EXPECT_EQ(gridOf(exportAs(QStringLiteral("shaped.html"))), expected);
}

struct ClueStyle
{
    int type;
    bool answerLength;
    std::vector<double> draws; // the random fractions the anagrams take
    std::string across;        // the entry text of CAT
    std::string down;          // the entry text of TO
};

TEST_F(StaticPage, EachClueStyleGivesItsEntryTextsAndOnlyStandardCluesTakeTheLength)
{
    const std::vector<ClueStyle> styles = {
        {1, true, {}, "Pet that purrs (3)", "Towards (2)"},
        {1, false, {}, "Pet that purrs", "Towards"},
        // CAT drawn as positions 3, 1, 2; TO as 2, 1.
        {2, true, {0.9, 0.0, 0.5, 0.6, 0.1}, "TCA", "OT"},
        {3, true, {}, "C__T", "T__"},
    };
    webfixtures::catAndTo();
    for (const ClueStyle &style : styles) {
        SCOPED_TRACE(style.type);
        Globals.wordlisttype = style.type;
        Globals.answerlength = style.answerLength;
        platform::ScriptedRandom draws(style.draws);
        const std::vector<std::string> page = exportAs(QStringLiteral("styles.html"));
        const auto row = [](int n, const std::string &text) {
            return QStringLiteral("<TD WIDTH=50><FONT COLOR=#112233>%1.  &nbsp;</TD><TD><FONT COLOR=#112233> %2</TD>")
                .arg(n)
                .arg(QString::fromStdString(text))
                .toStdString();
        };
        EXPECT_NE(std::find(page.begin(), page.end(), row(1, style.across)), page.end());
        EXPECT_NE(std::find(page.begin(), page.end(), row(2, style.down)), page.end());
    }
}

TEST_F(StaticPage, PuzzleTextsAreEscapedForWhereTheyLandAndColoursAreHexOnly)
{
    webfixtures::catAndTo();
    Globals.clist(1) = QStringLiteral("Tom & <B>Jerry</B>'s \"pet\"");
    Globals.Puzzletitle = QStringLiteral("Ignored while the crossword has its own title");
    Globals.savepuzzletitle = QStringLiteral("Cats & <Dogs>");
    Globals.HTMLBkgndHexColor = QStringLiteral("\"><script>");

    const std::vector<std::string> page = exportAs(QStringLiteral("Cats&Dogs.htm"));
    ASSERT_GT(page.size(), 30u);
    EXPECT_EQ(page[2], "<TITLE>Cats&amp;Dogs.htm - Crossword Zantor V5.0</TITLE>");
    EXPECT_EQ(page[4], "<BODY BGCOLOR=#000000>");
    EXPECT_EQ(page[8], "<TD><FONT COLOR=#112233 SIZE=5><B><FONT SIZE=5><B>Cats &amp; &lt;Dogs&gt;</B></FONT></B></FONT></TD>");
    EXPECT_NE(std::find(page.begin(), page.end(),
                        "<TD WIDTH=50><FONT COLOR=#112233>1.  &nbsp;</TD><TD><FONT COLOR=#112233> "
                        "Tom &amp; &lt;B&gt;Jerry&lt;/B&gt;'s \"pet\" (3)</TD>"),
              page.end());
}

TEST_F(StaticPage, TheDialogStartsInDocumentsThenWhereTheLastPageWent)
{
    webfixtures::catAndTo();
    exportAs(QStringLiteral("first.html"));
    exportAs(QStringLiteral("second.html"));

    ASSERT_EQ(dialogs.fileDialogs().size(), 2u);
    const platform::FileDialogSpec &first = dialogs.fileDialogs()[0];
    EXPECT_EQ(first.kind, platform::FileDialogSpec::Save);
    EXPECT_EQ(first.prompt, QStringLiteral("Choose a location to save your Web Page"));
    EXPECT_EQ(first.suggestedName, QStringLiteral("WebPage.html"));
    EXPECT_EQ(first.title, QStringLiteral("Export As Web Page"));
    EXPECT_EQ(first.initialPath, maker::documentsFolder());
    EXPECT_EQ(dialogs.fileDialogs()[1].initialPath, path(QStringLiteral("first.html")));
    EXPECT_EQ(Globals.currentdir, path(QStringLiteral("second.html")));
}

TEST_F(StaticPage, ACancelChangesNothingAndAsksForNoSolution)
{
    webfixtures::catAndTo();
    Globals.currentdir = path(QStringLiteral("earlier.html"));
    Globals.ac = 7;
    dialogs.answerFile(QString());
    WebPages::ExportHTML(Globals);

    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(Globals.currentdir, path(QStringLiteral("earlier.html")));
    EXPECT_EQ(Globals.ac, 7);
    EXPECT_TRUE(QDir(files.root()).isEmpty());
}

TEST_F(StaticPage, AnotherKindIsRefusedWithAMessageAndNoDialog)
{
    webfixtures::catAndTo();
    Globals.worksheet = formats::PuzzleKind::FindAWord;
    WebPages::ExportHTML(Globals);

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Web Page Exports are only available for Standard Crossword Puzzles.")});
    EXPECT_TRUE(dialogs.fileDialogs().empty());
}

TEST_F(StaticPage, APageThatCannotBeWrittenIsReportedAndNoSolutionFollows)
{
    webfixtures::catAndTo();
    Globals.printhtmlsol = true;
    const QString unwritable = path(QStringLiteral("missing/WebPage.html"));
    dialogs.answerFile(unwritable);
    dialogs.answerFile(path(QStringLiteral("WebPageSol.html")));
    WebPages::ExportHTML(Globals);

    EXPECT_FALSE(QFileInfo::exists(unwritable));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Export Error")});
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().front().explanation,
              QStringLiteral("The file could not be written. Check that the folder exists and that you may write to it."));
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
}

TEST_F(StaticPage, AFailedRewriteLeavesTheOlderPageIntact)
{
    webfixtures::catAndTo();
    const QString page = path(QStringLiteral("WebPage.html"));
    {
        QFile older(page);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older page\n");
    }
    {
        testsupport::FileSizeLimit limit(200); // the page is longer: the write fails part-way
        exportAs(QStringLiteral("WebPage.html"));
    }
    EXPECT_EQ(linesOf(page), std::vector<std::string>{"older page"});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Export Error")});
}

} // namespace
