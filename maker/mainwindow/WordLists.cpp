// The placed-word list (ListBox1) and the unused-word list (ListBox2) under the tab panel:
// selecting a placed word, deleting it with Backspace, removing and dragging unused words, and
// the rows' alternating colours.
//
// The rows of ListBox2 are not kept in the order of Globals.ulist (a rebuild sorts them), so
// an unused word is always found in the arrays by its text, never by its row.

#include "maker/mainwindow/DeleteWnd.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/model/WordListEntries.h"
#include "platform/widgets/Canvas.h"
#include "platform/Graphics.h"
#include "platform/widgets/TabPanel.h"

#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

namespace maker {

namespace {

const QChar kBackspace(8);

const platform::Colour kWhite{255, 255, 255};
const platform::Colour kPlacedTint{158, 238, 255};
const platform::Colour kUnusedTint{238, 238, 255};
const platform::Colour kBlack{0, 0, 0};

// The list's selected row, -1 when none. (The current row alone is no selection: Qt keeps one
// after the selection was cleared.)
int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.constFirst());
}

// Paints each row through the window's row-painting handlers: the background handler fills a
// surface the size of the cell, and the colour the text handler sets is the text's colour, on
// the selected row as well. The list then draws its selection and the text as usual.
class RowPainter : public QStyledItemDelegate
{
public:
    using Background = std::function<bool(platform::Graphics &, int, int)>;
    using Text = std::function<bool(platform::Graphics &, int, int, int, int)>;

    RowPainter(QObject *parent, Background background, Text text)
        : QStyledItemDelegate(parent), background_(std::move(background)), text_(std::move(text))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell(option);
        if (background_ && !option.rect.isEmpty()) {
            QImage surface(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
            surface.fill(Qt::transparent);
            {
                platform::Graphics g(surface);
                background_(g, index.row(), index.column());
            }
            painter->drawImage(option.rect.topLeft(), surface);
        }
        if (text_) {
            platform::Graphics g(*painter);
            const int baseline = (option.rect.height() + option.fontMetrics.ascent() - option.fontMetrics.descent()) / 2;
            text_(g, index.row(), index.column(), 0, baseline);
            const QColor colour = g.ForeColor().toQColor();
            cell.palette.setColor(QPalette::Text, colour);
            cell.palette.setColor(QPalette::HighlightedText, colour);
        }
        QStyledItemDelegate::paint(painter, cell, index);
    }

private:
    Background background_;
    Text text_;
};

// Hands a list's key presses, and the clicks and double-clicks on its rows, to the window's
// handlers. A handler's false lets the list go on with its own handling.
class ListEvents : public QObject
{
public:
    ListEvents(QListWidget *list, std::function<bool(const QString &)> keyDown,
               std::function<bool(int, int, int, int)> cellClick, std::function<void()> doubleClick)
        : QObject(list), list_(list), viewport_(list->viewport()), keyDown_(std::move(keyDown)),
          cellClick_(std::move(cellClick)), doubleClick_(std::move(doubleClick))
    {
        list->installEventFilter(this);
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == list_ && event->type() == QEvent::KeyPress && keyDown_) {
            const auto *key = static_cast<QKeyEvent *>(event);
            return keyDown_(key->key() == Qt::Key_Backspace ? QString(kBackspace) : key->text());
        }
        // Kept from the start: the list may be half destroyed when its last events arrive.
        if (watched != viewport_)
            return false;
        if (event->type() == QEvent::MouseButtonPress && cellClick_) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            const QModelIndex index = list_->indexAt(at);
            if (!index.isValid())
                return false;
            const QRect rect = list_->visualRect(index);
            return cellClick_(index.row(), index.column(), at.x() - rect.left(), at.y() - rect.top());
        }
        if (event->type() == QEvent::MouseButtonDblClick && doubleClick_) {
            // The first click has selected the row already.
            doubleClick_();
            return true;
        }
        return false;
    }

private:
    QListWidget *list_;
    QWidget *viewport_;
    std::function<bool(const QString &)> keyDown_;
    std::function<bool(int, int, int, int)> cellClick_;
    std::function<void()> doubleClick_;
};

} // namespace

void WordListBox::startDrag(Qt::DropActions supportedActions)
{
    const QList<QListWidgetItem *> items = selectedItems();
    if (items.isEmpty())
        return;
    QListWidgetItem *item = items.constFirst();
    std::unique_ptr<QMimeData> data(mimeData({item}));
    if (!data)
        return;
    if (onDragRow && !onDragRow(*data, row(item)))
        return;
    auto *drag = new QDrag(this);
    drag->setPixmap(viewport()->grab(visualItemRect(item)));
    drag->setMimeData(data.release());
    // The row stays: the manual-mode window takes the word out of the list once it is placed.
    drag->exec(supportedActions, defaultDropAction());
}

