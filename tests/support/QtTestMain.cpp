// Test entry point: a QApplication for the widget tests, and a dialog script that stays
// active for the whole run, so that no dialog can ever wait for a click.
#include "platform/Dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    platform::DialogScript unscripted;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
