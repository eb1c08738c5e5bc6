#pragma once
// The end of either program's run, once its event loop has returned.

namespace platform {

// Releases what the start made, in the reverse order: the windows (a main window takes its menu
// bar with it), then the registered file types.
void endOfRun();

} // namespace platform
