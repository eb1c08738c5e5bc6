#include "maker/generator/RegenerateLists.h"

#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"

namespace maker::regenerate {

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

} // namespace maker::regenerate
