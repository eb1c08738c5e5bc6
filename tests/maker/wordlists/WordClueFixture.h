#pragma once
// Shared set-up of the word/clue and formatted clue tests: the main window as start-up leaves
// it, a dialog script, a temporary folder, words placed by hand and files read back.

#include "maker/app/Menu.h"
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

class WordClueFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Start-up reads the preference file: never the user's own.
        QStandardPaths::setTestModeEnabled(true);
        maker::resetGlobals();
        platform::Random::clearScript();
        platform::Random::seed(7);
        window = maker::MainWindow1::instance();
        window->Init();
    }

    void TearDown() override
    {
        maker::Globals.gsavecrossword = false;
        if (window)
            window->close();
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        maker::resetGlobals();
        platform::Random::seed(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
    }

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

    // Chooses the item as the user does; false when it was disabled.
    static bool choose(QAction *item)
    {
        maker::Menu::instance()->EnableMenuItems();
        if (!item || !item->isEnabled())
            return false;
        item->trigger();
        return true;
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const platform::MessageDialogSpec &spec : dialogs.messages())
            texts << spec.message;
        return texts;
    }

    QPointer<maker::MainWindow1> window;
    platform::DialogScript dialogs;
    testsupport::TempDir files;
};

} // namespace wordcluetest
