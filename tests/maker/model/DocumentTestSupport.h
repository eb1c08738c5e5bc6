#pragma once
// Shared by the document, player-file and older-document tests: fixture files, the lines of a
// file, and a small puzzle to write. The tests show through a recording editor view, no window.

#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"

#include "support/PuzzleBuilding.h"
#include "support/RecordingView.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace documenttest {

inline QString fixture(const char *name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QString::fromLatin1(name);
}

using testsupport::joinLines;
using testsupport::linesOf;
using testsupport::readBytes;
using testsupport::writeBytes;

// An empty puzzle, as every new puzzle starts.
inline void freshPuzzle()
{
    maker::resetGlobals();
    maker::DocumentOps::newkv();
}

// A 7 by 5 puzzle: HELLO across and HAT and OWL down, ZEBRA entered but unused.
//   H E L L O . .
//   A . . . W . .
//   T . . . L . .
inline void makeSamplePuzzle()
{
    using maker::Globals;
    Globals.xzone = 7;
    Globals.yzone = 5;
    testsupport::placeAnswer(Globals, 1, "HELLO", 2, 1, 1, "A greeting");
    testsupport::placeAnswer(Globals, 2, "HAT", 1, 1, 1, "Worn on the head");
    testsupport::placeAnswer(Globals, 3, "OWL", 1, 5, 1, "Night bird");
    const char *entered[][2] = {{"HELLO", "A greeting"}, {"HAT", "Worn on the head"}, {"OWL", "Night bird"},
                                {"ZEBRA", "Striped horse"}};
    Globals.wcnt = 4;
    for (int i = 1; i <= 4; ++i) {
        Globals.words(i) = entered[i - 1][0];
        Globals.clues(i) = entered[i - 1][1];
    }
    Globals.ucnt = 1;
    Globals.ulist(1) = "ZEBRA";
    Globals.author = "Ann Author";
    Globals.Playerpassword = "plomek";
}

// The fields the document carries, each as text.
using testsupport::entries;
using testsupport::Field;

inline QString cells(const std::function<QString(int, int)> &cell)
{
    return testsupport::cellsOf(maker::Globals.xzone, maker::Globals.yzone, cell);
}

inline const std::vector<Field> &documentFields()
{
    static const std::vector<Field> fields = {
        {"xzone", [] { return QString::number(maker::Globals.xzone); }},
        {"yzone", [] { return QString::number(maker::Globals.yzone); }},
        {"worksheet", [] { return QString::number(formats::storedNumber(maker::Globals.worksheet)); }},
        {"direction", [] { return QString::number(maker::Globals.direction); }},
        {"totalwords", [] { return QString::number(maker::Globals.totalwords); }},
        {"author", [] { return maker::Globals.author; }},
        {"Puzzletitle", [] { return maker::Globals.Puzzletitle; }},
        {"instructions", [] { return maker::Globals.instructions; }},
        {"savepuzzletitle", [] { return maker::Globals.savepuzzletitle; }},
        {"applyshape", [] { return QString::number(maker::Globals.applyshape); }},
        {"letter", [] { return cells([](int x, int y) { return maker::Globals.letter(x, y); }); }},
        {"grid", [] { return cells([](int x, int y) { return QString::number(maker::Globals.grid(x, y)); }); }},
        {"shapegrid", [] { return cells([](int x, int y) { return QString::number(maker::Globals.shapegrid(y, x)); }); }},
        {"placed words",
         [] {
             return entries(maker::Globals.totalwords, [](int i) {
                 return QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(maker::Globals.list(i))
                     .arg(maker::Globals.listd(i))
                     .arg(maker::Globals.listx(i))
                     .arg(maker::Globals.listy(i))
                     .arg(maker::Globals.clist(i));
             });
         }},
        {"wcnt", [] { return QString::number(maker::Globals.wcnt); }},
        {"words", [] { return entries(maker::Globals.wcnt, [](int i) { return maker::Globals.words(i); }); }},
        {"clues", [] { return entries(maker::Globals.wcnt, [](int i) { return maker::Globals.clues(i); }); }},
        {"ucnt", [] { return QString::number(maker::Globals.ucnt); }},
        {"ulist", [] { return entries(maker::Globals.ucnt, [](int i) { return maker::Globals.ulist(i); }); }},
        {"Playerpassword", [] { return maker::Globals.Playerpassword; }},
        {"gposition", [] { return QString::number(maker::Globals.gposition); }},
        {"newbmp", [] { return QString::number(maker::Globals.newbmp); }},
        {"stretch", [] { return QString::number(maker::Globals.stretch); }},
        {"picture size",
         [] { return QStringLiteral("%1x%2").arg(maker::Globals.Clipart.width()).arg(maker::Globals.Clipart.height()); }},
    };
    return fields;
}

