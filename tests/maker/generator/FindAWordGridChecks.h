#pragma once
// Invariants of the second grid shared by the find-a-word and clueless fill tests.

#include "maker/model/Globals.h"

#include <QString>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace secondgrid {

struct Step
{
    int dx;
    int dy;
};

// Column and row step of the direction codes 1..8 (1 down, 2 across, 3 up, 4 right to left,
// 5 up-left, 6 up-right, 7 down-right, 8 down-left).
inline Step stepOf(int code)
{
    static const Step steps[9] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    return steps[code];
}

inline void setWords(const std::vector<QString> &words)
{
    maker::Globals.fwcnt = static_cast<int>(words.size());
    for (int i = 0; i < static_cast<int>(words.size()); ++i) {
        maker::Globals.fwords(i + 1) = words[static_cast<size_t>(i)];
        maker::Globals.fclues(i + 1) = QStringLiteral("clue of ") + words[static_cast<size_t>(i)];
    }
}

// Every placed word's letters stand in the grid along its direction, inside the grid; every
// letter in the grid belongs to a placed word (so crossings agree, as a cell holds one letter).
inline void expectWordsInGrid()
{
    const auto &g = maker::Globals;
    std::vector<std::vector<bool>> covered(26, std::vector<bool>(21, false));
    for (int k = 1; k <= g.ftotalwords; ++k) {
        const QString word = g.flist(k);
        const int code = g.flistd(k);
        ASSERT_GE(code, 1) << "word " << k;
        ASSERT_LE(code, 8) << "word " << k;
        ASSERT_FALSE(word.isEmpty()) << "word " << k;
        const Step s = stepOf(code);
        for (int i = 0; i < word.length(); ++i) {
            const int x = g.flistx(k) + i * s.dx;
            const int y = g.flisty(k) + i * s.dy;
            ASSERT_TRUE(x >= 1 && x <= g.fxzone && y >= 1 && y <= g.fyzone)
                << word.toStdString() << " leaves the grid at " << x << "," << y;
            EXPECT_EQ(g.fletter(x, y).compare(word.mid(i, 1), Qt::CaseInsensitive), 0)
                << word.toStdString() << " letter " << i << " at " << x << "," << y;
            covered[static_cast<size_t>(x)][static_cast<size_t>(y)] = true;
        }
    }
    for (int x = 0; x <= 25; ++x) {
        for (int y = 0; y <= 20; ++y) {
            const QString cell = g.fletter(x, y);
            if (!cell.isEmpty() && cell != QLatin1String("~")) {
                EXPECT_TRUE(covered[static_cast<size_t>(x)][static_cast<size_t>(y)])
                    << "stray letter at " << x << "," << y;
            }
        }
    }
}

} // namespace secondgrid
