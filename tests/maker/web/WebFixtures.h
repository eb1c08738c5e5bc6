#pragma once
// The small crosswords the web page tests write: a 3 x 2 grid with CAT across and TO down, and
// the same words on a 4 x 3 grid with a shape applied. Each sets up the maker's state as a
// finished puzzle leaves it, in upper case, with no clue numbering yet (the writers number).

#include "support/PlaceByHand.h"

#include "maker/model/Globals.h"

namespace webfixtures {

//   C A T
//   . . O
inline void catAndTo()
{
    auto &g = maker::Globals;
    g.worksheet = maker::PuzzleKind::Crossword;
    g.lettercase = 1;
    g.xzone = 3;
    g.yzone = 2;
    testsupport::placeWordByHand(QStringLiteral("CAT"), 1, 1, 2, QStringLiteral("Pet that purrs"));
    testsupport::placeWordByHand(QStringLiteral("TO"), 3, 1, 1, QStringLiteral("Towards"));
}

// The same words inside a shape: the corner cells (1, 3) and (4, 3) lie outside it (state 1,
// cut out as "~"); every other cell is inside (state 2).
//   C A T .
//   . . O .
//   ~ . . ~
inline void catAndToShaped()
{
    auto &g = maker::Globals;
    catAndTo();
    g.xzone = 4;
    g.yzone = 3;
    g.applyshape = 1;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y)
            g.grid(x, y) = 2;
    for (int x : {1, 4}) {
        g.grid(x, 3) = 1;
        g.letter(x, 3) = QStringLiteral("~");
    }
}

} // namespace webfixtures

namespace webfixtures {

// CAT across and CAR down share number 1; TO down from the T has number 2 alone.
//   C A T
//   A . O
//   R . .
inline void sharedNumber()
{
    catAndTo();
    maker::Globals.yzone = 3;
    testsupport::placeWordByHand(QStringLiteral("CAR"), 1, 1, 1, QStringLiteral("Wheels"));
}

// The 3 x 2 puzzle with its words placed in lower case, as the maker leaves them when the
// letter-case option is lower case.
inline void catAndToLowerCase()
{
    auto &g = maker::Globals;
    catAndTo();
    g.lettercase = 0;
    for (int x = 1; x <= g.xzone; ++x)
        for (int y = 1; y <= g.yzone; ++y)
            g.letter(x, y) = g.letter(x, y).toLower();
    for (int w = 1; w <= g.totalwords; ++w)
        g.list(w) = g.list(w).toLower();
}

} // namespace webfixtures
