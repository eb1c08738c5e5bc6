#include "player/model/LetterCase.h"

namespace player {

void recaseLetters(GlobalsModule &g, bool capitals)
{
    bool changed = false;
    for (int column = 1; column <= kMaxColumns; ++column) {
        for (int row = 1; row <= kMaxRows; ++row) {
            QString &cell = g.pletter(column, row);
            const QString recased = capitals ? cell.toUpper() : cell.toLower();
            if (recased != cell) {
                cell = recased;
                changed = true;
            }
        }
    }
    if (changed)
        g.LettersChanged();
}

} // namespace player
