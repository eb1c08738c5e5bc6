#pragma once
// Running a page's script in node: cut out of the page as the browser hands it to its script
// engine, written as a CommonJS file (a module would refuse a script's "<!--"), and run or
// only parsed.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace webfixtures {

struct NodeRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline NodeRun runNode(const QStringList &arguments)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        ADD_FAILURE() << "node was not found on PATH; run scripts/install-deps";
        return {};
    }
    QProcess process;
    process.start(node, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The lines between the script's opening and closing tags.
inline QStringList scriptOf(const QStringList &page)
{
    qsizetype first = -1;
    for (qsizetype i = 0; i < page.size() && first < 0; ++i)
        if (page.at(i).startsWith(QStringLiteral("<script")))
            first = i + 1;
    const qsizetype end = page.indexOf(QStringLiteral("</script>"));
    return first < 0 || end < first ? QStringList() : page.mid(first, end - first);
}

// Writes text as the file at path (a ".cjs" for node) and gives the path.
inline QString writeScriptFile(const QString &path, const QString &text)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
}

} // namespace webfixtures
