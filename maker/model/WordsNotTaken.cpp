#include "maker/model/WordsNotTaken.h"

#include "maker/model/Globals.h"

#include <QStringList>

namespace maker {

void tellWordsNotTaken(int leftOut, int held, WordsKept kept)
{
    QStringList parts;
    if (leftOut == 1)
        parts << QStringLiteral("1 word of the list was left out.");
    else if (leftOut > 1)
        parts << QStringLiteral("%1 words of the list were left out.").arg(leftOut);
    if (leftOut > 0)
        parts << QStringLiteral("Words must be more than one character, fit the current puzzle's size and have no "
                                "spaces, \"~\" or control characters.");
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
