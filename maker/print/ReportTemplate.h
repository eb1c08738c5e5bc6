#pragma once
// The report driver: it owns the printer and the page of one print job and raises its events
// once each, in a fixed order, on the new page. CrosswordReport is the one report of the
// program; every print job of every puzzle kind runs through it.

#include <memory>

class QWidget;

namespace maker {

struct GlobalsModule;
class Page;
class Printer;

class ReportTemplate
{
public:
    // A report printing state; its page carries it.
    explicit ReportTemplate(GlobalsModule &state);
    // Releasing the report releases the page (whose last sheet then prints) before the printer.
    virtual ~ReportTemplate();
    ReportTemplate(const ReportTemplate &) = delete;
    ReportTemplate &operator=(const ReportTemplate &) = delete;

    // The job's printer; Run makes one with the default settings unless one was set before.
    std::unique_ptr<Printer> myPrinter;

    // Opens the job (through the print dialog, or directly) and, unless it was cancelled,
    // raises DefineMargins, DefineHeaders, DefineFooters, DefineColumns, DrawBord, DrawTitle and
    // DrawBody once each, then ends the job. The parent is handed to the printer's dialog.
    void Run(bool withDialog, QWidget *parent);
    // Releases the page now, so the last sheet goes to the printer; false when the printer
    // refused the job's output.
    bool FinishJob();

protected:
    // The state the report prints.
    GlobalsModule &myState;
    // The page of the running job; null while no job is open.
    std::unique_ptr<Page> myPage;

    // The events; a report leaves alone the ones it does not handle.
    virtual void DefineMargins() {}
    virtual void DefineHeaders() {}
    virtual void DefineFooters() {}
    virtual void DrawTitle() {}
    virtual void DefineColumns() {}
    virtual void DrawBody() {}
    virtual void DrawBord() {}
};

} // namespace maker
