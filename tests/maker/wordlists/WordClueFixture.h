#pragma once
// Shared set-up of the word/clue and formatted clue tests: the main window as start-up leaves
// it, a dialog script, a temporary folder, words placed by hand and files read back.

#include "maker/app/Menu.h"
#include "support/MenuFixture.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

namespace wordcluetest {

// The menu tests' set-up (start-up state, dialog script, temporary folder, choosing items)
// with the helpers of the file tests.
class WordClueFixture : public menutest::MenuFixture
{
public:
    // Places word with its first letter at (column, row), down (1) or across (2), with its clue;
    // returns its index among the placed words.
    static int place(const QString &word, int dir, int column, int row, const QString &clue = QString())
    {
        maker::GlobalsModule &g = maker::Globals;
        const int k = ++g.totalwords;
        g.list(k) = word;
        g.clist(k) = clue;
        g.listd(k) = dir;
        g.listx(k) = column;
        g.listy(k) = row;
        for (int i = 0; i < word.length(); ++i)
            g.letter(dir == 2 ? column + i : column, dir == 1 ? row + i : row) = word.mid(i, 1);
        return k;
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const platform::MessageDialogSpec &spec : dialogs.messages())
            texts << spec.message;
        return texts;
    }

};

} // namespace wordcluetest