inline std::vector<QString> snapshot()
{
    return testsupport::snapshotOf(documentFields());
}

inline void expectSameFields(const std::vector<QString> &before, const std::vector<QString> &after)
{
    testsupport::expectSameFieldsOf(documentFields(), before, after);
}

// The program's own view of a usable puzzle, checked without the readers' rules: the grid size
// and counts within the arrays, every cell empty or one character, every placed word inside the
// grid with each letter its cell's (in either case), no cut-out mark in a word, and the lists the
// view shows saying what the counts say.
inline ::testing::AssertionResult puzzleIsSound(const testsupport::RecordingView &view)
{
    using maker::Globals;
    const int columns = Globals.xzone;
    const int rows = Globals.yzone;
    if (columns < 1 || columns > 25 || rows < 1 || rows > 20)
        return ::testing::AssertionFailure() << "grid " << columns << "x" << rows;
    for (int count : {Globals.totalwords, Globals.wcnt, Globals.ucnt})
        if (count < 0 || count > 200)
            return ::testing::AssertionFailure() << "count " << count;
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x)
            if (Globals.letter(x, y).size() > 1)
                return ::testing::AssertionFailure() << "cell " << x << "," << y << " holds several letters";
    for (int i = 1; i <= Globals.totalwords; ++i) {
        const QString &word = Globals.list(i);
        const int direction = Globals.listd(i);
        if (direction != 1 && direction != 2)
            return ::testing::AssertionFailure() << "word " << i << " runs neither down nor across";
        for (int k = 0; k < word.size(); ++k) {
            const int x = Globals.listx(i) + (direction == 2 ? k : 0);
            const int y = Globals.listy(i) + (direction == 1 ? k : 0);
            if (x < 1 || x > columns || y < 1 || y > rows)
                return ::testing::AssertionFailure() << "word " << i << " runs outside the grid";
            if (word[k] == u'~' || Globals.letter(x, y).compare(word.mid(k, 1), Qt::CaseInsensitive) != 0)
                return ::testing::AssertionFailure() << "word " << i << " disagrees with cell " << x << "," << y;
        }
    }
    for (int i = 1; i <= Globals.wcnt; ++i)
        if (Globals.words(i).contains(u'~'))
            return ::testing::AssertionFailure() << "entered word " << i << " holds a cut-out mark";
    for (int i = 1; i <= Globals.ucnt; ++i)
        if (Globals.ulist(i).contains(u'~'))
            return ::testing::AssertionFailure() << "unused word " << i << " holds a cut-out mark";
    if (view.placedRows.size() != Globals.totalwords || view.unusedRows.size() != Globals.ucnt)
        return ::testing::AssertionFailure() << "the lists do not show the counts";
    const QString current = QStringLiteral("Current (%1)").arg(Globals.totalwords);
    const QString unused = QStringLiteral("Unused (%1)").arg(Globals.ucnt);
    if (view.placedCaption != current || view.unusedCaption != unused)
        return ::testing::AssertionFailure() << "the tab captions do not show the counts";
    return ::testing::AssertionSuccess();
}

} // namespace documenttest
