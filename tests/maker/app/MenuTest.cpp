// The menu bar: every menu and item with its name, caption, shortcut and kind; binding commands
// by item name along the focus chain; the enabling rules; the shortcuts' precedence over a text
// field's own keys; and the check marks.
#include "maker/app/Menu.h"
#include "maker/mainwindow/MainWindow1.h"
#include "support/MakerTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>

using maker::Menu;

namespace {

enum class K { Title, Submenu, Plain, Separator, Quit, Preferences, About };

struct Expected
{
    const char *name;
    const char *parent; // empty: a menu title in the bar
    const char *caption;
    const char *shortcut;
    bool autoEnable;
    K kind;
};

// The menu bar as the program defines it, in display order.
const Expected kItems[] = {
    {"File", "", "File", "", false, K::Title},
    {"FileNew", "File", "New", "Cmd+N", false, K::Plain},
    {"FileOpen", "File", "Open...", "Cmd+O", false, K::Plain},
    {"AppkFileOpenV4Crosswords", "File", "Open V3-V4 Crosswords", "", true, K::Plain},
    {"FileSave", "File", "Save", "Cmd+S", false, K::Plain},
    {"FileSaveAs", "File", "Save As...", "Cmd+Shift+S", false, K::Plain},
    {"FileSaveAsPlayerFile", "File", "Save As Player File...", "", true, K::Plain},
    {"UntitledMenu17", "File", "-", "", false, K::Separator},
    {"FileImportWordClue", "File", "Import Word/Clue List", "", false, K::Submenu},
    {"ImportWordClueListTabSeparated", "FileImportWordClue", "Tab Separated...", "", false, K::Plain},
    {"ImportWordClueListColonSeparated", "FileImportWordClue", "Colon Separated...", "", false, K::Plain},
    {"FileImportWordListFromClipboard", "File", "Import List From Clipboard", "Cmd+Shift+I", true, K::Plain},
    {"UntitledMenu16", "File", "-", "", false, K::Separator},
    {"FileExportHTML", "File", "Export As HTML", "", false, K::Submenu},
    {"ExportAsHTMLStaticWebPage", "FileExportHTML", "Static Web Page...", "", false, K::Plain},
    {"ExportAsHTMLPlayableWebPage", "FileExportHTML", "Playable Web Page...", "", true, K::Plain},
    {"FileExport", "File", "Export Word/Clue List", "", false, K::Submenu},
    {"ExportWordClueListTabSeparated", "FileExport", "Tab Separated...", "", true, K::Plain},
    {"ExportWordClueListColonSeparated", "FileExport", "Colon Separated...", "", true, K::Plain},
    {"FileExport2", "File", "Export", "", true, K::Submenu},
    {"ExportWordListOnly", "FileExport2", "Word List Only...", "", true, K::Plain},
    {"ExportFormattedClues", "FileExport2", "Formatted Clues...", "", true, K::Plain},
    {"UntitledMenu18", "File", "-", "", false, K::Separator},
    {"FilePrint", "File", "Print...", "Cmd+P", false, K::Plain},
    {"UntitledMenu15", "File", "-", "", false, K::Separator},
    {"FileQuit", "File", "Quit", "Cmd+Q", true, K::Quit},
    {"Edit", "", "Edit", "", false, K::Title},
    {"EditCut", "Edit", "Cut", "Cmd+X", false, K::Plain},
    {"EditCopy", "Edit", "Copy", "Cmd+C", false, K::Plain},
    {"EditPaste", "Edit", "Paste", "Cmd+V", false, K::Plain},
    {"EditSelectAll", "Edit", "Select All", "Cmd+A", false, K::Plain},
    {"UntitledMenu14", "Edit", "-", "", false, K::Separator},
    {"EditCopyCrossword", "Edit", "Copy Crossword", "Cmd+Shift+C", true, K::Plain},
    {"EditCopySolution", "Edit", "Copy Solution", "Cmd+Shift+V", false, K::Plain},
    {"EditCopyClues", "Edit", "Copy Clues", "Cmd+Shift+T", true, K::Plain},
    {"UntitledMenu13", "Edit", "-", "", false, K::Separator},
    {"EditSize", "Edit", "Puzzle Size...", "Cmd+I", false, K::Plain},
    {"UntitledMenu12", "Edit", "-", "", false, K::Separator},
    {"EditRegenerate", "Edit", "Regenerate Puzzle", "", false, K::Submenu},
    {"RegeneratePuzzleRandomOrder", "EditRegenerate", "Random Order", "Cmd+Shift+R", true, K::Plain},
    {"RegeneratePuzzleAlphabeticalOrder", "EditRegenerate", "Alphabetical Order", "", true, K::Submenu},
    {"AlphabeticalOrderAZ", "RegeneratePuzzleAlphabeticalOrder", "A-Z", "Cmd+Shift+A", true, K::Plain},
    {"AlphabeticalOrderZA", "RegeneratePuzzleAlphabeticalOrder", "Z-A", "Cmd+Shift+Z", true, K::Plain},
    {"RegeneratePuzzleWordLengthOrder", "EditRegenerate", "Word Length Order", "", true, K::Submenu},
    {"WordLengthOrderBS", "RegeneratePuzzleWordLengthOrder", "Big-Small", "Cmd+Shift+B", true, K::Plain},
    {"WordLengthOrderSB", "RegeneratePuzzleWordLengthOrder", "Small-Big", "Cmd+Shift+L", true, K::Plain},
    {"UntitledMenu11", "Edit", "-", "", false, K::Separator},
    {"EditRemoveWord", "Edit", "Remove Last Word", "Cmd+L", false, K::Plain},
    {"EditRelocateWord", "Edit", "Relocate Last Word", "Cmd+D", false, K::Plain},
    {"UntitledMenu10", "Edit", "-", "", false, K::Separator},
    {"EditManualMode", "Edit", "Manual Mode...", "Cmd+M", false, K::Plain},
    {"UntitledMenu9", "Edit", "-", "", false, K::Separator},
    {"Preferences", "Edit", "Preferences...", "Cmd+;", false, K::Preferences},
    {"Options", "", "Options", "", false, K::Title},
    {"OptionsAutoCreate", "Options", "Auto Create...", "Cmd+U", false, K::Plain},
    {"UntitledMenu8", "Options", "-", "", false, K::Separator},
    {"OptionsCreateWordlist", "Options", "Create Wordlist", "Cmd+B", false, K::Plain},
    {"OptionsEditWordlist", "Options", "Edit Wordlist", "Cmd+E", false, K::Plain},
    {"OptionsClearUnusedlist", "Options", "Clear Unused Words", "", true, K::Plain},
    {"UntitledMenu7", "Options", "-", "", false, K::Separator},
    {"OptionsAddGraphics", "Options", "Add Graphic", "Cmd+G", false, K::Plain},
    {"OptionsRemoveGraphic", "Options", "Remove Graphic", "Cmd+Y", false, K::Plain},
    {"UntitledSeparator", "Options", "-", "", false, K::Separator},
    {"OptionsAddShape", "Options", "Add Shape", "", true, K::Plain},
    {"OptionsRemoveShape", "Options", "Remove Shape", "Cmd+Shift+W", true, K::Plain},
    {"UntitledMenu6", "Options", "-", "", false, K::Separator},
    {"OptionsEnterClues", "Options", "Edit Clues...", "Cmd+Shift+E", false, K::Plain},
    {"UntitledMenu5", "Options", "-", "", false, K::Separator},
    {"OptionsTurnGrid", "Options", "Grid Graphics", "", false, K::Submenu},
    {"GridOff", "OptionsTurnGrid", "Off", "Cmd+Shift+F", false, K::Plain},
    {"GridOn", "OptionsTurnGrid", "On", "Cmd+Shift+N", false, K::Plain},
    {"Puzzles", "", "Extra Puzzles", "", false, K::Title},
    {"AppkExtraPuzzlesCommunicativeCrossword", "Puzzles", "Communicative Crossword", "Cmd+1", true, K::Plain},
    {"PuzzlesClueless", "Puzzles", "Clueless Crossword", "Cmd+2", false, K::Plain},
    {"ExtraPuzzlesNoPeekyCrossword", "Puzzles", "No Peeky Crossword", "Cmd+3", true, K::Plain},
    {"UntitledSeparator0", "Puzzles", "-", "", false, K::Separator},
    {"PuzzlesStandard", "Puzzles", "Standard Find-A-Word", "Cmd+4", false, K::Plain},
    {"PuzzlesClue", "Puzzles", "Clue Find-A-Word", "Cmd+5", false, K::Plain},
    {"PuzzlesCircle", "Puzzles", "Circle Find-A-Word", "Cmd+6", true, K::Plain},
    {"UntitledSeparator1", "Puzzles", "-", "", false, K::Separator},
    {"PuzzlesJumblewords", "Puzzles", "Word Jumble", "Cmd+7", false, K::Plain},
    {"PuzzlesJumbleClues", "Puzzles", "Clue Jumble", "Cmd+8", false, K::Plain},
    {"PuzzlesCartoonJumble", "Puzzles", "Cartoon Jumble", "Cmd+9", false, K::Plain},
    {"UntitledSeparator2", "Puzzles", "-", "", false, K::Separator},
    {"PuzzlesWordmatch", "Puzzles", "Word Match", "Cmd+Shift+1", false, K::Plain},
    {"PuzzlesCodeWords", "Puzzles", "Code Words", "Cmd+Shift+2", false, K::Plain},
    {"PuzzlesWordDefinitions", "Puzzles", "Word Definitions", "Cmd+Shift+7", false, K::Plain},
    {"UntitledMenu0", "", "Help", "", false, K::Title},
    {"HelpCrosswordZantor", "UntitledMenu0", "Crossword Zantor", "Cmd+?", false, K::Plain},
    {"UntitledMenu2", "UntitledMenu0", "-", "", false, K::Separator},
    {"HelpWebSupport", "UntitledMenu0", "Web Support...", "", true, K::Plain},
    {"UntitledMenu1", "UntitledMenu0", "-", "", false, K::Separator},
    {"AppleAbout", "UntitledMenu0", "About Crossword Zantor", "", false, K::About},
};

QKeySequence keys(const char *shortcut)
{
    QString text = QString::fromLatin1(shortcut);
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(text, QKeySequence::PortableText);
}

// The menu (or the bar) an item was appended to.
QString parentName(QAction *action)
{
    for (QObject *object : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(object); menu && menu->menuAction() != action)
            return menu->objectName();
        if (qobject_cast<QMenuBar *>(object))
            return QString();
    }
    return QStringLiteral("?");
}

