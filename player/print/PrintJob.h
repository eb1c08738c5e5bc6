#pragma once
// One print job of the player, shared by the printed puzzle and the marking report: the printer
// set up from the page setup kept in Globals.settings (asked for in the page-setup dialog while
// none is kept), the print dialog, and the page surface it returns.

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace platform {
class Graphics;
} // namespace platform

namespace player {

struct GlobalsModule;

class PrintJob
{
public:
    PrintJob();
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    // Sets the printer up and shows the print dialog, attached to the parent. A page setup
    // confirmed here is kept in g.settings; a cancelled one leaves the default setup. False
    // when the print dialog was cancelled: there is no page then.
    bool start(GlobalsModule &g, QWidget *dialogParent);
    // The first page, drawn in units of 72 per inch.
    platform::Graphics &page() { return *page_; }
    // Sends the last page; a printout that could not be written is reported.
    void finish();

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<platform::Graphics> page_;
};

} // namespace player
