#pragma once
// The one set-up every player test builds on. The player keeps its state in one shared module
// and its window lives on between calls, so each test starts and ends with the player as a
// fresh run finds it.

#include "platform/DesktopLinks.h"
#include "platform/Dialogs.h"
#include "platform/Speech.h"

#include "support/PuzzleBuilding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace playertest {

// Puts the player back as a fresh run finds it: the shared state, the file types and the
// player's settings as at start, and no window. Answers the windows that refused to close.
QStringList resetPlayer();

// A test on a fresh player, with its own dialog script (every dialog answered, nothing waits),
// a speech recorder with a voice (nothing is heard) and a link recorder (no browser opens).
// The reset runs when the fixture is made and again when it is destroyed, and the test fails
// when a window refused to close.
class PlayerTest : public ::testing::Test
{
protected:
    PlayerTest();
    ~PlayerTest() override;

    platform::DialogScript dialogs;
    platform::SpeechRecorder speech;
    platform::LinkRecorder links;
};

// The fixture file of that name in the test program's own fixtures folder.
#ifdef FIXTURES_DIR
inline QString fixture(const char *name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QString::fromLatin1(name);
}
#endif

// Files and their lines.
using testsupport::joinLines;
using testsupport::linesOf;
using testsupport::readBytes;
using testsupport::writeBytes;

// The texts of the simple message boxes and the messages of the message dialogs shown, in
// order.
QStringList shownMessages(const platform::DialogScript &script);

} // namespace playertest
