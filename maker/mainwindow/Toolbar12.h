#pragma once
// The main window's toolbar class: seventeen tools and four separators, built when the toolbar is
// made. It sits fixed in the window's toolbar strip: the window has one toolbar, always shown
// where the user expects it.
//
// Each item is a QAction whose objectName is the item's name ("Newtool", "sizetool", ...); a
// press raises QToolBar::actionTriggered with it, which the main window dispatches on the name
// (MainWindow1::Toolbar11_Action). The pointer entering the toolbar raises mouseEntered().

#include <QToolBar>

class QAction;
class QEnterEvent;

namespace maker {

class Toolbar12 : public QToolBar
{
    Q_OBJECT

public:
    explicit Toolbar12(QWidget *parent = nullptr);

    // The item of that name, tools and separators alike; nullptr when there is none.
    QAction *item(const QString &name) const;

    // The items in display order. The toolbar owns them for its whole life; they are set once,
    // when it is built, and never reassigned.
    QAction *Newtool = nullptr;
    QAction *opentool = nullptr;
    QAction *savetool = nullptr;
    QAction *printtool = nullptr;
    QAction *ToolItem6 = nullptr;
    QAction *autotool = nullptr;
    QAction *edittool = nullptr;
    QAction *sizetool = nullptr;
    QAction *regeneratetool = nullptr;
    QAction *cluetool = nullptr;
    QAction *ToolItem1 = nullptr;
    QAction *graphictool = nullptr;
    QAction *nographictool = nullptr;
    QAction *relocatetool = nullptr;
    QAction *removewtool = nullptr;
    QAction *manualtool = nullptr;
    QAction *ToolItem3 = nullptr;
    QAction *shapetool = nullptr;
    QAction *ExtraPuzzlesTool = nullptr;
    QAction *ToolItem2 = nullptr;
    QAction *helptool = nullptr;

signals:
    // The pointer has entered the toolbar (its MouseEnter event).
    void mouseEntered();

protected:
    // Builds and appends the 21 items, in display order.
    void Constructor();

    void enterEvent(QEnterEvent *event) override;
};

} // namespace maker
