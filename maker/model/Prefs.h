#pragma once
// Where the preference file lives: "QZW5Prefs" in the user's application-data folder. Its
// 49 lines are written by Globals.Saveprefs and read at start-up by DocumentOps::LoadPrefs.

#include <QString>

namespace maker {

// The preference file's absolute path; empty when the system names no application-data folder.
QString preferenceFilePath();

} // namespace maker
