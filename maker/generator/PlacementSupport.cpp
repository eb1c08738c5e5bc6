#include "maker/generator/PlacementSupport.h"

#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"

#include <QApplication>
#include <QCursor>

namespace maker::placement {

std::optional<Crossing> findCrossing(GlobalsModule &g, const QString &word)
{
    const int length = word.length();
    for (int placed = g.totalwords; placed >= 1; --placed) {
        const QString crossed = g.list(placed);
        int n = 1;
        int s = 1;
        while (n <= length) {
            const int p = crossed.indexOf(word.at(n - 1), s - 1, Qt::CaseInsensitive) + 1;
            if (p == 0) {
                ++n;
                s = 1;
                continue;
            }
            Crossing c{placed, p, n, 0, 0, 0};
            if (g.listd(placed) == 1) {
                c.dir = 2;
                c.x = g.listx(placed) - (n - 1);
                c.y = g.listy(placed) + (p - 1);
            } else {
                c.dir = 1;
                c.x = g.listx(placed) + (p - 1);
                c.y = g.listy(placed) - (n - 1);
            }
            if (c.x >= 1 && c.x <= g.xzone && c.y >= 1 && c.y <= g.yzone) {
                g.pdir = c.dir;
                g.checkfit(c.x, c.y);
                if (g.check == 1)
                    return c;
            }
            s = p + 1;
            if (s > crossed.length()) {
                s = 1;
                ++n;
            }
        }
    }
    return std::nullopt;
}

QString listCase(const GlobalsModule &g, const QString &word)
{
    return g.lettercase == 1 ? word.toUpper() : word.toLower();
}

void writeLetters(GlobalsModule &g, const QString &word, int x, int y, int dir)
{
    for (int k = 0; k < word.length(); ++k)
        g.letter(dir == 1 ? x : x + k, dir == 1 ? y + k : y) = word.mid(k, 1);
}

void appendPlaced(GlobalsModule &g, const QString &word, int x, int y, int dir, const QString &clue)
{
    const int a = g.totalwords + 1;
    g.list(a) = listCase(g, word);
    g.listd(a) = dir;
    g.listx(a) = x;
    g.listy(a) = y;
    g.clist(a) = clue;
    writeLetters(g, word, x, y, dir);
    g.totalwords = a;
}

void appendUnused(GlobalsModule &g, const QString &word)
{
    g.ulist(g.ucnt + 1) = listCase(g, word);
    ++g.ucnt;
}

void addPlacedRow(const QString &text)
{
    editorView().addPlacedRow(text);
}

void setPlacedCaption(const QString &prefix, int count)
{
    editorView().showPlacedCount(count, prefix);
}

void setUnusedCaption(int count)
{
    editorView().showUnusedCount(count);
}

void rebuildUnusedList(const GlobalsModule &g)
{
    editorView().showUnusedWords(g);
}

void showArrow()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
}

} // namespace maker::placement
