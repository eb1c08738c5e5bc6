#include "maker/mainwindow/ManualWnd.h"

#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/model/TypedWord.h"
#include "maker/model/WordCharacters.h"
#include "maker/model/WordListEntries.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/Dialogs.h"
#include "platform/MacRoman.h"
#include "platform/SingleInstance.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace maker {

namespace {

QFont arialFont(bool bold)
{
    return platform::kit::arialFont(12, bold);
}

QLabel *makeText(QWidget *parent, const char *name, const QString &text, const QRect &place, bool wrap = false)
{
    return platform::kit::label(parent, name, text, place, arialFont(true), Qt::AlignLeft | Qt::AlignTop, wrap);
}

// Where the word dragged from the unused list stands: its row in ListBox2 (-1 when it is not
// one of the list's rows) and its entry in the word list (0 when it has none).
struct DraggedWord
{
    int row = -1;
    int entry = 0;
};

DraggedWord locateDragged(const QListWidget *unused)
{
    const GlobalsModule &g = Globals;
    DraggedWord dragged;
    if (g.manualtext.isEmpty())
        return dragged;
    dragged.entry = findEntry(g.words, g.wcnt, g.manualtext, true);
    if (g.upick < 0 || g.upick >= g.ucnt)
        return dragged;
    // The row dragged, as long as it still shows the dragged word: a removal in the list since
    // the drag may have moved the rows.
    auto shows = [&](int row) {
        const QListWidgetItem *item = unused->item(row);
        return item && item->text().compare(g.manualtext, Qt::CaseInsensitive) == 0;
    };
    if (shows(g.upick)) {
        dragged.row = g.upick;
        return dragged;
    }
    for (int row = 0; row < unused->count(); ++row) {
        if (shows(row)) {
            dragged.row = row;
            break;
        }
    }
    return dragged;
}

} // namespace

ManualWnd *ManualWnd::instance()
{
    return platform::SingleInstance<ManualWnd>::get([] { return new ManualWnd(MainWindow1::instance()); });
}

ManualWnd::ManualWnd(QWidget *parent) : QDialog(parent)
{
    // Deleted later, never at once: OK and Cancel close the window from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void ManualWnd::Layout()
{
    setWindowTitle(QStringLiteral("Manual Mode"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A sheet: it holds its main window until it is answered, without holding up its opener.
    setWindowModality(Qt::WindowModal);
    setFixedSize(492, 169);
    setSizeGripEnabled(false);
}

void ManualWnd::CreateControls()
{
    _CreateControls0();
}

void ManualWnd::_CreateControls0()
{
    StaticText1 = makeText(this, "StaticText1",
                           QStringLiteral("Manual Mode allows you to start a new word branch that is not attached to the "
                                          "current puzzle words. First enter a word in the space provided and select a "
                                          "direction you want the word to go, click OK and then click the location for "
                                          "the word on the puzzle grid."),
                           QRect(20, 18, 452, 63), true);

    StaticText3 = makeText(this, "StaticText3", QStringLiteral("Enter Word:"), QRect(48, 93, 100, 20));

    ManualEF = new SelectAllField(this);
    ManualEF->setObjectName(QStringLiteral("ManualEF"));
    ManualEF->setGeometry(124, 93, 150, 22);
    ManualEF->setFont(arialFont(false));
    ManualEF->setFrame(true);

    StaticText2 = makeText(this, "StaticText2", QStringLiteral("Direction:"), QRect(306, 93, 62, 21));

    PopupMenu1 = new QComboBox(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(367, 93, 69, 20);
    PopupMenu1->setFont(arialFont(false));
    PopupMenu1->addItems({QStringLiteral("Down"), QStringLiteral("Across")});
    PopupMenu1->setCurrentIndex(0);

    PushButton2 = platform::kit::button(this, "PushButton2", QStringLiteral("Cancel"), QRect(321, 131, 69, 24), arialFont(false));
    PushButton1 = platform::kit::button(this, "PushButton1", QStringLiteral("OK"), QRect(402, 131, 69, 24), arialFont(false));
    // Return always presses OK, whichever button has the focus.
    PushButton1->setDefault(true);

    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, ManualEF);
    setTabOrder(ManualEF, PopupMenu1);

    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(); });
    connect(PushButton1, &QPushButton::clicked, this, &ManualWnd::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &ManualWnd::PushButton2_Action);
}

void ManualWnd::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
}

