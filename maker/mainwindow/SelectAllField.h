#pragma once
// The single-line text field of the dialogs: a QLineEdit that serves Edit > Select All while it
// has the focus. The item is enabled exactly when the field holds text, and choosing it selects
// the whole text. Every field binds itself to the menu bar when it is made, so no window can
// forget to.

#include <QLineEdit>

namespace maker {

class SelectAllField : public QLineEdit
{
    Q_OBJECT

public:
    explicit SelectAllField(QWidget *parent = nullptr);

    // Run while the menus are brought up to date with this field focused: enables Select All
    // when the field holds text, disables it when it is empty.
    void Event_EnableMenuItems();
    // Edit > Select All for this field: selects the whole text. Answers false: the command is
    // not marked handled.
    bool _EditSelectAll_Action();
};

} // namespace maker
