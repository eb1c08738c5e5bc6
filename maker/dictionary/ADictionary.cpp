#include "maker/dictionary/ADictionary.h"

#include "platform/Failures.h"
#include "platform/MacRoman.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace maker {

namespace {

// UTF-8 where the bytes are valid UTF-8 (the generated dictionary, files saved on this desktop),
// else Mac Roman, which decodes every byte.
QString decodeDictionary(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return platform::decodeMacRoman(bytes);
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// The index slot of a word's first letter, 1 for A to 26 for Z; 0 when the word does not begin
// with a letter A to Z in either case. Asked of the word as written: upper-casing turns some
// other letters into A to Z ("ı" into "I").
int slotOf(QStringView word)
{
    if (word.isEmpty() || !isAsciiLetter(word.front()))
        return 0;
    return (word.front().unicode() | 0x20) - 'a' + 1;
}

bool isRecordEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Braces only as a count of repetitions ("{3}", "{3,}", "{3,6}"): the matcher would take an
// unclosed or stray brace for a literal one, which no word holds, and find nothing silently.
bool bracesAreCounts(const QString &pattern)
{
    static const QRegularExpression count(QStringLiteral("\\{[0-9]+(,[0-9]*)?\\}"));
    QString rest = pattern;
    rest.remove(count);
    return !rest.contains(QLatin1Char('{')) && !rest.contains(QLatin1Char('}'));
}

} // namespace

ADictionary::ADictionary(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw platform::NilObjectError(QStringLiteral("The dictionary file is missing"));
    if (file.size() > kMaxFileBytes)
        throw platform::NilObjectError(QStringLiteral("The dictionary file is too large"));
    if (!file.open(QIODevice::ReadOnly))
        throw platform::NilObjectError(QStringLiteral("The dictionary file cannot be opened"));
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileBytes)
        throw platform::NilObjectError(QStringLiteral("The dictionary file cannot be read"));
    load(bytes);
}

ADictionary::ADictionary() : NeedsSorted(true) {}

ADictionary ADictionary::fromBytes(const QByteArray &bytes)
{
    ADictionary dictionary;
    dictionary.NeedsSorted = false;
    dictionary.load(bytes);
    return dictionary;
}

void ADictionary::load(const QByteArray &bytes)
{
    const QString text = decodeDictionary(bytes);
    const qsizetype n = text.size();
    // Every record holds a colon: room for them all at once spares the map its regrowth.
    const qsizetype colons = bytes.count(':');
    QHash<QString, QString> entries;
    entries.reserve(colons);
    QStringList order;
    order.reserve(colons);
    std::array<int, 27> counts{};

    qsizetype h = 0;
    while (h < n) {
        const qsizetype colon = text.indexOf(QLatin1Char(':'), h);
        if (colon < 0)
            break;
        // The character before the colon is the separator's blank; the word is what precedes it.
        const QStringView written = QStringView(text).mid(h, std::max<qsizetype>(0, colon - 1 - h));
        qsizetype end = colon + 1;
        while (end < n && !isRecordEnd(text.at(end)))
            ++end;

        // A word must begin with a letter: the index has one slot per letter and nothing else.
        const int slot = slotOf(written);
        if (slot == 0)
            throw platform::NilObjectError(QStringLiteral("A dictionary word does not begin with a letter"));
        const QString word = written.toString().toUpper();
        // One look-up: a word met for the first time gets an entry, which the first record fills.
        const qsizetype known = entries.size();
        QString &definition = entries[word];
        if (entries.size() != known) {
            const qsizetype definitionStart = std::min(colon + 2, end);
            // The definitions stay in the file's text, which the dictionary keeps: no copy each.
            definition = QString::fromRawData(text.constData() + definitionStart, end - definitionStart);
            order.append(word);
            ++counts[size_t(slot)];
        }

        if (end >= n)
            break;
        // A carriage return and line feed together end one record.
        h = end + 1;
        if (text.at(end) == QLatin1Char('\r') && h < n && text.at(h) == QLatin1Char('\n'))
            ++h;
    }

    int total = 0;
    for (size_t letter = 1; letter <= 26; ++letter) {
        total += counts[letter];
        counts[letter] = total;
    }
    ourDict = std::move(entries);
    loadedText = text;
    wordList = std::move(order);
    wordIndex = counts;
    DictionaryChanged = false;
    rebuildSearchText();
}

