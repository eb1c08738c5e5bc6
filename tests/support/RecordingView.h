#pragma once
// A stand-in for the editor window: installed as the core's editor view for its lifetime, it
// keeps what the core showed (the rows and captions of the two word lists, the clue, the
// title) and counts what it asked for (focus, emptied entry, repaints, save notes), so tests
// of the model, the generator and the renderers need no window.

#include "maker/model/EditorView.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace testsupport {

class RecordingView : public maker::EditorView
{
public:
    RecordingView() { maker::installEditorView(this); }
    ~RecordingView() override { maker::uninstallEditorView(this); }
    RecordingView(const RecordingView &) = delete;
    RecordingView &operator=(const RecordingView &) = delete;

    void setPlacedRows(const QStringList &rows) override
    {
        placedRows = rows;
        placedSelection = -1;
    }
    void setUnusedRows(const QStringList &rows) override
    {
        unusedRows = rows;
        unusedSelection = -1;
    }
    void addPlacedRow(const QString &row) override { placedRows.append(row); }
    void removePlacedRow(int row) override
    {
        if (row >= 0 && row < placedRows.size())
            placedRows.removeAt(row);
    }
    void insertUnusedRowAtSelection(const QString &row) override
    {
        unusedRows.insert(unusedSelection >= 0 ? unusedSelection : unusedRows.size(), row);
    }
    int unusedRowCount() const override { return static_cast<int>(unusedRows.size()); }
    void selectPlacedRow(int row) override { placedSelection = row; }
    void setPlacedCaption(const QString &caption) override { placedCaption = caption; }
    void setUnusedCaption(const QString &caption) override { unusedCaption = caption; }
    void showClue(const QString &text) override { clue = text; }
    void focusWordEntry() override { ++entryFocused; }
    void clearWordEntry() override { ++entryCleared; }
    void gridChanged() override { ++repaints; }
    QSize canvasSize() const override { return canvas; }
    QString documentTitle() const override { return title; }
    void setDocumentTitle(const QString &text) override { title = text; }
    void showSaveNote() override { ++saveNotes; }

    // Back to what a new window shows: empty lists, zero counts, nothing counted.
    void forget()
    {
        placedRows.clear();
        unusedRows.clear();
        placedSelection = -1;
        unusedSelection = -1;
        placedCaption = QStringLiteral("Current (0)");
        unusedCaption = QStringLiteral("Unused (0)");
        clue.clear();
        title.clear();
        entryFocused = 0;
        entryCleared = 0;
        repaints = 0;
        saveNotes = 0;
    }

    QStringList placedRows;
    QStringList unusedRows;
    // The selected rows (from 0), -1 for none; a refill clears the selection.
    int placedSelection = -1;
    int unusedSelection = -1;
    QString placedCaption = QStringLiteral("Current (0)");
    QString unusedCaption = QStringLiteral("Unused (0)");
    QString clue;
    QString title;
    int entryFocused = 0;
    int entryCleared = 0;
    int repaints = 0;
    int saveNotes = 0;
    // The canvas's size; invalid, the renderers paint on the surface's size.
    QSize canvas;
};

} // namespace testsupport
