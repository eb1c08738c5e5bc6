// File > Export As HTML: the static and the playable web page, both through the web page
// options window, whose OK writes the pages.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintHTMLWnd.h"

namespace maker {

namespace {

// Refuses while no word is placed, so a page always has letter cells; otherwise notes the kind
// of page for OK and shows the options over the editor window.
void showWebPageOptions(MainWindow1 *editor, int htmltype)
{
    if (Globals.totalwords < 1) {
        Globals.MessageOkCancel(QStringLiteral("Crossword Zantor Error"), QStringLiteral("There is no puzzle to export."),
                                QString());
        return;
    }
    Globals.htmltype = htmltype;
    PrintHTMLWnd::instance()->ShowWithin(editor);
}

} // namespace

bool MainWindow1::_ExportAsHTMLStaticWebPage_Action()
{
    showWebPageOptions(this, 0);
    return false;
}

bool MainWindow1::_ExportAsHTMLPlayableWebPage_Action()
{
    showWebPageOptions(this, 1);
    return false;
}

} // namespace maker
