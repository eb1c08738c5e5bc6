#pragma once
// The rule every word-list reader takes words by: 2 to 25 characters, none of them "~", a
// control character or one the puzzle files cannot store, upper-cased as the documents can hold
// it, and no more than 200 from one source (the entered-word arrays hold 200).

#include "maker/model/Globals.h"
#include "maker/model/WordCharacters.h"
#include "maker/model/WordsNotTaken.h"
#include "platform/MacRoman.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace maker {

// The words one reading takes from its source, in the source's order, however many it holds:
// a puzzle then keeps the first kMaxWords of them (keepWhatAPuzzleTakes), and the user can be
// told how many there were.
class SourceWords
{
public:
    // Takes the word candidate gives when the rule allows; true if taken.
    bool take(QStringView candidate)
    {
        const QString word = judged(candidate);
        if (word.isEmpty())
            return false;
        words << word;
        seen_.insert(word);
        return true;
    }
    // The same, only when that word is not taken yet (the words are upper case: equal ignoring
    // letter case is equal).
    bool takeNew(QStringView candidate)
    {
        const QString word = judged(candidate);
        return !word.isEmpty() && !seen_.contains(word) && take(word);
    }

    // The candidates left out for a character no word may hold, which the user is told of;
    // those of the wrong length are skipped without a word, as ever.
    int leftOut() const { return leftOut_; }

    QStringList words;

private:
    QString judged(QStringView candidate)
    {
        const QString word = listWord(candidate);
        if (word.isEmpty() && holdsNonWordCharacter(candidate))
            ++leftOut_;
        return word;
    }

    QSet<QString> seen_;
    int leftOut_ = 0;
};

// A puzzle takes at most kMaxWords words from one source, the first ones of the reading: cuts
// words to them and answers how many the source gave, so the reader can tell the user.
inline int keepWhatAPuzzleTakes(QStringList &words)
{
    const int held = static_cast<int>(words.size());
    if (held > kMaxWords)
        words.resize(kMaxWords);
    return held;
}

// A line's fields between single blanks; two blanks in a row make an empty field, and an empty
// line is one empty field (so it is skipped without a word, never taken for several).
inline QStringList blankFields(const QString &line)
{
    return line.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

} // namespace maker
