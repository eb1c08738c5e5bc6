#pragma once
// The names the reporting routines store in Globals.rsModule on entry, exactly as the error
// report shows them (the clue numbering's name is spelt as it always was). The grid drawing and
// the letter highlight store none: their reports name the routine that started last.

#include <QString>

namespace player::ModuleName {

inline QString pcluenum() { return QStringLiteral("pclunumn"); }
inline QString showclues() { return QStringLiteral("Showclues"); }
inline QString resetplaygrid() { return QStringLiteral("resetplaygrid"); }
inline QString newkv() { return QStringLiteral("Newkv"); }
inline QString SetGraphicLocation() { return QStringLiteral("SetGraphicLocation"); }
// Letter entry, from either clue list.
inline QString KeyDown() { return QStringLiteral("Keydown"); }

} // namespace player::ModuleName
