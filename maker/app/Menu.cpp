#include "maker/app/Menu.h"

#include "maker/app/App.h"
#include "platform/SingleInstance.h"

#include <QAbstractButton>
#include <QActionEvent>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace maker {

enum class ItemKind { Title, Submenu, Plain, Separator, Quit, Preferences, About };

struct MenuItemSpec
{
    const char *name;
    const char *parent;   // the item it is appended to; empty for a menu title (the bar itself)
    QString (*caption)(); // the caption constant, read once when the item is made
    const char *literal;  // the caption where there is no constant; "-" makes a separator
    const char *shortcut; // "Cmd+..." or "Cmd+Shift+...", empty for none
    bool autoEnable;
    ItemKind kind;
};

namespace {

constexpr MenuItemSpec kFileMenu[] = {
    {"File", "", &App::kFile, nullptr, "", false, ItemKind::Title},
    {"FileNew", "File", &App::kFileNew, nullptr, "Cmd+N", false, ItemKind::Plain},
    {"FileOpen", "File", &App::kFileOpen, nullptr, "Cmd+O", false, ItemKind::Plain},
    {"AppkFileOpenV4Crosswords", "File", nullptr, "Open V3-V4 Crosswords", "", true, ItemKind::Plain},
    {"FileSave", "File", &App::kFileSave, nullptr, "Cmd+S", false, ItemKind::Plain},
    {"FileSaveAs", "File", &App::kFileSaveAs, nullptr, "Cmd+Shift+S", false, ItemKind::Plain},
    {"FileSaveAsPlayerFile", "File", &App::kFileSaveAsPlayer, nullptr, "", true, ItemKind::Plain},
    {"UntitledMenu17", "File", nullptr, "-", "", false, ItemKind::Separator},
    {"FileImportWordClue", "File", &App::kFileImportWCList, nullptr, "", false, ItemKind::Submenu},
    {"ImportWordClueListTabSeparated", "FileImportWordClue", &App::kFileImportTabSeparated, nullptr, "", false, ItemKind::Plain},
    {"ImportWordClueListColonSeparated", "FileImportWordClue", &App::kFileImportColonSeparated, nullptr, "", false, ItemKind::Plain},
    {"FileImportWordListFromClipboard", "File", &App::kFileImportListClipboard, nullptr, "Cmd+Shift+I", true, ItemKind::Plain},
    {"UntitledMenu16", "File", nullptr, "-", "", false, ItemKind::Separator},
    {"FileExportHTML", "File", &App::kFileExporthtml, nullptr, "", false, ItemKind::Submenu},
    {"ExportAsHTMLStaticWebPage", "FileExportHTML", &App::kFileStaticWebPage, nullptr, "", false, ItemKind::Plain},
    {"ExportAsHTMLPlayableWebPage", "FileExportHTML", &App::kFilePlayableWebPage, nullptr, "", true, ItemKind::Plain},
    {"FileExport", "File", &App::kFileExportWordClueList, nullptr, "", false, ItemKind::Submenu},
    {"ExportWordClueListTabSeparated", "FileExport", &App::kFileExportTabSeparated, nullptr, "", true, ItemKind::Plain},
    {"ExportWordClueListColonSeparated", "FileExport", &App::kFileExportColonSeparated, nullptr, "", true, ItemKind::Plain},
    {"FileExport2", "File", &App::kFileExport, nullptr, "", true, ItemKind::Submenu},
    {"ExportWordListOnly", "FileExport2", &App::kFileExportWordListOnly, nullptr, "", true, ItemKind::Plain},
    {"ExportFormattedClues", "FileExport2", &App::kFileExportFormatClues, nullptr, "", true, ItemKind::Plain},
    {"UntitledMenu18", "File", nullptr, "-", "", false, ItemKind::Separator},
    {"FilePrint", "File", &App::kFilePrint, nullptr, "Cmd+P", false, ItemKind::Plain},
    {"UntitledMenu15", "File", nullptr, "-", "", false, ItemKind::Separator},
    {"FileQuit", "File", &App::kFileQuit, nullptr, "Cmd+Q", true, ItemKind::Quit},
};

constexpr MenuItemSpec kEditMenu[] = {
    {"Edit", "", &App::kEdit, nullptr, "", false, ItemKind::Title},
    {"EditCut", "Edit", &App::kEditCut, nullptr, "Cmd+X", false, ItemKind::Plain},
    {"EditCopy", "Edit", &App::kEditCopy, nullptr, "Cmd+C", false, ItemKind::Plain},
    {"EditPaste", "Edit", &App::kEditPaste, nullptr, "Cmd+V", false, ItemKind::Plain},
    {"EditSelectAll", "Edit", &App::kEditSelectAll, nullptr, "Cmd+A", false, ItemKind::Plain},
    {"UntitledMenu14", "Edit", nullptr, "-", "", false, ItemKind::Separator},
    {"EditCopyCrossword", "Edit", &App::kEditCopyCrossword, nullptr, "Cmd+Shift+C", true, ItemKind::Plain},
    {"EditCopySolution", "Edit", &App::kEditCopySolution, nullptr, "Cmd+Shift+V", false, ItemKind::Plain},
    {"EditCopyClues", "Edit", &App::kEditCopyClues, nullptr, "Cmd+Shift+T", true, ItemKind::Plain},
    {"UntitledMenu13", "Edit", nullptr, "-", "", false, ItemKind::Separator},
    {"EditSize", "Edit", &App::kEditPuzzleSize, nullptr, "Cmd+I", false, ItemKind::Plain},
    {"UntitledMenu12", "Edit", nullptr, "-", "", false, ItemKind::Separator},
    {"EditRegenerate", "Edit", &App::kEditRegeneratePuzzle, nullptr, "", false, ItemKind::Submenu},
    {"RegeneratePuzzleRandomOrder", "EditRegenerate", &App::kEditRegenRandomOrder, nullptr, "Cmd+Shift+R", true, ItemKind::Plain},
    {"RegeneratePuzzleAlphabeticalOrder", "EditRegenerate", &App::kEditRegenAlphaOrder, nullptr, "", true, ItemKind::Submenu},
    {"AlphabeticalOrderAZ", "RegeneratePuzzleAlphabeticalOrder", &App::kEditRegenAlphaOrderAZ, nullptr, "Cmd+Shift+A", true, ItemKind::Plain},
    {"AlphabeticalOrderZA", "RegeneratePuzzleAlphabeticalOrder", &App::kEditRegenAlphaOrderZA, nullptr, "Cmd+Shift+Z", true, ItemKind::Plain},
    {"RegeneratePuzzleWordLengthOrder", "EditRegenerate", &App::kEditRegenWordLenOrder, nullptr, "", true, ItemKind::Submenu},
    {"WordLengthOrderBS", "RegeneratePuzzleWordLengthOrder", &App::kEditRegenWordLen90, nullptr, "Cmd+Shift+B", true, ItemKind::Plain},
    {"WordLengthOrderSB", "RegeneratePuzzleWordLengthOrder", &App::kEditRegenWordLen09, nullptr, "Cmd+Shift+L", true, ItemKind::Plain},
    {"UntitledMenu11", "Edit", nullptr, "-", "", false, ItemKind::Separator},
    {"EditRemoveWord", "Edit", &App::kEditRemoveWord, nullptr, "Cmd+L", false, ItemKind::Plain},
    {"EditRelocateWord", "Edit", &App::kEditRelocateWord, nullptr, "Cmd+D", false, ItemKind::Plain},
    {"UntitledMenu10", "Edit", nullptr, "-", "", false, ItemKind::Separator},
    {"EditManualMode", "Edit", &App::kEditManualMode, nullptr, "Cmd+M", false, ItemKind::Plain},
    {"UntitledMenu9", "Edit", nullptr, "-", "", false, ItemKind::Separator},
    {"Preferences", "Edit", &App::kEditPreferences, nullptr, "Cmd+;", false, ItemKind::Preferences},
};

constexpr MenuItemSpec kOptionsMenu[] = {
    {"Options", "", &App::kOptions, nullptr, "", false, ItemKind::Title},
    {"OptionsAutoCreate", "Options", &App::kOptionsAutoCreate, nullptr, "Cmd+U", false, ItemKind::Plain},
    {"UntitledMenu8", "Options", nullptr, "-", "", false, ItemKind::Separator},
    {"OptionsCreateWordlist", "Options", &App::kOptionsCreateWordlist, nullptr, "Cmd+B", false, ItemKind::Plain},
    {"OptionsEditWordlist", "Options", &App::kOptionsEditWordlist, nullptr, "Cmd+E", false, ItemKind::Plain},
    {"OptionsClearUnusedlist", "Options", &App::kOptionsClearUnusedlist, nullptr, "", true, ItemKind::Plain},
    {"UntitledMenu7", "Options", nullptr, "-", "", false, ItemKind::Separator},
    {"OptionsAddGraphics", "Options", &App::kOptionsAddGraphic, nullptr, "Cmd+G", false, ItemKind::Plain},
    {"OptionsRemoveGraphic", "Options", &App::kOptionsRemoveGraphic, nullptr, "Cmd+Y", false, ItemKind::Plain},
    {"UntitledSeparator", "Options", nullptr, "-", "", false, ItemKind::Separator},
    {"OptionsAddShape", "Options", &App::kOptionsAddShape, nullptr, "", true, ItemKind::Plain},
    {"OptionsRemoveShape", "Options", &App::kOptionsRemoveShape, nullptr, "Cmd+Shift+W", true, ItemKind::Plain},
    {"UntitledMenu6", "Options", nullptr, "-", "", false, ItemKind::Separator},
    {"OptionsEnterClues", "Options", &App::kOptionsEditClues, nullptr, "Cmd+Shift+E", false, ItemKind::Plain},
    {"UntitledMenu5", "Options", nullptr, "-", "", false, ItemKind::Separator},
    {"OptionsTurnGrid", "Options", &App::kOptionsGridGraphics, nullptr, "", false, ItemKind::Submenu},
    {"GridOff", "OptionsTurnGrid", &App::kOptionsGridGraphicsOff, nullptr, "Cmd+Shift+F", false, ItemKind::Plain},
    {"GridOn", "OptionsTurnGrid", &App::kOptionsGridGraphicsOn, nullptr, "Cmd+Shift+N", false, ItemKind::Plain},
};

// Every command of this menu names its puzzle kind in fixed words, in every language.
constexpr MenuItemSpec kPuzzlesMenu[] = {
    {"Puzzles", "", &App::kExtraPuzzles, nullptr, "", false, ItemKind::Title},
    {"AppkExtraPuzzlesCommunicativeCrossword", "Puzzles", nullptr, "Communicative Crossword", "Cmd+1", true, ItemKind::Plain},
    {"PuzzlesClueless", "Puzzles", nullptr, "Clueless Crossword", "Cmd+2", false, ItemKind::Plain},
    {"ExtraPuzzlesNoPeekyCrossword", "Puzzles", nullptr, "No Peeky Crossword", "Cmd+3", true, ItemKind::Plain},
    {"UntitledSeparator0", "Puzzles", nullptr, "-", "", false, ItemKind::Separator},
    {"PuzzlesStandard", "Puzzles", nullptr, "Standard Find-A-Word", "Cmd+4", false, ItemKind::Plain},
    {"PuzzlesClue", "Puzzles", nullptr, "Clue Find-A-Word", "Cmd+5", false, ItemKind::Plain},
    {"PuzzlesCircle", "Puzzles", nullptr, "Circle Find-A-Word", "Cmd+6", true, ItemKind::Plain},
    {"UntitledSeparator1", "Puzzles", nullptr, "-", "", false, ItemKind::Separator},
    {"PuzzlesJumblewords", "Puzzles", nullptr, "Word Jumble", "Cmd+7", false, ItemKind::Plain},
    {"PuzzlesJumbleClues", "Puzzles", nullptr, "Clue Jumble", "Cmd+8", false, ItemKind::Plain},
    {"PuzzlesCartoonJumble", "Puzzles", nullptr, "Cartoon Jumble", "Cmd+9", false, ItemKind::Plain},
    {"UntitledSeparator2", "Puzzles", nullptr, "-", "", false, ItemKind::Separator},
    {"PuzzlesWordmatch", "Puzzles", nullptr, "Word Match", "Cmd+Shift+1", false, ItemKind::Plain},
    {"PuzzlesCodeWords", "Puzzles", nullptr, "Code Words", "Cmd+Shift+2", false, ItemKind::Plain},
    {"PuzzlesWordDefinitions", "Puzzles", nullptr, "Word Definitions", "Cmd+Shift+7", false, ItemKind::Plain},
};

constexpr MenuItemSpec kHelpMenu[] = {
    {"UntitledMenu0", "", &App::kHelp, nullptr, "", false, ItemKind::Title},
    {"HelpCrosswordZantor", "UntitledMenu0", nullptr, "Crossword Zantor", "Cmd+?", false, ItemKind::Plain},
    {"UntitledMenu2", "UntitledMenu0", nullptr, "-", "", false, ItemKind::Separator},
    {"HelpWebSupport", "UntitledMenu0", &App::kHelpWebSupport, nullptr, "", true, ItemKind::Plain},
    {"UntitledMenu1", "UntitledMenu0", nullptr, "-", "", false, ItemKind::Separator},
    {"AppleAbout", "UntitledMenu0", &App::kHelpAbout, nullptr, "", false, ItemKind::About},
};

// The items that carry a check mark, which the main window sets: the grid lines on or off, and
// the regeneration order last chosen (two of them are submenu titles).
const QStringList kCheckableItems = {
    QStringLiteral("GridOn"),
    QStringLiteral("GridOff"),
    QStringLiteral("RegeneratePuzzleRandomOrder"),
    QStringLiteral("RegeneratePuzzleAlphabeticalOrder"),
    QStringLiteral("RegeneratePuzzleWordLengthOrder"),
};

// The items a focused text field serves with its own standard editing.
const QStringList kEditingItems = {
    QStringLiteral("EditCut"),
    QStringLiteral("EditCopy"),
    QStringLiteral("EditPaste"),
    QStringLiteral("EditSelectAll"),
};

// "Cmd" is the platform's command modifier, which Qt calls Ctrl (and shows as Command on macOS).
QKeySequence toKeySequence(const char *shortcut)
{
    QString text = QString::fromLatin1(shortcut);
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(text, QKeySequence::PortableText);
}

bool isTextField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget);
}

