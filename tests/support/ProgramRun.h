#pragma once
// A program's whole run inside a test: its own run function, as its main calls it, driven from
// within its event loop. The run makes the application, and a process makes one, so a test
// program of these runs each case in a process of its own (ctest names the case to run), on
// the entry point support/ProgramRunMain.cpp, which makes no application.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>

namespace testsupport {

// The test's part inside the run: called every few milliseconds from the program's event loop
// once the application exists, until it answers true, having done its part (checked the state
// it waited for and chosen the program's Quit, say).
using RunStep = std::function<bool()>;
// What the run shows, for the report of a run that never got where the test waited.
using RunState = std::function<QString()>;

// The status answered for a run that the test had to end.
inline constexpr int kRunEndedByTest = 99;

// How often the run calls the test's step.
inline constexpr int kStepMilliseconds = 20;

// Runs `run` with the command line `commandLine` (the program's name first), calling `step` as
// above, and answers the status run returned. A step not done within a minute, or a run not
// ended a minute after its step was done, fails the test with what `state` reports, and the
// test ends the run: it answers kRunEndedByTest. A run that ends by itself before its step was
// done fails the test with its status and what `state` reported as its event loop ended. A
// second run in the same process fails the test and is not started.
int runProgram(int (*run)(int, char **), const QStringList &commandLine, const RunStep &step,
               const RunState &state);

// A step's wait for the program to stay up: once the step has seen what it waits for (a message
// shown, say), it asks stillUp() on each call, and goes on only once the answer is true, when
// the event loop has run on for the period since the first asking. A program that quits by
// itself meanwhile ends the run before the step is done, which runProgram reports.
class StayingUp
{
public:
    explicit StayingUp(int milliseconds = 500) : milliseconds_(milliseconds) {}

    bool stillUp()
    {
        if (!since_.isValid())
            since_.start();
        ++steps_;
        // Both: time passes in a loop held up in one handler too, and a timer may fire early.
        return since_.elapsed() >= milliseconds_ && steps_ > milliseconds_ / kStepMilliseconds;
    }

private:
    int milliseconds_;
    QElapsedTimer since_;
    int steps_ = 0;
};

} // namespace testsupport
