// The Puzzles and Help menus' commands of the main window: the puzzle-type chooser, the help
// window, the support site and the About window.
#include "maker/app/About.h"
#include "maker/app/Menu.h"
#include "maker/chooser/MenuWnd.h"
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

using formats::PuzzleKind;

struct PuzzlesItem
{
    const char *name;
    PuzzleKind kind;
};

// Each Puzzles item opens the chooser on its kind. The clue scramble has no item.
const PuzzlesItem kPuzzlesItems[] = {
    {"PuzzlesStandard", PuzzleKind::FindAWord},
    {"PuzzlesClue", PuzzleKind::ClueFindAWord},
    {"PuzzlesCircle", PuzzleKind::CircleFindAWord},
    {"AppkExtraPuzzlesCommunicativeCrossword", PuzzleKind::Communicative},
    {"PuzzlesClueless", PuzzleKind::Clueless},
    {"ExtraPuzzlesNoPeekyCrossword", PuzzleKind::NoPeeky},
    {"PuzzlesJumblewords", PuzzleKind::WordJumble},
    {"PuzzlesJumbleClues", PuzzleKind::ClueJumble},
    {"PuzzlesCartoonJumble", PuzzleKind::CartoonJumble},
    {"PuzzlesWordmatch", PuzzleKind::WordMatch},
    {"PuzzlesCodeWords", PuzzleKind::CodeWords},
    {"PuzzlesWordDefinitions", PuzzleKind::WordDefinitions},
};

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

    for (const PuzzlesItem &item : kPuzzlesItems) {
        menu->AddHandler(this, QString::fromLatin1(item.name), [kind = item.kind] {
            MenuWnd::ShowOnKind(kind);
            return true;
        });
    }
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
