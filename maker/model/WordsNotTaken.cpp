#include "maker/model/WordsNotTaken.h"

#include "maker/model/Globals.h"

#include <QStringList>

namespace maker {

namespace {

// Why rule leaves a word out, in one sentence.
QString reasonOf(WordRule rule)
{
    switch (rule) {
    case WordRule::Crossword:
        return QStringLiteral("Words must be more than one character, fit the current puzzle's size and have no "
                              "spaces, \"~\", control characters or characters the puzzle files cannot store.");
    case WordRule::WordList:
        break;
    }
    return QStringLiteral("Words must be 2 to 25 characters long and have no \"~\", control characters or "
                          "characters the puzzle files cannot store.");
}

} // namespace

void tellWordsNotTaken(WordRule rule, int leftOut, int held, WordsKept kept)
{
    QStringList parts;
    if (leftOut == 1)
        parts << QStringLiteral("1 word of the list was left out.");
    else if (leftOut > 1)
        parts << QStringLiteral("%1 words of the list were left out.").arg(leftOut);
    if (leftOut > 0)
        parts << reasonOf(rule);
    if (held > kMaxWords) {
        const QString which = kept == WordsKept::FirstInSource ? QStringLiteral("the first %1").arg(kMaxWords)
                                                               : QStringLiteral("the first %1 in alphabetical order")
                                                                     .arg(kMaxWords);
        parts << QStringLiteral("The list held %1 words, and a puzzle takes at most %2, so %3 were used.")
                     .arg(held)
                     .arg(kMaxWords)
                     .arg(which);
    }
    if (!parts.isEmpty())
        Globals.MessageOkCancel(QStringLiteral("Word List Error"), parts.join(QLatin1Char(' ')), QString());
}

} // namespace maker
