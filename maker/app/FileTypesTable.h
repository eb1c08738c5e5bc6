#pragma once
// The sixteen file types the maker registers at start-up, before the application object and
// its menu bar are made. The rest of the maker names a type only by its name ("Crosswords",
// "Text/Plain", ...) when it filters a file dialog or accepts a drop; on this desktop a file's
// type is decided by its extension (platform::FileTypes), and the Mac type and creator are what
// the writers would set where a desktop has them.

#include "platform/FileTypes.h"

namespace maker {

struct FileTypesModule
{
    platform::FileType pTextPlain;
    platform::FileType pImageXPict;
    platform::FileType pImageXQuicktime;
    platform::FileType pImageGif;
    platform::FileType pImageJpeg;
    platform::FileType pImageXBmp;
    platform::FileType pAudioMp3;
    platform::FileType pAudioMidi;
    platform::FileType pTextHtml;
    platform::FileType pImagePict;
    platform::FileType pAudioWav;
    platform::FileType pVideoQuicktime;
    platform::FileType pCrosswords;
    platform::FileType pCrosswordPlayerFile;
    platform::FileType pImagePng;
    platform::FileType pShape;

    // Makes the sixteen records in table order and registers each with the process-wide
    // registry. Run once by the start sequence.
    void _Initialize();
};

extern FileTypesModule FileTypes;

} // namespace maker
