// The new-puzzle reset that a puzzle handed over by the desktop starts from.
#include "player/model/Globals.h"
#include "player/model/ModuleNames.h"
#include "player/model/PlayerView.h"
#include "player/model/PuzzleOps.h"

namespace player {

void PuzzleOps::newkv()
{
    GlobalsModule &g = Globals;
    g.rsModule = ModuleName::newkv();
    try {
        PlayerView &view = playerView();
        view.setAcrossRows({});
        view.setDownRows({});
        g.totalwords = 0;
        g.wcnt = 0;
        for (int i = 0; i <= kMaxWords; ++i) {
            g.list(i).clear();
            g.words(i).clear();
            g.clues(i).clear();
            g.listd(i) = 0;
            g.listx(i) = 0;
            g.listy(i) = 0;
        }
        g.letter.fill(QString());
        g.pletter.fill(QString());
        view.playgrid.fill(0);
        g.xzone = kMaxColumns;
        g.yzone = kMaxRows;
        g.direction = 0;
        if (g.newbmp == 1) {
            g.gposition = 0;
            g.Clipart = QImage();
            g.ClipartJPEG.clear();
            g.newbmp = 0;
        }
        view.showClue(QString());
        view.gridChanged();
    } catch (...) {
        g.HandleMyError(std::current_exception());
    }
}

} // namespace player
