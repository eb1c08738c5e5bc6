#pragma once
// Small helpers shared by the test programs.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A fresh temporary folder for files a test writes; removed when the test ends.
class TempDir
{
public:
    QString path(const QString &name) const { return dir_.filePath(name); }
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// The text of each page of a PDF file, as pdftotext reads it back (poppler-utils); empty when
// the file is missing or unreadable.
QStringList pdfPages(const QString &path);

} // namespace testsupport
