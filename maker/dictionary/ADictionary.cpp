#include "maker/dictionary/ADictionary.h"

#include "platform/Failures.h"
#include "platform/MacRoman.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

namespace maker {

namespace {

// How the file's bytes become text: UTF-8 where the whole file is valid UTF-8 (the generated
// dictionary, files saved on this desktop), else Mac Roman, which decodes every byte. A file of
// ASCII alone reads the same either way, and fastest as Latin-1.
enum class Encoding { Ascii, Utf8, MacRoman };

Encoding encodingOf(const char *begin, const char *end)
{
    const auto *p = reinterpret_cast<const unsigned char *>(begin);
    const auto *stop = reinterpret_cast<const unsigned char *>(end);
    const auto *firstHigh = std::find_if(p, stop, [](unsigned char b) { return b >= 0x80; });
    if (firstHigh == stop)
        return Encoding::Ascii;
    return platform::isValidUtf8(QByteArrayView(firstHigh, stop)) ? Encoding::Utf8 : Encoding::MacRoman;
}

QString decoded(Encoding encoding, const char *data, qsizetype size)
{
    switch (encoding) {
    case Encoding::Ascii:
        return QString::fromLatin1(data, size);
    case Encoding::Utf8:
        // Composed, as all text from outside: an accent written as a mark of its own is one
        // letter with its base, as the word rules and the documents take it.
        return QString::fromUtf8(data, size).normalized(QString::NormalizationForm_C);
    case Encoding::MacRoman:
        break;
    }
    return platform::decodeMacRoman(data, size);
}

// The length in bytes of the character that ends at end (UTF-8: back over its continuation
// bytes) or starts at at; one byte in the other encodings.
qsizetype lengthOfCharacterBefore(Encoding encoding, const char *begin, const char *end)
{
    const char *p = end - 1;
    if (encoding == Encoding::Utf8) {
        while (p > begin && (static_cast<unsigned char>(*p) & 0xC0) == 0x80)
            --p;
    }
    return end - p;
}

qsizetype lengthOfCharacterAt(Encoding encoding, const char *at, const char *end)
{
    const char *p = at + 1;
    if (encoding == Encoding::Utf8) {
        while (p < end && (static_cast<unsigned char>(*p) & 0xC0) == 0x80)
            ++p;
    }
    return p - at;
}

bool isBlankLine(const char *begin, const char *end)
{
    return std::all_of(begin, end, [](char c) { return c == ' ' || c == '\t'; });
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

// Braces only as a count of repetitions ("{3}", "{3,}", "{3,6}"): the matcher would take an
// unclosed or stray brace for a literal one, which no word holds, and find nothing silently.
bool bracesAreCounts(const QString &pattern)
{
    static const QRegularExpression count(QStringLiteral("\\{[0-9]+(,[0-9]*)?\\}"));
    QString rest = pattern;
    rest.remove(count);
    return !rest.contains(QLatin1Char('{')) && !rest.contains(QLatin1Char('}'));
}

// One letter, digit, comma or "." of a pattern with its count of repetitions: most is -1 when
// there is no upper bound ("*", "{3,}").
struct Item
{
    QChar atom;
    qint64 least = 1;
    qint64 most = 1;

    bool isDot() const { return atom == QLatin1Char('.'); }
    bool isOptional() const { return !isDot() && least == 0; }
};

// The largest count the matcher takes in braces.
constexpr qint64 kMostCount = 65535;

// The pattern as items; nothing when it is not a plain run of them (a count with nothing to
// repeat, one count after another, a count out of order or too big), which the matcher then
// judges as written. The characters are letters, digits and "{}.,*" alone, with braces only
// around counts: there is no class, group or escape to look into.
std::optional<QList<Item>> itemsOf(const QString &pattern)
{
    QList<Item> items;
    const qsizetype n = pattern.size();
    auto isCount = [&](qsizetype at) {
        return at < n && (pattern.at(at) == QLatin1Char('*') || pattern.at(at) == QLatin1Char('{'));
    };
    auto number = [&](qsizetype &at) -> std::optional<qint64> {
        qint64 value = 0;
        const qsizetype start = at;
        for (; at < n && pattern.at(at).isDigit(); ++at) {
            value = value * 10 + pattern.at(at).digitValue();
            if (value > kMostCount)
                return std::nullopt;
        }
        return at > start ? std::optional<qint64>(value) : std::nullopt;
    };
    for (qsizetype at = 0; at < n;) {
        if (isCount(at))
            return std::nullopt;
        Item item{pattern.at(at++)};
        if (at < n && pattern.at(at) == QLatin1Char('*')) {
            item.least = 0;
            item.most = -1;
            ++at;
        } else if (at < n && pattern.at(at) == QLatin1Char('{')) {
            ++at;
            const std::optional<qint64> least = number(at);
            if (!least)
                return std::nullopt;
            item.least = item.most = *least;
            if (at < n && pattern.at(at) == QLatin1Char(',')) {
                ++at;
                item.most = -1;
                if (at < n && pattern.at(at).isDigit()) {
                    const std::optional<qint64> most = number(at);
                    if (!most || *most < *least)
                        return std::nullopt;
                    item.most = *most;
                }
            }
            if (at >= n || pattern.at(at) != QLatin1Char('}'))
                return std::nullopt;
            ++at;
        }
        if (isCount(at))
            return std::nullopt;
        items.append(item);
    }
    return items;
}

void addDots(Item &run, const Item &dots)
{
    run.least += dots.least;
    run.most = run.most < 0 || dots.most < 0 ? -1 : run.most + dots.most;
}

// A pattern that matches the same words with fewer items for the matcher to try in turn. A
// stretch of "." items and characters that may be absent ("a*", "a{0,9}") matches any text of a
// length its "." items allow, the characters absent, and a longer text only with them present.
// Where its "." items may run to the longest word searched, or have no upper bound, no word holds
// a longer text: the stretch is one count of "." (".*a*qu" is ".*qu", and eight of
// "a{0,9}.{0,9}" are ".*" among words of up to 72 characters). Elsewhere runs of "." beside one
// another become one count (".{0,3}.{0,3}" is ".{0,6}"). Each item more multiplies the ways a
// word that does not match is tried. A pattern that is no plain run of items, or whose counts
// would grow past what the matcher takes, stays as written.
QString shortened(const QString &pattern, qsizetype longestWord)
{
    const std::optional<QList<Item>> items = itemsOf(pattern);
    if (!items)
        return pattern;
    auto inStretch = [&](qsizetype at) { return items->at(at).isDot() || items->at(at).isOptional(); };
    QList<Item> kept;
    for (qsizetype at = 0; at < items->size();) {
        if (!inStretch(at)) {
            kept.append(items->at(at++));
            continue;
        }
        qsizetype end = at;
        Item dots{QLatin1Char('.'), 0, 0};
        bool holdsDots = false;
        for (; end < items->size() && inStretch(end); ++end) {
            if (items->at(end).isDot()) {
                addDots(dots, items->at(end));
                holdsDots = true;
            }
        }
        if (holdsDots && (dots.most < 0 || dots.most >= longestWord)) {
            dots.most = -1;
            kept.append(dots);
        } else {
            for (qsizetype i = at; i < end; ++i) {
                if (items->at(i).isDot() && !kept.isEmpty() && kept.back().isDot())
                    addDots(kept.back(), items->at(i));
                else
                    kept.append(items->at(i));
            }
        }
        at = end;
    }
    QString text;
    for (const Item &item : std::as_const(kept)) {
        if (item.least > kMostCount || item.most > kMostCount)
            return pattern;
        text += item.atom;
        if (item.least == 0 && item.most < 0)
            text += QLatin1Char('*');
        else if (item.most < 0)
            text += QStringLiteral("{%1,}").arg(item.least);
        else if (item.least == item.most && item.least != 1)
            text += QStringLiteral("{%1}").arg(item.least);
        else if (item.least != item.most)
            text += QStringLiteral("{%1,%2}").arg(item.least).arg(item.most);
    }
    return text;
}

// The matcher reports no count of its work, but it stops a match at a limit of its work that a
// pattern may set ("(*LIMIT_MATCH=n)"). Each word is tried with a small limit, then again with
// twice the limit while it trips, and the search's budget pays for every try the limit it was
// allowed times the length of the word (a unit of the matcher's work may walk the whole word):
// an upper bound of the work done, so the whole search stays within its budget. Most words take
// one try at the smallest limit.
class BudgetedMatcher
{
public:
    BudgetedMatcher(const QString &body, qint64 budget) : body_(body), left_(budget) {}

    // Whether the word matches; throws platform::SearchCostError when the budget is spent or
    // the word alone needs more than one word may take.
    bool matches(const QString &word)
    {
        const qint64 length = word.size() + 1;
        for (qint64 limit = kFirstLimit;; limit *= 2) {
            const qint64 allowed = std::min({limit, left_ / length, kMostPerWord});
            if (allowed < 1)
                throw platform::SearchCostError(QStringLiteral("The search used up its work"));
            const QRegularExpressionMatch match = limited(allowed).match(word);
            left_ -= allowed * length;
            if (match.isValid())
                return match.hasMatch();
            if (allowed < limit)
                throw platform::SearchCostError(QStringLiteral("The search used up its work"));
        }
    }

private:
    // Enough for most words of most patterns.
    static constexpr qint64 kFirstLimit = 8;
    // The matcher's own limit for one match, which a pattern can lower but not raise.
    static constexpr qint64 kMostPerWord = 10'000'000;

    const QRegularExpression &limited(qint64 limit)
    {
        auto found = expressions_.find(limit);
        if (found == expressions_.end()) {
            const QString text = QStringLiteral("(*LIMIT_MATCH=%1)").arg(limit) + body_;
            found = expressions_.emplace(limit, QRegularExpression(text, QRegularExpression::CaseInsensitiveOption))
                        .first;
        }
        return found->second;
    }

    QString body_;
    qint64 left_;
    std::map<qint64, QRegularExpression> expressions_;
};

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
    // What the file holds, checked against the limit above: asking for the limit itself would
    // reserve that much for every file.
    const QByteArray bytes = file.read(file.size());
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
    const char *text = bytes.constData();
    const char *const n = text + bytes.size();
    const Encoding encoding = encodingOf(text, n);
    // The byte order mark a text editor may put first is no part of the first word.
    if (encoding == Encoding::Utf8 && bytes.startsWith("\xEF\xBB\xBF"))
        text += 3;

    // Every record holds a colon: room for them all at once spares the map its regrowth.
    qsizetype colons = 0;
    for (const char *c = text; (c = static_cast<const char *>(std::memchr(c, ':', size_t(n - c)))); ++c)
        ++colons;
    QHash<QString, QString> entries;
    entries.reserve(colons);
    // Each new word with its letter's slot, in file order.
    QList<std::pair<QString, int>> found;
    found.reserve(colons);
    std::array<int, 27> counts{};
    int skipped = 0;

    for (const char *h = text; h < n;) {
        const char *end = std::find_if(h, n, [](char c) { return c == '\r' || c == '\n'; });
        const char *colon = std::find(h, end, ':');
        if (colon == end) {
            if (!isBlankLine(h, end))
                ++skipped;
        } else {
            // The character before the colon is the separator's blank; the word is what
            // precedes it, the definition what follows the character after the colon.
            const char *wordEnd = colon > h ? colon - lengthOfCharacterBefore(encoding, h, colon) : h;
            const QString written = decoded(encoding, h, wordEnd - h);
            // A word must begin with a letter: the index has one slot per letter and nothing else.
            const int slot = slotOf(written);
            if (slot == 0)
                throw platform::NilObjectError(QStringLiteral("A dictionary word does not begin with a letter"));
            const QString word = platform::upperMacRoman(written);
            // One look-up: a word met for the first time gets an entry, which the first record fills.
            const qsizetype known = entries.size();
            QString &definition = entries[word];
            if (entries.size() != known) {
                const char *afterColon = colon + 1;
                const char *definitionStart =
                    afterColon == end ? end : afterColon + lengthOfCharacterAt(encoding, afterColon, end);
                definition = decoded(encoding, definitionStart, end - definitionStart);
                found.append({word, slot});
                ++counts[size_t(slot)];
            }
        }
        if (end == n)
            break;
        // A carriage return and line feed together end one line.
        h = end + 1;
        if (*end == '\r' && h < n && *h == '\n')
            ++h;
    }

    // The words in letter order, each letter's words as the file gave them: the letter runs of
    // the index then hold their words whatever order the file kept.
    int total = 0;
    for (size_t letter = 1; letter <= 26; ++letter) {
        total += counts[letter];
        counts[letter] = total;
    }
    std::array<int, 27> next{};
    std::copy(counts.begin(), counts.end() - 1, next.begin() + 1);
    QStringList order(found.size());
    for (auto &[word, slot] : found)
        order[next[size_t(slot)]++] = std::move(word);

    ourDict = std::move(entries);
    wordList = std::move(order);
    wordIndex = counts;
    skippedLines_ = skipped;
    DictionaryChanged = false;
}

bool ADictionary::FindInDictionary(const QString &pattern, QStringList &results, qint64 workBudget) const
{
    results.clear();
    static const QRegularExpression refused(QStringLiteral("[^a-zA-Z0-9{}.,*]"));
    if (pattern.isEmpty() || pattern.contains(refused) || !bracesAreCounts(pattern))
        throw platform::RegexError(QStringLiteral("Invalid search syntax"));
    qsizetype first = 0;
    qsizetype last = wordList.size();
    // A pattern led by a letter searches that letter's words alone, even where the expression
    // as such could match a word beginning otherwise ("s*" lists S words, as a teacher typing it
    // as for file names expects); any other first character walks every word.
    const int slot = slotOf(pattern);
    if (slot != 0) {
        first = wordIndex[size_t(slot - 1)];
        last = wordIndex[size_t(slot)];
    }
    // No part of a word the pattern matches is longer than the longest word walked.
    qsizetype longestWord = 0;
    for (qsizetype i = first; i < last; ++i)
        longestWord = std::max(longestWord, wordList.at(i).size());

    // The group keeps what the matcher refuses as it is ("*ly", "{3}").
    const QString body = QStringLiteral("^(?:") + shortened(pattern, longestWord) + QStringLiteral(")\\b");
    const QRegularExpression expression(body, QRegularExpression::CaseInsensitiveOption);
    if (!expression.isValid())
        throw platform::RegexError(expression.errorString());
    // A search stopped for its cost lists nothing: a part of the words would pass for the whole.
    BudgetedMatcher matcher(body, workBudget);
    QStringList found;
    for (qsizetype i = first; i < last; ++i) {
        if (matcher.matches(wordList.at(i)))
            found.append(wordList.at(i));
    }
    results = std::move(found);
    return !results.isEmpty();
}

QString ADictionary::GetDefinition(const QString &word) const
{
    const auto found = ourDict.constFind(platform::upperMacRoman(word));
    if (found != ourDict.constEnd())
        return QString(found->constData(), found->size()); // never a view of the loaded text
    return word + QStringLiteral(" is not in this Dictionary");
}

bool ADictionary::AddToDictionary(const QString &word, const QString &definition)
{
    const QString key = platform::upperMacRoman(word);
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
    DictionaryChanged = true;
    return true;
}

bool ADictionary::RemoveFromDictionary(const QString &word)
{
    const QString key = platform::upperMacRoman(word);
    if (!ourDict.remove(key))
        return false;
    wordList.removeOne(key);
    for (size_t letter = size_t(slotOf(key)); letter >= 1 && letter <= 26; ++letter)
        --wordIndex[letter];
    DictionaryChanged = true;
    return true;
}

bool ADictionary::EditDictionaryEntry(const QString &word, const QString &text, bool rename)
{
    const QString key = platform::upperMacRoman(word);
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
