// The shape editor window: how Add Shape and the Shape tool open it, drawing and erasing, Clear,
// Apply closing it or not, Open and Save through the file dialogs, shape files dropped on it,
// and its resizing.
#include "support/MenuFixture.h"

#include "maker/app/FileTypesTable.h"
#include "maker/chooser/GridLock.h"
#include "maker/chooser/ShapeWnd.h"
#include "maker/mainwindow/Toolbar12.h"
#include "maker/model/ShapeFile.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <functional>

using maker::Globals;
using maker::ShapeWnd;

namespace {

const platform::Colour kOn{24, 34, 205};
const platform::Colour kOff{93, 186, 202};

class ShapeWndTest : public menutest::MenuFixture
{
protected:
    ShapeWnd *open()
    {
        ShapeWnd *shapeWnd = ShapeWnd::instance(window);
        shapeWnd->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shapeWnd));
        return shapeWnd;
    }

    // Closes the window as a test may leave it, and runs its pending deletion.
    static void gone(QPointer<ShapeWnd> &shapeWnd)
    {
        if (shapeWnd)
            shapeWnd->close();
        testsupport::flushDeletes();
        EXPECT_TRUE(shapeWnd.isNull());
    }

    // The first `inside` cells, row by row, inside the shape; every other cell outside.
    static void drawMask(int inside)
    {
        int cell = 0;
        for (int row = 1; row <= 20; ++row)
            for (int column = 1; column <= 25; ++column)
                Globals.shapegrid(row, column) = cell++ < inside ? 2 : 1;
    }

    // The colour the inside of a cell shows once the canvas has painted.
    static platform::Colour shown(ShapeWnd *shapeWnd, int row, int column)
    {
        shapeWnd->Canvas1->repaint();
        const int w = shapeWnd->Canvas1->cellWidth();
        const int h = shapeWnd->Canvas1->cellHeight();
        return platform::Colour::fromQColor(
            shapeWnd->Canvas1->surface().pixelColor((column - 1) * w + w / 2, (row - 1) * h + h / 2));
    }

    // A file dragged from the desktop over the window: whether the window takes it, and, when it
    // does, the drop. The canvas takes no drops, so Qt hands those over it to the window.
    static bool drop(ShapeWnd *shapeWnd, const QString &path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint over = shapeWnd->Canvas1->geometry().center();
        QDragEnterEvent enter(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(shapeWnd, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(over), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(shapeWnd, &dropped);
        return true;
    }

    QString savedDiamond(const QString &name)
    {
        for (int row = 1; row <= 20; ++row)
            for (int column = 1; column <= 25; ++column)
                Globals.shapegrid(row, column) = std::abs(row - 10) + std::abs(column - 13) <= 9 ? 2 : 1;
        const QString path = files.path(name);
        EXPECT_TRUE(maker::writeShapeFile(Globals, path));
        return path;
    }
};

TEST_F(ShapeWndTest, AddShapeSaysWhatAShapeDoesAlwaysAndTheToolOnlyWhileNoneIsApplied)
{
    struct Way
    {
        const char *name;
        int applyshape;
        bool note;
    };
    const Way ways[] = {{"menu", 0, true}, {"menu", 1, true}, {"tool", 0, true}, {"tool", 1, false}};
    for (const Way &way : ways) {
        SCOPED_TRACE(std::string(way.name) + " with applyshape " + std::to_string(way.applyshape));
        dialogs.clear();
        Globals.applyshape = way.applyshape;
        if (QLatin1String(way.name) == QLatin1String("menu"))
            ASSERT_TRUE(choose(maker::Menu::instance()->item(QStringLiteral("OptionsAddShape"))));
        else
            window->Toolbar11_Action(window->Toolbar11->shapetool);

        if (way.note) {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Adding a Shape."));
            EXPECT_EQ(dialogs.messages()[0].explanation,
                      QStringLiteral("Create or load a shape for the current wordlist, all words may not fit."));
            EXPECT_FALSE(dialogs.messages()[0].cancelVisible);
        } else {
            EXPECT_TRUE(dialogs.messages().empty());
        }
        QPointer<ShapeWnd> shapeWnd = ShapeWnd::instance();
        EXPECT_TRUE(shapeWnd->isVisible());
        EXPECT_EQ(shapeWnd->windowTitle(), QStringLiteral("Crossword Shape Creator"));
        gone(shapeWnd);
    }
}

TEST_F(ShapeWndTest, ShowsTheMaskAndTheColourButtonSwitchesBetweenDrawingAndErasing)
{
    drawMask(30); // row 1 and the first five cells of row 2
    QPointer<ShapeWnd> shapeWnd = open();
    EXPECT_EQ(shown(shapeWnd, 1, 25), kOn);
    EXPECT_EQ(shown(shapeWnd, 2, 6), kOff);
    EXPECT_EQ(shapeWnd->ColourButton->text(), QStringLiteral("Blue"));

    // Drawing: a click puts a cell into the shape.
    QTest::mouseClick(shapeWnd->Canvas1, Qt::LeftButton, {}, QPoint(22 * 9 + 11, 19 * 4 + 9));
    EXPECT_EQ(Globals.shapegrid(5, 10), 2);

    shapeWnd->ColourButton->click();
    EXPECT_EQ(shapeWnd->ColourButton->text(), QStringLiteral("Green"));
    QTest::mouseClick(shapeWnd->Canvas1, Qt::LeftButton, {}, QPoint(22 * 9 + 11, 19 * 4 + 9));
    QTest::mouseClick(shapeWnd->Canvas1, Qt::LeftButton, {}, QPoint(11, 9));
    EXPECT_EQ(Globals.shapegrid(5, 10), 1);
    EXPECT_EQ(Globals.shapegrid(1, 1), 1);
    EXPECT_EQ(shown(shapeWnd, 1, 1), kOff);

    shapeWnd->ColourButton->click();
    EXPECT_EQ(shapeWnd->ColourButton->text(), QStringLiteral("Blue"));
    QTest::mouseClick(shapeWnd->Canvas1, Qt::LeftButton, {}, QPoint(11, 9));
    EXPECT_EQ(Globals.shapegrid(1, 1), 2);

    // Closed, the mask stays: a new window shows it again, in draw mode.
    gone(shapeWnd);
    shapeWnd = open();
    EXPECT_EQ(shapeWnd->ColourButton->text(), QStringLiteral("Blue"));
    EXPECT_EQ(shown(shapeWnd, 1, 1), kOn);
    EXPECT_EQ(shown(shapeWnd, 5, 10), kOff);
    gone(shapeWnd);
}

TEST_F(ShapeWndTest, ClearEmptiesTheMaskAndTheAppliedFlagButNotTheCrossword)
{
    drawMask(200);
    QPointer<ShapeWnd> shapeWnd = open();
    shapeWnd->ApplyButton->click();
    ASSERT_EQ(Globals.applyshape, 1);
    testsupport::flushDeletes();
    const auto grid = Globals.grid;
    const auto letter = Globals.letter;

    shapeWnd = open();
    shapeWnd->ClearBtn->click();
    EXPECT_EQ(Globals.applyshape, 0);
    EXPECT_EQ(maker::cellsInsideShape(Globals), 0);
    for (int row = 1; row <= 20; ++row) {
        for (int column = 1; column <= 25; ++column) {
            EXPECT_EQ(Globals.shapegrid(row, column), 1);
            EXPECT_FALSE(Globals.GridSelected(row, column));
        }
    }
    EXPECT_EQ(shown(shapeWnd, 1, 1), kOff);
    EXPECT_EQ(Globals.grid, grid);
    EXPECT_EQ(Globals.letter, letter);
    gone(shapeWnd);
}

TEST_F(ShapeWndTest, ApplyClosesTheWindowOnlyWhenTheShapeIsTaken)
{
    enterSomeWords();
    QPointer<ShapeWnd> shapeWnd = open();

    drawMask(100);
    dialogs.clear();
    shapeWnd->ApplyButton->click();
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(Globals.applyshape, 0);
    EXPECT_TRUE(shapeWnd->isVisible());

    // Return presses Apply too.
    drawMask(101);
    dialogs.clear();
    shapeWnd->Canvas1->setFocus();
    QTest::keyClick(shapeWnd->Canvas1, Qt::Key_Return);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.applyshape, 1);
    EXPECT_TRUE(shapeWnd->isClosed());
    testsupport::flushDeletes();
    EXPECT_TRUE(shapeWnd.isNull());
}

