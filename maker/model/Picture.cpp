// The puzzle picture: adding and removing it, the grid cells it sets aside, and its scaling
// for the editing canvas. The canvas paint draws it.
#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/model/GraphicFileDialog.h"

#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/PictureCodec.h"
#include "platform/Random.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace maker {

void DocumentOps::Loadgraphic()
{
    // The warning comes before the dialog; the shape itself goes only once a picture is placed.
    if (Globals.applyshape == 1)
        Globals.MessageOkCancel(QStringLiteral("Shape Crossword Error"),
                                QStringLiteral("You can't have a shape and graphic on the same puzzle. The shape "
                                               "will be removed."),
                                QString());

    const QString path = platform::Dialogs::getOpenFile(graphicFileDialog(
        !Globals.currentgdir.isEmpty()
            ? Globals.currentgdir
            : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ClipArt"))));
    if (path.isEmpty())
        return;
    Globals.currentgdir = path;

    QImage picture;
    {
        platform::BusyCursor busy;
        picture = platform::ReadPictureFile(path);
    }
    if (picture.isNull()) {
        tellPictureUnreadable();
        return;
    }

    const int answer = Globals.MessageSelect(QStringLiteral("Keep the background graphic proportional?"),
                                             QStringLiteral("Or stretch it to fit the area?"), QString(),
                                             QStringLiteral("Proportional"), QStringLiteral("Cancel"),
                                             QStringLiteral("Stretch"));
    // Leaving the question without an answer keeps the puzzle and its old picture as they were.
    if (answer != 1 && answer != 3)
        return;

    platform::BusyCursor busy;
    installPicture(picture, answer == 3);
    Globals.drop = 0;
}

void DocumentOps::installPicture(const QImage &picture, bool stretch)
{
    Globals.Clipart = picture;
    Globals.stretch = stretch;

    // A picture and a shape exclude each other: the shape goes, with every cut-out mark. Letters
    // of placed words stay.
    if (Globals.applyshape == 1)
        Globals.applyshape = 0;
    for (int y = 0; y <= 20; ++y) {
        for (int x = 0; x <= 25; ++x) {
            Globals.grid(x, y) = 0;
            if (Globals.letter(x, y) == QLatin1String("~"))
                Globals.letter(x, y).clear();
        }
    }

    Globals.showgrid = false;
    Globals.newbmp = 1;
    // A new picture lies behind the whole grid and sets no cells aside.
    Globals.gposition = 0;
    SetGraphicLocation();

    editorView().nographicselected = true;
    Globals.cansave = true;
    Globals.gsavecrossword = true;
    editorView().gridChanged();
}

void DocumentOps::removegraphic()
{
    if (Globals.newbmp != 1) {
        platform::Dialogs::showSimpleMessage(QStringLiteral("There is no graphic to remove."));
        return;
    }

    platform::BusyCursor busy;
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x <= 25; ++x)
            Globals.grid(x, y) = 0;

    dropPicture(Globals);
    Globals.cansave = true;
    Globals.gsavecrossword = true;
    editorView().gridChanged();
}

void DocumentOps::dropPicture(GlobalsModule &g)
{
    g.Clipart = QImage();
    editorView().nographicselected = false;
    g.newbmp = 0;
    g.showgrid = true;
}

void DocumentOps::SetGraphicLocation()
{
    const int X = Globals.xzone;
    const int Y = Globals.yzone;
    // The grid's 20-pixel cells centred in a 500 x 400 area, which holds 25 x 20 cells.
    const int a = (25 - X) * 10;
    const int b = (20 - Y) * 10;
    const int k = (25 - X) / 2;
    const int m = (20 - Y) / 2;

    int p = Globals.gposition;
    // One area for the whole marking, so the reserved cells always form one block.
    if (p == 6)
        p = platform::Random::pick(5);

    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    switch (p) {
    case 1:
        firstColumn = 1, lastColumn = 7, firstRow = 1, lastRow = 8;
        break;
    case 2:
        firstColumn = X - 6, lastColumn = X, firstRow = 1, lastRow = 8;
        break;
    case 3:
        firstColumn = 10 - k, lastColumn = 16 - k, firstRow = 7 - m, lastRow = 14 - m;
        break;
    case 4:
        firstColumn = 1, lastColumn = 7, firstRow = Y - 7, lastRow = Y;
        break;
    case 5:
        firstColumn = X - 6, lastColumn = X, firstRow = Y - 7, lastRow = Y;
        break;
    default:
        break;
    }

    for (int r = 1; r <= Y; ++r) {
        for (int c = 1; c <= X; ++c) {
            Globals.gridx(c, r) = 53 + a + 20 * (c - 1);
            Globals.gridy(c, r) = 90 + b + 20 * (r - 1);
            Globals.newbmp = 1;
            if (p == 0) {
                Globals.grid(c, r) = 0;
            } else if (p >= 1 && p <= 5) {
                const bool inArea = c >= firstColumn && c <= lastColumn && r >= firstRow && r <= lastRow;
                Globals.grid(c, r) = inArea ? 1 : 0;
            }
            // Any other code leaves the cell states as they are.
        }
    }
}

QImage GlobalsModule::resizepicture(const QImage &picture, int width, int height)
{
    if (picture.isNull())
        return picture;
    const qint64 W = width;
    const qint64 H = height;
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    // Nothing to fit into: the picture is given back as it is.
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return picture;

    // The largest size with the picture's proportions that fits W x H, worked out in whole
    // numbers so that a picture with the box's proportions comes back at exactly its size.
    qint64 newWidth = W;
    qint64 newHeight = h * W / w;
    if (H * w < h * W) {
        newWidth = w * H / h;
        newHeight = H;
    }
    newWidth = std::max<qint64>(newWidth, 1);
    newHeight = std::max<qint64>(newHeight, 1);

    return picture
        .scaled(static_cast<int>(newWidth), static_cast<int>(newHeight), Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

void DocumentOps::ReformatGraphic()
{
    // The picture goes through the BMP format and back, in memory: no scratch files are made.
    if (Globals.Clipart.isNull())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !Globals.Clipart.save(&buffer, "BMP"))
        return;
    const QImage reread = platform::JPEGStringToPicture(bytes);
    // A picture that does not come back keeps the one the puzzle has.
    if (!reread.isNull())
        Globals.Clipart = reread;
}

} // namespace maker
