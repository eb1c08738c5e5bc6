#pragma once
// The desktop's message boxes, file dialogs and colour picker behind the dialog seam (platform/Dialogs.h).
// Each program makes one in main() and keeps it for its whole run: while it lives, it is the
// seam's presenter.

#include "platform/Dialogs.h"

namespace platform {

class DesktopDialogs final : public DialogPresenter
{
public:
    DesktopDialogs();
    ~DesktopDialogs() override;
    DesktopDialogs(const DesktopDialogs &) = delete;
    DesktopDialogs &operator=(const DesktopDialogs &) = delete;

    int showMessage(const MessageDialogSpec &spec) override;
    void showSimpleMessage(const QString &text) override;
    void beep() override;
    QString runFileDialog(const FileDialogSpec &spec) override;
    std::optional<Colour> pickColour(const QString &prompt, const Colour &start) override;

private:
    DialogPresenter *previous_ = nullptr;
};

} // namespace platform