QList<QAction *> childrenOf(Menu *bar, const QString &parent)
{
    if (parent.isEmpty())
        return bar->actions();
    return bar->item(parent)->menu()->actions();
}

using testsupport::flushDeletes;

// A window of its own with a fresh menu bar, so no handler bound elsewhere takes part.
class MenuTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        window = new QMainWindow;
        window->setMenuBar(Menu::instance());
        field = new QLineEdit(window);
        window->setCentralWidget(field);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        field->setFocus();
        bar = Menu::instance();
    }

    QMainWindow *window = nullptr;
    QLineEdit *field = nullptr;
    Menu *bar = nullptr;
};

} // namespace

TEST_F(MenuTest, HasEveryItemWithItsNameCaptionShortcutAndKind)
{
    QStringList expectedNames;
    for (const Expected &e : kItems) {
        SCOPED_TRACE(e.name);
        expectedNames << e.name;
        QAction *action = bar->item(e.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), e.name);
        EXPECT_EQ(parentName(action), e.parent);
        EXPECT_EQ(bar->AutoEnable(e.name), e.autoEnable);
        switch (e.kind) {
        case K::Separator:
            EXPECT_TRUE(action->isSeparator());
            break;
        case K::Title:
        case K::Submenu:
            ASSERT_NE(action->menu(), nullptr);
            EXPECT_EQ(action->text(), e.caption);
            EXPECT_TRUE(action->shortcut().isEmpty());
            break;
        default:
            EXPECT_FALSE(action->isSeparator());
            EXPECT_EQ(action->menu(), nullptr);
            EXPECT_EQ(action->text(), e.caption);
            EXPECT_EQ(action->shortcut(), keys(e.shortcut));
            EXPECT_EQ(action->menuRole(), e.kind == K::Quit          ? QAction::QuitRole
                                          : e.kind == K::Preferences ? QAction::PreferencesRole
                                          : e.kind == K::About       ? QAction::AboutRole
                                                                     : QAction::NoRole);
        }
    }
    EXPECT_EQ(bar->itemNames(), expectedNames);
    EXPECT_EQ(bar->itemNames().size(), 93);

    // Each parent holds its children in the table's order.
    std::map<QString, QStringList> children;
    for (const Expected &e : kItems)
        children[QString::fromLatin1(e.parent)] << e.name;
    for (const auto &[parent, names] : children) {
        QStringList shown;
        for (QAction *action : childrenOf(bar, parent))
            shown << action->objectName();
        EXPECT_EQ(shown, names) << parent.toStdString();
    }
}