TEST_F(ShapeWndTest, EscapeAndTheCloseButtonCloseItLeavingTheMask)
{
    drawMask(120);
    for (const bool escape : {true, false}) {
        QPointer<ShapeWnd> shapeWnd = open();
        if (escape)
            QTest::keyClick(shapeWnd->Canvas1, Qt::Key_Escape);
        else
            shapeWnd->CancelBtn->click();
        EXPECT_TRUE(shapeWnd->isClosed());
        testsupport::flushDeletes();
        EXPECT_TRUE(shapeWnd.isNull());
        EXPECT_EQ(maker::cellsInsideShape(Globals), 120);
        EXPECT_EQ(Globals.applyshape, 0);
    }
}

TEST_F(ShapeWndTest, SaveAndOpenGoThroughTheShapeDialogsInTheShapesFolder)
{
    maker::FileTypes._Initialize();
    QPointer<ShapeWnd> shapeWnd = open();
    drawMask(150);
    const QString path = files.path(QStringLiteral("mine.sqz"));
    dialogs.answerFile(path);
    shapeWnd->SaveBtn->click();
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    const platform::FileDialogSpec save = dialogs.fileDialogs()[0];
    EXPECT_EQ(save.kind, platform::FileDialogSpec::Save);
    EXPECT_EQ(save.title, QStringLiteral("Shape Save"));
    EXPECT_EQ(save.prompt, QStringLiteral("Save Your Crossword Shape Here"));
    EXPECT_EQ(save.suggestedName, QStringLiteral("Untitled.sqz"));
    EXPECT_TRUE(save.initialPath.endsWith(QStringLiteral("/Shapes"))) << save.initialPath.toStdString();
    EXPECT_TRUE(save.filter.contains(QStringLiteral("*.sqz"))) << save.filter.toStdString();

    // Opened again: the mask comes back. A cancelled Open changes nothing.
    shapeWnd->ClearBtn->click();
    Globals.Puzzleshape = 0;
    dialogs.answerFile(QString());
    shapeWnd->LoadBtn->click();
    EXPECT_EQ(maker::cellsInsideShape(Globals), 0);
    EXPECT_EQ(Globals.Puzzleshape, 0);

    dialogs.answerFile(path);
    shapeWnd->LoadBtn->click();
    EXPECT_EQ(maker::cellsInsideShape(Globals), 150);
    EXPECT_EQ(Globals.Puzzleshape, 1);
    EXPECT_EQ(shown(shapeWnd, 6, 25), kOn);
    EXPECT_EQ(shown(shapeWnd, 7, 1), kOff);
    const platform::FileDialogSpec opened = dialogs.fileDialogs().back();
    EXPECT_EQ(opened.kind, platform::FileDialogSpec::Open);
    EXPECT_EQ(opened.title, QStringLiteral("Open Shape File"));
    EXPECT_EQ(opened.initialPath, save.initialPath);
    EXPECT_EQ(opened.filter, save.filter);

    // A save that fails says so.
    dialogs.clear();
    dialogs.answerFile(files.path(QStringLiteral("no such folder/mine.sqz")));
    shapeWnd->SaveBtn->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("File Error"));
    gone(shapeWnd);
}

