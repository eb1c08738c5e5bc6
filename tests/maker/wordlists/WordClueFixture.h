#pragma once
// Shared set-up of the word/clue and formatted clue tests: the main window as start-up leaves
// it, a dialog script, a temporary folder, words placed by hand and files read back.

#include "maker/app/Menu.h"
#include "support/MenuFixture.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include "support/PuzzleBuilding.h"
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
        const int k = maker::Globals.totalwords + 1;
        testsupport::placeAnswer(maker::Globals, k, word, dir, column, row, clue);
        return k;
    }

    static QByteArray contents(const QString &path)
    {
        return testsupport::readBytes(path);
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
