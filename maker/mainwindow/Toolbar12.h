#pragma once
// The main window's toolbar class. It sits fixed in the window's toolbar strip: the window has
// one toolbar, always shown where the user expects it.

#include <QToolBar>

namespace maker {

class Toolbar12 : public QToolBar
{
    Q_OBJECT

public:
    explicit Toolbar12(QWidget *parent = nullptr);
};

} // namespace maker
