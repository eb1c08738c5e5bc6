#include "player/model/Globals.h"

namespace player {

GlobalsModule Globals;

void resetGlobals()
{
    Globals = GlobalsModule();
}

QString startUpInstructions()
{
    return QStringLiteral("Instructions: Fill in each answer by answering the clues below.");
}

void GlobalsModule::FillPlaywords()
{
    for (int i = 1; i <= kClueListBound; ++i)
        playwords(i).clear();
    for (int i = 1; i <= totalwords; ++i) {
        const bool down = listd(i) == 1;
        for (int k = 0; k < list(i).size(); ++k) {
            const QString &typed = down ? pletter(listx(i), listy(i) + k) : pletter(listx(i) + k, listy(i));
            playwords(i) += typed;
        }
    }
}

void GlobalsModule::ClearWords()
{
    for (int row = 0; row <= kMaxRows; ++row) {
        for (int column = 0; column <= kMaxColumns; ++column) {
            letter(column, row).clear();
            // A crossword's cell states stay as they are.
            if (worksheet != PuzzleKind::Crossword)
                grid(column, row) = 0;
        }
    }
    for (int i = 0; i <= totalwords; ++i) {
        list(i).clear();
        clist(i).clear();
        listd(i) = 0;
        listx(i) = 0;
        listy(i) = 0;
    }
}

void GlobalsModule::LettersChanged()
{
    mQuitting = false;
}

} // namespace player
