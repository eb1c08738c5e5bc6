#pragma once
// Hands a web or mail address to the desktop, which opens it in the browser or starts a message
// in the mail program. While a LinkRecorder lives (tests), addresses are recorded instead, so
// no test opens a browser.

#include <QList>
#include <QUrl>

namespace platform {

// Asks the desktop to open the address; what the desktop does with it is its own affair.
void openLink(const QUrl &url);

// While an instance lives, openLink records its addresses here. Recorders nest: the newest one
// records.
class LinkRecorder
{
public:
    LinkRecorder();
    ~LinkRecorder();
    LinkRecorder(const LinkRecorder &) = delete;
    LinkRecorder &operator=(const LinkRecorder &) = delete;

    static LinkRecorder *active();

    const QList<QUrl> &opened() const { return opened_; }
    void record(const QUrl &url) { opened_ << url; }

private:
    LinkRecorder *previous_ = nullptr;
    QList<QUrl> opened_;
};

} // namespace platform
