// The player's start and end. Globals holds its program-start values before main runs (static
// initialisation); then, in this order: the file types are registered, the application object is
// made, the solving window is made hidden (its Open event sets the start-up state), and the
// event loop runs, starting with the application's Open event (the window shows) and then the
// files named on the command line. Every later event reaches the program through that loop.
#include "player/app/App.h"
#include "player/app/FileTypesTable.h"
#include "player/app/PlayerWnd.h"

#include "platform/Dialogs.h"
#include "platform/widgets/DesktopDialogs.h"
#include "platform/widgets/EndOfRun.h"

int main(int argc, char **argv)
{
    player::FileTypes._Initialize();
    player::App app(argc, argv);
    // Message boxes and file dialogs are the desktop\'s for the whole run.
    platform::DesktopDialogs desktopDialogs;
    int status = 1;
    try {
        player::PlayerWnd::instance();
        app.ScheduleStart(player::App::arguments().mid(1));
        status = player::App::exec();
    } catch (...) {
        // An error that escaped the start-up itself: the program cannot go on.
        platform::MessageDialogSpec spec;
        spec.message = QStringLiteral("Unexpected Error.");
        spec.explanation = QStringLiteral("Crossword Zantor Player could not start and has to close.");
        spec.icon = platform::MessageDialogSpec::Stop;
        platform::Dialogs::showMessage(spec);
    }
    platform::endOfRun();
    return status;
}
