// The save confirmation note: its text, and its one second.
#include "maker/app/SaveNote.h"
#include "support/MakerTest.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using maker::SaveprogressWnd;
using SaveNoteTest = testsupport::MakerTest;

TEST_F(SaveNoteTest, ShowsItsTextAndClosesAfterOneSecond)
{
    QPointer<SaveprogressWnd> note = SaveprogressWnd::instance();
    note->show();
    EXPECT_EQ(note->size(), QSize(250, 64));
    EXPECT_TRUE(note->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(note->StaticText1->text(), "Crossword Save Successful!");
    EXPECT_TRUE(note->Timer1->isSingleShot());
    EXPECT_EQ(note->Timer1->interval(), 1000);

    // A second save while it is up shows the same note, without extending its time.
    QTest::qWait(400);
    EXPECT_EQ(SaveprogressWnd::instance(), note.data());
    SaveprogressWnd::instance()->show();
    EXPECT_LE(note->Timer1->remainingTime(), 600 + 50);

    // It closes by itself, without a click, and is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return note.isNull(); }, 5000));
}

TEST_F(SaveNoteTest, TheNextSaveAfterItClosedMakesAFreshNote)
{
    QPointer<SaveprogressWnd> first = SaveprogressWnd::instance();
    first->Timer1_Action();
    SaveprogressWnd *second = SaveprogressWnd::instance();
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(second->Timer1->isActive());
    second->close();
    testsupport::flushDeletes();
}
