// The hint forms that can stand in place of the clues of the crossword clue lists: the answer
// as an anagram, with every second character missing, or as a blank line.
#include "maker/model/Globals.h"
#include "maker/render/CrosswordSheets.h"

#include "platform/Random.h"

#include <vector>

namespace maker {

QString CrosswordSheets::anagramForm(const QString &word)
{
    const int n = static_cast<int>(word.size());
    // Slot j holds character j until it is drawn; an emptied slot counts as taken. An empty
    // word still has slot 1, found taken at the one draw it makes.
    std::vector<QString> positions(static_cast<size_t>(qMax(n, 1)) + 1);
    for (int j = 1; j <= n; ++j)
        positions[static_cast<size_t>(j)] = word.mid(j - 1, 1);

    QString hint;
    int taken = 0;
    // Positions, not letters, are drawn, so a repeated letter appears as often as in the word;
    // a draw that hits a taken slot is simply drawn again.
    do {
        QString &slot = positions[static_cast<size_t>(platform::Random::pick(n))];
        if (!slot.isEmpty()) {
            hint += slot;
            slot.clear();
            ++taken;
        }
    } while (taken < n);
    return hint;
}

QString CrosswordSheets::missingLettersForm(const QString &word)
{
    QString hint = word.left(1);
    for (int j = 2; j <= word.size(); ++j)
        hint += j % 2 == 1 ? word.mid(j - 1, 1) : QStringLiteral("__");
    return hint;
}

void CrosswordSheets::ScrambleCross(GlobalsModule &G)
{
    const int type = G.wordlisttype;
    // The clue texts (1) and the jumbled words (5) need no hint built here.
    if (type < 2 || type > 4)
        return;
    for (int k = 1; k <= G.totalwords; ++k) {
        const QString &word = G.list(k);
        if (type == 2)
            G.anagram(k) = anagramForm(word);
        else if (type == 3)
            G.anagram(k) = missingLettersForm(word);
        else
            G.anagram(k) = QStringLiteral("________________");
    }
}

} // namespace maker
