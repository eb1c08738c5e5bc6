#include "platform/DesktopLinks.h"

#include <QDesktopServices>

namespace platform {

namespace {
LinkRecorder *g_activeRecorder = nullptr;
} // namespace

void openLink(const QUrl &url)
{
    if (LinkRecorder *recorder = LinkRecorder::active()) {
        recorder->record(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

LinkRecorder::LinkRecorder() : previous_(g_activeRecorder)
{
    g_activeRecorder = this;
}

LinkRecorder::~LinkRecorder()
{
    g_activeRecorder = previous_;
}

LinkRecorder *LinkRecorder::active()
{
    return g_activeRecorder;
}

} // namespace platform
