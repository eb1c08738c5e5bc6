#pragma once
// The question "Save changes to your Crossword before closing?" is a window of the
// application. The model asks it through this hook, which the application's editor window
// installs when it is made; the answer is left in Globals.ButtonPressed ("Save", "DontSave" or
// "Cancel"), and a question closed without an answer leaves it as it was.

#include <functional>

namespace maker {

using SaveChangesQuestion = std::function<void()>;

// Installs question and returns the one it replaces, so that a test can put that back.
SaveChangesQuestion setSaveChangesQuestion(SaveChangesQuestion question);

// Asks the installed question; with none installed nothing is asked.
void askSaveChanges();

} // namespace maker
