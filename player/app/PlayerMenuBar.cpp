#include "player/app/PlayerMenuBar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace player {

namespace {

QAction *addItem(QMenu *menu, const char *name, const QString &text, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace

PlayerMenuBar::PlayerMenuBar(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("PlayerMenuBar"));
    Untitled1();
}

void PlayerMenuBar::Untitled1()
{
    QMenu *file = addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->menuAction()->setObjectName(QStringLiteral("FileMenu"));
    addItem(file, "FileOpen", QStringLiteral("Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(file, "FileSave", QStringLiteral("Save..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator()->setObjectName(QStringLiteral("UntitledMenu2"));
    addItem(file, "FilePrint", QStringLiteral("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
}

QAction *PlayerMenuBar::item(const QString &name) const
{
    return findChild<QAction *>(name);
}

} // namespace player
