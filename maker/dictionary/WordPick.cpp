#include "maker/dictionary/WordPick.h"

#include "platform/Random.h"

#include <QRegularExpression>

#include <vector>

namespace maker {

std::optional<int> maximumWords(const QString &text)
{
    // As a number is read from the start of a text: what follows it is ignored.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    const double value = match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
    if (!(value >= 1.0 && value < kMostWordsKept + 1.0))
        return std::nullopt;
    return static_cast<int>(value);
}

QStringList pickWords(const QStringList &found, int max)
{
    const qsizetype count = found.size();
    if (count <= max)
        return found;
    // A draw that hits a word already taken is drawn again; as fewer words are wanted than
    // there are, the picking always ends.
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    QStringList picked;
    while (picked.size() < max) {
        const auto index = static_cast<qsizetype>(platform::Random::fraction() * static_cast<double>(count));
        if (taken[static_cast<std::size_t>(index)])
            continue;
        taken[static_cast<std::size_t>(index)] = true;
        picked << found.at(index);
    }
    return picked;
}

} // namespace maker
