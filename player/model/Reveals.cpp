#include "player/model/Reveals.h"

#include <QSettings>

namespace player {

QString masterWord()
{
    return QSettings().value(QStringLiteral("Reveal/MasterWord"), QStringLiteral("TOVK")).toString();
}

bool passwordAccepted(const QString &entry, const QString &puzzlePassword, const QString &masterWord)
{
    const QString e = entry.toUpper();
    if (e == puzzlePassword.toUpper())
        return true;
    return !masterWord.isEmpty() && e == masterWord.toUpper();
}

} // namespace player
