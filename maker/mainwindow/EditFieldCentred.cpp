#include "maker/mainwindow/EditFieldCentred.h"

namespace maker {

EditFieldCentred::EditFieldCentred(QWidget *parent) : QLineEdit(parent) {}

} // namespace maker
