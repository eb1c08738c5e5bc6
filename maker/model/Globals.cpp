#include "Globals.h"

namespace maker {

GlobalsModule Globals;

void GlobalsModule::setLetter(int x, int y, const QString &text)
{
    letter(x, y) = text;
    lettercode[letterCodeIndex(x, y)] = cellCode(text);
}

void GlobalsModule::recodeLetters()
{
    for (int x = 0; x <= letter.ubound1(); ++x) {
        for (int y = 0; y <= letter.ubound2(); ++y)
            lettercode[letterCodeIndex(x, y)] = cellCode(letter(x, y));
    }
}

char32_t cellCode(const QString &cell)
{
    if (cell.isEmpty())
        return kEmptyCell;
    if (cell.size() != 1 || cell.at(0) == u'~')
        return kNoLetterCell;
    return letterCode(cell.at(0));
}

void resetGlobals()
{
    Globals = GlobalsModule{};
}

} // namespace maker
