#pragma once
// The maker's start and end, the whole run of the program: what main calls.

namespace maker {

// Runs the maker with its command line: the file types registered, the application made with
// its menu bar, the main window made (it opens visible), the start scheduled (the splash, then
// the documents named after the program's name) and the event loop run; then the end of run
// releases the windows and the file types. Answers the status the program exits with.
//
// Globals holds its initial values before this starts (static initialisation). Message boxes
// and file dialogs are the desktop's for the whole run; a test that runs the program answers
// them through a platform::DialogScript, which the seam asks first. The application is made
// here, and a process makes one: call it once.
int run(int argc, char **argv);

} // namespace maker
