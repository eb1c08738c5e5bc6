#include "formats/PuzzleKind.h"

namespace formats {

std::optional<PuzzleKind> kindFromStored(int number)
{
    for (PuzzleKind kind : kAllPuzzleKinds) {
        if (storedNumber(kind) == number)
            return kind;
    }
    return std::nullopt;
}

} // namespace formats
