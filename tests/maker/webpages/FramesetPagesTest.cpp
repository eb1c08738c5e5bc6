// Writes the frameset pages that the browser test tests/browser/frameset_test.py serves and
// opens, through the maker's own export, into WEB_PAGES_DIR: the small crossword, an accented
// answer, and one folder per hostile text (listed in frameset-hostile.json) under a base name
// that an address must encode.
#include "maker/model/Globals.h"
#include "maker/web/WebPages.h"

#include "maker/web/HostileTexts.h"
#include "maker/web/WebFixtures.h"
#include "support/MakerTest.h"
#include "support/PlaceByHand.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace maker;

namespace {

void setOptions()
{
    auto &g = Globals;
    g.Puzzletitle = QStringLiteral("Frameset Crossword");
    g.instructions = QStringLiteral("Click a number to see its clue, type a letter in each box and press Check.");
    g.wordlisttype = 1;
    g.answerlength = true;
    g.HTMLTitleHexColor = QStringLiteral("AAAAAA");
    g.HTMLBkgndHexColor = QStringLiteral("FFFFFF");
    g.HTMLTextHexColor = QStringLiteral("000000");
}

class WriteFramesetPages : public testsupport::MakerTest
{
protected:
    // The frameset under baseName in a fresh folder, with its solution page.
    void writeFrameset(const QString &folderName, const QString &baseName)
    {
        QDir folder(QStringLiteral(WEB_PAGES_DIR "/") + folderName);
        folder.removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        dialogs.answerFile(folder.filePath(baseName + QStringLiteral(".htm")));
        dialogs.answerFile(folder.filePath(baseName + QStringLiteral("Sol.htm")));
        WebPages::ExportHTMLPlayable(Globals);
        for (const char *suffix : {"main.htm", "w.htm", "c.htm", "Sol.htm"})
            EXPECT_TRUE(QFile::exists(folder.filePath(baseName + QLatin1String(suffix)))) << suffix;
        EXPECT_TRUE(dialogs.messages().empty());
    }
};

} // namespace

TEST_F(WriteFramesetPages, TheSmallCrossword)
{
    webfixtures::catAndTo();
    setOptions();
    writeFrameset(QStringLiteral("frameset"), QStringLiteral("Puzzle"));
}

TEST_F(WriteFramesetPages, AnAccentedAnswer)
{
    auto &g = Globals;
    g.worksheet = PuzzleKind::Crossword;
    g.xzone = 4;
    g.yzone = 1;
    testsupport::placeWordByHand(QString::fromUtf8("CAF\u00c9"), 1, 1, 2, QStringLiteral("Coffee house"));
    setOptions();
    writeFrameset(QStringLiteral("frameset-accent"), QStringLiteral("Puzzle"));
}

TEST_F(WriteFramesetPages, HostileTextsEverywhere)
{
    QJsonArray list;
    int n = 0;
    for (const QString &text : webfixtures::hostileTexts()) {
        const QString name = QStringLiteral("frameset-hostile-%1").arg(++n, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(name.toStdString());
        testsupport::resetMaker();
        webfixtures::catAndTo();
        setOptions();
        auto &g = Globals;
        g.Puzzletitle = text;
        g.savepuzzletitle = text;
        g.instructions = text;
        g.clist(1) = text;
        g.clist(2) = text;
        writeFrameset(name, QStringLiteral("My \"x\" #1"));
        list.append(QJsonObject{{"folder", name}, {"text", text}});
    }
    QFile manifest(QStringLiteral(WEB_PAGES_DIR "/frameset-hostile.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write(QJsonDocument(list).toJson());
}
