#pragma once
// The player's start and end, the whole run of the program: what main calls.

namespace player {

// Runs the player with its command line: the file types registered, the application made, the
// solving window made hidden (its Open event sets the start-up state), the start scheduled (the
// application's Open event shows the window, then the files named after the program's name
// open) and the event loop run; then the end of run releases the windows and the file types.
// Answers the status the program exits with.
//
// Globals holds its program-start values before this starts (static initialisation). Message
// boxes and file dialogs are the desktop's for the whole run; a test that runs the program
// answers them through a platform::DialogScript, which the seam asks first. The application is
// made here, and a process makes one: call it once.
int run(int argc, char **argv);

} // namespace player
