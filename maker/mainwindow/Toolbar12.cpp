#include "maker/mainwindow/Toolbar12.h"

#include "maker/app/App.h"

#include <QAction>
#include <QEnterEvent>
#include <QFont>
#include <QIcon>

#include <mutex>

// The icons live in a static library, whose resources the linker keeps only when something
// calls their initialiser; Q_INIT_RESOURCE has to stand outside any namespace.
static void registerToolbarIcons()
{
    Q_INIT_RESOURCE(ToolbarIcons);
}

namespace maker {

namespace {

enum class ToolStyle { PushButton, Separator, ToggleButton };

QString untitled()
{
    return QStringLiteral("Untitled");
}

QString noText()
{
    return QString();
}

// The Puzzles tool's caption is a fixed text, not a caption constant.
QString puzzlesCaption()
{
    return QStringLiteral("Puzzles");
}

struct ToolSpec
{
    QAction *Toolbar12::*property;
    const char *name;
    ToolStyle style;
    QString (*caption)();
    QString (*helpTag)();
    const char *icon; // a picture of the toolbar's resources; nullptr for separators
};

// Display order. Captions and help tags are looked up when the toolbar is built, so they come
// in the user's language.
const ToolSpec kTools[] = {
    {&Toolbar12::Newtool, "Newtool", ToolStyle::PushButton, &App::kFileNew, &App::kFileNew, "newicon"},
    {&Toolbar12::opentool, "opentool", ToolStyle::PushButton, &App::kFileOpenTool, &App::kFileOpen, "open"},
    {&Toolbar12::savetool, "savetool", ToolStyle::PushButton, &App::kFileSave, &App::kFileSave, "saveicon"},
    {&Toolbar12::printtool, "printtool", ToolStyle::PushButton, &App::kFilePrintTool, &App::kFilePrint, "printerPict"},
    {&Toolbar12::ToolItem6, "ToolItem6", ToolStyle::Separator, &untitled, &noText, nullptr},
    {&Toolbar12::autotool, "autotool", ToolStyle::PushButton, &App::kOptionsAutoCreateToolbar, &App::kOptionsAutoCreate,
     "auto"},
    {&Toolbar12::edittool, "edittool", ToolStyle::PushButton, &App::kOptionsEditWordlistToolbar,
     &App::kOptionsEditWordlist, "editicon"},
    {&Toolbar12::sizetool, "sizetool", ToolStyle::PushButton, &App::kEditPuzzleSizeToolbar, &App::kEditPuzzleSize,
     "size"},
    {&Toolbar12::regeneratetool, "regeneratetool", ToolStyle::PushButton, &App::kEditRegeneratePuzzleToolbar,
     &App::kEditRegeneratePuzzle, "Regenerate"},
    {&Toolbar12::cluetool, "cluetool", ToolStyle::PushButton, &App::kOptionsEditCluesToolbar, &App::kOptionsEditClues,
     "clueicon"},
    {&Toolbar12::ToolItem1, "ToolItem1", ToolStyle::Separator, &untitled, &noText, nullptr},
    {&Toolbar12::graphictool, "graphictool", ToolStyle::ToggleButton, &App::kOptionsAddGraphicToolbar,
     &App::kOptionsAddGraphic, "graphicicon"},
    {&Toolbar12::nographictool, "nographictool", ToolStyle::PushButton, &App::kOptionsRemoveGraphicToolbar,
     &App::kOptionsRemoveGraphic, "removegraphic"},
    {&Toolbar12::relocatetool, "relocatetool", ToolStyle::PushButton, &App::kEditRelocateWordToolbar,
     &App::kEditRelocateWord, "relocate"},
    {&Toolbar12::removewtool, "removewtool", ToolStyle::PushButton, &App::kEditRemoveWordToolbar,
     &App::kEditRemoveWord, "trashicon"},
    {&Toolbar12::manualtool, "manualtool", ToolStyle::PushButton, &App::kEditManualModeToolbar, &App::kEditManualMode,
     "manual"},
    {&Toolbar12::ToolItem3, "ToolItem3", ToolStyle::Separator, &untitled, &noText, nullptr},
    {&Toolbar12::shapetool, "shapetool", ToolStyle::PushButton, &App::kOptionsAddShapeToolbar, &App::kOptionsAddShape,
     "shape"},
    {&Toolbar12::ExtraPuzzlesTool, "ExtraPuzzlesTool", ToolStyle::PushButton, &puzzlesCaption, &App::kExtraPuzzles,
     "Extra"},
    {&Toolbar12::ToolItem2, "ToolItem2", ToolStyle::Separator, &untitled, &noText, nullptr},
    {&Toolbar12::helptool, "helptool", ToolStyle::PushButton, &App::kHelp, &App::kHelp, "helpicon"},
};

// The icon's picture carries its own transparency. Each comes in two sizes, so that screens of
// double density get a sharp one; QIcon picks the size that fits.
QIcon toolIcon(const char *name)
{
    static std::once_flag registered;
    std::call_once(registered, registerToolbarIcons);
    QIcon icon;
    icon.addFile(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(name)));
    icon.addFile(QStringLiteral(":/toolbar/%1@2x.png").arg(QLatin1String(name)));
    return icon;
}

} // namespace

Toolbar12::Toolbar12(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    // The window's own context menu would offer to hide the toolbar; it stays shown.
    setContextMenuPolicy(Qt::PreventContextMenu);
    Constructor();
}

void Toolbar12::Constructor()
{
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Small captions keep the strip as low as the window's design allows and let all seventeen
    // tools stand side by side once the window is fitted to a common screen; on a narrower
    // window the last tools move into the toolbar's overflow menu.
    QFont captions(QStringLiteral("Arial"));
    captions.setPixelSize(11);
    setFont(captions);

    for (const ToolSpec &spec : kTools) {
        QAction *tool = nullptr;
        if (spec.style == ToolStyle::Separator) {
            tool = addSeparator();
        } else {
            tool = new QAction(this);
            tool->setCheckable(spec.style == ToolStyle::ToggleButton);
            tool->setIcon(toolIcon(spec.icon));
        }
        this->*spec.property = tool;
        tool->setObjectName(QLatin1String(spec.name));
        tool->setEnabled(true);
        tool->setText(spec.caption());
        tool->setToolTip(spec.helpTag());
        if (spec.style != ToolStyle::Separator)
            addAction(tool);
    }
}

QAction *Toolbar12::item(const QString &name) const
{
    for (const ToolSpec &spec : kTools) {
        if (name == QLatin1String(spec.name))
            return this->*spec.property;
    }
    return nullptr;
}

void Toolbar12::enterEvent(QEnterEvent *event)
{
    QToolBar::enterEvent(event);
    emit mouseEntered();
}

} // namespace maker
