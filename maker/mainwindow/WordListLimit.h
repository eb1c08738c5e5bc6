#pragma once
// The entered word list's limit: Globals.words holds entries 1 to 200, so the word entry and
// the manual-mode window refuse a 201st word with this message instead of writing past it.

#include "maker/model/Globals.h"

#include <QString>

namespace maker {

inline QString wordListFullMessage()
{
    return QStringLiteral("The word list is full. A puzzle can hold at most 200 words.");
}

} // namespace maker
