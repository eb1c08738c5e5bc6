#include "maker/web/GridArrays.h"

namespace maker::web {

QStringList gridArrayLines(const GlobalsModule &g, const QString &name, const GridEntry &entry)
{
    QStringList lines{name + QStringLiteral(" = new Array();")};
    for (int y = 1; y <= g.yzone; ++y) {
        QStringList entries;
        for (int x = 1; x <= g.xzone; ++x)
            entries << QStringLiteral("'") + entry(g.letter(x, y), x, y) + QStringLiteral("'");
        lines << QStringLiteral("%1[%2] = new Array(%3);").arg(name).arg(y - 1).arg(entries.join(u','));
    }
    return lines;
}

} // namespace maker::web