// Runs the standard editing operation on a focused text field of any of Qt's three kinds.
template <typename Operation>
bool onTextField(QWidget *focus, Operation operation)
{
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        operation(line);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        operation(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        operation(plain);
    else
        return false;
    return true;
}

} // namespace

Menu *Menu::instance()
{
    return platform::SingleInstance<Menu>::getWhileThere([] { return new Menu; });
}

Menu::Menu()
{
    setObjectName(QStringLiteral("Menu"));
    Constructor();
    // Sees every event of the run: the ShortcutOverride before a shortcut is matched, and what
    // may have changed the puzzle.
    qApp->installEventFilter(this);
    // Buttons and actions made before the bar (its own items among them) are watched from now
    // on; later ones as they are polished or added to a widget.
    for (QWidget *widget : QApplication::allWidgets()) {
        watchCommands(widget);
        for (QAction *action : widget->actions())
            watchCommands(action);
    }
}

void Menu::refreshSoon()
{
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // After the current event has been handled in full: a window that closes itself in a handler
    // does so before the handler has finished changing the puzzle.
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending_ = false;
            EnableMenuItems();
        },
        Qt::QueuedConnection);
}

void Menu::watchCommands(QObject *object)
{
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        connect(button, &QAbstractButton::clicked, this, &Menu::refreshSoon, Qt::UniqueConnection);
    else if (auto *action = qobject_cast<QAction *>(object))
        connect(action, &QAction::triggered, this, &Menu::refreshSoon, Qt::UniqueConnection);
}

