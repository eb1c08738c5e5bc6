#pragma once
// A small puzzle for the renderer tests: on a fresh maker, a grid of the given size and
// words placed by hand (letters, placed-word arrays), as the generator leaves them.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "support/MakerTest.h"

#include <QPointer>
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

    QPointer<maker::MainWindow1> window = maker::MainWindow1::instance();
};

} // namespace rendertest
