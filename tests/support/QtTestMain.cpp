// Test entry point: a QApplication for the widget tests, a dialog script that stays active for
// the whole run, so that no dialog can ever wait for a click, and the fixtures' window closer.
#include "platform/Dialogs.h"
#include "support/TestSupport.h"
#include "support/WindowSupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    // A home of the run's own: the files a test leaves in the user's folders (the maker's
    // preference file among them) are never the user's, nor those of a test program running at
    // the same time.
    QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    platform::DialogScript unscripted;
    testsupport::installWindowCloser(testsupport::closeOwnWindows);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
