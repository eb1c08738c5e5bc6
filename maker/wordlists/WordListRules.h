#pragma once
// The rule every word-list reader takes words by: 2 to 25 characters, upper-cased, and no more
// than 200 from one source (the entered-word arrays hold 200).

#include <QString>
#include <QStringList>

namespace maker {

constexpr int kMaxListWords = 200;

// Upper-cases candidate and appends it when its length and the count allow; true if taken.
inline bool takeWord(QStringList &accepted, const QString &candidate)
{
    const QString word = candidate.toUpper();
    if (word.size() < 2 || word.size() > 25 || accepted.size() >= kMaxListWords)
        return false;
    accepted << word;
    return true;
}

// A line's fields between single blanks; two blanks in a row make an empty field, and an empty
// line is one empty field (so it is skipped without a word, never taken for several).
inline QStringList blankFields(const QString &line)
{
    return line.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

} // namespace maker
