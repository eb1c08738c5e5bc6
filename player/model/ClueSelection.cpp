#include "player/model/ClueSelection.h"

namespace player {

int answerOfRow(const GlobalsModule &g, ClueList list, int row)
{
    const bool across = list == ClueList::Across;
    if (row < 1 || row > (across ? g.ac : g.dc))
        return 0;
    return across ? g.acl(row) : g.dcl(row);
}

bool selectClueRow(GlobalsModule &g, PlayerView &view, ClueList list, int row)
{
    const int a = answerOfRow(g, list, row);
    if (a == 0) {
        view.showClue(QString());
        return false;
    }
    g.playwords(a).clear();
    view.showClue(g.clist(a));
    if (g.totalwords <= 0)
        return false;

    view.playpick = a;
    view.playdir = list == ClueList::Across ? 2 : 1;
    view.answerlength = static_cast<int>(g.list(a).size());
    view.letterlength = 0;
    view.currentletter = 0;
    view.oldplaypick = a;
    view.highlightShown = true;
    return true;
}

void forgetCurrentAnswer(PlayerView &view)
{
    view.playpick = 0;
    view.playdir = 0;
    view.answerlength = 0;
    view.letterlength = 0;
    view.currentletter = 0;
}

} // namespace player
