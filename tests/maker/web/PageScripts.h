#pragma once
// Running a page's script outside the browser: node checks that it parses, and runs it with
// stand-in frames that keep what is written into them, so that a test can drive the page's
// functions and read back what each frame would show. The browser scenarios test the rest.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

namespace webfixtures {

// What the page's script needs of a browser: its description (appVersion as given), its address
// and history, and two frames whose documents keep what is written.
inline QString browserStandIn(const QString &appVersion = QStringLiteral("5.0 (X11; Linux x86_64)"))
{
    return QStringLiteral("var navigator = {appName: 'Netscape', appVersion: '%1'};").arg(appVersion) +
           QStringLiteral(R"js(
var window = {location: {href: 'file:///home/solver/PlayableWebPage.html'}};
var history = {length: 1, back: function(){}, go: function(){}};
function StandInFrame(){
var frame = this;
this.html = '';
this.document = {clear: function(){}, open: function(){ frame.html = ''; }, write: function(t){ frame.html += t; }, close: function(){}, AnswerForm: {elements: {}}};
}
var TopFrame = new StandInFrame();
var BottomFrame = new StandInFrame();
)js");
}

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

// The lines between the script's opening and closing tags (in either case; the closing tag
// may begin a line), as the browser hands them to its script engine.
inline QStringList scriptOf(const QStringList &page)
{
    qsizetype first = -1;
    for (qsizetype i = 0; i < page.size() && first < 0; ++i)
        if (page.at(i).startsWith(QStringLiteral("<script"), Qt::CaseInsensitive))
            first = i + 1;
    qsizetype end = first < 0 ? page.size() : first;
    while (end < page.size() && !page.at(end).startsWith(QStringLiteral("</script>"), Qt::CaseInsensitive))
        ++end;
    return first < 0 || end >= page.size() ? QStringList() : page.mid(first, end - first);
}

// Writes text as a CommonJS file in folder (a module would refuse the script's "<!--") and
// gives its path.
inline QString scriptFile(const QString &folder, const QString &name, const QString &text)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
}

// Whether node parses the page's script.
inline void expectScriptParses(const QString &folder, const QStringList &page)
{
    const QStringList script = scriptOf(page);
    ASSERT_FALSE(script.isEmpty());
    const NodeRun run = runNode(
        {QStringLiteral("--check"), scriptFile(folder, QStringLiteral("page.cjs"), script.join(u'\n') + u'\n')});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

// Runs the page's script in the browser stand-in, then driver, which prints one JSON object.
inline QJsonObject runPageScript(const QString &folder, const QStringList &page, const QString &driver,
                                 const QString &standIn = browserStandIn())
{
    const QString program = standIn + scriptOf(page).join(u'\n') + QStringLiteral("\n") + driver;
    const NodeRun run = runNode({scriptFile(folder, QStringLiteral("run.cjs"), program)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

} // namespace webfixtures
