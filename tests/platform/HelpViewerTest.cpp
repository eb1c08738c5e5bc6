// The help viewer kit: one window on the help folder's pages, reused, and a clear message when
// the folder or its start page is missing.
#include "platform/Dialogs.h"
#include "platform/widgets/HelpViewer.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>
#include <gtest/gtest.h>

using platform::HelpViewer;
using platform::RunUniHelp;

namespace {

const QString kTitle = QStringLiteral("Crossword Zantor Help");

class HelpViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(temp.root()).mkpath(QStringLiteral("Help"));
        writePage(QStringLiteral("001-Overview.htm"),
                  "<html><body><h1>Overview page</h1><a href=\"002-Second.htm\">Second</a></body></html>");
        writePage(QStringLiteral("002-Second.htm"), "<html><body><h1>Second page</h1></body></html>");
    }

    void TearDown() override
    {
        if (HelpViewer *viewer = HelpViewer::current())
            viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void writePage(const QString &name, const char *html)
    {
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    QString folder() const { return temp.path(QStringLiteral("Help")); }
    QString page(const QString &name) const { return QDir(folder()).filePath(name); }
    QString startPage() const { return page(QStringLiteral("001-Overview.htm")); }

    // Follows a link of the page shown, as a click on it does.
    static void followLink(HelpViewer *viewer, const QString &href)
    {
        viewer->browser()->setSource(viewer->browser()->source().resolved(QUrl(href)));
    }

    testsupport::TempDir temp;
    platform::DialogScript script;
};

TEST_F(HelpViewerTest, OpensTheStartPageUnderTheTitle)
{
    ASSERT_TRUE(RunUniHelp(folder(), kTitle, startPage()));

    HelpViewer *viewer = HelpViewer::current();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), kTitle);
    EXPECT_EQ(viewer->folder(), folder());
    EXPECT_EQ(viewer->browser()->source().toLocalFile(), startPage());
    EXPECT_TRUE(viewer->browser()->toPlainText().contains(QStringLiteral("Overview page")));
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(HelpViewerTest, ReusesTheOpenViewerAndReturnsToTheStartPage)
{
    ASSERT_TRUE(RunUniHelp(folder(), kTitle, startPage()));
    QPointer<HelpViewer> first = HelpViewer::current();
    // A link inside the pages leads on; the start page is shown again on the next call.
    followLink(first, QStringLiteral("002-Second.htm"));
    ASSERT_TRUE(first->browser()->toPlainText().contains(QStringLiteral("Second page")));

    ASSERT_TRUE(RunUniHelp(folder(), kTitle, startPage()));

    EXPECT_EQ(HelpViewer::current(), first.data());
    EXPECT_EQ(first->browser()->source().toLocalFile(), startPage());
    int viewers = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        viewers += qobject_cast<HelpViewer *>(widget) != nullptr;
    EXPECT_EQ(viewers, 1);
}

TEST_F(HelpViewerTest, BackForwardAndContentsMoveThroughThePages)
{
    ASSERT_TRUE(RunUniHelp(folder(), kTitle, startPage()));
    HelpViewer *viewer = HelpViewer::current();
    auto *back = viewer->findChild<QPushButton *>(QStringLiteral("BackButton"));
    auto *forward = viewer->findChild<QPushButton *>(QStringLiteral("ForwardButton"));
    auto *contents = viewer->findChild<QPushButton *>(QStringLiteral("ContentsButton"));
    ASSERT_TRUE(back && forward && contents);
    EXPECT_FALSE(back->isEnabled());

    followLink(viewer, QStringLiteral("002-Second.htm"));
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(viewer->browser()->source().toLocalFile(), startPage());
    ASSERT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(viewer->browser()->source().toLocalFile(), page(QStringLiteral("002-Second.htm")));
    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(viewer->browser()->source().toLocalFile(), startPage());
}

TEST_F(HelpViewerTest, AClosedViewerIsMadeAnew)
{
    ASSERT_TRUE(RunUniHelp(folder(), kTitle, startPage()));
    QPointer<HelpViewer> first = HelpViewer::current();
    first->close();
    EXPECT_EQ(HelpViewer::current(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    ASSERT_TRUE(RunUniHelp(folder(), kTitle, startPage()));
    EXPECT_NE(HelpViewer::current(), nullptr);
}

TEST_F(HelpViewerTest, AMissingFolderOrStartPageIsReportedAndOpensNothing)
{
    const QString missingFolder = temp.path(QStringLiteral("Nowhere"));
    EXPECT_FALSE(RunUniHelp(missingFolder, kTitle, QDir(missingFolder).filePath(QStringLiteral("001-Overview.htm"))));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].message, QStringLiteral("Help Not Available"));
    EXPECT_TRUE(script.messages()[0].explanation.contains(QDir::toNativeSeparators(missingFolder)));
    EXPECT_EQ(HelpViewer::current(), nullptr);

    // A file where the folder should be is no help folder either.
    const QString notAFolder = page(QStringLiteral("002-Second.htm"));
    EXPECT_FALSE(RunUniHelp(notAFolder, kTitle, startPage()));
    EXPECT_EQ(script.messages().size(), 2u);

    EXPECT_FALSE(RunUniHelp(folder(), kTitle, page(QStringLiteral("009-Missing.htm"))));
    ASSERT_EQ(script.messages().size(), 3u);
    EXPECT_TRUE(script.messages()[2].explanation.contains(QStringLiteral("009-Missing.htm")));
    EXPECT_EQ(HelpViewer::current(), nullptr);
}

} // namespace