TEST_F(MenuTest, EveryNameIsFoundOnceAtAnyDepth)
{
    for (const Expected &e : kItems) {
        const QList<QAction *> found = bar->findChildren<QAction *>(e.name);
        EXPECT_EQ(found.size(), 1) << e.name;
        EXPECT_EQ(found.value(0), bar->item(e.name)) << e.name;
    }
    EXPECT_EQ(bar->item("Help"), nullptr);
    EXPECT_EQ(bar->item("NoSuchItem"), nullptr);
}

TEST_F(MenuTest, NoTwoItemsShareAShortcut)
{
    std::set<QString> seen;
    for (const Expected &e : kItems) {
        if (*e.shortcut) {
            EXPECT_TRUE(seen.insert(keys(e.shortcut).toString()).second) << e.shortcut;
        }
    }
    for (const char *unused : {"Ctrl+Shift+3", "Ctrl+Shift+4", "Ctrl+Shift+5", "Ctrl+Shift+6", "Ctrl+,"})
        EXPECT_EQ(seen.count(QKeySequence(unused).toString()), 0u) << unused;
}

TEST_F(MenuTest, TheAccessorKeepsOneBarThatTheMainWindowShows)
{
    EXPECT_EQ(Menu::instance(), bar);
    EXPECT_EQ(window->menuBar(), bar);

    // A main window made from now on takes the same single bar.
    delete window;
    window = nullptr;
    maker::MainWindow1::instance()->close();
    flushDeletes();
    Menu *single = Menu::instance();
    maker::MainWindow1 *main = maker::MainWindow1::instance();
    EXPECT_EQ(main->menuBar(), single);
    EXPECT_EQ(Menu::instance(), single);
}

