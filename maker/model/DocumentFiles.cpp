#include "maker/model/DocumentFiles.h"

#include "maker/model/Globals.h"
#include "maker/model/PuzzleKinds.h"
#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"
#include "platform/FileTypes.h"
#include "platform/MacRoman.h"
#include "platform/PictureCodec.h"

#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QStringList>

namespace maker {

QString documentWindowTitle(const QString &fileName)
{
    return QStringLiteral("Crossword Zantor V5 - ") + fileName;
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString documentDialogStart(const GlobalsModule &g)
{
    return g.currentdir.isEmpty() ? documentsFolder() : g.currentdir;
}

QString documentDialogStart()
{
    return documentDialogStart(Globals);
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

// True when the file can store every text of f as it is, or the user, told which texts will
// change, chooses to save all the same.
bool acceptTextsTheFileCannotStore(const formats::PuzzleFile &f)
{
    QStringList changing;
    auto check = [&changing](const QString &text, const QString &name) {
        if (!platform::storableInMacRoman(text) && !changing.contains(name))
            changing << name;
    };
    check(f.Puzzletitle, QStringLiteral("the title"));
    check(f.instructions, QStringLiteral("the instructions"));
    check(f.author, QStringLiteral("the author"));
    check(f.Playerpassword, QStringLiteral("the password"));
    for (int i = 1; i <= f.totalwords; ++i)
        check(f.clist(i), QStringLiteral("the clue of ") + f.list(i));
    for (int i = 1; i <= f.wcnt; ++i)
        check(f.clues(i), QStringLiteral("the clue of ") + f.words(i));
    if (changing.isEmpty())
        return true;

    // A long list is cut short: the user needs to know that texts change, and the first of them.
    constexpr qsizetype kNamed = 10;
    QString which = changing.mid(0, kNamed).join(QStringLiteral(", "));
    if (changing.size() > kNamed)
        which += QStringLiteral(" and %1 more").arg(changing.size() - kNamed);
    platform::MessageDialogSpec spec;
    spec.icon = platform::MessageDialogSpec::Caution;
    spec.message = QStringLiteral("Some text will change when saved.");
    spec.explanation = QStringLiteral("The puzzle files cannot store some characters of %1; they will be saved "
                                      "with \"?\" in their place. Click Cancel to change them first.")
                           .arg(which);
    spec.actionCaption = QStringLiteral("Save");
    spec.cancelVisible = true;
    spec.cancelCaption = QStringLiteral("Cancel");
    return platform::Dialogs::showMessage(spec) == platform::MessageAction;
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
        const bool ownTitle = hasOwnTitles(g);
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
    try {
        std::optional<formats::PuzzleFile> file;
        {
            platform::BusyCursor busy;
            file = puzzleFileOf(g, layout);
        }
        pictureStored = file.has_value();
        // Declined: nothing is written and nothing failed, so nothing more is said.
        if (file && !acceptTextsTheFileCannotStore(*file))
            return false;
        platform::BusyCursor busy;
        written = file && formats::writePuzzleFile(path, *file);
    } catch (const platform::IndexError &) {
        // A count beyond the arrays: the old file stays, as after any failed write.
        written = false;
    }
    if (!pictureStored)
        showPictureSaveError();
    else if (!written)
        showSaveError();
    return written;
}

} // namespace maker
