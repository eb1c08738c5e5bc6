#include "maker/model/EditorView.h"

#include "maker/model/Globals.h"

#include <algorithm>
#include <vector>

namespace maker {

namespace {

// Where no window is (a command run before the window exists, a test of the state alone):
// nothing is shown.
class NoEditorView final : public EditorView
{
public:
    void setPlacedRows(const QStringList &) override {}
    void setUnusedRows(const QStringList &) override {}
    void addPlacedRow(const QString &) override {}
    void removePlacedRow(int) override {}
    void insertUnusedRowAtSelection(const QString &) override {}
    int unusedRowCount() const override { return 0; }
    void selectPlacedRow(int) override {}
    void setPlacedCaption(const QString &) override {}
    void setUnusedCaption(const QString &) override {}
    void showClue(const QString &) override {}
    void focusWordEntry() override {}
    void clearWordEntry() override {}
    void gridChanged() override {}
    QSize canvasSize() const override { return QSize(); }
    QString documentTitle() const override { return QString(); }
    void setDocumentTitle(const QString &) override {}
    void showSaveNote() override {}
    void showWordLists(const GlobalsModule &, bool) override {}
    void showUnusedWords(const GlobalsModule &) override {}
    void showPlacedCount(int, const QString &) override {}
    void showUnusedCount(int) override {}
};

std::vector<EditorView *> &installed()
{
    static std::vector<EditorView *> views;
    return views;
}

QString countCaption(const QString &name, int count)
{
    return name + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")");
}

QStringList unusedWords(const GlobalsModule &g)
{
    QStringList rows;
    rows.reserve(g.ucnt);
    for (int i = 1; i <= g.ucnt; ++i)
        rows.append(g.ulist(i));
    return rows;
}

} // namespace

void EditorView::showWordLists(const GlobalsModule &g, bool sortUnused)
{
    QStringList placed;
    placed.reserve(g.totalwords);
    for (int i = 1; i <= g.totalwords; ++i)
        placed.append(g.list(i));
    setPlacedRows(placed);

    QStringList unused = unusedWords(g);
    // Letter codes compared one by one, as the list box sorts its rows.
    if (sortUnused)
        unused.sort(Qt::CaseSensitive);
    setUnusedRows(unused);

    showUnusedCount(g.ucnt);
    showPlacedCount(g.totalwords);
}

void EditorView::showUnusedWords(const GlobalsModule &g)
{
    setUnusedRows(unusedWords(g));
}

void EditorView::showPlacedCount(int count, const QString &name)
{
    setPlacedCaption(countCaption(name, count));
}

void EditorView::showUnusedCount(int count)
{
    setUnusedCaption(countCaption(QStringLiteral("Unused"), count));
}

EditorView &editorView()
{
    static NoEditorView none;
    const std::vector<EditorView *> &views = installed();
    return views.empty() ? static_cast<EditorView &>(none) : *views.back();
}

void installEditorView(EditorView *view)
{
    uninstallEditorView(view);
    installed().push_back(view);
}

void uninstallEditorView(EditorView *view)
{
    std::vector<EditorView *> &views = installed();
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

} // namespace maker
