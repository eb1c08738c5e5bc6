// The copy window, headless: the size it opens at by mode and stored factor, the picture's
// grid style and colour, what each control writes, Copy, Cancel and the close box; and the two
// Copy commands, which run it modal with clue numbers of size 10.
#include "maker/app/Menu.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintClipWnd.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include "support/BindingCheck.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <functional>

using formats::PuzzleKind;
using maker::Globals;
using maker::PrintClipWnd;

namespace {

class PrintClipWndTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        Globals.xzone = 25;
        Globals.yzone = 20;
        Globals.numbersize = 10;
        Globals.puzzlefont = QStringLiteral("Arial");
        Globals.lettercase = 1;
    }

    PrintClipWnd *open()
    {
        window = PrintClipWnd::instance();
        window->show();
        return window;
    }

    void closeAndDiscard()
    {
        if (window)
            window->close();
        testsupport::flushDeletes();
    }

    bool closed() const { return !window || !window->isVisible(); }

    static void click(QRadioButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    static void placeCat()
    {
        Globals.totalwords = 1;
        Globals.list(1) = QStringLiteral("CAT");
        Globals.listd(1) = 2;
        Globals.listx(1) = 1;
        Globals.listy(1) = 1;
        for (int i = 0; i < 3; ++i)
            Globals.letter(1 + i, 1) = QStringLiteral("CAT").mid(i, 1);
    }

    QPointer<PrintClipWnd> window;
};

} // namespace

TEST_F(PrintClipWndTest, OpensAtTheSizeOfItsModeAndTheStoredFactor)
{
    const struct
    {
        int solution;
        int stored;
        int button; // 1 "x1" .. 3 "x3"
        int factor;
    } cases[] = {
        {0, 0, 3, 3}, // the first copy of the run
        {0, 1, 1, 1}, {0, 2, 2, 2}, {0, 3, 3, 3},
        {0, 4, 3, 3}, // the solution's largest is no puzzle size
        {1, 0, 1, 2}, {1, 3, 1, 2}, {1, 4, 1, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "solution " << c.solution << ", stored " << c.stored);
        Globals.solution = c.solution;
        Globals.ScaleCrossClip = c.stored;
        PrintClipWnd *w = open();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Printing Options"));
        EXPECT_EQ(w->size(), QSize(402, 283));
        EXPECT_EQ(w->SizeBtn1->isChecked(), c.button == 1);
        EXPECT_EQ(w->SizeBtn2->isChecked(), c.button == 2);
        EXPECT_EQ(w->SizeBtn3->isChecked(), c.button == 3);
        EXPECT_EQ(w->draft().ScaleCrossClip, c.factor);
        // The solution chooses its size alone.
        EXPECT_EQ(w->AnswerGBox->isEnabled(), c.solution == 0);
        EXPECT_EQ(w->PuzzleGBox->isEnabled(), c.solution == 0);
        EXPECT_EQ(w->RadioButton1->isEnabled(), c.solution == 0);
        EXPECT_EQ(w->PopupMenu1->isEnabled(), c.solution == 0);
        EXPECT_TRUE(w->GroupBox2->isEnabled());
        closeAndDiscard();
    }
}

TEST_F(PrintClipWndTest, EachBoundControlShowsItsOptionAndStoresItsChange)
{
    testsupport::BindingCheck<maker::GlobalsModule, PrintClipWnd>(
        PrintClipWnd::bindings(), Globals, [this] { return open(); },
        [](PrintClipWnd &w) { QTest::mouseClick(w.OKBtn, Qt::LeftButton); },
        [](PrintClipWnd &w) -> maker::GlobalsModule & { return w.draft(); })
        .run();
}

