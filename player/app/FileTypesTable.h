#pragma once
// The two file types the player registers at start-up: crossword documents ("Crosswords":
// .qz5, .qzw) and player files ("Crossword Player File": .qzp). On this desktop a file's type
// is decided by its extension (platform::FileTypes); the Mac type and creator are what the
// writer would set where a desktop has them.

#include "platform/FileTypes.h"

namespace player {

struct FileTypesModule
{
    platform::FileType pCrosswords;
    platform::FileType pCrosswordPlayerFile;

    // Makes the two records and registers each with the process-wide registry. Run once by the
    // start sequence.
    void _Initialize();
};

extern FileTypesModule FileTypes;

} // namespace player
