#include "Globals.h"

namespace maker {

GlobalsModule Globals;

void resetGlobals()
{
    Globals = GlobalsModule{};
}

} // namespace maker
