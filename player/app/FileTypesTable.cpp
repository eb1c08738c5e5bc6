#include "player/app/FileTypesTable.h"

namespace player {

FileTypesModule FileTypes;

void FileTypesModule::_Initialize()
{
    pCrosswords = platform::FileType{QStringLiteral("Crosswords"), {QStringLiteral("qz5"), QStringLiteral("qzw")},
                                     QStringLiteral("QZDF"), QStringLiteral("QZCR")};
    pCrosswordPlayerFile = platform::FileType{QStringLiteral("Crossword Player File"), {QStringLiteral("qzp")},
                                              QStringLiteral("QZPF"), QStringLiteral("QZPR")};
    platform::FileTypes &registry = platform::FileTypes::instance();
    registry.add(pCrosswords);
    registry.add(pCrosswordPlayerFile);
}

} // namespace player
