// The jumble letter selection: for each letter of the jumble word, a listed word carrying it.
#include "maker/model/Globals.h"
#include "maker/wordgames/WordGameSheets.h"

namespace maker {

namespace {

bool sameWord(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether an entry chosen so far already carries a letter from that position of the word.
bool taken(const GlobalsModule &g, int chosen, const QString &word, int position)
{
    for (int l = 1; l <= chosen; ++l)
        if (g.jpos(l) == position && sameWord(g.Jword(l), word))
            return true;
    return false;
}

void makeRoom(GlobalsModule &g, int letters)
{
    if (g.Jword.ubound() < letters)
        g.Jword.redim(letters);
    if (g.jpos.ubound() < letters)
        g.jpos.redim(letters);
    if (g.jclues.ubound() < letters)
        g.jclues.redim(letters);
}

} // namespace

int WordGameSheets::Jumble(GlobalsModule &g)
{
    const QString &jumbleWord = g.Jumbleword;
    const int letters = static_cast<int>(jumbleWord.size());
    makeRoom(g, letters);
    for (int i = 1; i <= letters; ++i) {
        g.Jword(i).clear();
        g.jpos(i) = 0;
    }

    int chosen = 0;
    for (int j = 1; j <= letters; ++j) {
        const QChar letter = jumbleWord.at(j - 1);
        // Each letter's search starts at the list entry numbered by the count chosen so far, so
        // the same list always gives the same choice the printed puzzles were made with.
        for (int k = chosen; k <= g.ftotalwords; ++k) {
            const QString &word = g.flist(k);
            if (sameWord(word, jumbleWord))
                continue;
            // Only a letter's first occurrence in a word can carry it.
            const int position = static_cast<int>(word.indexOf(letter, 0, Qt::CaseInsensitive)) + 1;
            if (position == 0 || taken(g, chosen, word, position))
                continue;
            ++chosen;
            g.Jword(chosen) = word;
            g.jpos(chosen) = position;
            g.jclues(chosen) = g.fclues(k).isEmpty() ? QStringLiteral("No clue available") : g.fclues(k);
            break;
        }
    }
    return chosen;
}

} // namespace maker
