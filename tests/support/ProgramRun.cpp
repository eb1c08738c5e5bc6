#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace testsupport {

namespace {

// Only a run that is stuck waits this long: a hang guard, not a measure of speed.
constexpr qint64 kPatienceMilliseconds = 60000;

struct Drive
{
    RunStep step;
    RunState state;
    bool stepDone = false;
    bool endedByTest = false;
    QElapsedTimer waiting;
    // What the run showed as its event loop ended, its windows not yet released.
    std::optional<QString> stateAtEnd;
};

Drive *g_drive = nullptr;

void giveUp(const char *what)
{
    ADD_FAILURE() << what << " The run shows: " << g_drive->state().toStdString();
    g_drive->endedByTest = true;
    QCoreApplication::exit(kRunEndedByTest);
}

void tick(QTimer *timer)
{
    Drive &drive = *g_drive;
    if (drive.stepDone) {
        if (drive.waiting.elapsed() > kPatienceMilliseconds) {
            timer->stop();
            giveUp("The run did not end after the test's part in it was done.");
        }
        return;
    }
    if (drive.step()) {
        drive.stepDone = true;
        drive.waiting.restart();
    } else if (drive.waiting.elapsed() > kPatienceMilliseconds) {
        timer->stop();
        giveUp("The run never reached the state the test waits for.");
    }
}

// Called from the application's constructor, the moment it exists: the timer that drives the
// run belongs to the application and starts with its event loop.
void startDriving()
{
    if (!g_drive)
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer] { tick(timer); });
    timer->start(kStepMilliseconds);
    g_drive->waiting.start();
    // Emitted as the event loop ends, before the windows closed in it are deleted: what a run
    // that ends early showed last.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        if (g_drive && !g_drive->stepDone)
            g_drive->stateAtEnd = g_drive->state();
    });
}

} // namespace

int runProgram(int (*run)(int, char **), const QStringList &commandLine, const RunStep &step,
               const RunState &state)
{
    static bool ran = false;
    if (ran) {
        ADD_FAILURE() << "A process runs the program once, as it makes the application: run one case per "
                         "process (--gtest_filter), as ctest does.";
        return kRunEndedByTest;
    }
    ran = true;

    std::vector<QByteArray> arguments;
    for (const QString &argument : commandLine)
        arguments.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Drive drive;
    drive.step = step;
    drive.state = state;
    g_drive = &drive;
    qAddPreRoutine(&startDriving);
    const int status = run(static_cast<int>(arguments.size()), argv.data());
    g_drive = nullptr;
    if (!drive.stepDone && !drive.endedByTest) {
        ADD_FAILURE() << "The run ended by itself with status " << status
                      << " before the test had done its part in it and chosen its Quit. The run showed "
                      << (drive.stateAtEnd ? "as its event loop ended: " + drive.stateAtEnd->toStdString()
                                           : "no event loop; after its end: " + state().toStdString());
    }
    return status;
}

} // namespace testsupport
