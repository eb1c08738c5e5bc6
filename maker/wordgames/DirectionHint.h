#pragma once
// The hint the find-a-word print options append to the instructions: how many directions the
// hidden words run in, as the fill will read the setting.

#include <QString>

namespace maker {

struct GlobalsModule;

// "(Hint: 2 directions)", "(Hint: 4 directions)" or "(Hint: 8 directions)", the count the
// editor view's directionstring holds for the setting.
QString directionHint(const GlobalsModule &g);

} // namespace maker
