#pragma once
// The editor window as the maker's core sees it: what the model, the generator and the
// renderers tell the window (the word lists and their tab captions, the clue shown, the word
// entry, the grid, the title, the save note), and the window properties they set. MainWindow1
// implements it and installs itself while it exists; tests install a recorder. The core never
// reaches the window's controls in any other way.

#include "platform/CheckedArray.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace maker {

struct GlobalsModule;

class EditorView
{
public:
    virtual ~EditorView() = default;

    // The placed-word list ("ListBox1") and the unused-word list ("ListBox2"), filled anew.
    virtual void setPlacedRows(const QStringList &rows) = 0;
    virtual void setUnusedRows(const QStringList &rows) = 0;
    // A new last row of the placed-word list.
    virtual void addPlacedRow(const QString &row) = 0;
    // Takes row (from 0) out of the placed-word list; a row it does not have is ignored.
    virtual void removePlacedRow(int row) = 0;
    // Inserts row into the unused-word list at its selected row, or at the end without one.
    virtual void insertUnusedRowAtSelection(const QString &row) = 0;
    // The rows the unused-word list shows, which need not be Globals.ucnt.
    virtual int unusedRowCount() const = 0;
    // Selects row (from 0) of the placed-word list as a click does: the window's selection
    // handler follows with Globals.pick, the clue and the frame.
    virtual void selectPlacedRow(int row) = 0;
    // The captions of the placed-word tab and of the unused-word tab.
    virtual void setPlacedCaption(const QString &caption) = 0;
    virtual void setUnusedCaption(const QString &caption) = 0;
    // The text of the current-clue field ("CurrentClueEF").
    virtual void showClue(const QString &clue) = 0;
    // The word entry field ("EFHelp"): takes the keyboard focus, or is emptied.
    virtual void focusWordEntry() = 0;
    virtual void clearWordEntry() = 0;
    // The grid canvas ("Canvas1") is painted again.
    virtual void gridChanged() = 0;
    // The grid canvas's size; an invalid size when there is no canvas.
    virtual QSize canvasSize() const = 0;
    // The window title, which names the document.
    virtual QString documentTitle() const = 0;
    virtual void setDocumentTitle(const QString &title) = 0;
    // The passing note that a crossword was saved.
    virtual void showSaveNote() = 0;

    // Built on the updates above, once for every view. They are virtual only so that a view
    // that shows nothing builds no rows and no captions: the generator calls them for every
    // word it places or passes over.
    // The word lists as the puzzle has them: the placed words, the unused words (shown sorted
    // when sortUnused is set, the arrays keep their order) and both tab captions from the counts.
    virtual void showWordLists(const GlobalsModule &g, bool sortUnused = false);
    // The unused-word list filled from the unused words, in their order.
    virtual void showUnusedWords(const GlobalsModule &g);
    // The tab captions, "Current (3)" or with another name ("Used (3)"), and "Unused (2)".
    virtual void showPlacedCount(int count, const QString &name = QStringLiteral("Current"));
    virtual void showUnusedCount(int count);

    // Window properties that the core sets and the window's menus and tools read. Despite
    // their names the three flags make their menu items available when true.
    bool nographicselected = false;
    bool nohtmlselected = false;
    bool noexportselected = false;
    // The numbers of directions, as text, in which find-a-word words may run (by
    // Globals.direction).
    platform::Array<QString> directionstring{3};
};

// The installed view: the one installed last that is still installed, else a view that shows
// nothing.
EditorView &editorView();
// A view is installed until it is uninstalled, whatever was installed after it; the window
// does both itself, from its constructor and its destructor.
void installEditorView(EditorView *view);
void uninstallEditorView(EditorView *view);

} // namespace maker