void ManualWnd::Event_Open()
{
    Globals.manualtries = 0;
    Globals.pdir = 1;
    if (!Globals.manualtext.isEmpty())
        ManualEF->setText(Globals.manualtext);
    ManualEF->setFocus();
}

void ManualWnd::PopupMenu1_Change()
{
    Globals.pdir = PopupMenu1->currentIndex() + 1;
}

void ManualWnd::PushButton1_Action()
{
    GlobalsModule &g = Globals;
    MainWindow1 *window = MainWindow1::instance();

    // A word of nothing but blanks would place blanks: it is no word.
    const QString typed = ManualEF->text();
    if (typed.trimmed().isEmpty()) {
        platform::Dialogs::beep();
        return;
    }
    // "~" marks a cut-out cell: a word holding it would lose that letter on the grid.
    if (holdsNonWordCharacter(typed)) {
        platform::Dialogs::showSimpleMessage(wordRefusalMessage(WordRefusal::Characters));
        return;
    }
    const DraggedWord dragged = locateDragged(window->ListBox2);
    const bool freesEntry = dragged.row >= 0 && dragged.entry > 0;
    if (g.wcnt - (freesEntry ? 1 : 0) >= kMaxWords) {
        platform::Dialogs::showSimpleMessage(wordRefusalMessage(WordRefusal::ListFull));
        return;
    }

    if (!g.manualtext.isEmpty()) {
        // The dragged word's clue goes with it; a word the list has lost has none.
        g.currentclue = dragged.entry > 0 ? g.clues(dragged.entry) : QString();
        if (dragged.row >= 0)
            takeDraggedWord();
    } else {
        g.currentclue.clear();
    }

    g.currword = platform::upperMacRoman(typed);
    ++g.wcnt;
    g.pick = g.totalwords;

    window->CurrentClueEF->clear();
    {
        // No row stays selected, while the word waiting for its click stays the selected word.
        const QSignalBlocker quiet(window->ListBox1);
        window->ListBox1->clearSelection();
        window->ListBox1->setCurrentItem(nullptr);
    }
    window->ListBox1->viewport()->update();
    window->EFHelp->clear();
    window->EFHelp->setFocus();

    g.words(g.wcnt) = g.currword;
    // The entry's clue is the one the word will be placed with, so a rebuild keeps it.
    g.clues(g.wcnt) = g.currentclue;

    close();

    g.gsavecrossword = true;
    g.cansave = true;
    window->noexportselected = true;
    g.saveaction = 2;

    if (g.newbmp == 1) {
        // The picture is hidden, and the grid lines shown, until the word has its place.
        g.newbmp = 0;
        g.showgrid = true;
        window->Canvas1->update();
    }
    g.manualmode = 1;
}

void ManualWnd::takeDraggedWord()
{
    GlobalsModule &g = Globals;
    MainWindow1 *window = MainWindow1::instance();
    const DraggedWord dragged = locateDragged(window->ListBox2);
    const QString rowText = window->ListBox2->item(dragged.row)->text();

    // Each list loses the word only where it is really found.
    if (dragged.entry > 0) {
        takeOutEntry(g.words, &g.clues, dragged.entry, g.wcnt);
        --g.wcnt;
    }
    const int u = findEntry(g.ulist, g.ucnt, rowText, true);
    if (u > 0) {
        takeOutEntry(g.ulist, nullptr, u, g.ucnt);
        --g.ucnt;
    }

    delete window->ListBox2->takeItem(dragged.row);
    g.upick = dragged.row - 1;
    window->showUnusedCount(window->ListBox2->count());
    window->ListBox1->viewport()->update();
    window->ListBox2->viewport()->update();
    window->EFHelp->clear();
    g.manualtext.clear();
}

void ManualWnd::PushButton2_Action()
{
    close();
}

void ManualWnd::reject()
{
    PushButton2_Action();
}

void ManualWnd::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    event->accept();
}

} // namespace maker
