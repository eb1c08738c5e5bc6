#pragma once
// Runs node on a page's script cut out into a file, as the script tests check what the browser
// would parse and run.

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

} // namespace webfixtures
