#pragma once
// What the player's readers, writer and application share about puzzle files: which names are
// puzzle files, the dialogs' starting place and filters.

#include <QString>

#include <optional>

namespace player {

struct GlobalsModule;

// The two kinds of puzzle file the player opens, known by the name's ending in any letter case:
// ".qzp" a player file, ".qz5" or ".qzw" a crossword document.
enum class PuzzleFileKind { PlayerFile, Document };
std::optional<PuzzleFileKind> puzzleFileKind(const QString &name);

// A file handed over by the desktop or dropped on the solving window: a puzzle file by its name
// is read (Globals.OpenKV); any other name gets "I can't open this file... is it the right
// format?" and changes nothing.
void openHandedOverFile(GlobalsModule &g, const QString &path);

// Where the open and save dialogs start: the file last opened or saved, else the user's
// "Documents" folder.
QString dialogStart(const GlobalsModule &g);

// The open dialog's filter: the two registered types together, then each on its own.
QString puzzleOpenFilter();
// The save dialog's filter: player files.
QString playerFileFilter();

} // namespace player
