// The circle's ring texts: each row of the second grid becomes a ring of twenty letters, the
// cells without a word letter taking a filler letter drawn anew for each build.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/wordgames/CircleSheet.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/MacRoman.h"

namespace maker {

void WordGameSheets::Setcircle(GlobalsModule &g)
{
    g.fxzone = kCirclePositions;
    g.fyzone = kCircleRings;
    DocumentOps::fillletters(g);
    const bool lower = g.flettercase == 0;
    // One letter for one letter ("ß" stays itself), so each ring keeps one character per position.
    const auto recased = [lower](const QString &letter) {
        return lower ? platform::lowerMacRoman(letter) : platform::upperMacRoman(letter);
    };
    for (int ring = 1; ring <= kCircleRings; ++ring) {
        QString text;
        for (int position = 1; position <= kCirclePositions; ++position) {
            QString &cell = g.fletter(position, ring);
            if (!cell.isEmpty()) {
                // The word letters take the sheet's case where they stand, so the answer
                // sheet and the word list agree with the rings.
                cell = recased(cell);
                text += cell;
            } else {
                text += recased(g.fill(position, ring));
            }
        }
        g.circlet(ring) = text;
    }
}

} // namespace maker
