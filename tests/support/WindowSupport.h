#pragma once
// The window half of the tests' shared set-up, for the test programs of window areas only: the
// core's test programs make no window and link no widget.

#include <QStringList>

namespace testsupport {

// Closes every window of the program's own, runs the deletions, deletes the windows still
// there and answers those that refused their close: still shown, or still there although a
// close deletes them. The window test programs' entry point installs it as closeAllWindows'
// closer.
QStringList closeOwnWindows();

} // namespace testsupport
