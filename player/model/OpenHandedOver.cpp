#include "player/model/Globals.h"
#include "player/model/PuzzleFiles.h"

#include "platform/Dialogs.h"

#include <QFileInfo>

namespace player {

void openHandedOverFile(GlobalsModule &g, const QString &path)
{
    if (puzzleFileKind(QFileInfo(path).fileName()))
        g.OpenKV(path);
    else
        platform::Dialogs::showSimpleMessage(QStringLiteral("I can't open this file... is it the right format?"));
}

} // namespace player
