#pragma once
// The word entry field's class: a single-line text field. Its instance, the main window's
// EFHelp, is given its settings (centred text, length limit, placeholder) by the window.

#include <QLineEdit>

namespace maker {

class EditFieldCentred : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditFieldCentred(QWidget *parent = nullptr);
};

} // namespace maker
