#include "player/model/LetterEntry.h"

#include "player/model/ModuleNames.h"

#include "platform/Dialogs.h"

#include <algorithm>
#include <optional>

namespace player {

namespace {

constexpr char16_t kBackspace = 8;

struct Cell
{
    int column = 0;
    int row = 0;
};

// The number of cells the current answer has in the loaded puzzle: none without one, and no
// more than it had when it was selected.
int currentAnswerLength(const GlobalsModule &g, const PlayerView &view)
{
    if (view.playpick < 1 || view.playpick > g.totalwords)
        return 0;
    return std::min(view.answerlength, static_cast<int>(g.list(view.playpick).size()));
}

// The cell at that offset from the current answer's first cell, in its direction; none
// beyond the answer or the puzzle's grid.
std::optional<Cell> answerCell(const GlobalsModule &g, const PlayerView &view, int offset)
{
    if (offset < 0 || offset >= currentAnswerLength(g, view))
        return std::nullopt;
    Cell cell{g.listx(view.playpick), g.listy(view.playpick)};
    if (view.playdir == 1)
        cell.row += offset;
    else
        cell.column += offset;
    if (cell.column < 1 || cell.column > g.xzone || cell.row < 1 || cell.row > g.yzone)
        return std::nullopt;
    return cell;
}

// The letters of the English alphabet, in either case, and the digits but 0.
bool acceptedKey(QChar c)
{
    if (c.unicode() > 127)
        return false;
    const char16_t upper = c.toUpper().unicode();
    return (upper >= u'A' && upper <= u'Z') || (c.unicode() >= u'1' && c.unicode() <= u'9');
}

// The cell changed: the letter entry stands there now, and a highlight there is painted over.
void touchCell(GlobalsModule &g, PlayerView &view, Cell cell)
{
    view.cursx = view.pgridx(cell.column, cell.row);
    view.cursy = view.pgridy(cell.column, cell.row);
    const int h = view.oldplaypick;
    if (view.highlightShown && h >= 1 && h <= g.totalwords && g.listx(h) == cell.column && g.listy(h) == cell.row)
        view.highlightShown = false;
    g.LettersChanged();
}

bool enter(GlobalsModule &g, PlayerView &view, const QString &key)
{
    const std::optional<Cell> cell = answerCell(g, view, view.currentletter);
    if (view.letterlength >= currentAnswerLength(g, view) || !cell) {
        platform::Dialogs::beep();
        return false;
    }
    const QString stored = view.plettercase != 0 ? key.toUpper() : key.toLower();
    g.pletter(cell->column, cell->row) = stored;
    g.playwords(view.playpick) += stored;
    ++view.letterlength;
    ++view.currentletter;
    touchCell(g, view, *cell);
    return true;
}

bool takeBack(GlobalsModule &g, PlayerView &view)
{
    if (view.letterlength <= 0)
        return false;
    --view.letterlength;
    --view.currentletter;
    if (view.playpick >= 1 && view.playpick <= g.totalwords)
        g.playwords(view.playpick).chop(1);
    const std::optional<Cell> cell = answerCell(g, view, view.currentletter);
    if (!cell)
        return false;
    g.pletter(cell->column, cell->row).clear();
    touchCell(g, view, *cell);
    return true;
}

} // namespace

bool typeKey(GlobalsModule &g, PlayerView &view, const QString &key)
{
    g.rsModule = ModuleName::KeyDown();
    try {
        if (key.isEmpty())
            return false;
        const QChar c = key.at(0);
        if (c.unicode() == kBackspace)
            return takeBack(g, view);
        if (acceptedKey(c))
            return enter(g, view, QString(c));
    } catch (...) {
        g.HandleMyError(std::current_exception());
    }
    return false;
}

} // namespace player
