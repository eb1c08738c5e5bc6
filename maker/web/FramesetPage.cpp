#include "maker/web/FramesetPage.h"

#include "maker/model/DocumentFiles.h"
#include "maker/web/FramesetCodeFrame.h"
#include "maker/web/FramesetSolution.h"
#include "maker/web/PageText.h"
#include "maker/web/WebKinds.h"
#include "maker/web/WebPages.h"

#include <QDir>
#include <QFileInfo>

namespace maker {

namespace web {

QString framesetBaseName(const QString &chosenPath)
{
    const QString name = QFileInfo(chosenPath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QStringList framesetMainLines(const QString &baseName)
{
    // The sources are addresses relative to this document: the base name percent-encoded, so a
    // blank, a quote or "#" in it still names the file.
    const QString source = addressName(baseName);
    return {
        QStringLiteral("<HTML><HEAD><TITLE>"),
        QStringLiteral("</TITLE><META NAME= \"Crossword Zantor\">"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<FRAMESET ROWS=\"15%,85%\" FRAMEBORDER=NO FRAMESPACING=0 BORDER=0>"),
        QStringLiteral("<FRAME NAME=\"FeedbackFrame\" SRC=\"%1w.htm\">").arg(attribute(source)),
        QStringLiteral("<FRAME NAME=\"CodeFrame\" SRC=\"%1c.htm\">").arg(attribute(source)),
        QStringLiteral("</FRAMESET>"),
        QStringLiteral("</HTML>"),
    };
}

QStringList feedbackFrameLines(const GlobalsModule &g)
{
    const QString text = pageColourOrNone(g.HTMLTextHexColor);
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>"),
        QStringLiteral("</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000033\">"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<TABLE BORDER=\"0\" CELLPADDING=\"4\" CELLSPACING=\"1\" WIDTH=\"90%\">"),
        QStringLiteral("<TR>"),
        QStringLiteral("<FORM NAME=\"NavButtons1\">"),
        QStringLiteral("<TD BGCOLOR=\"#%1\" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\" COLOR=\"#%2\">"
                       "\"Crossword Zantor\" </FONT></TD>")
            .arg(pageColourOrNone(g.HTMLTitleHexColor), text),
        QStringLiteral("</FORM>"),
        QStringLiteral("</TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD ALIGN=\"CENTER\" BGCOLOR=\"#%1\"><A NAME=\"\"></A>").arg(pageColourOrNone(g.HTMLBkgndHexColor)),
        QStringLiteral("<FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR=\"#%1\">%2</FONT>").arg(text, html(g.instructions)),
        QStringLiteral("</TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("</TABLE>"),
        QStringLiteral("</CENTER>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
}

} // namespace web

void WebPages::ExportHTMLPlayable(GlobalsModule &g)
{
    if (!web::currentKindWritesWebPagesOrSay(g))
        return;
    const QString chosen = web::askForPage(QStringLiteral("Choose a location to save your Playable Web Page"),
                                           QString(), QStringLiteral("Export Playable Web Page"),
                                           documentDialogStart(g));
    if (chosen.isEmpty())
        return;
    const QString baseName = web::framesetBaseName(chosen);
    const QDir folder = QFileInfo(chosen).dir();
    const auto document = [&](const char *suffix) { return folder.filePath(baseName + QLatin1String(suffix)); };
    g.currentdir = chosen;

    // Each document is reported where it fails; those written before it stay.
    if (!web::savePage(document("main.htm"), web::framesetMainLines(baseName)))
        return;
    if (!web::savePage(document("w.htm"), web::feedbackFrameLines(g)))
        return;
    web::numberPuzzleForPage(g);
    if (!web::savePage(document("c.htm"), web::codeFrameLines(g, baseName)))
        return;
    web::writeFramesetSolution(g, baseName);
}

} // namespace maker