void Menu::Constructor()
{
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

void Menu::Untitled1()
{
    buildItems(kFileMenu);
}

void Menu::Untitled2()
{
    buildItems(kEditMenu);
}

void Menu::Untitled3()
{
    buildItems(kOptionsMenu);
}

void Menu::Untitled4()
{
    buildItems(kPuzzlesMenu);
}

void Menu::Untitled5()
{
    buildItems(kHelpMenu);
}

void Menu::buildItems(std::span<const MenuItemSpec> items)
{
    for (const MenuItemSpec &spec : items) {
        const QString name = QString::fromLatin1(spec.name);
        const QString text = spec.caption ? spec.caption() : QString::fromLatin1(spec.literal);
        QMenu *parent = submenus_.value(QString::fromLatin1(spec.parent));
        QAction *action = nullptr;

        switch (spec.kind) {
        case ItemKind::Title:
        case ItemKind::Submenu: {
            auto *menu = new QMenu(text, spec.kind == ItemKind::Title ? static_cast<QWidget *>(this) : parent);
            menu->setObjectName(name);
            if (spec.kind == ItemKind::Title)
                addMenu(menu);
            else
                parent->addMenu(menu);
            // Brought up to date as it opens, like every menu of the bar.
            connect(menu, &QMenu::aboutToShow, this, &Menu::EnableMenuItems);
            submenus_.insert(name, menu);
            action = menu->menuAction();
            break;
        }
        case ItemKind::Separator:
            action = parent->addSeparator();
            break;
        default:
            action = parent->addAction(text);
            action->setShortcut(toKeySequence(spec.shortcut));
            // Only the three items of their own kind may move to a desktop's application menu.
            action->setMenuRole(spec.kind == ItemKind::Quit          ? QAction::QuitRole
                                : spec.kind == ItemKind::Preferences ? QAction::PreferencesRole
                                : spec.kind == ItemKind::About       ? QAction::AboutRole
                                                                     : QAction::NoRole);
            connect(action, &QAction::triggered, this, [this, action] { Dispatch(action); });
            break;
        }

        action->setObjectName(name);
        if (kCheckableItems.contains(name))
            action->setCheckable(true);
        names_ << name;
        items_.insert(name, action);
        autoEnable_.insert(name, spec.autoEnable);
    }
}

QAction *Menu::item(const QString &name) const
{
    return items_.value(name);
}

QStringList Menu::itemNames() const
{
    return names_;
}

bool Menu::AutoEnable(const QString &name) const
{
    return autoEnable_.value(name);
}

void Menu::AddHandler(QObject *receiver, const QString &name, std::function<bool()> handler)
{
    handlers_.push_back(Handler{receiver, name, std::move(handler)});
}

void Menu::AddEnabler(QObject *receiver, std::function<void()> enabler)
{
    enablers_.push_back(Enabler{receiver, std::move(enabler)});
}

QList<QObject *> Menu::focusChain() const
{
    // A window that has just closed may keep the focus until the desktop activates the next
    // one; the menus then serve the bar's own window.
    const auto shown = [](const QWidget *widget) { return widget && widget->window()->isVisible(); };
    QWidget *start = QApplication::focusWidget();
    if (!shown(start))
        start = QApplication::activeWindow();
    if (!shown(start))
        start = window();
    QList<QObject *> chain;
    for (QWidget *widget = start; widget; widget = widget->parentWidget())
        chain << widget;
    chain << QCoreApplication::instance();
    return chain;
}

void Menu::Dispatch(QAction *action)
{
    // Qt flips a checkable item's mark when it is chosen; here the marks are the program's
    // to set, so the flip is undone before the command runs.
    if (action->isCheckable()) {
        const QSignalBlocker blocker(action);
        action->setChecked(!action->isChecked());
    }

    const QString name = action->objectName();
    std::erase_if(handlers_, [](const Handler &handler) { return handler.receiver.isNull(); });
    for (QObject *receiver : focusChain()) {
        // Copied first: a handler may bind further handlers while it runs.
        std::vector<std::function<bool()>> bound;
        for (const Handler &handler : handlers_) {
            if (handler.receiver == receiver && handler.name == name)
                bound.push_back(handler.run);
        }
        for (const auto &run : bound) {
            if (run())
                return;
        }
    }
    runBuiltInCommand(name);
}

bool Menu::hasBuiltInCommand(const QString &name) const
{
    if (name == QLatin1String("FileQuit"))
        return true;
    if (kEditingItems.contains(name) && name != QLatin1String("EditSelectAll"))
        return isTextField(QApplication::focusWidget());
    return false;
}

void Menu::runBuiltInCommand(const QString &name)
{
    if (name == QLatin1String("FileQuit")) {
        // Every window may refuse to close (the main window asks to save first); the program
        // ends only when all of them have closed.
        QApplication::closeAllWindows();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowType() != Qt::Desktop
                && !widget->testAttribute(Qt::WA_DontShowOnScreen))
                return;
        }
        QCoreApplication::quit();
        return;
    }

    QWidget *focus = QApplication::focusWidget();
    if (name == QLatin1String("EditCut"))
        onTextField(focus, [](auto *field) { field->cut(); });
    else if (name == QLatin1String("EditCopy"))
        onTextField(focus, [](auto *field) { field->copy(); });
    else if (name == QLatin1String("EditPaste"))
        onTextField(focus, [](auto *field) { field->paste(); });
}

