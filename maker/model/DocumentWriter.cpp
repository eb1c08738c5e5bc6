// The document save: the puzzle written as a layout "6" crossword document.
#include "maker/model/DocumentFiles.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace maker {

namespace {

// Writes the document; false when the file could not be written. An index outside the
// puzzle's arrays (a count above 200, a grid above 25 by 20) throws before anything is
// committed, so the file that was there is left as it was.
bool writeDocument(const QString &path, GlobalsModule &g)
{
    // The extension is the file's type on this platform: there is no Mac type or creator to set.
    platform::TextFileWriter out(path, platform::TextEncoding::MacRoman);
    if (!out.isOpen())
        return false;
    auto line = [&out](const QString &text) { out.writeLine(oneLine(text)); };
    auto number = [&out](int value) { out.writeLine(QString::number(value)); };

    const bool ownTitle = !g.savepuzzletitle.isEmpty();
    line(QStringLiteral("6"));
    number(g.xzone);
    number(g.yzone);
    // Whatever kind is being printed, the document is the crossword.
    line(QStringLiteral("1"));
    number(g.direction);
    number(g.totalwords);
    line(g.author);
    line(ownTitle ? g.savepuzzletitle : g.Puzzletitle);
    line(ownTitle ? g.saveinstructions : g.instructions);
    number(g.applyshape);

    writeCellsAndPlacedWords(out, g, true);

    number(g.wcnt);
    for (int i = 1; i <= g.wcnt; ++i)
        line(g.words(i));
    for (int i = 1; i <= g.wcnt; ++i)
        line(g.clues(i));
    number(g.ucnt);
    for (int i = 1; i <= g.ucnt; ++i)
        line(g.ulist(i));

    line(g.Playerpassword);
    number(g.gposition);
    // "11" a picture in proportion, "12" a stretched one, otherwise the flag itself ("0").
    line(g.newbmp == 1 ? QString::number(g.newbmp) + QChar(g.stretch ? u'2' : u'1') : QString::number(g.newbmp));
    writePictureBlock(out, pictureBlockImage(g));
    return out.commit();
}

} // namespace

bool DocumentOps::SaveKV()
{
    // Save As sets the target aside in savevolfileold; it goes back only if this save fails.
    const bool asked = Globals.savevolfile.isEmpty();
    QString target = Globals.savevolfile;
    if (asked) {
        platform::FileDialogSpec spec;
        spec.kind = platform::FileDialogSpec::Save;
        spec.title = QStringLiteral("Crossword Save As");
        spec.prompt = QStringLiteral("Select a location to Save your Crossword Puzzle.");
        spec.initialPath = documentDialogStart();
        spec.filter = crosswordsFilter();
        spec.suggestedName = Globals.currentfile.isEmpty() ? QStringLiteral("Untitled.qz5") : Globals.currentfile;
        target = platform::Dialogs::getSaveFile(spec);
    }

    bool written = false;
    if (!target.isEmpty()) {
        platform::BusyCursor busy;
        try {
            written = writeDocument(target, Globals);
        } catch (const platform::IndexError &) {
            written = false;
        }
    }

    if (!written) {
        if (asked)
            Globals.savevolfile = Globals.savevolfileold;
        Globals.savevolfileold.clear();
        if (!target.isEmpty())
            showSaveError();
        return false;
    }

    Globals.savevolfile = target;
    Globals.savevolfileold.clear();
    Globals.currentdir = target;
    Globals.currentfile = QFileInfo(target).fileName();
    EditorView &view = editorView();
    view.setDocumentTitle(documentWindowTitle(Globals.currentfile));
    view.showSaveNote();
    Globals.cansave = false;
    Globals.gsavecrossword = false;
    // "Save" from the closing prompt, in a run where nothing was edited yet: the save was the
    // last thing to do.
    if (Globals.ButtonPressed == QLatin1String("Save") && Globals.saveaction == 0)
        QCoreApplication::quit();
    view.gridChanged();
    return true;
}

} // namespace maker
