#include "maker/wordlists/AutoWnd.h"

#include "maker/dictionarywindows/DictWnd.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ControlKit.h"

#include <QLabel>
#include <QPushButton>

namespace maker {

namespace {

// The texts are the window's own words, never markup.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place, bool bold, bool wrap)
{
    QLabel *label =
        platform::kit::label(parent, name, text, place, platform::kit::arialFont(12, bold), Qt::AlignLeft | Qt::AlignTop, wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

AutoWnd *AutoWnd::instance()
{
    return platform::SingleInstance<AutoWnd>::get([] { return new AutoWnd; });
}

AutoWnd::AutoWnd() : QDialog(MainWindow1::instance())
{
    // Deleted later, never at once: the buttons close the window from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void AutoWnd::Layout()
{
    setWindowTitle(QStringLiteral("Auto-Create Crossword"));
    // A close box, nothing to minimise, maximise or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(511, 201);
    setSizeGripEnabled(false);
}

void AutoWnd::CreateControls()
{
    const QFont arial = platform::kit::arialFont(12);

    StaticText4 = makeLabel(this, "StaticText4",
                            QStringLiteral("You can create a Crossword by selecting one of the following options or "
                                           "by going to the Puzzles Menu."),
                            QRect(20, 14, 475, 43), true, true);
    PushButton1 = platform::kit::button(this, "PushButton1", QStringLiteral("Standard Crossword"),
                                        QRect(20, 69, 166, 24), arial);
    StaticText1 = makeLabel(this, "StaticText1", QStringLiteral("Create a Standard Crossword from a wordlist."),
                            QRect(207, 69, 288, 22), false, false);
    PushButton3 = platform::kit::button(this, "PushButton3", QStringLiteral("Dictionary Crossword"),
                                        QRect(20, 122, 166, 24), arial);
    StaticText3 = makeLabel(this, "StaticText3",
                            QStringLiteral("Create a Dictionary Crossword, select a word range and number of letters "
                                           "or family."),
                            QRect(207, 118, 288, 36), false, true);
    // Escape presses Cancel (the dialog's reject); Return presses nothing, as no button is the
    // default.
    PushButton4 = platform::kit::button(this, "PushButton4", QStringLiteral("Cancel"), QRect(207, 166, 100, 24),
                                        platform::kit::systemFont(12));

    connect(PushButton1, &QPushButton::clicked, this, &AutoWnd::PushButton1_Action);
    connect(PushButton3, &QPushButton::clicked, this, &AutoWnd::PushButton3_Action);
    connect(PushButton4, &QPushButton::clicked, this, &AutoWnd::PushButton4_Action);
}

void AutoWnd::PushButton1_Action()
{
    // Gone before the file dialog appears; the import then works on the main window alone.
    reject();
    Globals.worksheet = PuzzleKind::Crossword;
    MainWindow1::instance()->Loadlist();
}

void AutoWnd::PushButton3_Action()
{
    reject();
    DictWnd::instance()->show();
}

void AutoWnd::PushButton4_Action()
{
    reject();
}

void AutoWnd::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

} // namespace maker
