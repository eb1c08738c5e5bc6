#pragma once
// Shared set-up of the generator tests: a clean shared state with the start-up values the
// generator relies on, a recording editor view in place of the window, and a quick way to lay
// words into the grid as a finished placement leaves them.

#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "support/MakerDefaults.h"
#include "support/MakerTest.h"
#include "support/PlaceByHand.h"
#include "support/RecordingView.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <QString>
#include <gtest/gtest.h>

namespace generatortest {

using testsupport::placeWordByHand;

// Lays word into the grid as a placement leaves it (see placeWordByHand).
inline void placeWord(const QString &word, int x, int y, int dir, const QString &clue = QString())
{
    placeWordByHand(word, x, y, dir, clue);
}

// Appends word (upper case) with its clue to the entered word list.
inline void enterWord(const QString &word, const QString &clue = QString())
{
    auto &g = maker::Globals;
    ++g.wcnt;
    g.words(g.wcnt) = word.toUpper();
    g.clues(g.wcnt) = clue;
}

// The generator's invariants: every placed word's letters stand in the grid (crossings agree),
// and every letter in the grid belongs to a placed word.
inline void expectGridConsistent()
{
    auto &g = maker::Globals;
    platform::Grid<bool> used(25, 20);
    for (int i = 1; i <= g.totalwords; ++i) {
        const QString word = g.list(i);
        for (int k = 0; k < word.length(); ++k) {
            const int x = g.listd(i) == 1 ? g.listx(i) : g.listx(i) + k;
            const int y = g.listd(i) == 1 ? g.listy(i) + k : g.listy(i);
            ASSERT_TRUE(x >= 1 && x <= g.xzone && y >= 1 && y <= g.yzone) << word.toStdString();
            EXPECT_EQ(g.letter(x, y).toUpper(), word.mid(k, 1).toUpper())
                << word.toStdString() << " at " << x << "," << y;
            used(x, y) = true;
        }
    }
    for (int x = 0; x <= 25; ++x) {
        for (int y = 0; y <= 20; ++y) {
            if (!g.letter(x, y).isEmpty() && g.letter(x, y) != QStringLiteral("~")) {
                EXPECT_TRUE(used(x, y)) << "stray letter at " << x << "," << y;
            }
        }
    }
}

// A test on a fresh maker with the generator's start-up values and a recording editor view
// (its dialog script answers every message box with its action button and records it).
class GeneratorTest : public testsupport::MakerTest
{
protected:
    void SetUp() override { resetGenerator(); }

    // Globals back to their initial values plus the working defaults of a fresh start-up
    // (25 x 20 grid, upper-case lists, the crossword as the current kind, first word down the
    // middle column), and the view as a new window shows it: empty lists, zero counts.
    void resetGenerator()
    {
        testsupport::makerWorkingDefaults();
        view.forget();
    }

    testsupport::RecordingView view;
};

} // namespace generatortest