void MainWindow1::bindWordListEvents()
{
    connect(TabPanel1, &platform::TabPanel::currentChanged, this, [this] { TabPanel1_Change(); });
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1_Change(); });

    ListBox1->setItemDelegate(new RowPainter(
        ListBox1, [this](platform::Graphics &g, int row, int column) { return ListBox1_CellBackgroundPaint(g, row, column); },
        [this](platform::Graphics &g, int row, int column, int x, int y) {
            return ListBox1_CellTextPaint(g, row, column, x, y);
        }));
    ListBox2->setItemDelegate(new RowPainter(
        ListBox2, [this](platform::Graphics &g, int row, int column) { return ListBox2_CellBackgroundPaint(g, row, column); },
        nullptr));

    // A double-click on a placed word opens the word-list editor (maker/wordlists).
    new ListEvents(ListBox1, [this](const QString &key) { return ListBox1_KeyDown(key); }, nullptr,
                   [this] { ListBox1_DoubleClick(); });
    new ListEvents(
        ListBox2, [this](const QString &key) { return ListBox2_KeyDown(key); },
        [this](int row, int column, int x, int y) { return ListBox2_CellClick(row, column, x, y); },
        [this] { ListBox2_DoubleClick(); });
    ListBox2->onDragRow = [this](QMimeData &drag, int row) { return ListBox2_DragRow(drag, row); };
}

void MainWindow1::TabPanel1_Change()
{
    EFHelp->setFocus();
}

void MainWindow1::ListBox1_Change()
{
    GlobalsModule &g = Globals;
    g.pick = selectedRow(ListBox1) + 1;
    CurrentClueEF->setText(g.clist(g.pick));
    highlightword();
}

bool MainWindow1::ListBox1_KeyDown(const QString &key)
{
    if (key != kBackspace)
        return false;
    // With no selected row there is nothing to delete, so nothing is asked.
    if (selectedRow(ListBox1) < 0)
        return false;

    DeleteWnd *confirmation = DeleteWnd::instance();
    confirmation->ShowModal();

    GlobalsModule &g = Globals;
    const int row = selectedRow(ListBox1);
    g.pick = row + 1;
    if (confirmation->Buttonpressed != QLatin1String("Continue") || row < 0)
        return false;

    if (g.pick == ListBox1->count()) {
        // The last placed word leaves the grid alone; the words crossing it keep their letters.
        g.moveold(g.pick);
        g.pick = g.totalwords;
        highlightword();
        showPlacedCount(g.totalwords);
        EFHelp->clear();
        EFHelp->setFocus();
        Canvas1->update();
        return false;
    }

    // Any other word leaves the word list and the crossword is rebuilt without it. A placed
    // word that is not in the word list lowers no count: the rebuild from the word list leaves
    // it out all the same.
    const int k = findEntry(g.words, g.wcnt, g.list(g.pick), false);
    if (k > 0) {
        takeOutEntry(g.words, &g.clues, k, g.wcnt);
        --g.wcnt;
    }
    g.resetwords();
    g.pick = g.totalwords;
    highlightword();
    EFHelp->clear();
    EFHelp->setFocus();
    return false;
}

bool MainWindow1::ListBox1_CellBackgroundPaint(platform::Graphics &g, int row, int /*column*/)
{
    g.ForeColor(row % 2 == 0 ? kWhite : kPlacedTint);
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
}

bool MainWindow1::ListBox1_CellTextPaint(platform::Graphics &g, int /*row*/, int /*column*/, int /*x*/, int /*y*/)
{
    g.ForeColor(kBlack);
    return false;
}

bool MainWindow1::ListBox2_CellBackgroundPaint(platform::Graphics &g, int row, int /*column*/)
{
    g.ForeColor(row % 2 == 0 ? kWhite : kUnusedTint);
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
}

bool MainWindow1::ListBox2_CellClick(int /*row*/, int /*column*/, int /*x*/, int /*y*/)
{
    return false;
}

bool MainWindow1::ListBox2_DragRow(QMimeData &drag, int row)
{
    const QListWidgetItem *item = ListBox2->item(row);
    const QString text = item ? item->text() : QString();
    drag.setText(text);
    Globals.manualtext = text;
    Globals.upick = row;
    return true;
}

bool MainWindow1::ListBox2_KeyDown(const QString &key)
{
    if (key == kBackspace)
        ListBox2_DoubleClick();
    return false;
}

void MainWindow1::ListBox2_DoubleClick()
{
    GlobalsModule &g = Globals;
    g.upick = selectedRow(ListBox2);
    if (g.upick < 0 || g.ucnt == 0) {
        EFHelp->setFocus();
        return;
    }

    const QString word = ListBox2->item(g.upick)->text();
    // Each list loses the word only where it is really found. Of equal entries the word list
    // loses the last, most likely the copy that was entered again and went unused.
    const int k = findEntry(g.words, g.wcnt, word, true);
    if (k > 0) {
        takeOutEntry(g.words, &g.clues, k, g.wcnt);
        --g.wcnt;
    }
    const int u = findEntry(g.ulist, g.ucnt, word, false);
    if (u > 0) {
        takeOutEntry(g.ulist, nullptr, u, g.ucnt);
        --g.ucnt;
    }
    delete ListBox2->takeItem(g.upick);
    --g.upick;
    showUnusedCount(ListBox2->count());
    TabPanel1->update();
}

void MainWindow1::Display(QListWidget *list)
{
    if (list) {
        // Read first: the list given may be ListBox1 itself. The placed-word arrays end at
        // entry 200, so no more rows than that are taken.
        QStringList texts;
        for (int r = 0; r < list->count() && r < Globals.list.ubound(); ++r)
            texts << list->item(r)->text();
        ListBox1->clear();
        Globals.totalwords = static_cast<int>(texts.size());
        ListBox1->addItems(texts);
    }
    show();
}

void MainWindow1::setdir()
{
    GlobalsModule &g = Globals;
    ++g.direction;
    if (g.direction == 3)
        g.direction = 0;
    if (g.totalwords > 0)
        g.Setwords();
}

} // namespace maker
