// The player's About window: its tabs, the two buttons' addresses, and its modal show.
#include "player/app/About.h"

#include "platform/widgets/TabPanel.h"
#include "player/support/PlayerTest.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

using player::About;
using namespace playertest;

namespace {

using AboutTest = PlayerTest;

TEST_F(AboutTest, ThreeTabsWithTheAboutTabInFront)
{
    About *about = About::instance();
    EXPECT_EQ(about->windowTitle(), "About Crossword Zantor");
    EXPECT_EQ(about->size(), QSize(307, 361));
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(about->windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_EQ(about->TabPanel1->count(), 3);
    EXPECT_EQ(about->TabPanel1->tabText(0), "About");
    EXPECT_EQ(about->TabPanel1->tabText(1), "Credits");
    EXPECT_EQ(about->TabPanel1->tabText(2), "Acknowledgements");
    EXPECT_EQ(about->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(about->StaticText1->text(), "Crossword Zantor");
    EXPECT_EQ(about->StaticText2->text(), "v4.0.4");
    EXPECT_EQ(about->StaticText8->text(), "Acknowledgments");
    EXPECT_TRUE(about->StaticText10->text().startsWith("Programming and Design\nof Crossword Zantor\n"));
    EXPECT_TRUE(about->StaticText9->text().startsWith("Thanks to\n\n- "));
    // The controls lie on their own tabs.
    EXPECT_EQ(about->EmailButton->parentWidget(), about->TabPanel1->page(0));
    EXPECT_EQ(about->StaticText10->parentWidget(), about->TabPanel1->page(1));
    EXPECT_EQ(about->StaticText9->parentWidget(), about->TabPanel1->page(2));
}

TEST_F(AboutTest, TheButtonsHandTheSiteAndAPreAddressedMailToTheDesktopAndTheWindowStays)
{
    About *about = About::instance();
    about->show();
    about->VellButton->click();
    about->EmailButton->click();
    EXPECT_TRUE(about->isVisible());
    ASSERT_EQ(links.opened().size(), 2);

    const QUrl site = links.opened().at(0);
    EXPECT_EQ(site.scheme(), "https");
    const QUrl mail = links.opened().at(1);
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_FALSE(mail.path().isEmpty());
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Bug Report");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "State:- Problem; OS Type; Machine Specs; Printer");
    // Blanks travel percent-encoded, as mail programs expect.
    EXPECT_TRUE(mail.toEncoded().contains("subject=Bug%20Report&body=State:-%20Problem;%20OS%20Type"));
    about->close();
}

TEST_F(AboutTest, ShownModalUntilClosedThenMadeAnew)
{
    QPointer<About> first = About::instance();
    first->TabPanel1->setCurrentIndex(2);
    QTimer::singleShot(0, first, [first] {
        EXPECT_EQ(QApplication::activeModalWidget(), first.data());
        EXPECT_EQ(first->windowModality(), Qt::ApplicationModal);
        first->close();
    });
    first->ShowModal();
    // Closing ended it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);

    // Escape closes it as well.
    About *second = About::instance();
    EXPECT_EQ(second->TabPanel1->currentIndex(), 0);
    QPointer<About> closing = second;
    QTimer::singleShot(0, second, [second] { second->reject(); });
    second->ShowModal();
    EXPECT_NE(About::instance(), closing.data());
}

} // namespace
