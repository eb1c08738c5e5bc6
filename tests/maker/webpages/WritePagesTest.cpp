// Writes the web pages that the browser tests open, through the maker's own operations, into
// WEB_PAGES_DIR in the build tree: each folder is one puzzle, with the pages a user's export
// would leave there. The browser tests (tests/browser) run after this program and read the list
// of hostile texts it writes beside the pages.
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

const QStringList kPlayablePages = {"PlayableWebPage.html", "PlayableWebSol.html"};
const QStringList kAllPages = {"PlayableWebPage.html", "PlayableWebSol.html", "WebPage.html",
                               "WebPageSol.html"};

// The options as the web page options window's OK leaves them with its defaults and a title.
void setWebOptions(const QString &title)
{
    auto &g = Globals;
    g.Puzzletitle = title;
    g.instructions = QStringLiteral("Click a number in the grid, type the answer and press Enter.");
    g.wordlisttype = 1;
    g.answerlength = true;
    g.printhtmlsol = true;
    g.HTMLTitleHexColor = QStringLiteral("AAAAAA");
    g.HTMLBkgndHexColor = QStringLiteral("FFFFFF");
    g.HTMLTextHexColor = QStringLiteral("000000");
}

class WritePages : public testsupport::MakerTest
{
protected:
    // A fresh folder for one puzzle: a page left by an earlier build must not pass for this one.
    QDir freshFolder(const QString &name)
    {
        QDir folder(QStringLiteral(WEB_PAGES_DIR "/") + name);
        folder.removeRecursively();
        EXPECT_TRUE(QDir().mkpath(folder.path()));
        return folder;
    }

    // Both exports as the options window's OK runs them: the playable page and its solution,
    // then the static page and its solution.
    void writePages(const QDir &folder, const QStringList &pages)
    {
        dialogs.answerFile(folder.filePath(QStringLiteral("PlayableWebPage.html")));
        dialogs.answerFile(folder.filePath(QStringLiteral("PlayableWebSol.html")));
        ASSERT_TRUE(WebPages::ExportHTMLP2(Globals));
        WebPages::ExportHTMLP2Solution(Globals);
        if (pages.contains(QStringLiteral("WebPage.html"))) {
            dialogs.answerFile(folder.filePath(QStringLiteral("WebPage.html")));
            dialogs.answerFile(folder.filePath(QStringLiteral("WebPageSol.html")));
            WebPages::ExportHTML(Globals);
        }
        for (const QString &page : pages)
            EXPECT_TRUE(QFile::exists(folder.filePath(page))) << folder.filePath(page).toStdString();
    }
};

} // namespace

TEST_F(WritePages, TheSmallCrossword)
{
    webfixtures::catAndTo();
    setWebOptions(QStringLiteral("Small Crossword"));
    writePages(freshFolder(QStringLiteral("crossword")), kAllPages);
}

TEST_F(WritePages, ANumberSharedByAnAcrossAndADownWord)
{
    webfixtures::sharedNumber();
    setWebOptions(QStringLiteral("Shared Number"));
    writePages(freshFolder(QStringLiteral("shared")), kPlayablePages);
}

TEST_F(WritePages, AGridInLowerCase)
{
    webfixtures::catAndToLowerCase();
    setWebOptions(QStringLiteral("Lower Case"));
    writePages(freshFolder(QStringLiteral("lowercase")), kPlayablePages);
}

// One folder per hostile text, the text in every place a page takes puzzle text from; the list
// of folders and texts goes to hostile.json for the browser tests.
TEST_F(WritePages, HostileTextsEverywhere)
{
    QJsonArray list;
    int n = 0;
    for (const QString &text : webfixtures::hostileTexts()) {
        const QString name = QStringLiteral("hostile-%1").arg(++n, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(name.toStdString());
        testsupport::resetMaker();
        webfixtures::catAndTo();
        setWebOptions(text);
        auto &g = Globals;
        g.savepuzzletitle = text;
        g.instructions = text;
        g.author = text;
        g.clist(1) = text;
        g.clist(2) = text;
        writePages(freshFolder(name), kAllPages);
        list.append(QJsonObject{{"folder", name}, {"text", text}});
    }
    QFile manifest(QStringLiteral(WEB_PAGES_DIR "/hostile.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write(QJsonDocument(list).toJson());
}
