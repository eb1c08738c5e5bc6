// The Puzzles and Help menus' commands of the main window: the help window, the support site
// and the About window.
#include "maker/app/About.h"
#include "maker/app/Menu.h"
#include "maker/mainwindow/MainWindow1.h"
#include "platform/Dialogs.h"
#include "platform/widgets/HelpViewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace maker {

namespace {

const QString kWebSupportAddress = QStringLiteral("https://crosswordzantor.example/support");

} // namespace

void MainWindow1::bindPuzzlesHelpMenus()
{
    Menu *menu = Menu::instance();
    const auto bind = [this, menu](const char *name, bool (MainWindow1::*handler)()) {
        menu->AddHandler(this, QString::fromLatin1(name), [this, handler] { return (this->*handler)(); });
    };
    bind("AppleAbout", &MainWindow1::_AppleAbout_Action);
    bind("HelpCrosswordZantor", &MainWindow1::_HelpCrosswordZantor_Action);
    bind("HelpWebSupport", &MainWindow1::_HelpWebSupport_Action);

    // Not bound yet, so the bar keeps them disabled: each Puzzles item picks its puzzle kind and
    // opens the puzzle-type chooser (MenuWnd), an area still to come, whose arrival binds them
    // here: AppkExtraPuzzlesCommunicativeCrossword, PuzzlesClueless,
    // ExtraPuzzlesNoPeekyCrossword, PuzzlesStandard, PuzzlesClue, PuzzlesCircle,
    // PuzzlesJumblewords, PuzzlesJumbleClues, PuzzlesCartoonJumble, PuzzlesWordmatch,
    // PuzzlesCodeWords, PuzzlesWordDefinitions.
}

bool MainWindow1::_HelpCrosswordZantor_Action()
{
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help"));
    platform::RunUniHelp(folder, QStringLiteral("Crossword Zantor Help"),
                         QDir(folder).filePath(QStringLiteral("001-Overview.htm")));
    return false;
}

bool MainWindow1::_HelpWebSupport_Action()
{
    if (!QDesktopServices::openUrl(QUrl(kWebSupportAddress))) {
        platform::MessageDialogSpec spec;
        spec.message = QStringLiteral("Web Support");
        spec.explanation = QStringLiteral("No web browser could be started. The support site is at ")
                           + kWebSupportAddress + QLatin1Char('.');
        platform::Dialogs::showMessage(spec);
    }
    return false;
}

bool MainWindow1::_AppleAbout_Action()
{
    About *about = About::instance();
    about->show();
    about->raise();
    about->activateWindow();
    return false;
}

} // namespace maker
