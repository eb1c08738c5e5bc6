#pragma once
// The player's puzzle as a list of named fields, each as text, so a test can take a snapshot,
// compare two, and name the field that differs.

#include "player/model/Globals.h"

#include "support/PuzzleBuilding.h"

#include <QString>

#include <functional>
#include <vector>

namespace playertest {

using testsupport::entries;
using testsupport::Field;

// Every cell of the arrays' whole 25 x 20, so that what lies outside the grid counts too.
inline QString allCells(const std::function<QString(int, int)> &cell)
{
    return testsupport::cellsOf(player::kMaxColumns, player::kMaxRows, cell);
}

inline const std::vector<Field> &puzzleFields()
{
    using player::Globals;
    static const std::vector<Field> fields = {
        {"xzone", [] { return QString::number(Globals.xzone); }},
        {"yzone", [] { return QString::number(Globals.yzone); }},
        {"worksheet", [] { return QString::number(formats::storedNumber(Globals.worksheet)); }},
        {"direction", [] { return QString::number(Globals.direction); }},
        {"totalwords", [] { return QString::number(Globals.totalwords); }},
        {"author", [] { return Globals.author; }},
        {"Puzzletitle", [] { return Globals.Puzzletitle; }},
        {"instructions", [] { return Globals.instructions; }},
        {"saveinstructions", [] { return Globals.saveinstructions; }},
        {"letter", [] { return allCells([](int x, int y) { return Globals.letter(x, y); }); }},
        {"pletter", [] { return allCells([](int x, int y) { return Globals.pletter(x, y); }); }},
        {"grid", [] { return allCells([](int x, int y) { return QString::number(Globals.grid(x, y)); }); }},
        {"answers",
         [] {
             return entries(Globals.totalwords, [](int i) {
                 return QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(Globals.list(i))
                     .arg(Globals.listd(i))
                     .arg(Globals.listx(i))
                     .arg(Globals.listy(i))
                     .arg(Globals.clist(i));
             });
         }},
        {"clues", [] { return entries(Globals.totalwords, [](int i) { return Globals.clues(i); }); }},
        {"playwords", [] { return entries(Globals.totalwords, [](int i) { return Globals.playwords(i); }); }},
        {"Playerpassword", [] { return Globals.Playerpassword; }},
        {"gposition", [] { return QString::number(Globals.gposition); }},
        {"newbmp", [] { return QString::number(Globals.newbmp); }},
        {"picture",
         [] { return QStringLiteral("%1x%2").arg(Globals.Clipart.width()).arg(Globals.Clipart.height()); }},
        {"currentfile", [] { return Globals.currentfile; }},
        {"currentdir", [] { return Globals.currentdir; }},
    };
    return fields;
}

inline std::vector<QString> snapshot()
{
    return testsupport::snapshotOf(puzzleFields());
}

inline void expectSameFields(const std::vector<QString> &before, const std::vector<QString> &after)
{
    testsupport::expectSameFieldsOf(puzzleFields(), before, after);
}

} // namespace playertest
