// The main window's menu items: an accessor for every item, which items each puzzle state
// enables, every File item offered with its work, and keeping the items current after
// whatever changed the puzzle.
#include "support/MenuFixture.h"

#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/Toolbar12.h"
#include "maker/wordlists/ImportPreview.h"

#include <QAccessible>
#include <QPushButton>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>
#include <map>
#include <ostream>

using maker::Globals;
using maker::MainWindow1;
using maker::Menu;

namespace {

// How the window decides an item's enabled state.
enum class Rule {
    On,        // enabled at every update
    Auto,      // enabled through the bar's automatic enabling
    TextField, // the focused text field's own (none has the focus here: disabled)
    Save,      // placed words with unsaved changes
    CanSaveAs, // Globals.cansaveas
    Html,      // nohtmlselected
    Export,    // noexportselected
    Picture,   // nographicselected
};

// Every command item of the bar, submenu titles included, with its rule.
const std::map<QString, Rule> kRules = {
    {"FileNew", Rule::On},
    {"FileOpen", Rule::On},
    {"AppkFileOpenV4Crosswords", Rule::Auto},
    {"FileSave", Rule::Save},
    {"FileSaveAs", Rule::CanSaveAs},
    {"FileSaveAsPlayerFile", Rule::CanSaveAs},
    {"FileImportWordClue", Rule::On},
    {"ImportWordClueListTabSeparated", Rule::On},
    {"ImportWordClueListColonSeparated", Rule::On},
    {"FileImportWordListFromClipboard", Rule::On},
    {"FileExportHTML", Rule::Html},
    {"ExportAsHTMLStaticWebPage", Rule::Html},
    {"ExportAsHTMLPlayableWebPage", Rule::Html},
    {"FileExport", Rule::On},
    {"ExportWordClueListTabSeparated", Rule::Export},
    {"ExportWordClueListColonSeparated", Rule::Export},
    {"FileExport2", Rule::On},
    {"ExportWordListOnly", Rule::Export},
    {"ExportFormattedClues", Rule::Export},
    {"FilePrint", Rule::On},
    {"FileQuit", Rule::Auto},
    {"EditCut", Rule::TextField},
    {"EditCopy", Rule::TextField},
    {"EditPaste", Rule::TextField},
    {"EditSelectAll", Rule::TextField},
    {"EditCopyCrossword", Rule::On},
    {"EditCopySolution", Rule::On},
    {"EditCopyClues", Rule::Auto},
    {"EditSize", Rule::On},
    {"EditRegenerate", Rule::On},
    {"RegeneratePuzzleRandomOrder", Rule::On},
    {"RegeneratePuzzleAlphabeticalOrder", Rule::On},
    {"AlphabeticalOrderAZ", Rule::Auto},
    {"AlphabeticalOrderZA", Rule::Auto},
    {"RegeneratePuzzleWordLengthOrder", Rule::On},
    {"WordLengthOrderBS", Rule::Auto},
    {"WordLengthOrderSB", Rule::Auto},
    {"EditRemoveWord", Rule::On},
    {"EditRelocateWord", Rule::On},
    {"EditManualMode", Rule::On},
    {"Preferences", Rule::On},
    {"OptionsAutoCreate", Rule::On},
    {"OptionsCreateWordlist", Rule::On},
    {"OptionsEditWordlist", Rule::On},
    {"OptionsClearUnusedlist", Rule::Auto},
    {"OptionsAddGraphics", Rule::On},
    {"OptionsRemoveGraphic", Rule::Picture},
    {"OptionsAddShape", Rule::Auto},
    {"OptionsRemoveShape", Rule::Auto},
    {"OptionsEnterClues", Rule::On},
    {"OptionsTurnGrid", Rule::On},
    {"GridOff", Rule::On},
    {"GridOn", Rule::On},
    {"AppkExtraPuzzlesCommunicativeCrossword", Rule::Auto},
    {"PuzzlesClueless", Rule::On},
    {"ExtraPuzzlesNoPeekyCrossword", Rule::Auto},
    {"PuzzlesStandard", Rule::On},
    {"PuzzlesClue", Rule::On},
    {"PuzzlesCircle", Rule::Auto},
    {"PuzzlesJumblewords", Rule::On},
    {"PuzzlesJumbleClues", Rule::On},
    {"PuzzlesCartoonJumble", Rule::On},
    {"PuzzlesWordmatch", Rule::On},
    {"PuzzlesCodeWords", Rule::On},
    {"PuzzlesWordDefinitions", Rule::On},
    {"HelpCrosswordZantor", Rule::On},
    {"HelpWebSupport", Rule::Auto},
    {"AppleAbout", Rule::On},
};

bool isMenuTitle(const QString &name)
{
    for (const char *title : {"File", "Edit", "Options", "Puzzles", "UntitledMenu0"})
        if (name == QLatin1String(title))
            return true;
    return false;
}

// A puzzle state, made by the operations that lead to it, and which of the flag-driven items it
// makes available.
struct State
{
    const char *name;
    std::function<void(menutest::MenuFixture &, const testsupport::TempDir &)> make;
    bool save;
    bool saveAs;
    bool html;
    bool exports;
    bool picture;
};

void PrintTo(const State &state, std::ostream *out)
{
    *out << state.name;
}

bool expectedEnabled(Rule rule, const State &s)
{
    switch (rule) {
    case Rule::On:
    case Rule::Auto:
        return true;
    case Rule::TextField:
        return false;
    case Rule::Save:
        return s.save;
    case Rule::CanSaveAs:
        return s.saveAs;
    case Rule::Html:
        return s.html;
    case Rule::Export:
        return s.exports;
    case Rule::Picture:
        return s.picture;
    }
    return false;
}

void addPicture(MainWindow1 *window, const testsupport::TempDir &files)
{
    const QString path = files.path(QStringLiteral("picture.jpg"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(path, "JPEG"));
    platform::DialogScript::active()->answerFile(path);
    window->Loadgraphic(); // the unscripted question keeps it proportional
    ASSERT_TRUE(window->nographicselected);
}

void saveTo(MainWindow1 *window, const QString &path)
{
    platform::DialogScript::active()->answerFile(path);
    ASSERT_TRUE(window->SaveKV());
}

// Three words placed and saved, then opened again through the open dialog.
void openSavedWords(menutest::MenuFixture &f, const testsupport::TempDir &files)
{
    f.enterSomeWords();
    const QString path = files.path(QStringLiteral("opened.qz5"));
    saveTo(f.window, path);
    f.window->newkv();
    platform::DialogScript::active()->answerFile(path);
    f.window->LoadKV();
    ASSERT_GE(Globals.totalwords, 2);
    ASSERT_FALSE(Globals.gsavecrossword);
}

const State kStates[] = {
    {"NoWords", [](menutest::MenuFixture &, const testsupport::TempDir &) {}, false, false, false, false, false},
    {"Words", [](menutest::MenuFixture &f, const testsupport::TempDir &) { f.enterSomeWords(); }, true, true, true,
     true, false},
    {"Picture",
     [](menutest::MenuFixture &f, const testsupport::TempDir &files) { addPicture(f.window, files); }, false, false,
     false, false, true},
    {"PictureRemoved",
     [](menutest::MenuFixture &f, const testsupport::TempDir &files) {
         addPicture(f.window, files);
         f.window->removegraphic();
     },
     false, false, false, false, false},
    {"Shape",
     [](menutest::MenuFixture &, const testsupport::TempDir &) {
         Globals.applyshape = 1;
         for (int y = 5; y <= 15; ++y)
             for (int x = 5; x <= 20; ++x)
                 Globals.shapegrid(y, x) = 1;
     },
     false, false, false, false, false},
    {"Saved",
     [](menutest::MenuFixture &f, const testsupport::TempDir &files) {
         f.enterSomeWords();
         saveTo(f.window, files.path(QStringLiteral("saved.qz5")));
     },
     false, true, true, true, false},
    {"UnsavedAfterSave",
     [](menutest::MenuFixture &f, const testsupport::TempDir &files) {
         f.enterSomeWords();
         saveTo(f.window, files.path(QStringLiteral("saved.qz5")));
         addPicture(f.window, files);
     },
     true, true, true, true, true},
    {"Opened",
     [](menutest::MenuFixture &f, const testsupport::TempDir &files) {
         f.enterSomeWords();
         const QString path = files.path(QStringLiteral("opened.qz5"));
         saveTo(f.window, path);
         f.window->newkv();
         platform::DialogScript::active()->answerFile(path);
         f.window->LoadKV();
         ASSERT_GT(Globals.totalwords, 0);
     },
     false, true, true, true, false},
    // Every change after an open leaves something to save, whichever command made it.
    {"LastWordRemovedAfterOpen",
     [](menutest::MenuFixture &f, const testsupport::TempDir &files) {
         openSavedWords(f, files);
         f.window->_EditRemoveWord_Action();
     },
     true, true, true, true, false},
    {"LastWordRelocatedAfterOpen",
     [](menutest::MenuFixture &f, const testsupport::TempDir &files) {
         openSavedWords(f, files);
         f.window->_EditRelocateWord_Action();
     },
     true, true, true, true, false},
};

class MenuEnabling : public menutest::MenuFixture
{
protected:
    // Checks every command item against its rule in state s.
    void expectItemsFollowRules(const State &s)
    {
        Menu::instance()->EnableMenuItems();
        for (const auto &[name, rule] : kRules) {
            QAction *item = Menu::instance()->item(name);
            ASSERT_NE(item, nullptr) << name.toStdString();
            EXPECT_EQ(item->isEnabled(), expectedEnabled(rule, s)) << s.name << ": " << name.toStdString();
        }
    }
};

class MenuEnablingByState : public MenuEnabling, public ::testing::WithParamInterface<State>
{
};

} // namespace

TEST_F(MenuEnabling, EveryItemHasItsAccessor)
{
    std::map<QString, QAction *> accessed;
#define ACCESS(name) accessed[QStringLiteral(#name)] = window->name();
    MAINWINDOW1_MENU_ITEMS(ACCESS)
#undef ACCESS
    const QStringList names = Menu::instance()->itemNames();
    EXPECT_EQ(accessed.size(), static_cast<size_t>(names.size()));
    for (const QString &name : names) {
        ASSERT_TRUE(accessed.count(name)) << name.toStdString();
        EXPECT_EQ(accessed[name], Menu::instance()->item(name)) << name.toStdString();
        EXPECT_NE(accessed[name], nullptr) << name.toStdString();
    }
    // The special kinds keep their kind through the accessor.
    EXPECT_EQ(window->FileQuit()->menuRole(), QAction::QuitRole);
    EXPECT_EQ(window->Preferences()->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(window->AppleAbout()->menuRole(), QAction::AboutRole);
}

TEST_F(MenuEnabling, RuleTableCoversEveryCommandItem)
{
    for (const QString &name : Menu::instance()->itemNames()) {
        if (isMenuTitle(name) || Menu::instance()->item(name)->isSeparator())
            continue;
        EXPECT_TRUE(kRules.count(name)) << name.toStdString();
    }
    EXPECT_EQ(kRules.size(), 68u);
}

// With a handler behind every item, each item's state is the window's decision alone.
TEST_P(MenuEnablingByState, ItemsFollowTheirRules)
{
    for (const QString &name : Menu::instance()->itemNames())
        Menu::instance()->AddHandler(window, name, [] { return false; });
    GetParam().make(*this, files);
    if (HasFatalFailure())
        return;
    expectItemsFollowRules(GetParam());
}

INSTANTIATE_TEST_SUITE_P(States, MenuEnablingByState, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<State> &info) { return std::string(info.param.name); });

// Every File command has its work behind it: with words placed, each is offered.
TEST_F(MenuEnabling, FileItemsWithTheirWorkAreOffered)
{
    const char *built[] = {"FileNew",
                           "FileOpen",
                           "AppkFileOpenV4Crosswords",
                           "FileSave",
                           "FileSaveAs",
                           "FileSaveAsPlayerFile",
                           "FileQuit",
                           "FileImportWordListFromClipboard",
                           "ExportWordListOnly",
                           "ImportWordClueListTabSeparated",
                           "ImportWordClueListColonSeparated",
                           "ExportWordClueListTabSeparated",
                           "ExportWordClueListColonSeparated",
                           "ExportFormattedClues",
                           "FilePrint",
                           "ExportAsHTMLStaticWebPage",
                           "ExportAsHTMLPlayableWebPage"};

    enterSomeWords();
    ASSERT_GT(Globals.totalwords, 0);
    Menu::instance()->EnableMenuItems();
    for (const char *name : built)
        EXPECT_TRUE(Menu::instance()->item(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(MenuEnabling, SaveWritesARemovalMadeAfterOpening)
{
    openSavedWords(*this, files);
    const QString path = Globals.savevolfile;
    const int placed = Globals.totalwords;

    ASSERT_TRUE(choose(window->EditRemoveWord()));
    ASSERT_EQ(Globals.totalwords, placed - 1);
    ASSERT_TRUE(choose(window->FileSave())) << "File > Save disabled with a removal unsaved";
    EXPECT_FALSE(Globals.gsavecrossword);
    // Nothing left to save: the item follows.
    Menu::instance()->EnableMenuItems();
    EXPECT_FALSE(window->FileSave()->isEnabled());

    // The document holds the puzzle without the removed word.
    window->newkv();
    dialogs.answerFile(path);
    window->LoadKV();
    EXPECT_EQ(Globals.totalwords, placed - 1);
}

// The items follow the puzzle once the event loop is idle again, whatever started the change:
// a menu item or a tool triggered by the program, a button pressed through the accessibility
// interface as a screen reader does, a window closed by the program, a key or a click.
TEST_F(MenuEnabling, ItemsAreCurrentAfterACommand)
{
    bringWindowToFront();
    enterSomeWords();
    Globals.gsavecrossword = false; // nothing to ask about
    Menu::instance()->EnableMenuItems();
    ASSERT_TRUE(window->FileSaveAs()->isEnabled());

    window->FileNew()->trigger();
    QCoreApplication::processEvents();

    // New emptied the puzzle; the items followed without a menu being opened.
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_FALSE(window->FileSaveAs()->isEnabled());
    EXPECT_FALSE(window->ExportWordListOnly()->isEnabled());
}

TEST_F(MenuEnabling, ItemsAreCurrentAfterAToolTriggeredByTheProgram)
{
    openSavedWords(*this, files);
    Menu::instance()->EnableMenuItems();
    ASSERT_FALSE(window->FileSave()->isEnabled());

    window->Toolbar11->removewtool->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->FileSave()->isEnabled());
}

TEST_F(MenuEnabling, ItemsAreCurrentAfterAnImportConfirmedThroughAccessibility)
{
    bringWindowToFront();
    const QString list = files.path(QStringLiteral("words.txt"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ELEPHANT\tLarge animal\nCAT\tSmall animal\nDOG\tBarks\n");
    }
    dialogs.answerFile(list);
    ASSERT_TRUE(choose(window->ImportWordClueListTabSeparated()));
    QPointer<maker::ImportPreviewWnd> preview = maker::ImportPreviewWnd::instance();
    ASSERT_TRUE(preview->isVisible());
    QCoreApplication::processEvents();
    ASSERT_FALSE(window->FileSaveAs()->isEnabled());

    QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(preview->PushButton1);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(ok->actionInterface(), nullptr);
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview || !preview->isVisible(); }));
    QCoreApplication::processEvents();

    ASSERT_GT(Globals.totalwords, 0);
    EXPECT_TRUE(window->FileSaveAs()->isEnabled());
    EXPECT_TRUE(window->FileSave()->isEnabled());
}

TEST_F(MenuEnabling, ItemsAreCurrentAfterAWindowOrAButtonActsForTheProgram)
{
    struct Case
    {
        const char *name;
        // Changes the puzzle without a key or a click: returns what starts the change.
        std::function<std::function<void()>(MenuEnabling &)> prepare;
    };
    const Case cases[] = {
        {"window closed by the program",
         [](MenuEnabling &f) -> std::function<void()> {
             QPointer<QWidget> other = new QWidget;
             other->setAttribute(Qt::WA_DeleteOnClose);
             other->show();
             return [&f, other] {
                 f.enterSomeWords();
                 other->close();
             };
         }},
        {"button pressed by the program",
         [](MenuEnabling &f) -> std::function<void()> {
             auto *button = new QPushButton(QStringLiteral("Add"), f.window);
             QObject::connect(button, &QPushButton::clicked, [&f] { f.enterSomeWords(); });
             button->show();
             return [button] { button->click(); };
         }},
    };
    bringWindowToFront();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->newkv();
        Menu::instance()->EnableMenuItems();
        ASSERT_FALSE(window->FileSaveAs()->isEnabled());
        const std::function<void()> act = c.prepare(*this);
        QCoreApplication::processEvents();
        ASSERT_FALSE(window->FileSaveAs()->isEnabled());

        act();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->FileSaveAs()->isEnabled());
    }
}