TEST_F(PrintClipWndTest, APictureForcesDropShadowAndKeepsItsColour)
{
    Globals.blackouts = 2;
    Globals.printpuzzcolour = true;
    Globals.newbmp = 1;
    PrintClipWnd *w = open();
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(w->draft().blackouts, 0);
    EXPECT_TRUE(w->PopupMenu1->isEnabled());
    EXPECT_FALSE(w->ColourBtn->isEnabled());
    EXPECT_TRUE(w->ColourBtn->isChecked());
    EXPECT_TRUE(w->draft().printpuzzcolour);
    QTest::mouseClick(w->OKBtn, Qt::LeftButton);
    EXPECT_EQ(Globals.blackouts, 0) << "also for later printing";
    testsupport::flushDeletes();

    Globals.newbmp = 0;
    Globals.blackouts = 1;
    w = open();
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 1);
    EXPECT_TRUE(w->ColourBtn->isEnabled());
}

TEST_F(PrintClipWndTest, EachControlWritesAtOnceAndCancelDropsTheChoices)
{
    Globals.hints = 4; // the clueless puzzle's
    Globals.printpuzzle = true;
    Globals.printborder = false;
    Globals.printclues = true;
    Globals.printsolution = false;
    Globals.worksheet = PuzzleKind::Communicative;
    Globals.ButtonPressed = QStringLiteral("Save");
    PrintClipWnd *w = open();
    for (QRadioButton *hint : {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton14})
        EXPECT_FALSE(hint->isChecked());
    EXPECT_EQ(w->draft().hints, 4);

    const struct
    {
        QRadioButton *button;
        int *option;
        int value;
    } radios[] = {{w->RadioButton1, &w->draft().hints, 1},   {w->RadioButton3, &w->draft().hints, 3},
                  {w->RadioButton14, &w->draft().hints, 0},  {w->RadioButton2, &w->draft().hints, 2},
                  {w->SizeBtn2, &w->draft().ScaleCrossClip, 2}, {w->SizeBtn1, &w->draft().ScaleCrossClip, 1}};
    for (const auto &r : radios) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        click(r.button);
        EXPECT_EQ(*r.option, r.value);
    }
    w->PopupMenu1->setCurrentIndex(2);
    EXPECT_EQ(w->draft().blackouts, 2);
    w->ColourBtn->click();
    EXPECT_TRUE(w->draft().printpuzzcolour);

    // Cancel drops the choices; what changed elsewhere meanwhile stays.
    Globals.printborder = true;
    const maker::GlobalsModule found = Globals;
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(Globals.printborder);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.ButtonPressed, QStringLiteral("Save"));
    EXPECT_EQ(Globals.hints, found.hints);
    EXPECT_EQ(Globals.ScaleCrossClip, found.ScaleCrossClip);
    EXPECT_EQ(Globals.blackouts, found.blackouts);
    EXPECT_EQ(Globals.printpuzzcolour, found.printpuzzcolour);
    testsupport::flushDeletes();

    // In solution mode each size is one factor larger.
    Globals.solution = 1;
    w = open();
    for (const auto &[button, factor] : {std::pair{w->SizeBtn3, 4}, {w->SizeBtn2, 3}, {w->SizeBtn1, 2}}) {
        click(button);
        EXPECT_EQ(w->draft().ScaleCrossClip, factor);
    }
}

TEST_F(PrintClipWndTest, TheCloseBoxStoresNothing)
{
    Globals.worksheet = PuzzleKind::Communicative;
    Globals.printborder = false;
    PrintClipWnd *w = open();
    Globals.printborder = true;
    w->close();
    EXPECT_TRUE(closed());
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Communicative);
    EXPECT_TRUE(Globals.printborder);
    EXPECT_TRUE(Globals.cliptemp.isNull());
}