TEST_F(MenuTest, ACommandGoesToTheFocusedControlThenItsWindowThenTheApplication)
{
    QApplication::setActiveWindow(window);
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QStringList calls;
    bar->AddHandler(qApp, "FileNew", [&] {
        calls << "application";
        return true;
    });
    bar->AddHandler(window, "FileNew", [&] {
        calls << "window";
        return true;
    });
    bar->AddHandler(field, "FileNew", [&] {
        calls << "field";
        return false; // not handled: the window's turn
    });
    // Dispatch alone is under test here: the item is made available whatever an earlier
    // test's menu update left.
    bar->item("FileNew")->setEnabled(true);
    bar->item("FileNew")->trigger();
    EXPECT_EQ(calls, (QStringList{"field", "window"}));

    // A handler of a widget outside the focus chain never runs.
    QLineEdit elsewhere;
    bar->AddHandler(&elsewhere, "FileOpen", [&] {
        calls << "elsewhere";
        return true;
    });
    calls.clear();
    bar->item("FileOpen")->setEnabled(true);
    bar->item("FileOpen")->trigger();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MenuTest, ItemsStartFromAutoEnableAndNothingIsEnabledWithoutItsCommand)
{
    bar->EnableMenuItems();
    for (const Expected &e : kItems) {
        if (e.kind == K::Submenu || e.kind == K::Separator)
            continue;
        // Titles are always available and the quit item quits by itself; nothing else is
        // bound yet.
        const bool usable = e.kind == K::Title || e.kind == K::Quit;
        EXPECT_EQ(bar->item(e.name)->isEnabled(), usable) << e.name;
    }
    EXPECT_TRUE(bar->item("FileExport2")->isEnabled());
    EXPECT_FALSE(bar->item("FileExport")->isEnabled());

    // Bound: an AutoEnable item is usable; one without it waits for an enabler.
    bar->AddHandler(window, "FileSaveAsPlayerFile", [] { return true; });
    bar->AddHandler(window, "FileNew", [] { return true; });
    bar->EnableMenuItems();
    EXPECT_TRUE(bar->item("FileSaveAsPlayerFile")->isEnabled());
    EXPECT_FALSE(bar->item("FileNew")->isEnabled());

    // Enablers run from the application to the focused control; the closest decides.
    bar->AddEnabler(field, [&] { bar->item("FileNew")->setEnabled(true); });
    bar->AddEnabler(qApp, [&] { bar->item("FileNew")->setEnabled(false); });
    bar->AddEnabler(window, [&] { bar->item("FileExport")->setEnabled(true); });
    bar->EnableMenuItems();
    EXPECT_TRUE(bar->item("FileNew")->isEnabled());
    EXPECT_TRUE(bar->item("FileExport")->isEnabled());

    // An enabler cannot make an item usable whose command nobody carries out.
    bar->AddEnabler(window, [&] { bar->item("FilePrint")->setEnabled(true); });
    bar->EnableMenuItems();
    EXPECT_FALSE(bar->item("FilePrint")->isEnabled());
}

