#pragma once
// A stand-in for the solving window: installed as the player model's view for its lifetime,
// it keeps what the model showed (the clue lists, the current clue, the title) and counts the
// repaints, so tests of the model need no window.

#include "player/model/PlayerView.h"

namespace playertest {

class RecordingPlayerView : public player::PlayerView
{
public:
    RecordingPlayerView() { player::installPlayerView(this); }
    ~RecordingPlayerView() override { player::uninstallPlayerView(this); }
    RecordingPlayerView(const RecordingPlayerView &) = delete;
    RecordingPlayerView &operator=(const RecordingPlayerView &) = delete;

    void setAcrossRows(const QList<player::ClueRow> &rows) override { across = rows; }
    void setDownRows(const QList<player::ClueRow> &rows) override { down = rows; }
    void showClue(const QString &text) override { clue = text; }
    void setDocumentTitle(const QString &text) override { title = text; }
    void gridChanged() override { ++repaints; }

    QList<player::ClueRow> across;
    QList<player::ClueRow> down;
    QString clue;
    QString title;
    int repaints = 0;
};

} // namespace playertest
