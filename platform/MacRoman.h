#pragma once
// The Mac OS Roman text encoding of the programs' documents and preference file.
// Bytes 0x00-0x7F are ASCII; 0x80-0xFF follow the modern Mac OS Roman table (0xDB is the euro
// sign, 0xF0 the Apple logo in the private use area), so every byte value decodes to a distinct
// character and encodes back to the same byte.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

QString decodeMacRoman(const QByteArray &bytes);
QString decodeMacRoman(const char *data, qsizetype size);

// Text files the user brings from elsewhere (word lists, word/clue files): bytes that are valid
// UTF-8 decode as UTF-8, a leading byte order mark dropped, since text editors on this desktop
// save so; any other bytes as Mac OS Roman, which every byte is. The text is composed (NFC):
// some editors write "é" as "e" and a combining accent, which would take two cells of the grid
// and cannot be stored, while the composed letter can. The programs' own files stay Mac OS
// Roman whatever they hold.
QString decodeUtf8OrMacRoman(const QByteArray &bytes);
// The test it makes: well-formed UTF-8, with no stray continuation byte, no overlong form, no
// surrogate, nothing beyond U+10FFFF and no sequence cut short.
bool isValidUtf8(QByteArrayView bytes);

// Characters Mac OS Roman cannot hold are written as '?', one per character (a character
// outside the Basic Multilingual Plane counts as one).
QByteArray encodeMacRoman(const QString &text);

// True when Mac OS Roman has a byte for c.
bool inMacRoman(QChar c);
// True when the programs' files can store text as it is: Mac OS Roman has a byte for each of its
// characters (a character outside the Basic Multilingual Plane never has one). Text that is not
// would be written with "?" in place of those characters.
bool storableInMacRoman(QStringView text);

// The upper case of a word as the documents can hold it: taken letter by letter, and kept only
// where it stays one character that Mac OS Roman holds. Pi and mu stay small (their capitals
// have no byte), and the sharp s and the ligatures stay one letter, so a word never grows.
// Callers check a word's length before upper-casing it: the time is linear, but the text may be
// long.
QString upperMacRoman(QStringView word);
// The lower case by the same rule (capital omega stays: its small letter has no byte).
QString lowerMacRoman(QStringView word);
// The same, giving back the word itself (shared, not copied) where no letter changes: the
// generator puts every word into its lists in the list's case, most of them already in it.
QString upperMacRoman(const QString &word);
QString lowerMacRoman(const QString &word);

} // namespace platform
