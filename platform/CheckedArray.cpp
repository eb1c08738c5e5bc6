#include "CheckedArray.h"

namespace platform::detail {

void throwIndexError(int index, int upperBound)
{
    throw IndexError(QStringLiteral("Index %1 is outside the array's bounds 0..%2").arg(index).arg(upperBound));
}

void throwGridIndexError(int a, int b, int upperA, int upperB)
{
    throw IndexError(QStringLiteral("Index (%1, %2) is outside the grid's bounds (0..%3, 0..%4)")
                         .arg(a)
                         .arg(b)
                         .arg(upperA)
                         .arg(upperB));
}

} // namespace platform::detail
