#include "maker/generator/Rebuild.h"

#include "maker/generator/PlacementSupport.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"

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

void rebuild(GlobalsModule &g, const RebuildSteps &steps)
{
    std::optional<platform::BusyCursor> busy(std::in_place);
    // One run of searches for the whole rebuild: between its words only its own placements
    // change the lists and the letters.
    placement::CrossingSearches searches(g);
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
                steps.placeFirstWord(g);
            else if (length <= g.xzone && length <= g.yzone)
                steps.placeWord(g, searches);
        }
    } catch (const platform::IndexError &) {
        if (before) {
            before->restore();
            EditorView &view = editorView();
            view.showWordLists(g, steps.sortUnused);
            view.gridChanged();
        }
        busy.reset();
        g.MessageOkCancel(QStringLiteral("Puzzle Error"), placementProblem(steps.faultCode), QString());
        return;
    }

    EditorView &view = editorView();
    view.showWordLists(g, steps.sortUnused);
    g.cansave = true;
    g.cansaveas = true;
    view.gridChanged();
    view.focusWordEntry();
}

QString placementProblem(const QString &code)
{
    return QStringLiteral("There has been a problem trying to place the words in the puzzle. "
                          "Try clicking the REGENERATE button.")
           + code;
}

} // namespace maker::regenerate
