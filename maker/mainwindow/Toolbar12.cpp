#include "maker/mainwindow/Toolbar12.h"

namespace maker {

Toolbar12::Toolbar12(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    // The window's own context menu would offer to hide the toolbar; it stays shown.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

} // namespace maker