TEST_F(ShapeWndTest, ADroppedShapeFileAsksAboutUnsavedChangesBeforeItReplacesThePuzzle)
{
    const QString path = savedDiamond(QStringLiteral("Diamond.SQZ"));
    const int diamondCells = maker::cellsInsideShape(Globals);
    drawMask(0);
    enterSomeWords();
    ASSERT_TRUE(Globals.gsavecrossword);
    const int placed = Globals.totalwords;
    QPointer<ShapeWnd> shapeWnd = open();

    // Not a shape file: nothing is asked and nothing changes.
    dialogs.clear();
    const QString text = files.path(QStringLiteral("words.txt"));
    QFile::copy(path, text);
    EXPECT_FALSE(drop(shapeWnd, text));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.totalwords, placed);

    // Cancel keeps the puzzle and the mask; the drop is abandoned.
    dialogs.answerMessage(QStringLiteral("Cancel"));
    ASSERT_TRUE(drop(shapeWnd, path));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(Globals.totalwords, placed);
    EXPECT_EQ(maker::cellsInsideShape(Globals), 0);

    // Don't Save: the puzzle is emptied, then the shape read.
    dialogs.answerMessage(QStringLiteral("Don't Save"));
    ASSERT_TRUE(drop(shapeWnd, path));
    EXPECT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(Globals.wcnt, 0);
    EXPECT_EQ(maker::cellsInsideShape(Globals), diamondCells);
    EXPECT_EQ(shown(shapeWnd, 10, 13), kOn);

    // With nothing unsaved, nothing is asked.
    drawMask(0);
    dialogs.clear();
    ASSERT_TRUE(drop(shapeWnd, path));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(maker::cellsInsideShape(Globals), diamondCells);
    gone(shapeWnd);
}

TEST_F(ShapeWndTest, ResizesDownTo403By403KeepingItsButtonsInTheCorner)
{
    QPointer<ShapeWnd> shapeWnd = open();
    EXPECT_EQ(shapeWnd->size(), QSize(580, 500));

    shapeWnd->resize(800, 800);
    EXPECT_EQ(shapeWnd->size(), QSize(580, 500));

    shapeWnd->resize(100, 100);
    EXPECT_EQ(shapeWnd->size(), QSize(403, 403));
    EXPECT_EQ(shapeWnd->Canvas1->geometry(), QRect(14, 14, 375, 300));
    EXPECT_EQ(shapeWnd->ApplyButton->geometry(), QRect(314, 363, 69, 24));
    EXPECT_EQ(shapeWnd->ClearBtn->geometry(), QRect(142, 331, 69, 24));
    EXPECT_EQ(shapeWnd->StaticText2->geometry(), QRect(20, 331, 91, 52));
    // The cells follow the canvas: 15 x 15 pixels.
    EXPECT_EQ(shown(shapeWnd, 1, 1), platform::Colour(kOff));
    EXPECT_EQ(shapeWnd->Canvas1->cellWidth(), 15);
    EXPECT_EQ(shapeWnd->Canvas1->cellHeight(), 15);
    gone(shapeWnd);
}

} // namespace
