#pragma once
// Small helpers shared by the test programs.

#include <QString>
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

} // namespace testsupport
