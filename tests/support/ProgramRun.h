#pragma once
// A program's whole run inside a test: its own run function, as its main calls it, driven from
// within its event loop. The run makes the application, and a process makes one, so a test
// program of these runs each case in a process of its own (ctest names the case to run), on
// the entry point support/ProgramRunMain.cpp, which makes no application.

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

// Runs `run` with the command line `commandLine` (the program's name first), calling `step` as
// above, and answers the status run returned. A step not done within a minute, or a run not
// ended a minute after its step was done, fails the test with what `state` reports, and the
// test ends the run: it answers kRunEndedByTest. A second run in the same process fails the
// test and is not started.
int runProgram(int (*run)(int, char **), const QStringList &commandLine, const RunStep &step,
               const RunState &state);

} // namespace testsupport
