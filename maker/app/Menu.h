#pragma once
// The maker's one menu bar: File, Edit, Options, Puzzles (captioned "Extra Puzzles") and Help,
// built in code at start-up. The bar carries out no command itself: every item is a QAction
// whose objectName is the item's name, and commands are bound to items by that name.
//
// Binding and enabling work as on the program's original desktop:
// - AddHandler(receiver, name, handler) binds a command handler. Choosing the item (or pressing
//   its shortcut) offers the command to the handlers of the focused control, then of its
//   parents up to its window, then of the application (receiver qApp); the first one that
//   answers true has handled it. The quit item quits on its own when no handler took it, and
//   Cut, Copy and Paste fall back to the focused text field's standard editing.
// - Each time the menus are brought up to date, every item starts out enabled when it has
//   AutoEnable and disabled otherwise; then the enablers registered with AddEnabler run
//   (application first, the focused control last) and may change either. An item whose command
//   nobody in that chain can carry out stays disabled whatever the enablers said: no item is
//   ever enabled without its command.
// - The bar brings itself up to date before a menu opens and before a shortcut is matched, and
//   once the program is idle again after anything that may have changed the puzzle, whatever
//   started it: a key, a click or a drop; any menu item, tool or other action triggered; any
//   button pressed (by the pointer, the keyboard, an assistive tool or the program itself); a
//   window closed or hidden; a document handed over by the desktop.

#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;

namespace maker {

struct MenuItemSpec;

class Menu : public QMenuBar
{
    Q_OBJECT

public:
    // The single menu bar: made (and built) on the first call, the same object on every later
    // call. The main window takes it as its own menu bar; once it has been destroyed the next
    // call builds a new one.
    static Menu *instance();

    // The item of that name anywhere in the bar: menu titles, submenu titles, command items
    // and separators; nullptr when there is none. A title's item is its QMenu's menuAction().
    QAction *item(const QString &name) const;
    // The names of all items, in the order they were built (menu by menu, top to bottom).
    QStringList itemNames() const;
    // The item's AutoEnable: whether it starts out enabled each time the menus are updated.
    bool AutoEnable(const QString &name) const;

    // Binds a handler to the item name for receiver (a widget, or qApp for the application);
    // it lasts as long as receiver. The handler answers whether it handled the command.
    void AddHandler(QObject *receiver, const QString &name, std::function<bool()> handler);
    // Registers an enabling routine for receiver, run while receiver is in the focus chain.
    void AddEnabler(QObject *receiver, std::function<void()> enabler);

    // Brings every item's enabled state up to date (see above).
    void EnableMenuItems();

protected:
    Menu();

    // Builds the five menus in bar order.
    void Constructor();
    void Untitled1(); // File
    void Untitled2(); // Edit
    void Untitled3(); // Options
    void Untitled4(); // Puzzles
    void Untitled5(); // Help

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One update once the event loop is idle again, however many requests came before it.
    void refreshSoon();
    // Requests an update after every press or trigger of the button or action from now on.
    void watchCommands(QObject *object);
    // Brings the items up to date before a shortcut is matched; true when the key is an enabled
    // item's shortcut, which the bar then takes before the focused control.
    bool takesShortcut(QObject *watched, const QKeyEvent *key);

    // Makes the items in table order, each appended to its parent found by name.
    void buildItems(std::span<const MenuItemSpec> items);

    // Offers the item's command along the focus chain, then to the built-in behaviour.
    void Dispatch(QAction *action);
    // The receivers whose handlers and enablers apply now, innermost (focused control) first,
    // ending with the application.
    QList<QObject *> focusChain() const;
    bool hasBuiltInCommand(const QString &name) const;
    void runBuiltInCommand(const QString &name);
    void enableStandardEditing();

    struct Handler
    {
        QPointer<QObject> receiver;
        QString name;
        std::function<bool()> run;
    };
    struct Enabler
    {
        QPointer<QObject> receiver;
        std::function<void()> run;
    };

    QStringList names_;
    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> submenus_;
    QHash<QString, bool> autoEnable_;
    std::vector<Handler> handlers_;
    std::vector<Enabler> enablers_;
    bool refreshPending_ = false;
};

} // namespace maker
