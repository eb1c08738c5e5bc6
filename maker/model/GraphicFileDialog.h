#pragma once
// The open dialog for a picture file, as every "Load Graphic" shows it: its title, its prompt
// and the picture types it offers; and what the user is told when the file holds no picture.

#include "platform/Dialogs.h"

namespace maker {

// The dialog starting in initialPath (a folder, or a file whose folder it starts in).
platform::FileDialogSpec graphicFileDialog(const QString &initialPath);

// The "Graphic Error" message for a chosen or dropped file that cannot be read as a picture.
void tellPictureUnreadable();

} // namespace maker
