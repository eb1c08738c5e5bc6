// The duplicate check that the word-list readers, the clipboard import and the word-list
// editor share, and the letters-only test.
#include "maker/mainwindow/MainWindow1.h"

#include "platform/Dialogs.h"

#include <QRegularExpression>

namespace maker {

bool MainWindow1::checkforduplicates(const QStringList &list, const QString &word) const
{
    for (const QString &entry : list)
        if (entry.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool MainWindow1::checkforduplicates(const platform::Array<QString> &list, const QString &word) const
{
    for (int i = 0; i <= list.ubound(); ++i)
        if (list(i).compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool MainWindow1::AlphaNumeric(const QString &text) const
{
    static const QRegularExpression notALetter(QStringLiteral("[^a-zA-Z]"));
    if (!notALetter.isValid()) {
        platform::Dialogs::showSimpleMessage(notALetter.errorString());
        return false;
    }
    return !notALetter.match(text).hasMatch();
}

} // namespace maker
