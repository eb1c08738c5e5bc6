#pragma once
#include <QMainWindow>
namespace maker {
class MainWindow1 : public QMainWindow
{
    Q_OBJECT
};
} // namespace maker
