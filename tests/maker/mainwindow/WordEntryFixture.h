#pragma once
// Shared set-up of the word entry, word list and manual mode tests: on a fresh maker, the main
// window with the working defaults of a start-up (25 x 20 grid, upper-case lists, the crossword
// as the current kind, first word down the middle column), and quick ways to enter and place
// words as the generator leaves them.

#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "support/MakerDefaults.h"
#include "support/MakerTest.h"
#include "support/PlaceByHand.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/widgets/TabPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>

namespace wordentrytest {

inline void workingDefaults()
{
    testsupport::makerWorkingDefaults();
}

// Appends word (upper case) with its clue to the entered word list.
inline void enterWord(const QString &word, const QString &clue = QString())
{
    auto &g = maker::Globals;
    ++g.wcnt;
    g.words(g.wcnt) = word.toUpper();
    g.clues(g.wcnt) = clue;
}

// Enters word and writes it into the grid from (x, y), down (dir 1) or across (dir 2), as a
// placement leaves it: placed-word arrays and a row of ListBox1 (the window is the editor
// view). No fit test is made.
inline void placeWord(const QString &word, int x, int y, int dir, const QString &clue = QString())
{
    enterWord(word, clue);
    testsupport::placeWordByHand(word.toUpper(), x, y, dir, clue);
}

// Enters word as one the generator could not place: the word list, the unused list and a row
// of ListBox2.
inline void unusedWord(const QString &word, const QString &clue = QString())
{
    auto &g = maker::Globals;
    enterWord(word, clue);
    ++g.ucnt;
    g.ulist(g.ucnt) = g.lettercase == 1 ? word.toUpper() : word.toLower();
    maker::MainWindow1::instance()->ListBox2->addItem(g.ulist(g.ucnt));
}

// The rows of a list box, in order.
inline QStringList rows(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Entries 1..count of a word array.
inline QStringList entries(const platform::Array<QString> &array, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << array(i);
    return out;
}

// The messages shown, in order.
inline QStringList shownMessages(const platform::DialogScript &script)
{
    QStringList out;
    for (const auto &spec : script.messages())
        out << spec.message;
    return out;
}

class EditorTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // The window's start-up (its Open event) sets the preferences' defaults; the tests'
        // own defaults come after it.
        window = maker::MainWindow1::instance();
        workingDefaults();
    }

    QPointer<maker::MainWindow1> window;
};

} // namespace wordentrytest
