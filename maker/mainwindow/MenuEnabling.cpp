// Which menu items the main window enables, from the state of the puzzle, and keeping that
// state current.
#include "maker/app/Menu.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <initializer_list>

namespace maker {

namespace {

void setItemEnabled(QAction *item, bool enabled)
{
    if (item)
        item->setEnabled(enabled);
}

void enable(std::initializer_list<QAction *> items)
{
    for (QAction *item : items)
        setItemEnabled(item, true);
}

// Qt has no update of the menus just before a command: the bar updates itself as a menu opens
// and before a shortcut is matched. What the user sees elsewhere (a desktop's global menu, the
// next shortcut) should not lag behind an edit either, so every key, click and drop anywhere in
// the program brings the items up to date once the event loop is idle again.
class MenuRefresher : public QObject
{
public:
    explicit MenuRefresher(QObject *parent) : QObject(parent)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [] { Menu::instance()->EnableMenuItems(); });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Drop:
            // One update for a burst of events.
            timer_.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QTimer timer_;
};

} // namespace

void MainWindow1::Event_EnableMenuItems()
{
    // The items marked automatic in the bar (Open V3-V4 Crosswords, Quit, Copy Clues, the four
    // sorted regeneration orders, Clear Unused Words, Add and Remove Shape, Communicative and No
    // Peeky Crossword, Circle Find-A-Word, Web Support) start every update enabled and are left
    // alone; so are Cut, Copy, Paste and Select All, which belong to the focused text field.
    enable({FileNew(), FileOpen(), FileImportWordClue(), ImportWordClueListTabSeparated(),
            ImportWordClueListColonSeparated(), FileImportWordListFromClipboard(), FileExport(), FileExport2(),
            FilePrint()});
    // Save is offered exactly when it has something to write, whatever made the change (an entered
    // word, a removal, a relocation, a regeneration).
    setItemEnabled(FileSave(), Globals.hasChangesToSave());
    setItemEnabled(FileSaveAs(), Globals.cansaveas);
    setItemEnabled(FileSaveAsPlayerFile(), Globals.cansaveas);
    for (QAction *item : {FileExportHTML(), ExportAsHTMLStaticWebPage(), ExportAsHTMLPlayableWebPage()})
        setItemEnabled(item, nohtmlselected);
    for (QAction *item : {ExportWordClueListTabSeparated(), ExportWordClueListColonSeparated(), ExportWordListOnly(),
                          ExportFormattedClues()})
        setItemEnabled(item, noexportselected);

    enable({EditCopyCrossword(), EditCopySolution(), EditSize(), EditRegenerate(), RegeneratePuzzleRandomOrder(),
            RegeneratePuzzleAlphabeticalOrder(), RegeneratePuzzleWordLengthOrder(), EditRemoveWord(),
            EditRelocateWord(), EditManualMode(), Preferences()});

    enable({OptionsAutoCreate(), OptionsCreateWordlist(), OptionsEditWordlist(), OptionsAddGraphics(),
            OptionsEnterClues(), OptionsTurnGrid(), GridOff(), GridOn()});
    setItemEnabled(OptionsRemoveGraphic(), nographicselected);

    enable({PuzzlesClueless(), PuzzlesStandard(), PuzzlesClue(), PuzzlesJumblewords(), PuzzlesJumbleClues(),
            PuzzlesCartoonJumble(), PuzzlesWordmatch(), PuzzlesCodeWords(), PuzzlesWordDefinitions()});

    enable({HelpCrosswordZantor(), AppleAbout()});
}

void MainWindow1::keepMenuItemsCurrent()
{
    // After a command: connected after the bar's own dispatch, so this runs once the handler
    // has finished.
    Menu *menu = Menu::instance();
    for (const QString &name : menu->itemNames()) {
        QAction *item = menu->item(name);
        if (item && !item->isSeparator() && !item->menu())
            connect(item, &QAction::triggered, this, [] { Menu::instance()->EnableMenuItems(); });
    }
    new MenuRefresher(this);
}

} // namespace maker
