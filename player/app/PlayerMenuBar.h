#pragma once
// The player's menu bar, built in code from named items: each item's objectName is its name
// ("FileOpen"), so the solving window finds and binds it by name.

#include <QMenuBar>

class QAction;

namespace player {

class PlayerMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit PlayerMenuBar(QWidget *parent = nullptr);

    // The item of that name anywhere in the bar; nullptr when there is none.
    QAction *item(const QString &name) const;

private:
    // The File menu: "Open...", "Save..." and, below a separator, "Print...".
    void Untitled1();
};

} // namespace player
