#include "maker/model/DocumentFiles.h"

#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"
#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"
#include "platform/FileTypes.h"
#include "platform/PictureCodec.h"

#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>

namespace maker {

QString documentWindowTitle(const QString &fileName)
{
    return QStringLiteral("Crossword Zantor V5 - ") + fileName;
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString documentDialogStart()
{
    return Globals.currentdir.isEmpty() ? documentsFolder() : Globals.currentdir;
}

namespace {
// The registered type's filter; the same text when the types are not registered (tests).
QString filterFor(const QString &typeName, const QString &fallback)
{
    const QString filter = platform::FileTypes::instance().nameFilter({typeName});
    return filter.isEmpty() ? fallback : filter;
}
} // namespace

QString crosswordsFilter()
{
    return filterFor(QStringLiteral("Crosswords"), QStringLiteral("Crosswords (*.qz5 *.qzw)"));
}

QString playerFileFilter()
{
    return filterFor(QStringLiteral("Crossword Player File"), QStringLiteral("Crossword Player File (*.qzp)"));
}

QString textPlainFilter()
{
    return filterFor(QStringLiteral("Text/Plain"), QStringLiteral("Text/Plain (*.txt)"));
}

bool isPlayerFileName(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("qzp"), Qt::CaseInsensitive) == 0;
}

namespace {

QImage bitmapRendering(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    QImage bitmap(picture.size(), QImage::Format_RGB32);
    if (bitmap.isNull())
        return QImage();
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, picture);
    return bitmap;
}

} // namespace

QByteArray pictureBlockImage(GlobalsModule &g)
{
    if (g.newbmp != 1 || g.Clipart.isNull())
        return QByteArray();
    const QImage bitmap = bitmapRendering(g.Clipart);
    if (bitmap.isNull())
        return QByteArray();
    g.Clipart = bitmap;
    return platform::PictureToJPEGString(g.Clipart);
}

namespace {

void showSaveError()
{
    Globals.MessageOkCancel(QStringLiteral("File Saving Error"),
                            QStringLiteral("Problem saving crossword. The crossword may be corrupt or permissions "
                                           "may be incorrect."),
                            QString());
}

void showPictureSaveError()
{
    Globals.MessageOkCancel(QStringLiteral("File Saving Error"),
                            QStringLiteral("The crossword's graphic could not be saved, so the crossword was not "
                                           "saved. Remove the graphic or add a smaller one, then save again."),
                            QString());
}

} // namespace

std::optional<formats::PuzzleFile> puzzleFileOf(GlobalsModule &g, formats::Layout layout)
{
    formats::PuzzleFile f;
    f.layout = layout;
    formats::takeSharedFields(f, g);
    if (layout == formats::Layout::PlayerFile) {
        // Each kind's row says what a player file carries for it.
        f.kind = playerFileKind(g.worksheet);
        f.Puzzletitle = g.Puzzletitle;
        f.instructions = g.instructions;
        f.shapeName = g.sname;
        // The solver's letters stay empty: a player file starts unsolved.
    } else {
        // Whatever kind is being printed, the document is the crossword, with its own title and
        // instructions when it has them.
        const bool ownTitle = !g.savepuzzletitle.isEmpty();
        f.kind = formats::PuzzleKind::Crossword;
        f.Puzzletitle = ownTitle ? g.savepuzzletitle : g.Puzzletitle;
        f.instructions = ownTitle ? g.saveinstructions : g.instructions;
        f.applyshape = g.applyshape;
        f.pletter = g.pletter;
        f.wcnt = g.wcnt;
        f.words = g.words;
        f.clues = g.clues;
        f.ucnt = g.ucnt;
        f.ulist = g.ulist;
        f.newbmp = g.newbmp;
        f.stretch = g.stretch;
    }
    f.ClipartJPEG = pictureBlockImage(g);
    if (f.ClipartJPEG.isEmpty() && g.newbmp == 1 && !g.Clipart.isNull())
        return std::nullopt;
    return f;
}

bool savePuzzleFile(GlobalsModule &g, const QString &path, formats::Layout layout)
{
    bool pictureStored = true;
    bool written = false;
    {
        platform::BusyCursor busy;
        try {
            const std::optional<formats::PuzzleFile> file = puzzleFileOf(g, layout);
            pictureStored = file.has_value();
            written = file && formats::writePuzzleFile(path, *file);
        } catch (const platform::IndexError &) {
            // A count beyond the arrays: the old file stays, as after any failed write.
            written = false;
        }
    }
    if (!pictureStored)
        showPictureSaveError();
    else if (!written)
        showSaveError();
    return written;
}

} // namespace maker
