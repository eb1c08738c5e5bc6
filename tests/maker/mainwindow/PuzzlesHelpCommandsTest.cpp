// The Help menu's commands, the help pages the maker ships, and the Puzzles menu's items that
// wait for their kinds' print options.
#include "support/MenuFixture.h"

#include "maker/app/About.h"
#include "platform/widgets/HelpViewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

using maker::Menu;

namespace {

// The help pages of the source tree, which the build copies beside the maker.
const QString kHelpSource = QStringLiteral(FIXTURES_DIR "/../../../../resources/Help");

// Takes the addresses handed to the desktop, instead of a browser.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    LinkCatcher() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

class PuzzlesHelpCommandsTest : public menutest::MenuFixture
{
protected:
    void TearDown() override
    {
        if (platform::HelpViewer *viewer = platform::HelpViewer::current())
            viewer->close();
        menutest::MenuFixture::TearDown();
    }
};

TEST_F(PuzzlesHelpCommandsTest, HelpOpensTheOverviewOfTheFolderBesideTheProgram)
{
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help"));

    ASSERT_TRUE(choose(window->HelpCrosswordZantor()));

    // The test program has no help folder of its own unless one was put beside it.
    if (QFileInfo(folder).isDir()) {
        platform::HelpViewer *viewer = platform::HelpViewer::current();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Crossword Zantor Help"));
        EXPECT_EQ(viewer->browser()->source().toLocalFile(), QDir(folder).filePath(QStringLiteral("001-Overview.htm")));
    } else {
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Help Not Available"));
        EXPECT_TRUE(dialogs.messages()[0].explanation.contains(QDir::toNativeSeparators(folder)));
        EXPECT_EQ(platform::HelpViewer::current(), nullptr);
    }
}

TEST_F(PuzzlesHelpCommandsTest, TheHelpPagesStartAtTheOverviewAndTheirLinksLeadToPages)
{
    const QDir help(kHelpSource);
    const QStringList pages = help.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
    ASSERT_TRUE(pages.contains(QStringLiteral("001-Overview.htm")));
    ASSERT_GE(pages.size(), 5);

    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)[^\"]*\""));
    QSet<QString> linkedFromOverview;
    for (const QString &page : pages) {
        SCOPED_TRACE(page.toStdString());
        QFile file(help.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>")));
        for (const auto &match : link.globalMatch(html)) {
            const QString target = match.captured(1);
            if (QUrl(target).isRelative()) {
                EXPECT_TRUE(pages.contains(target)) << target.toStdString();
                if (page == QStringLiteral("001-Overview.htm"))
                    linkedFromOverview << target;
            }
        }
    }
    for (const QString &page : pages) {
        if (page != QStringLiteral("001-Overview.htm")) {
            EXPECT_TRUE(linkedFromOverview.contains(page)) << page.toStdString();
        }
    }

    // The viewer shows them as pages, not as source text.
    ASSERT_TRUE(platform::RunUniHelp(kHelpSource, QStringLiteral("Crossword Zantor Help"),
                                     help.filePath(QStringLiteral("001-Overview.htm"))));
    const QString shown = platform::HelpViewer::current()->browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Making a crossword")));
    EXPECT_FALSE(shown.contains(QStringLiteral("<a href")));
}

TEST_F(PuzzlesHelpCommandsTest, WebSupportOpensTheSupportSite)
{
    LinkCatcher catcher;
    ASSERT_TRUE(choose(window->HelpWebSupport()));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("https://crosswordzantor.example/support")));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(PuzzlesHelpCommandsTest, AboutShowsTheOneAboutWindow)
{
    ASSERT_TRUE(choose(window->AppleAbout()));
    QPointer<maker::About> about = maker::About::instance();
    EXPECT_TRUE(about->isVisible());

    ASSERT_TRUE(choose(window->AppleAbout()));
    EXPECT_EQ(maker::About::instance(), about.data());
    EXPECT_TRUE(about->isVisible());
}

// Every Puzzles item is bound, so the bar enables it once there are words; the chooser's tests
// show what each does.
TEST_F(PuzzlesHelpCommandsTest, EveryPuzzleKindsItemIsEnabled)
{
    enterSomeWords();
    Menu::instance()->EnableMenuItems();
    for (const char *name : {"AppkExtraPuzzlesCommunicativeCrossword", "PuzzlesClueless", "ExtraPuzzlesNoPeekyCrossword",
                             "PuzzlesStandard", "PuzzlesClue", "PuzzlesCircle", "PuzzlesJumblewords",
                             "PuzzlesJumbleClues", "PuzzlesCartoonJumble", "PuzzlesWordmatch", "PuzzlesCodeWords",
                             "PuzzlesWordDefinitions"})
        EXPECT_TRUE(Menu::instance()->item(QString::fromLatin1(name))->isEnabled()) << name;
}

} // namespace

#include "PuzzlesHelpCommandsTest.moc"
