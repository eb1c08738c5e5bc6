#include "maker/mainwindow/SelectAllField.h"

#include "maker/app/Menu.h"

#include <QAction>

namespace maker {

namespace {

const QString kSelectAll = QStringLiteral("EditSelectAll");

} // namespace

SelectAllField::SelectAllField(QWidget *parent) : QLineEdit(parent)
{
    Menu *bar = Menu::instance();
    bar->AddHandler(this, kSelectAll, [this] { return _EditSelectAll_Action(); });
    bar->AddEnabler(this, [this] { Event_EnableMenuItems(); });
}

void SelectAllField::Event_EnableMenuItems()
{
    if (QAction *item = Menu::instance()->item(kSelectAll))
        item->setEnabled(!text().isEmpty());
}

bool SelectAllField::_EditSelectAll_Action()
{
    setSelection(0, static_cast<int>(text().size()));
    return false;
}

} // namespace maker
