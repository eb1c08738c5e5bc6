#pragma once
// The player model's tests: a fresh player with a recording view instead of the window, a
// temporary folder, and the reading roads as one call each.

#include "player/model/Globals.h"
#include "player/model/PuzzleOps.h"

#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"
#include "player/support/RecordingPlayerView.h"

#include <QString>

namespace playertest {

class ModelTest : public PlayerTest
{
protected:
    // The file as the desktop hands it over: the new-puzzle reset's road.
    void handOver(const QString &path) { player::Globals.OpenKV(path); }
    // The file as File > Open chooses it.
    void openCommand(const QString &path)
    {
        dialogs.answerFile(path);
        player::PuzzleOps::LoadPlayer2();
    }
    // The bytes as a file of that name in the temporary folder.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.path(name);
        writeBytes(path, bytes);
        return path;
    }

    RecordingPlayerView view;
    testsupport::TempDir dir;
};

} // namespace playertest
