#include "maker/app/FileTypesTable.h"

namespace maker {

FileTypesModule FileTypes;

namespace {

// Extensions are given as the table writes them: each with its point, separated by ";".
platform::FileType makeType(const char *name, const char *extensions, const char *macType, const char *macCreator)
{
    platform::FileType type;
    type.name = QString::fromLatin1(name);
    type.extensions = QString::fromLatin1(extensions).split(u';', Qt::SkipEmptyParts);
    type.macType = QString::fromLatin1(macType);
    type.macCreator = QString::fromLatin1(macCreator);
    return type;
}

} // namespace

void FileTypesModule::_Initialize()
{
    const struct
    {
        platform::FileType FileTypesModule::*member;
        platform::FileType type;
    } table[] = {
        {&FileTypesModule::pTextPlain, makeType("Text/Plain", ".txt", "TEXT", "????")},
        {&FileTypesModule::pImageXPict, makeType("image/x-pict", ".mac;.pct;.pic;.pict", "PICT", "????")},
        {&FileTypesModule::pImageXQuicktime, makeType("image/x-quicktime", ".qtif;.qti", "????", "????")},
        {&FileTypesModule::pImageGif, makeType("image/gif", ".gif", "GIFf", "prvw")},
        {&FileTypesModule::pImageJpeg, makeType("image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw")},
        {&FileTypesModule::pImageXBmp, makeType("image/x-bmp", ".bmp", "????", "????")},
        {&FileTypesModule::pAudioMp3, makeType("audio/mp3", ".mp3;.swa", "MPG3", "????")},
        {&FileTypesModule::pAudioMidi, makeType("audio/midi", ".mid;.midi;.smf;.kar", "????", "????")},
        {&FileTypesModule::pTextHtml, makeType("text/html", ".htm;.html;.html", "TEXT", "????")},
        {&FileTypesModule::pImagePict, makeType("image/pict", ".pict;.pic;.pct", "????", "????")},
        {&FileTypesModule::pAudioWav, makeType("audio/wav", ".wav", "????", "????")},
        {&FileTypesModule::pVideoQuicktime, makeType("video/quicktime", ".moov;.mov;.qt", "MooV", "TVOD")},
        {&FileTypesModule::pCrosswords, makeType("Crosswords", ".qz5;.qzw", "QZDF", "QZCR")},
        {&FileTypesModule::pCrosswordPlayerFile, makeType("Crossword Player File", ".qzp", "QZPF", "QZPR")},
        {&FileTypesModule::pImagePng, makeType("image/png", ".png", "PNG", "????")},
        {&FileTypesModule::pShape, makeType("Shape", ".sqz", "QZSF", "QZCR")},
    };

    platform::FileTypes &registry = platform::FileTypes::instance();
    for (const auto &entry : table) {
        this->*entry.member = entry.type;
        registry.add(entry.type);
    }
}

} // namespace maker
