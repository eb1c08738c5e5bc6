#include "PlayerTest.h"

#include "player/model/Globals.h"

#include "platform/FileTypes.h"
#include "support/TestSupport.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace playertest {

namespace {

// The player's settings (the master word) in a folder of the test run's own, never the
// user's, emptied for each test.
void clearSettings()
{
    static QTemporaryDir folder;
    static const bool placed = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    Q_UNUSED(placed);
    QSettings().clear();
}

void resetState()
{
    player::resetGlobals();
    platform::FileTypes::reset();
    clearSettings();
}

} // namespace

QStringList resetPlayer()
{
    // The dialogs start in the user's folders: never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    return testsupport::closeAllWindows(resetState);
}

PlayerTest::PlayerTest()
{
    resetPlayer();
}

PlayerTest::~PlayerTest()
{
    const QStringList refused = resetPlayer();
    EXPECT_TRUE(refused.isEmpty()) << "windows that refused to close: " << refused.join(QStringLiteral(", ")).toStdString();
}

QStringList shownMessages(const platform::DialogScript &script)
{
    QStringList texts;
    for (const platform::MessageDialogSpec &spec : script.messages())
        texts << spec.message;
    return texts;
}

} // namespace playertest
