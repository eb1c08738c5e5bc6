// Opening a document as the window sees it: File > Open selects the last word through the list's
// own selection handler, and a document refused on the way in through the window, its grid or
// the desktop leaves the window showing the puzzle it had. The readers' rules are the model's
// tests; these check the window's reaction.
#include "maker/app/App.h"
#include "maker/app/FileTypesTable.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "support/TestSupport.h"

#include "platform/Dialogs.h"
#include "platform/FileTypes.h"
#include "platform/widgets/TabPanel.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using maker::Globals;
using maker::MainWindow1;

namespace {

// CAT across and CAR down in a 5 x 4 grid, ZEBRA unused; the title "Pets and Cars".
const QString kDocument = QStringLiteral(FIXTURES_DIR "/canvas-drop-cat-car.qz5");

std::unique_ptr<QMimeData> filesDrag(const QString &path)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

class DocumentOpeningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        maker::resetGlobals();
        // The desktop hand-over knows a document by its registered type.
        platform::FileTypes::reset();
        maker::FileTypes._Initialize();
        window = MainWindow1::instance();
        window->newkv();
    }
    void TearDown() override
    {
        // Nothing left to ask about on the way out.
        Globals.gsavecrossword = false;
        Globals.AlreadyDoneSaveCheck = true;
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        maker::resetGlobals();
        platform::FileTypes::reset();
    }

    QPointer<MainWindow1> window;
    testsupport::TempDir files;
    platform::DialogScript script;
};

} // namespace

TEST_F(DocumentOpeningTest, FileOpenSelectsTheLastWordThroughTheListsHandler)
{
    script.answerFile(kDocument);
    window->LoadKV();

    ASSERT_TRUE(script.messages().empty());
    ASSERT_EQ(window->ListBox1->count(), 2);
    EXPECT_EQ(window->ListBox1->item(0)->text(), QStringLiteral("CAT"));
    EXPECT_EQ(window->ListBox2->count(), 1);
    EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Current (2)"));
    EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Unused (1)"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor V5 - canvas-drop-cat-car.qz5"));
    // The selection handler ran: the pick, its clue and its frame follow the selected row.
    EXPECT_EQ(window->ListBox1->currentRow(), 1);
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_EQ(window->CurrentClueEF->text(), QStringLiteral("It has four wheels"));
    EXPECT_EQ(Globals.oldpick, 2);
}

TEST_F(DocumentOpeningTest, ARefusedDropOrDesktopOpenKeepsThePuzzleTheWindowShows)
{
    // A second readable document, told apart by its title.
    const QString other = files.path(QStringLiteral("vans.qz5"));
    {
        QFile in(kDocument);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(other);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(in.readAll().replace("Pets and Cars", "Pets and Vans"));
    }
    const QString empty = files.path(QStringLiteral("empty.qz5"));
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));

    struct Case
    {
        const char *name;
        std::function<void(const QString &)> open;
    };
    const Case cases[] = {
        {"desktop", [](const QString &path) { maker::App::Event_OpenDocument(path); }},
        {"drop on the window", [this](const QString &path) { window->Event_DropObject(filesDrag(path).get()); }},
        {"drop on the grid", [this](const QString &path) { window->Canvas1_DropObject(filesDrag(path).get()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->newkv();
        Globals.OpenKV(kDocument);
        const QString title = window->windowTitle();
        script.clear();

        c.open(empty);
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages().front().message, QStringLiteral("Invalid File Error"));
        EXPECT_EQ(Globals.totalwords, 2);
        EXPECT_EQ(Globals.list(2), QStringLiteral("CAR"));
        EXPECT_EQ(Globals.letter(3, 1), QStringLiteral("T"));
        EXPECT_EQ(window->ListBox1->count(), 2);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(Globals.currentfile, QStringLiteral("canvas-drop-cat-car.qz5"));
        EXPECT_EQ(Globals.savevolfile, kDocument);

        // A readable document still replaces the puzzle.
        script.clear();
        c.open(other);
        EXPECT_TRUE(script.messages().empty());
        EXPECT_EQ(Globals.Puzzletitle, QStringLiteral("Pets and Vans"));
        EXPECT_EQ(Globals.currentfile, QStringLiteral("vans.qz5"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor V5 - vans.qz5"));
    }
}
