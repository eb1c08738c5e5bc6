// The jumble letter selection: for each letter of the jumble word, a listed word carrying it.
#include "maker/wordgames/WordGameSheets.h"

namespace maker {

int WordGameSheets::Jumble(GlobalsModule &)
{
    return 0;
}

} // namespace maker
