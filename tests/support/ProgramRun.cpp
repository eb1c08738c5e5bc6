#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

namespace {

constexpr int kTickMilliseconds = 20;
// Only a run that is stuck waits this long: a hang guard, not a measure of speed.
constexpr qint64 kPatienceMilliseconds = 60000;

struct Drive
{
    RunStep step;
    RunState state;
    bool stepDone = false;
    QElapsedTimer waiting;
};

Drive *g_drive = nullptr;

void giveUp(const char *what)
{
    ADD_FAILURE() << what << " The run shows: " << g_drive->state().toStdString();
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
    timer->start(kTickMilliseconds);
    g_drive->waiting.start();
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

    Drive drive{step, state, false, {}};
    g_drive = &drive;
    qAddPreRoutine(&startDriving);
    const int status = run(static_cast<int>(arguments.size()), argv.data());
    g_drive = nullptr;
    return status;
}

} // namespace testsupport
