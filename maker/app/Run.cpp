#include "maker/app/Run.h"

#include "maker/app/App.h"
#include "maker/app/FileTypesTable.h"
#include "maker/mainwindow/MainWindow1.h"

#include "platform/Dialogs.h"
#include "platform/widgets/DesktopDialogs.h"
#include "platform/widgets/EndOfRun.h"

namespace maker {

int run(int argc, char **argv)
{
    FileTypes._Initialize();
    App app(argc, argv);
    platform::DesktopDialogs desktopDialogs;
    int status = 1;
    try {
        MainWindow1::instance()->show();
        // Every later event reaches the program through the loop, the start's first.
        app.ScheduleStart(App::arguments().mid(1));
        status = App::exec();
    } catch (...) {
        // An error that escaped the start-up itself: the program cannot go on.
        platform::MessageDialogSpec spec;
        spec.message = QStringLiteral("Unexpected Error.");
        spec.explanation = QStringLiteral("Crossword Zantor could not start and has to close.");
        spec.icon = platform::MessageDialogSpec::Stop;
        platform::Dialogs::showMessage(spec);
    }
    // A start that failed made windows and registered the file types all the same.
    platform::endOfRun();
    return status;
}

} // namespace maker
