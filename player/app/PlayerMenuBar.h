#pragma once
// The player's menu bar, built in code from named items: File, Options and Help. Each item's
// objectName is its name ("FileOpen"; a submenu's item and its menu carry the submenu's name),
// so the solving window finds and binds it by name. Every item is always enabled and none
// carries a check mark: commands that need a puzzle say so when they run.

#include <QMenuBar>

class QAction;
class QMenu;

namespace player {

class PlayerMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit PlayerMenuBar(QWidget *parent = nullptr);

    // The item of that name anywhere in the bar; nullptr when there is none.
    QAction *item(const QString &name) const;

private:
    // File: Open..., Save..., Page SetUp..., Print..., Quit.
    void Untitled1();
    // Options: Show Answers..., Show First Letter..., and the Lettercase and Speak Clues
    // submenus.
    void Untitled2();
    // Help: Player Help and About.
    void Untitled3();

    QMenu *addNamedMenu(QMenu *parent, const char *name, const QString &text);
};

} // namespace player
