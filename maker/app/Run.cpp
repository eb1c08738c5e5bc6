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
    try {
        MainWindow1::instance()->show();
        // Every later event reaches the program through the loop, the start's first.
        app.ScheduleStart(App::arguments().mid(1));
        const int status = App::exec();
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

} // namespace maker
