#pragma once
// A small puzzle for the renderer tests: on a fresh maker, a grid of the given size and
// words placed by hand (letters, placed-word arrays), as the generator leaves them. The
// renderers show through a recording editor view, no window.
#include "maker/model/Globals.h"
#include "maker/render/EditorRenderers.h"
#include "support/MakerTest.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

namespace rendertest {

class RenderFixture : public testsupport::MakerTest
{
protected:
    void SetUp() override { grid(10, 8); }

    static void grid(int columns, int rows)
    {
        maker::Globals.xzone = columns;
        maker::Globals.yzone = rows;
    }

    // Places word with its first letter at (column, row), down (1) or across (2); returns its
    // index among the placed words.
    static int place(const QString &word, int dir, int column, int row)
    {
        maker::GlobalsModule &G = maker::Globals;
        const int k = ++G.totalwords;
        G.list(k) = word;
        G.listd(k) = dir;
        G.listx(k) = column;
        G.listy(k) = row;
        for (int i = 0; i < word.length(); ++i) {
            const int x = dir == 2 ? column + i : column;
            const int y = dir == 1 ? row + i : row;
            if (x >= 1 && x <= 25 && y >= 1 && y <= 20)
                G.letter(x, y) = word.mid(i, 1);
        }
        return k;
    }

    // The small crossword of the sheet tests: CAT across and COW down from (1, 1), WEB across
    // from (1, 3), with their clues.
    static void smallCrossword()
    {
        maker::GlobalsModule &G = maker::Globals;
        G.clist(place(QStringLiteral("CAT"), 2, 1, 1)) = QStringLiteral("Pet that purrs");
        G.clist(place(QStringLiteral("COW"), 1, 1, 1)) = QStringLiteral("Farm animal");
        G.clist(place(QStringLiteral("WEB"), 2, 1, 3)) = QStringLiteral("Spider's home");
    }

    testsupport::RecordingView view;
};

} // namespace rendertest
