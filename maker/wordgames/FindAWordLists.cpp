// The find-a-word word lists and the hint forms they print.
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"

namespace maker {

void WordGameSheets::Scramble(GlobalsModule &) {}

void WordGameSheets::WordlistF(GlobalsModule &, WordGamePage &, platform::Graphics &) {}

void WordGameSheets::WordlistFSol(GlobalsModule &, WordGamePage &, platform::Graphics &, int) {}

} // namespace maker
