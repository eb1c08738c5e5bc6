#include "maker/wordgames/DirectionHint.h"

#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/model/WordDirections.h"

namespace maker {

QString directionHint(const GlobalsModule &g)
{
    return QStringLiteral("(Hint: ") + editorView().directionstring(directionSetting(g.direction))
           + QStringLiteral(" directions)");
}

} // namespace maker
