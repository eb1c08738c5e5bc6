#include "maker/generator/PlacementSupport.h"

#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/MacRoman.h"

namespace maker::placement {

QString listCase(const GlobalsModule &g, const QString &word)
{
    return g.lettercase == 1 ? platform::upperMacRoman(word) : platform::lowerMacRoman(word);
}

void writeLetters(GlobalsModule &g, const QString &word, int x, int y, int dir)
{
    for (int k = 0; k < word.length(); ++k)
        g.setLetter(dir == 1 ? x : x + k, dir == 1 ? y + k : y, word.mid(k, 1));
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

} // namespace maker::placement