void ADictionary::rebuildSearchText()
{
    searchText.clear();
    wordStarts.clear();
    wordStarts.reserve(wordList.size() + 1);
    qsizetype length = 0;
    for (const QString &word : std::as_const(wordList))
        length += 1 + word.size();
    searchText.reserve(length);
    for (const QString &word : std::as_const(wordList)) {
        wordStarts.append(searchText.size());
        searchText.append(QLatin1Char(':'));
        searchText.append(word);
    }
    wordStarts.append(searchText.size());
}

bool ADictionary::FindInDictionary(const QString &pattern, QStringList &results) const
{
    results.clear();
    static const QRegularExpression refused(QStringLiteral("[^a-zA-Z0-9{}.,*]"));
    if (pattern.isEmpty() || pattern.contains(refused) || !bracesAreCounts(pattern))
        throw platform::RegexError(QStringLiteral("Invalid search syntax"));
    // Each word is matched as "^" + pattern + "\b" would match it alone, in one pass over the
    // words' text: the colon that leads every word there stands for "^", and "." (which takes
    // anything but a line feed) may not cross into the next word. The group keeps what the
    // matcher refuses as it is ("*ly", "{3}").
    QString led = pattern;
    led.replace(QLatin1Char('.'), QStringLiteral("[^:\\n]"));
    QRegularExpression expression(QStringLiteral(":(?:") + led + QStringLiteral(")\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
    if (!expression.isValid())
        throw platform::RegexError(expression.errorString());

    qsizetype first = 0;
    qsizetype last = wordList.size();
    const int slot = slotOf(pattern);
    if (slot != 0) {
        first = wordIndex[size_t(slot - 1)];
        last = wordIndex[size_t(slot)];
    }
    const qsizetype end = wordStarts.at(last);
    QRegularExpressionMatchIterator matches = expression.globalMatch(searchText, wordStarts.at(first));
    qsizetype word = first;
    while (matches.hasNext()) {
        const qsizetype at = matches.next().capturedStart();
        if (at >= end)
            break;
        while (wordStarts.at(word) < at)
            ++word;
        results.append(wordList.at(word));
    }
    return !results.isEmpty();
}

QString ADictionary::GetDefinition(const QString &word) const
{
    const auto found = ourDict.constFind(word.toUpper());
    if (found != ourDict.constEnd())
        return QString(found->constData(), found->size()); // never a view of the loaded text
    return word + QStringLiteral(" is not in this Dictionary");
}

bool ADictionary::AddToDictionary(const QString &word, const QString &definition)
{
    const QString key = word.toUpper();
    const int slot = slotOf(word);
    // A colon would end the word when the dictionary is written and read back.
    if (slot == 0 || key.contains(QLatin1Char(':')) || ourDict.contains(key))
        return false;
    ourDict.insert(key, definition);
    if (NeedsSorted) {
        wordList.append(key);
        wordList.sort();
    } else {
        qsizetype at = wordIndex[size_t(slot - 1)];
        while (at < wordList.size() && wordList.at(at) <= key)
            ++at;
        wordList.insert(at, key);
    }
    for (size_t letter = size_t(slot); letter <= 26; ++letter)
        ++wordIndex[letter];
    rebuildSearchText();
    DictionaryChanged = true;
    return true;
}

bool ADictionary::RemoveFromDictionary(const QString &word)
{
    const QString key = word.toUpper();
    if (!ourDict.remove(key))
        return false;
    wordList.removeOne(key);
    for (size_t letter = size_t(slotOf(key)); letter >= 1 && letter <= 26; ++letter)
        --wordIndex[letter];
    rebuildSearchText();
    DictionaryChanged = true;
    return true;
}

bool ADictionary::EditDictionaryEntry(const QString &word, const QString &text, bool rename)
{
    const QString key = word.toUpper();
    const auto found = ourDict.find(key);
    if (found == ourDict.end())
        return false;
    if (!rename) {
        *found = text;
        DictionaryChanged = true;
        return true;
    }
    const QString definition = *found;
    const bool changedBefore = DictionaryChanged;
    RemoveFromDictionary(key);
    if (AddToDictionary(text, definition))
        return true;
    // The new word cannot be added: the entry goes back as it was.
    AddToDictionary(key, definition);
    DictionaryChanged = changedBefore;
    return false;
}

void ADictionary::SaveCustomDictionary(const QString &path)
{
    if (!DictionaryChanged || path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw platform::NilObjectError(QStringLiteral("The dictionary file cannot be written"));
    QString text;
    for (const QString &word : std::as_const(wordList))
        text += word + QStringLiteral(" : ") + ourDict.value(word) + QLatin1Char('\r');
    file.write(text.toUtf8());
    if (!file.commit())
        throw platform::NilObjectError(QStringLiteral("The dictionary file cannot be written"));
    DictionaryChanged = false;
}

} // namespace maker
