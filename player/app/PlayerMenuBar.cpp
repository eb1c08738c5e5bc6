#include "player/app/PlayerMenuBar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace player {

namespace {

QAction *addItem(QMenu *menu, const char *name, const QString &text, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

void addNamedSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

PlayerMenuBar::PlayerMenuBar(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("PlayerMenuBar"));
    Untitled1();
    Untitled2();
    Untitled3();
}

QMenu *PlayerMenuBar::addNamedMenu(QMenu *parent, const char *name, const QString &text)
{
    QMenu *menu = parent ? parent->addMenu(text) : addMenu(text);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

void PlayerMenuBar::Untitled1()
{
    QMenu *file = addNamedMenu(nullptr, "FileMenu", QStringLiteral("&File"));
    addItem(file, "FileOpen", QStringLiteral("Open..."), ctrl(Qt::Key_O));
    addItem(file, "FileSave", QStringLiteral("Save..."), ctrl(Qt::Key_S));
    addNamedSeparator(file, "UntitledMenu2");
    addItem(file, "FilePageSetUp", QStringLiteral("Page SetUp..."));
    addItem(file, "FilePrint", QStringLiteral("Print..."), ctrl(Qt::Key_P));
    addNamedSeparator(file, "UntitledMenu1");
    addItem(file, "FileQuit", QStringLiteral("Quit"), ctrl(Qt::Key_Q))->setMenuRole(QAction::QuitRole);
}

void PlayerMenuBar::Untitled2()
{
    QMenu *options = addNamedMenu(nullptr, "OptionsMenu", QStringLiteral("&Options"));
    addItem(options, "OptionsShowAnswers", QStringLiteral("Show Answers..."), ctrl(Qt::Key_A));
    addItem(options, "OptionsShowFirstLetter", QStringLiteral("Show First Letter..."), ctrl(Qt::Key_F));
    addNamedSeparator(options, "UntitledMenu0");
    QMenu *lettercase = addNamedMenu(options, "OptionsLettercase", QStringLiteral("Lettercase"));
    addItem(lettercase, "LettercaseUppercase", QStringLiteral("Uppercase"), ctrl(Qt::Key_U));
    addItem(lettercase, "LettercaseLowercase", QStringLiteral("Lowercase"), ctrl(Qt::Key_L));
    QMenu *speech = addNamedMenu(options, "OptionsSpeakClues", QStringLiteral("Speak Clues"));
    addItem(speech, "SpeakCluesOff", QStringLiteral("Off"));
    addItem(speech, "SpeakCluesOn", QStringLiteral("On"));
}

void PlayerMenuBar::Untitled3()
{
    QMenu *help = addNamedMenu(nullptr, "HelpMenu", QStringLiteral("Help"));
    addItem(help, "HelpPlayerHelp", QStringLiteral("Player Help"), ctrl(Qt::Key_1));
    addItem(help, "AppleAbout", QStringLiteral("About Crossword Zantor..."))->setMenuRole(QAction::AboutRole);
}

QAction *PlayerMenuBar::item(const QString &name) const
{
    return findChild<QAction *>(name);
}

} // namespace player
