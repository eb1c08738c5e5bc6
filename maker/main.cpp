// The maker's start and end. Globals holds its initial values before main runs (static
// initialisation); then, in this order: the file types are registered, the application object
// is made with its menu bar, the main window is made (it opens visible), and the event loop
// runs, starting with the application's Open event (the splash) and then the documents named
// on the command line. Every later event reaches the program through that loop.
#include "maker/app/App.h"
#include "maker/app/FileTypesTable.h"
#include "maker/mainwindow/MainWindow1.h"

#include "platform/Dialogs.h"
#include "platform/widgets/DesktopDialogs.h"
#include "platform/widgets/EndOfRun.h"

#include <exception>

int main(int argc, char **argv)
{
    maker::FileTypes._Initialize();
    maker::App app(argc, argv);
    // Message boxes and file dialogs are the desktop\'s for the whole run.
    platform::DesktopDialogs desktopDialogs;
    try {
        maker::MainWindow1::instance()->show();
        app.ScheduleStart(maker::App::arguments().mid(1));
        const int status = maker::App::exec();
        platform::endOfRun();
        return status;
    } catch (...) {
        // An error that escaped the start-up itself: the program cannot go on.
        platform::MessageDialogSpec spec;
        spec.message = QStringLiteral("Unexpected Error.");
        spec.explanation = QStringLiteral("Crossword Zantor could not start and has to close.");
        spec.icon = platform::MessageDialogSpec::Stop;
        platform::Dialogs::showMessage(spec);
        return 1;
    }
}
