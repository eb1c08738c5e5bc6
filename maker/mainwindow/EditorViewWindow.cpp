// The window as the core's editor view: each update shown in its control. The controls are
// made by the constructor after the window installed itself, hence the checks for them.
#include "maker/app/SaveNote.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TabPanel.h"

#include <QLineEdit>

namespace maker {

void MainWindow1::setPlacedRows(const QStringList &rows)
{
    if (!ListBox1)
        return;
    // Added in one go: a long list then costs one update, not one per row.
    ListBox1->clear();
    ListBox1->addItems(rows);
}

void MainWindow1::setUnusedRows(const QStringList &rows)
{
    if (!ListBox2)
        return;
    ListBox2->clear();
    ListBox2->addItems(rows);
}

void MainWindow1::addPlacedRow(const QString &row)
{
    if (ListBox1)
        ListBox1->addItem(row);
}

void MainWindow1::removePlacedRow(int row)
{
    if (ListBox1 && row >= 0 && row < ListBox1->count())
        delete ListBox1->takeItem(row);
}

void MainWindow1::insertUnusedRowAtSelection(const QString &row)
{
    if (!ListBox2)
        return;
    const int selected = ListBox2->currentRow();
    ListBox2->insertItem(selected >= 0 ? selected : ListBox2->count(), row);
}

int MainWindow1::unusedRowCount() const
{
    return ListBox2 ? ListBox2->count() : 0;
}

void MainWindow1::selectPlacedRow(int row)
{
    if (ListBox1)
        ListBox1->setCurrentRow(row);
}

void MainWindow1::setPlacedCaption(const QString &caption)
{
    if (TabPanel1)
        TabPanel1->setTabText(0, caption);
}

void MainWindow1::setUnusedCaption(const QString &caption)
{
    if (TabPanel1)
        TabPanel1->setTabText(1, caption);
}

void MainWindow1::showClue(const QString &clue)
{
    if (CurrentClueEF)
        CurrentClueEF->setText(clue);
}

void MainWindow1::focusWordEntry()
{
    if (EFHelp)
        EFHelp->setFocus();
}

void MainWindow1::clearWordEntry()
{
    if (EFHelp)
        EFHelp->clear();
}

void MainWindow1::gridChanged()
{
    // The repaint erases the whole canvas first, a picture's old drawing included.
    if (Canvas1)
        Canvas1->update();
}

QSize MainWindow1::canvasSize() const
{
    return Canvas1 ? Canvas1->size() : QSize();
}

QString MainWindow1::documentTitle() const
{
    return windowTitle();
}

void MainWindow1::setDocumentTitle(const QString &title)
{
    setWindowTitle(title);
}

void MainWindow1::showSaveNote()
{
    SaveprogressWnd::instance()->show();
}

} // namespace maker
