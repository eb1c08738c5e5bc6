// Writes the single playable pages the browser scenario "single-page" opens, through the maker's
// own export: the small crossword, one of 40 letters, and one folder per hostile text (listed
// in single-page-hostile.json), each page "WebPage.html" in a folder of its own.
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

class SinglePages : public testsupport::MakerTest
{
protected:
    static void setOptions(const QString &title)
    {
        auto &g = Globals;
        g.Puzzletitle = title;
        g.instructions = QStringLiteral("Click a number, type the answer and press Enter.");
        g.footer = QStringLiteral("Back");
        g.wordlisttype = 1;
        g.answerlength = true;
    }

    // Writes the page into a fresh folder, answering its dialog as a user would.
    void writePage(const QString &name)
    {
        QDir folder(QStringLiteral(WEB_PAGES_DIR "/") + name);
        folder.removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        dialogs.answerFile(folder.filePath(QStringLiteral("WebPage.html")));
        WebPages::ExportHTMLP4(Globals);
        EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("WebPage.html"))));
        EXPECT_TRUE(dialogs.messages().empty());
    }
};

} // namespace

TEST_F(SinglePages, TheSmallCrossword)
{
    webfixtures::catAndTo();
    setOptions(QStringLiteral("Small Crossword"));
    writePage(QStringLiteral("single-page"));
}

// Eight five-letter words across, one a row: 40 letters, clues 1 to 8 down the left column.
TEST_F(SinglePages, FortyLetters)
{
    auto &g = Globals;
    g.worksheet = PuzzleKind::Crossword;
    g.lettercase = 1;
    g.xzone = 5;
    g.yzone = 8;
    const QStringList words{"APPLE", "BREAD", "CHAIR", "DANCE", "EAGLE", "FLAME", "GRAPE", "HOUSE"};
    for (int k = 0; k < words.size(); ++k)
        testsupport::placeWordByHand(words.at(k), 1, k + 1, 2, QStringLiteral("Word %1").arg(k + 1));
    setOptions(QStringLiteral("Forty Letters"));
    writePage(QStringLiteral("single-page-40"));
}

TEST_F(SinglePages, HostileTextsEverywhere)
{
    QJsonArray list;
    int n = 0;
    for (const QString &text : webfixtures::hostileTexts()) {
        const QString name = QStringLiteral("single-page-hostile-%1").arg(++n, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(name.toStdString());
        testsupport::resetMaker();
        webfixtures::catAndTo();
        setOptions(text);
        auto &g = Globals;
        g.savepuzzletitle = text;
        g.instructions = text;
        g.footer = text;
        g.clist(1) = text;
        g.clist(2) = text;
        writePage(name);
        list.append(QJsonObject{{"folder", name}, {"text", text}});
    }
    QFile manifest(QStringLiteral(WEB_PAGES_DIR "/single-page-hostile.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write(QJsonDocument(list).toJson());
}
