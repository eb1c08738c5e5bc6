// Writes the single-file playable pages that tests/browser/single_file_test.py opens, through
// the maker's own export, into WEB_PAGES_DIR: one folder a puzzle, each named "single-file..."
// and holding its PlayableWebPage.html, and single-file-hostile.json listing the folders made
// for the hostile texts.
#include "maker/model/Globals.h"
#include "maker/web/WebPages.h"

#include "maker/web/HostileTexts.h"
#include "maker/web/WebFixtures.h"
#include "support/MakerTest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace maker;

namespace {

class SingleFilePages : public testsupport::MakerTest
{
protected:
    // The page written into a fresh folder of its own: a page left by an earlier build must not
    // pass for this one. Standard clues, as an opened document leaves them.
    void writePage(const QString &name)
    {
        QDir folder(QStringLiteral(WEB_PAGES_DIR "/") + name);
        folder.removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        Globals.wordlisttype = 1;
        const QString path = folder.filePath(QStringLiteral("PlayableWebPage.html"));
        dialogs.answerFile(path);
        WebPages::ExportHTMLP5(Globals);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
};

} // namespace

TEST_F(SingleFilePages, TheSmallCrossword)
{
    webfixtures::catAndTo();
    Globals.clist(2) = QStringLiteral("In the direction of");
    writePage(QStringLiteral("single-file"));
}

// CAT with an accented middle letter, so that a typed accent must reach the grid's capital.
TEST_F(SingleFilePages, AnAccentedAnswer)
{
    webfixtures::catAndTo();
    Globals.letter(2, 1) = QString::fromUtf8("\u00c9");
    writePage(QStringLiteral("single-file-accented"));
}

TEST_F(SingleFilePages, HostileClues)
{
    QJsonArray list;
    int n = 0;
    for (const QString &text : webfixtures::hostileTexts()) {
        const QString name = QStringLiteral("single-file-hostile-%1").arg(++n, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(name.toStdString());
        testsupport::resetMaker();
        webfixtures::catAndTo();
        Globals.clist(1) = text;
        Globals.clist(2) = text;
        writePage(name);
        list.append(QJsonObject{{"folder", name}, {"text", text}});
    }
    QFile manifest(QStringLiteral(WEB_PAGES_DIR "/single-file-hostile.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write(QJsonDocument(list).toJson());
}
