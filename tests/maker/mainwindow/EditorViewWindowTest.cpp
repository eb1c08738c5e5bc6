// The window as the core's editor view: the view while the window exists, each update shown
// in its control, the start-up ticks of the Open event, and the save question asked over the
// window.
#include "maker/app/SaveNote.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "platform/widgets/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/widgets/TabPanel.h"
#include "support/RecordingView.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using maker::EditorView;
using maker::Globals;
using maker::MainWindow1;

namespace {

void closeAndDelete(QWidget *window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList rows(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

class EditorViewWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { maker::resetGlobals(); }
    void TearDown() override
    {
        if (window)
            closeAndDelete(window);
        maker::resetGlobals();
    }

    QPointer<MainWindow1> window = MainWindow1::instance();
};

} // namespace

TEST_F(EditorViewWindowTest, TheWindowIsTheViewWhileItExists)
{
    EXPECT_EQ(&maker::editorView(), static_cast<EditorView *>(window.data()));
    {
        testsupport::RecordingView recorder;
        EXPECT_EQ(&maker::editorView(), &recorder);
    }
    EXPECT_EQ(&maker::editorView(), static_cast<EditorView *>(window.data()));

    // A closed window is no view; with none the core shows nothing, and nothing fails.
    window->GridOn()->setChecked(false);
    window->RegeneratePuzzleRandomOrder()->setChecked(false);
    closeAndDelete(window);
    ASSERT_TRUE(window.isNull());
    EditorView &none = maker::editorView();
    none.addPlacedRow(QStringLiteral("CAT"));
    none.insertUnusedRowAtSelection(QStringLiteral("DOG"));
    EXPECT_EQ(none.unusedRowCount(), 0);
    EXPECT_FALSE(none.canvasSize().isValid());

    // A new window is the view again, and its Open event ticks the grid lines and the random
    // order in the menu.
    window = MainWindow1::instance();
    EXPECT_EQ(&maker::editorView(), static_cast<EditorView *>(window.data()));
    EXPECT_TRUE(window->GridOn()->isChecked());
    EXPECT_TRUE(window->RegeneratePuzzleRandomOrder()->isChecked());
}

TEST_F(EditorViewWindowTest, WordListsAndCaptionsShowInTheTabPanel)
{
    Globals.totalwords = 2;
    Globals.list(1) = QStringLiteral("CAT");
    Globals.list(2) = QStringLiteral("COW");
    Globals.ucnt = 2;
    Globals.ulist(1) = QStringLiteral("ZZZ");
    Globals.ulist(2) = QStringLiteral("AAA");

    window->showWordLists(Globals, true);
    EXPECT_EQ(rows(window->ListBox1), (QStringList{"CAT", "COW"}));
    EXPECT_EQ(rows(window->ListBox2), (QStringList{"AAA", "ZZZ"}));
    EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Current (2)"));
    EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Unused (2)"));

    window->addPlacedRow(QStringLiteral("TOE"));
    window->removePlacedRow(1);
    window->removePlacedRow(5);
    EXPECT_EQ(rows(window->ListBox1), (QStringList{"CAT", "TOE"}));

    window->ListBox2->setCurrentRow(1);
    window->insertUnusedRowAtSelection(QStringLiteral("MID"));
    window->ListBox2->setCurrentRow(-1);
    window->insertUnusedRowAtSelection(QStringLiteral("END"));
    EXPECT_EQ(rows(window->ListBox2), (QStringList{"AAA", "MID", "ZZZ", "END"}));
    EXPECT_EQ(window->unusedRowCount(), 4);

    window->showPlacedCount(2, QStringLiteral("Used"));
    window->showUnusedCount(window->unusedRowCount());
    EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Used (2)"));
    EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Unused (4)"));
}

// Selecting a placed row runs the list's selection handler, as a click does.
TEST_F(EditorViewWindowTest, SelectingAPlacedRowShowsItsClue)
{
    Globals.totalwords = 2;
    Globals.list(1) = QStringLiteral("CAT");
    Globals.list(2) = QStringLiteral("COW");
    Globals.clist(2) = QStringLiteral("gives milk");
    window->showWordLists(Globals);

    window->selectPlacedRow(1);
    EXPECT_EQ(window->ListBox1->currentRow(), 1);
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_EQ(window->CurrentClueEF->text(), QStringLiteral("gives milk"));
}

TEST_F(EditorViewWindowTest, ClueEntryTitleCanvasAndSaveNote)
{
    window->showClue(QStringLiteral("a clue"));
    EXPECT_EQ(window->CurrentClueEF->text(), QStringLiteral("a clue"));

    window->EFHelp->setText(QStringLiteral("TYPED"));
    window->clearWordEntry();
    EXPECT_TRUE(window->EFHelp->text().isEmpty());

    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->CurrentClueEF->setFocus();
    window->focusWordEntry();
    EXPECT_EQ(QApplication::focusWidget(), window->EFHelp);

    window->setDocumentTitle(QStringLiteral("Crossword Zantor V5 - Cats.qz5"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor V5 - Cats.qz5"));
    EXPECT_EQ(window->documentTitle(), window->windowTitle());

    EXPECT_EQ(window->canvasSize(), window->Canvas1->size());

    window->showSaveNote();
    QPointer<maker::SaveprogressWnd> note = maker::SaveprogressWnd::instance();
    EXPECT_TRUE(note->isVisible());
    closeAndDelete(note);
}

TEST_F(EditorViewWindowTest, TheSaveQuestionIsTheApplicationsPrompt)
{
    Globals.totalwords = 1;
    Globals.gsavecrossword = true;
    platform::DialogScript script;
    script.answerMessage(QStringLiteral("Cancel"));
    EXPECT_FALSE(Globals.SaveCheck());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].message, QStringLiteral("Save changes to your Crossword before closing?"));
    EXPECT_EQ(Globals.ButtonPressed, QStringLiteral("Cancel"));
}