TEST_F(PrintClipWndTest, CopyPutsThePictureOfTheChosenSizeOnTheClipboard)
{
    const struct
    {
        const char *what;
        int solution;
        int columns;
        int rows;
        bool words;
        QRadioButton *PrintClipWnd::*size; // null: as opened
        QSize picture;
    } cases[] = {
        {"first copy, nothing placed", 0, 25, 20, false, nullptr, {1590, 1275}},
        {"15 x 15 at x2", 0, 15, 15, true, &PrintClipWnd::SizeBtn2, {645, 645}},
        {"solution as opened", 1, 15, 15, true, nullptr, {515, 420}},
        {"solution at x3", 1, 25, 20, true, &PrintClipWnd::SizeBtn3, {1015, 820}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Globals.ScaleCrossClip = 0;
        Globals.solution = c.solution;
        Globals.xzone = c.columns;
        Globals.yzone = c.rows;
        Globals.totalwords = 0;
        if (c.words)
            placeCat();
        QGuiApplication::clipboard()->clear();
        dialogs.clear();

        PrintClipWnd *w = open();
        if (c.size)
            click(w->*c.size);
        QTest::mouseClick(w->OKBtn, Qt::LeftButton);

        EXPECT_TRUE(closed());
        EXPECT_TRUE(dialogs.messages().empty());
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), c.picture);
        EXPECT_EQ(Globals.cliptemp.size(), c.picture);
        EXPECT_EQ(Globals.solution, c.solution);
        // The puzzle's first box, or the solution's, is drawn only when a word is placed.
        const QPoint firstBox = c.solution ? QPoint(5, 10) : QPoint(5, 5);
        EXPECT_EQ(copied.pixelColor(firstBox), c.words ? QColor(Qt::black) : QColor(Qt::white));
        testsupport::flushDeletes();
    }
}

TEST_F(PrintClipWndTest, APictureThatCannotBeMadeLeavesTheClipboardAsItWas)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    PrintClipWnd *w = open();
    w->draft().ScaleCrossClip = 100000;
    QTest::mouseClick(w->OKBtn, Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(Globals.cliptemp.isNull());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

namespace {

class CopyCommandsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        window = maker::MainWindow1::instance();
        window->Init();
        Globals.numbersize = 7;
    }

    // Chooses the menu item; while the copy window is open (the item has not returned yet),
    // records what it sees and closes the window with the given button.
    void chooseWhileOpen(const char *item, QPushButton *PrintClipWnd::*closeWith)
    {
        seenOpen = false;
        QTimer::singleShot(0, [this, closeWith] {
            QPointer<PrintClipWnd> copy = PrintClipWnd::instance();
            seenOpen = copy->isVisible() && copy->isModal();
            numberSizeWhileOpen = copy->draft().numbersize;
            solutionWhileOpen = copy->draft().solution;
            QTest::mouseClick(copy->*closeWith, Qt::LeftButton);
            if (copy && copy->isVisible())
                copy->close();
        });
        maker::Menu::instance()->EnableMenuItems();
        QAction *action = maker::Menu::instance()->item(QString::fromLatin1(item));
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        testsupport::flushDeletes();
    }

    QPointer<maker::MainWindow1> window;
    bool seenOpen = false;
    int numberSizeWhileOpen = 0;
    int solutionWhileOpen = -1;
};

} // namespace

TEST_F(CopyCommandsTest, TheCopiesRunTheWindowWithNumberSize10AndLeaveTheUsersSize)
{
    const struct
    {
        const char *item;
        int solution;
        QPushButton *PrintClipWnd::*closeWith;
    } cases[] = {
        {"EditCopyCrossword", 0, &PrintClipWnd::OKBtn},
        {"EditCopySolution", 1, &PrintClipWnd::OKBtn},
        {"EditCopyCrossword", 0, &PrintClipWnd::CancelBtn},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << (c.closeWith == &PrintClipWnd::OKBtn ? " Copy" : " Cancel"));
        Globals.solution = 1 - c.solution;
        QGuiApplication::clipboard()->clear();
        chooseWhileOpen(c.item, c.closeWith);
        EXPECT_TRUE(seenOpen);
        EXPECT_EQ(numberSizeWhileOpen, 10);
        EXPECT_EQ(solutionWhileOpen, c.solution);
        // Returned once the window had closed: the user's number size is back, the mode stays.
        EXPECT_EQ(Globals.numbersize, 7);
        EXPECT_EQ(Globals.solution, c.solution);
        EXPECT_EQ(QGuiApplication::clipboard()->image().isNull(), c.closeWith == &PrintClipWnd::CancelBtn);
    }
}
