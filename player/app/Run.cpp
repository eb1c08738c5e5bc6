#include "player/app/Run.h"

#include "player/app/App.h"
#include "player/app/FileTypesTable.h"
#include "player/app/PlayerWnd.h"

#include "platform/Dialogs.h"
#include "platform/widgets/DesktopDialogs.h"
#include "platform/widgets/EndOfRun.h"

namespace player {

int run(int argc, char **argv)
{
    FileTypes._Initialize();
    App app(argc, argv);
    platform::DesktopDialogs desktopDialogs;
    int status = 1;
    try {
        PlayerWnd::instance();
        // Every later event reaches the program through the loop, the start's first.
        app.ScheduleStart(App::arguments().mid(1));
        status = App::exec();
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

} // namespace player
