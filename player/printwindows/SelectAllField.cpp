#include "player/printwindows/SelectAllField.h"

#include "platform/widgets/ControlKit.h"

namespace player {

SelectAllField::SelectAllField(QWidget *parent, const char *name, int maxLength) : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
    setFont(platform::kit::arialFont(12));
    setMaxLength(maxLength);
}

} // namespace player
