// The About window: version text, the two buttons' links, one window at a time, the icon.
#include "maker/app/About.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/TabPanel.h"
#include "support/MakerTest.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

using maker::About;
using maker::App;

namespace {

// Takes the links the window hands to the desktop, instead of a browser or mail program.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    LinkCatcher()
    {
        QDesktopServices::setUrlHandler("mailto", this, "open");
        QDesktopServices::setUrlHandler("https", this, "open");
    }
    ~LinkCatcher() override
    {
        QDesktopServices::unsetUrlHandler("mailto");
        QDesktopServices::unsetUrlHandler("https");
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

void closeAbout(QPointer<About> about)
{
    if (about)
        about->close();
    testsupport::flushDeletes();
}

using AboutTest = testsupport::MakerTest;

} // namespace

TEST_F(AboutTest, VersionTextFollowsTheStageCode)
{
    struct Case
    {
        App::VersionRecord record;
        const char *text;
    };
    const Case cases[] = {
        {{5, 0, 1, 2, 3}, "5.0.1 b 3"},
        {{5, 0, 0, 0, 12}, "5.0.0 dev 12"},
        {{5, 1, 2, 1, 4}, "5.1.2 a 4"},
        {{5, 0, 0, 3, 0}, "5.0.0 fc 0"},
        {{5, 0, 0, 4, 7}, "5.0.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(About::VersionText(c.record), c.text);
}

TEST_F(AboutTest, BugReportMailKeepsItsBlanks)
{
    EXPECT_EQ(About::BugReportLink("5.0.0 dev 12"),
              "mailto:support@crosswordzantor.example?subject=Bug Report V5.0.0 dev 12"
              "&body=State:- Problem; OS Type; Machine Specs; Printer");
}

TEST_F(AboutTest, ShowsNameVersionAndButtons)
{
    QPointer<About> about = About::instance();
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Crossword Zantor");
    EXPECT_EQ(about->size(), QSize(320, 387));
    EXPECT_EQ(about->TabPanel1->tabText(0), "About");
    EXPECT_EQ(about->TabPanel1->tabText(1), "Credits");
    EXPECT_EQ(about->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(about->StaticText1->text(), "Crossword Zantor");
    EXPECT_EQ(about->StaticText2->text(), "v" + About::VersionText(App::Version()));
    EXPECT_EQ(about->EmailButton->text(), "Email Bug Report...");
    EXPECT_EQ(about->VellButton->text(), "Visit Vell Software Site...");
    EXPECT_FALSE(about->EmailButton->isDefault());
    EXPECT_FALSE(about->VellButton->isDefault());
    EXPECT_EQ(about->EmailButton->nextInFocusChain(), about->VellButton);
    // The credits tab's controls show only with their tab.
    EXPECT_FALSE(about->StaticText10->isVisible());
    about->TabPanel1->setCurrentIndex(1);
    EXPECT_TRUE(about->StaticText10->isVisible());
    EXPECT_FALSE(about->EmailButton->isVisible());
    closeAbout(about);
}

TEST_F(AboutTest, ButtonsOpenTheSiteAndAPreAddressedMail)
{
    LinkCatcher links;
    QPointer<About> about = About::instance();
    about->VellButton->click();
    about->EmailButton->click();
    ASSERT_EQ(links.opened.size(), 2);
    EXPECT_EQ(links.opened[0], QUrl("https://crosswordzantor.example/"));
    const QUrl mail = links.opened[1];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "support@crosswordzantor.example");
    EXPECT_EQ(mail.query(QUrl::FullyDecoded),
              "subject=Bug Report V" + About::VersionText(App::Version())
                  + "&body=State:- Problem; OS Type; Machine Specs; Printer");
    // The window stays open and unchanged.
    EXPECT_TRUE(about->isVisible());
    closeAbout(about);
}

TEST_F(AboutTest, OneWindowAtATimeAndANewOneAfterClosing)
{
    QPointer<About> first = About::instance();
    EXPECT_EQ(About::instance(), first.data());
    first->close();
    About *second = About::instance();
    EXPECT_NE(second, first.data());
    closeAbout(second);
    EXPECT_TRUE(first.isNull());
}

TEST_F(AboutTest, TheIconFillsItsCanvasExactly)
{
    QPointer<About> about = About::instance();
    QImage surface(73, 73, QImage::Format_ARGB32);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    about->Canvas3_Paint(painter);
    painter.end();
    // The application icon reaches every edge of the 73 x 73 canvas.
    EXPECT_NE(qAlpha(surface.pixel(36, 2)), 0);
    EXPECT_NE(qAlpha(surface.pixel(36, 70)), 0);
    EXPECT_NE(qAlpha(surface.pixel(2, 36)), 0);
    EXPECT_NE(qAlpha(surface.pixel(70, 36)), 0);
    closeAbout(about);
}

#include "AboutTest.moc"
