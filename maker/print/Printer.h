#pragma once
// The printer of one print job: its printer settings, the opening of the job's drawing surface
// (through the print dialog or directly), the resolutions and unprintable strips the page turns
// inches into units with, and whether the job still runs. isPrinting is how a user's request
// to stop reaches the drawing code.
//
// The page works in units of 72 per inch, so the printer reports 72 as both resolutions and
// the paper size and offsets in units, whatever the device's own resolution: the surface maps
// the units to the device.

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;
class Page;

class Printer
{
public:
    // Where a job's sheets are drawn: the printer's own sheets, or (in tests) a surface of the
    // caller's, made for the settings after the print dialog.
    using SurfaceMaker = std::function<std::unique_ptr<platform::Graphics>(QPrinter &settings)>;

    // A printer with the platform's default settings, or the settings a setup string gives.
    explicit Printer(const QString &setupString = QString());
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // The settings as opaque text, and back. No caller in the maker; kept thin.
    QString SetupString() const;
    void SetupString(const QString &setup);

    // A job is open and has been neither ended nor stopped by the user. The first read after a
    // stop request ends the job for good.
    bool isPrinting();
    // Units per inch: always 72.
    int HorizontalResolution() const;
    int VerticalResolution() const;
    // The unprintable strips at the paper's left and top edges, in units.
    int LeftOffset() const;
    int TopOffset() const;

    // Open a job printing state with the settings as they are, or after the print dialog
    // (shown on its own; the parent is accepted and not used). Nothing when the dialog is
    // cancelled.
    std::unique_ptr<Page> StartPrinting(GlobalsModule &state);
    std::unique_ptr<Page> StartPrintingWithDialog(GlobalsModule &state, QWidget *parent);
    // The page-setup dialog, attached to the parent; the settings keep what it leaves.
    void PageSetup(QWidget *parent);
    void EndPrinting();

    // The platform settings, and where the next job draws (the printer itself unless set).
    QPrinter &settings() { return *mPrinterSetup; }
    void DrawOn(SurfaceMaker surface) { mSurface = std::move(surface); }

private:
    std::unique_ptr<Page> openJob(GlobalsModule &state);

    std::unique_ptr<QPrinter> mPrinterSetup;
    bool mFinished = true;
    SurfaceMaker mSurface;
};

} // namespace maker