TEST_F(MenuTest, CutCopyAndPasteAreTheFocusedFieldsStandardEditing)
{
    QGuiApplication::clipboard()->setText("pasted");
    field->setText("hello world");
    field->setSelection(0, 5);
    bar->EnableMenuItems();
    EXPECT_TRUE(bar->item("EditCut")->isEnabled());
    EXPECT_TRUE(bar->item("EditCopy")->isEnabled());
    EXPECT_TRUE(bar->item("EditPaste")->isEnabled());
    // Select All is enabled only by the fields that handle it themselves.
    EXPECT_FALSE(bar->item("EditSelectAll")->isEnabled());

    bar->item("EditCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");
    field->setSelection(6, 5);
    bar->item("EditCut")->trigger();
    EXPECT_EQ(field->text(), "hello ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "world");
    bar->item("EditPaste")->trigger();
    EXPECT_EQ(field->text(), "hello world");

    struct Case
    {
        const char *what;
        bool readOnly;
        QLineEdit::EchoMode echo;
        bool cut, copy, paste;
    };
    const Case cases[] = {
        {"read-only", true, QLineEdit::Normal, false, true, false},
        {"password", false, QLineEdit::Password, false, false, true},
    };
    for (const Case &c : cases) {
        field->setReadOnly(c.readOnly);
        field->setEchoMode(c.echo);
        field->selectAll();
        bar->EnableMenuItems();
        EXPECT_EQ(bar->item("EditCut")->isEnabled(), c.cut) << c.what;
        EXPECT_EQ(bar->item("EditCopy")->isEnabled(), c.copy) << c.what;
        EXPECT_EQ(bar->item("EditPaste")->isEnabled(), c.paste) << c.what;
    }

    // Without a text field in focus there is nothing to edit.
    field->setReadOnly(false);
    field->setEchoMode(QLineEdit::Normal);
    window->setFocus();
    field->clearFocus();
    bar->EnableMenuItems();
    EXPECT_FALSE(bar->item("EditCopy")->isEnabled());
    EXPECT_FALSE(bar->item("EditPaste")->isEnabled());
}

TEST_F(MenuTest, AMenuShortcutComesBeforeTheFieldsOwnKeys)
{
    int editWordlist = 0;
    bar->AddHandler(window, "OptionsEditWordlist", [&] {
        ++editWordlist;
        return true;
    });
    bar->AddEnabler(window, [&] { bar->item("OptionsEditWordlist")->setEnabled(true); });
    field->setText("abc");
    field->setCursorPosition(0);

    // Ctrl+E would move a field's cursor to the end; here it is Options > Edit Wordlist.
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(editWordlist, 1);
    EXPECT_EQ(field->cursorPosition(), 0);

    // The editing keys stay the field's own: Ctrl+A selects its text.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "abc");

    // A disabled item leaves the key to the field.
    bar->AddEnabler(window, [&] { bar->item("OptionsEditWordlist")->setEnabled(false); });
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(editWordlist, 1);
}

TEST_F(MenuTest, CheckMarksAreSetByTheProgramNotByChoosing)
{
    for (const char *name : {"GridOn", "GridOff", "RegeneratePuzzleRandomOrder", "RegeneratePuzzleAlphabeticalOrder",
                             "RegeneratePuzzleWordLengthOrder"}) {
        EXPECT_TRUE(bar->item(name)->isCheckable()) << name;
        EXPECT_FALSE(bar->item(name)->isChecked()) << name;
    }
    EXPECT_FALSE(bar->item("FileNew")->isCheckable());

    bar->AddHandler(window, "GridOn", [] { return true; });
    // The two items are not enabled automatically: the window enables them.
    bar->AddEnabler(window, [&] {
        bar->item("GridOn")->setEnabled(true);
        bar->item("GridOff")->setEnabled(true);
    });
    QApplication::setActiveWindow(window);
    field->setFocus();
    bar->EnableMenuItems();
    ASSERT_TRUE(bar->item("GridOn")->isEnabled());
    bar->item("GridOn")->trigger();
    EXPECT_FALSE(bar->item("GridOn")->isChecked());

    bar->AddHandler(window, "GridOff", [&] {
        bar->item("GridOff")->setChecked(true);
        bar->item("GridOn")->setChecked(false);
        return true;
    });
    bar->item("GridOn")->setChecked(true);
    bar->EnableMenuItems();
    ASSERT_TRUE(bar->item("GridOff")->isEnabled());
    bar->item("GridOff")->trigger();
    EXPECT_TRUE(bar->item("GridOff")->isChecked());
    EXPECT_FALSE(bar->item("GridOn")->isChecked());
}

TEST_F(MenuTest, QuitClosesTheWindowsButAWindowMayRefuse)
{
    // A window that refuses to close, as the main window does when its save question is
    // cancelled.
    class Refusing : public QWidget
    {
    public:
        bool allow = false;

    protected:
        void closeEvent(QCloseEvent *event) override { event->setAccepted(allow); }
    };
    Refusing refusing;
    refusing.show();
    bar->EnableMenuItems();
    EXPECT_TRUE(bar->item("FileQuit")->isEnabled());

    bar->item("FileQuit")->trigger();
    EXPECT_TRUE(refusing.isVisible());

    refusing.allow = true;
    bar->item("FileQuit")->trigger();
    EXPECT_FALSE(refusing.isVisible());
    EXPECT_FALSE(window->isVisible());
}