void Menu::enableStandardEditing()
{
    QWidget *focus = QApplication::focusWidget();
    bool selection = false;
    bool readOnly = true;
    bool canPaste = false;
    bool copyable = true;
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        selection = line->hasSelectedText();
        readOnly = line->isReadOnly();
        // A password field never hands its text out.
        copyable = line->echoMode() == QLineEdit::Normal;
        canPaste = !QGuiApplication::clipboard()->text().isEmpty();
    } else if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        selection = text->textCursor().hasSelection();
        readOnly = text->isReadOnly();
        canPaste = text->canPaste();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        selection = plain->textCursor().hasSelection();
        readOnly = plain->isReadOnly();
        canPaste = plain->canPaste();
    } else {
        return;
    }
    if (selection && copyable && !readOnly)
        items_.value(QStringLiteral("EditCut"))->setEnabled(true);
    if (selection && copyable)
        items_.value(QStringLiteral("EditCopy"))->setEnabled(true);
    if (canPaste && !readOnly)
        items_.value(QStringLiteral("EditPaste"))->setEnabled(true);
}

void Menu::EnableMenuItems()
{
    for (const QString &name : std::as_const(names_)) {
        QAction *action = items_.value(name);
        if (action->isSeparator())
            continue;
        const bool title = submenus_.contains(name) && submenus_.value(name)->parent() == this;
        // The menu titles are always available and open their menus.
        action->setEnabled(title || autoEnable_.value(name));
    }
    enableStandardEditing();

    const QList<QObject *> chain = focusChain();
    std::erase_if(enablers_, [](const Enabler &enabler) { return enabler.receiver.isNull(); });
    // The application first, the focused control last: the closest to the user decides.
    for (auto receiver = chain.crbegin(); receiver != chain.crend(); ++receiver) {
        std::vector<std::function<void()>> bound;
        for (const Enabler &enabler : enablers_) {
            if (enabler.receiver == *receiver)
                bound.push_back(enabler.run);
        }
        for (const auto &run : bound)
            run();
    }

    // Nothing stays enabled that choosing would not carry out.
    for (const QString &name : std::as_const(names_)) {
        QAction *action = items_.value(name);
        if (action->isSeparator() || submenus_.contains(name) || !action->isEnabled())
            continue;
        const bool bound = std::any_of(handlers_.cbegin(), handlers_.cend(), [&](const Handler &handler) {
            return handler.receiver && handler.name == name && chain.contains(handler.receiver.data());
        });
        if (!bound && !hasBuiltInCommand(name))
            action->setEnabled(false);
    }
}

bool Menu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        return takesShortcut(watched, static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
    case QEvent::FileOpen:
        refreshSoon();
        break;
    case QEvent::Close:
    case QEvent::Hide:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            refreshSoon();
        break;
    case QEvent::Polish:
        watchCommands(watched);
        break;
    case QEvent::ActionAdded:
        watchCommands(static_cast<QActionEvent *>(event)->action());
        break;
    default:
        break;
    }
    return false;
}

bool Menu::takesShortcut(QObject *watched, const QKeyEvent *key)
{
    EnableMenuItems();

    // As on the program's original desktop, a menu shortcut comes before a text field's own
    // keys (Ctrl+E, Ctrl+U, Ctrl+Shift+Z ...), except for the editing items, which are the
    // field's own commands. Only keys pressed in the window that shows this bar count.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || window() == this || widget->window() != window())
        return false;
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key->key())));
    for (const QString &name : std::as_const(names_)) {
        QAction *action = items_.value(name);
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed
            && !kEditingItems.contains(name))
            return true;
    }
    return false;
}

} // namespace maker