TEST_F(MenuEnabling, ItemsAreCurrentWhenAMenuOpens)
{
    Menu::instance()->EnableMenuItems();
    ASSERT_FALSE(window->FileSaveAs()->isEnabled());
    enterSomeWords();
    QMenu *file = window->File()->menu();
    ASSERT_NE(file, nullptr);
    file->popup(QPoint(0, 0));
    EXPECT_TRUE(window->FileSaveAs()->isEnabled());
    file->hide();
}

TEST_F(MenuEnabling, ItemsAreCurrentAfterAnEdit)
{
    struct Case
    {
        const char *name;
        std::function<void(QWidget *)> send;
    };
    const Case cases[] = {
        {"key",
         [](QWidget *target) {
             QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             QCoreApplication::sendEvent(target, &release);
         }},
        {"click",
         [](QWidget *target) {
             QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                 Qt::NoButton, Qt::NoModifier);
             QCoreApplication::sendEvent(target, &release);
         }},
    };
    bringWindowToFront();
    enterSomeWords();
    for (const Case &c : cases) {
        Globals.gsavecrossword = false;
        Menu::instance()->EnableMenuItems();
        ASSERT_FALSE(window->FileSave()->isEnabled()) << c.name;

        // An edit that leaves something to save, made by a key or a click in the window.
        Globals.gsavecrossword = true;
        c.send(window->EFHelp);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->FileSave()->isEnabled()) << c.name;
    }
}
