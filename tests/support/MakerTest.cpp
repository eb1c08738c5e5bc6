#include "MakerTest.h"

#include "maker/model/Globals.h"
#include "maker/model/Prefs.h"
#include "platform/FileTypes.h"
#include "platform/Random.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace testsupport {

namespace {

// The windows of their own: dialogs and menus made with a parent go with it.
QList<QPointer<QWidget>> ownWindows()
{
    QList<QPointer<QWidget>> windows;
    // The core's test programs run without a QApplication: they have no windows.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget())
            windows << widget;
    }
    return windows;
}

QString describe(const QWidget *window)
{
    QString text = QString::fromLatin1(window->metaObject()->className());
    if (!window->objectName().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(window->objectName());
    if (!window->windowTitle().isEmpty())
        text += QStringLiteral(" titled \"%1\"").arg(window->windowTitle());
    return text;
}

void removePreferenceFile()
{
    const QString path = maker::preferenceFilePath();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void resetState()
{
    maker::resetGlobals();
    platform::Random::clearScript();
    // From the clock again, as the program does, whatever seed the last test chose.
    platform::Random::seed(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
    platform::FileTypes::reset();
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->clear();
    removePreferenceFile();
}

} // namespace

void flushDeletes()
{
    // A deletion may ask for further ones (a window's children, a closing prompt).
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList resetMaker()
{
    // Start-up reads the preference file: never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    resetState();

    for (const QPointer<QWidget> &window : ownWindows()) {
        if (window)
            window->close();
    }
    flushDeletes();

    QStringList refused;
    const QList<QPointer<QWidget>> left = ownWindows();
    for (const QPointer<QWidget> &window : left) {
        if (window && (window->isVisible() || window->testAttribute(Qt::WA_DeleteOnClose)))
            refused << describe(window);
    }
    // The rest hide on close and would keep their state into the next test.
    for (const QPointer<QWidget> &window : left)
        delete window.data();
    flushDeletes();

    // Closing may have touched the state (the close check, the windows' own clean-up).
    resetState();
    return refused;
}

MakerTest::MakerTest()
{
    resetMaker();
}

MakerTest::~MakerTest()
{
    const QStringList refused = resetMaker();
    EXPECT_TRUE(refused.isEmpty()) << "windows that refused to close: " << refused.join(QStringLiteral(", ")).toStdString();
}

} // namespace testsupport
