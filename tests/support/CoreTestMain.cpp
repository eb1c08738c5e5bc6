// Test entry point of the maker's core (the state, the generator, the renderers), which never
// makes a window: no QApplication, so a widget made by accident stops the run. A program built
// with ZANTOR_TEST_GUI gets a QGuiApplication (drawn text needs its fonts, the busy pointer its
// cursor), the others a bare QCoreApplication. A dialog script stays active for the whole run,
// so that no dialog can ever wait for a click.
#include "platform/Dialogs.h"

#ifdef ZANTOR_TEST_GUI
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
#ifdef ZANTOR_TEST_GUI
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    platform::DialogScript unscripted;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
