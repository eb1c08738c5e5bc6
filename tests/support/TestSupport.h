#pragma once
// Small helpers shared by the test programs.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include <sys/resource.h>

namespace testsupport {

// A fresh temporary folder for files a test writes; removed when the test ends.
class TempDir
{
public:
    QString path(const QString &name) const { return dir_.filePath(name); }
    QString root() const { return dir_.path(); }
    // Writes `bytes` to the file `name` in the folder and gives its path; a write that fails
    // fails the test.
    QString write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir dir_;
};

// Makes writes past `bytes` fail (EFBIG) instead of killing the process, until scope end: a
// save that fails half-way.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Runs the deletions that windows and controls have asked for with deleteLater.
void flushDeletes();

// Puts away every window of the program's own (dialogs and menus made with a parent go with
// it): resetState first, so that no close is refused by a question about saving; then every
// window closed, the deletions run, the windows still there deleted (they hide on close and
// would keep their state into the next test), and resetState again, as closing may have
// touched the state. Answers the windows that refused their close: still shown, or still there
// although a close deletes them. The windows are closed by the closer the window test programs
// install (support/WindowSupport.h); the core's test programs make no window and link no widget,
// so there only the state is reset.
QStringList closeAllWindows(const std::function<void()> &resetState);

// Closes, deletes and answers the windows that refused their close, for closeAllWindows.
using WindowCloser = QStringList (*)();
void installWindowCloser(WindowCloser closer);

// The text of each page of a PDF file, as pdftotext reads it back (poppler-utils); empty when
// the file is missing or unreadable.
QStringList pdfPages(const QString &path);

} // namespace testsupport
