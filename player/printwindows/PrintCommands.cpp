// File > Print and the print button: the print options, then the printed puzzle unless they
// were cancelled; and the print button's pictures.
#include "player/app/BuiltInPictures.h"
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"
#include "player/printwindows/PPrintWnd.h"

namespace player {

bool PlayerWnd::_FilePrint_Action()
{
    PrintXword_Action();
    return false;
}

void PlayerWnd::PrintXword_Action()
{
    GlobalsModule &g = Globals;
    if (g.totalwords <= 0)
        return;
    g.worksheet = PuzzleKind::Crossword;
    g.instructions = startUpInstructions();
    PPrintWnd::instance()->ShowModal(this);
    if (g.ButtonPressed != QLatin1String("Cancel"))
        PrintGPage(this);
}

void PlayerWnd::PrintXword_Open(ButtonPictures &PrintXword)
{
    PrintXword.NormalImage = BuiltInPicture(QStringLiteral("PrinterNormal"));
    PrintXword.DownImage = BuiltInPicture(QStringLiteral("PrinterDown"));
    PrintXword.OverImage = BuiltInPicture(QStringLiteral("PrinterUp"));
}

} // namespace player
