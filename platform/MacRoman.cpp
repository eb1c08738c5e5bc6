#include "MacRoman.h"


#include <algorithm>
#include <array>

namespace platform {

namespace {

// The characters of bytes 0x80-0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // F8
};

// Character -> byte for the high half, as a table sorted by character for binary search.
struct Reverse
{
    std::array<std::pair<char16_t, unsigned char>, 128> entries{};

    Reverse()
    {
        for (int i = 0; i < 128; ++i)
            entries[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
        std::sort(entries.begin(), entries.end());
    }

    char find(char16_t c) const
    {
        auto it = std::lower_bound(entries.begin(), entries.end(), std::pair<char16_t, unsigned char>{c, 0});
        return it != entries.end() && it->first == c ? static_cast<char>(it->second) : '?';
    }

    bool holds(char16_t c) const
    {
        auto it = std::lower_bound(entries.begin(), entries.end(), std::pair<char16_t, unsigned char>{c, 0});
        return it != entries.end() && it->first == c;
    }
};

const Reverse &reverseTable()
{
    static const Reverse reverse;
    return reverse;
}

} // namespace

QString decodeMacRoman(const char *data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = byte < 0x80 ? QChar(byte) : QChar(kHighHalf[byte - 0x80]);
    }
    return text;
}

QString decodeMacRoman(const QByteArray &bytes)
{
    return decodeMacRoman(bytes.constData(), bytes.size());
}

bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += length;
    }
    return true;
}

QString decodeUtf8OrMacRoman(const QByteArray &bytes)
{
    if (!isValidUtf8(bytes))
        return decodeMacRoman(bytes);
    // A text editor's byte order mark is no part of the text.
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return QString::fromUtf8(text).normalized(QString::NormalizationForm_C);
}

QByteArray encodeMacRoman(const QString &text)
{
    const Reverse &reverse = reverseTable();
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            bytes.append(static_cast<char>(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            bytes.append('?');
            ++i;
        } else {
            bytes.append(reverse.find(c));
        }
    }
    return bytes;
}

bool inMacRoman(QChar c)
{
    return c.unicode() < 0x80 || reverseTable().holds(c.unicode());
}

bool storableInMacRoman(QStringView text)
{
    // Each half of a surrogate pair is a QChar that Mac OS Roman has no byte for.
    return std::all_of(text.begin(), text.end(), inMacRoman);
}

namespace {
// QChar's case mappings give one character for one (the sharp s and the ligatures stay as they
// are); a mapping the documents cannot hold keeps the letter as it was.
template<typename Map>
QChar mappedWithinMacRoman(QChar c, Map map)
{
    const QChar m = map(c);
    return inMacRoman(c) && !inMacRoman(m) ? c : m;
}

// The word mapped letter by letter; `unchanged` is what to give back when no letter changes.
template<typename Map>
QString mapWithinMacRoman(QStringView word, const QString *unchanged, Map map)
{
    qsizetype first = 0;
    while (first < word.size() && mappedWithinMacRoman(word.at(first), map) == word.at(first))
        ++first;
    if (first == word.size() && unchanged)
        return *unchanged;
    QString mapped(word.size(), Qt::Uninitialized);
    QChar *out = mapped.data();
    for (qsizetype i = 0; i < word.size(); ++i)
        out[i] = i < first ? word.at(i) : mappedWithinMacRoman(word.at(i), map);
    return mapped;
}

// ASCII, nearly every letter the programs meet, is mapped without the Unicode tables.
QChar upper(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= 'a' && u <= 'z' ? QChar(char16_t(u - ('a' - 'A'))) : c;
    return c.toUpper();
}

QChar lower(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= 'A' && u <= 'Z' ? QChar(char16_t(u + ('a' - 'A'))) : c;
    return c.toLower();
}
} // namespace

QString upperMacRoman(QStringView word)
{
    return mapWithinMacRoman(word, nullptr, upper);
}

QString upperMacRoman(const QString &word)
{
    return mapWithinMacRoman(word, &word, upper);
}

QString lowerMacRoman(QStringView word)
{
    return mapWithinMacRoman(word, nullptr, lower);
}

QString lowerMacRoman(const QString &word)
{
    return mapWithinMacRoman(word, &word, lower);
}

} // namespace platform
