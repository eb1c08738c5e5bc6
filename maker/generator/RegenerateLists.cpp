#include "maker/generator/RegenerateLists.h"

#include "maker/generator/PlacementSupport.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"

#include <algorithm>
#include <optional>

namespace maker::regenerate {

namespace {

// The puzzle as it stood before the rebuild, kept in the snapshot arrays so that a rebuild
// broken off by a fault gives it back whole instead of leaving a half-built grid behind.
class PuzzleSnapshot
{
public:
    explicit PuzzleSnapshot(GlobalsModule &g) : g_(g), totalwords_(g.totalwords), ucnt_(g.ucnt)
    {
        for (int i = 0; i <= totalwords_; ++i) {
            g.listtemp(i) = g.list(i);
            g.listdtemp(i) = g.listd(i);
            g.listxtemp(i) = g.listx(i);
            g.listytemp(i) = g.listy(i);
            g.clisttemp(i) = g.clist(i);
        }
        for (int y = 0; y <= g.letter.ubound2(); ++y) {
            for (int x = 0; x <= g.letter.ubound1(); ++x)
                g.lettertemp(x, y) = g.letter(x, y);
        }
        for (int i = 1; i <= ucnt_; ++i)
            g.ulisttemp(i) = g.ulist(i);
    }

    void restore()
    {
        GlobalsModule &g = g_;
        // Entries the broken rebuild wrote past the old counts are emptied, as a clearing would.
        const int placedSoFar = std::min(g.totalwords, g.list.ubound());
        for (int i = totalwords_ + 1; i <= placedSoFar; ++i) {
            g.list(i).clear();
            g.clist(i).clear();
            g.listd(i) = 0;
            g.listx(i) = 0;
            g.listy(i) = 0;
        }
        const int unusedSoFar = std::min(g.ucnt, g.ulist.ubound());
        for (int i = ucnt_ + 1; i <= unusedSoFar; ++i)
            g.ulist(i).clear();

        for (int i = 0; i <= totalwords_; ++i) {
            g.list(i) = g.listtemp(i);
            g.listd(i) = g.listdtemp(i);
            g.listx(i) = g.listxtemp(i);
            g.listy(i) = g.listytemp(i);
            g.clist(i) = g.clisttemp(i);
        }
        for (int y = 0; y <= g.letter.ubound2(); ++y) {
            for (int x = 0; x <= g.letter.ubound1(); ++x)
                g.setLetter(x, y, g.lettertemp(x, y));
        }
        for (int i = 1; i <= ucnt_; ++i)
            g.ulist(i) = g.ulisttemp(i);
        g.totalwords = totalwords_;
        g.ucnt = ucnt_;
    }

private:
    GlobalsModule &g_;
    int totalwords_;
    int ucnt_;
};

} // namespace

QString placementProblem(const QString &code)
{
    return QStringLiteral("There has been a problem trying to place the words in the puzzle. "
                          "Try clicking the REGENERATE button.")
           + code;
}

void finishRebuild(GlobalsModule &g, bool sortUnused)
{
    EditorView &view = editorView();
    view.showWordLists(g, sortUnused);
    g.cansave = true;
    g.cansaveas = true;
    view.gridChanged();
    view.focusWordEntry();
}

void rebuildEnteredWords(GlobalsModule &g, void (*placeFirst)(GlobalsModule &), const std::function<void(int)> &search,
                         const QString &code, bool sortUnused)
{
    std::optional<platform::BusyCursor> busy(std::in_place);
    const placement::SearchSession session(g);
    std::optional<PuzzleSnapshot> before;
    try {
        before.emplace(g);
        g.ClearWords();
        g.totalwords = 0;
        g.usearch = 0;
        for (int i = 1; i <= g.wcnt; ++i) {
            g.currword = g.words(i);
            g.currentclue = g.clues(i);
            const int length = g.currword.length();
            if (i == 1)
                placeFirst(g);
            else if (length <= g.xzone && length <= g.yzone)
                search(i);
        }
    } catch (const platform::IndexError &) {
        if (before) {
            before->restore();
            EditorView &view = editorView();
            view.showWordLists(g, sortUnused);
            view.gridChanged();
        }
        busy.reset();
        g.MessageOkCancel(QStringLiteral("Puzzle Error"), placementProblem(code), QString());
        return;
    }
    finishRebuild(g, sortUnused);
}

} // namespace maker::regenerate
