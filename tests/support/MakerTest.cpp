#include "MakerTest.h"

#include "maker/model/Globals.h"
#include "maker/model/Prefs.h"
#include "platform/FileTypes.h"
#include "platform/Random.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace testsupport {

namespace {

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

QStringList resetMaker()
{
    // Start-up reads the preference file: never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    return closeAllWindows(resetState);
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
