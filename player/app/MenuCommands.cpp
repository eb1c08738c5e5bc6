// File > Page SetUp..., Help > Player Help and Help > About.
#include "player/app/About.h"
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"

#include "platform/Dialogs.h"
#include "platform/widgets/PrintDialogs.h"
#include "platform/widgets/HelpViewer.h"
#include "platform/widgets/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>

namespace player {

bool PlayerWnd::_FilePageSetUp_Action()
{
    QPrinter printer;
    if (!Globals.settings.isEmpty())
        platform::applyPrinterSetupString(printer, Globals.settings);
    if (platform::PrintDialogs::showPageSetupDialog(printer, this))
        Globals.settings = platform::printerSetupString(printer);
    return false;
}

bool PlayerWnd::_HelpPlayerHelp_Action()
{
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help"));
    platform::RunUniHelp(folder, QStringLiteral("Crossword Zantor Help"),
                         QDir(folder).filePath(QStringLiteral("001-Overview.htm")));
    return false;
}

bool PlayerWnd::_AppleAbout_Action()
{
    About::instance()->ShowModal();
    return false;
}

} // namespace player
