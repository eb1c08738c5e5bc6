// The solving window's grid canvas: it shows the grid drawn into its image, the readers draw
// it once a puzzle is in (after marking the cells under its picture), and the letters are
// centred by the window's own font.
#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"

#include "platform/widgets/Canvas.h"
#include "platform/Graphics.h"
#include "platform/PictureCodec.h"
#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"

#include <QFontMetricsF>
#include <QTest>

#include <cstdlib>

using player::Globals;
using player::PlayerWnd;
using platform::GraphicsTraceItem;
using namespace playertest;

namespace {

class GridCanvasTest : public PlayerTest
{
protected:
    testsupport::TempDir dir;
};

// A 15 x 10 player file with CAT across from the top-left corner, DOG across from (10, 10),
// the student's letters given, and a picture at position 1 (the top-left 7 x 8 block).
QByteArray pictured15x10(const QString &typedCat, const QString &typedDog)
{
    QList<QByteArray> lines = {"15", "10", "1", "0", "2", "", "Pictured", "Go.", ""};
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 15; ++column) {
            QByteArray letter;
            QByteArray typed;
            if (row == 1 && column <= 3) {
                letter = QByteArray("CAT").mid(column - 1, 1);
                typed = typedCat.mid(column - 1, 1).toLatin1();
            } else if (row == 10 && column >= 10 && column <= 12) {
                letter = QByteArray("DOG").mid(column - 10, 1);
                typed = typedDog.mid(column - 10, 1).toLatin1();
            }
            lines << letter << typed;
        }
    }
    for (int cell = 0; cell < 150; ++cell)
        lines << "0";
    lines << "CAT" << "2" << "1" << "1" << "Feline";
    lines << "DOG" << "2" << "10" << "10" << "Canine";
    lines << "" << "1" << "1";
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return joinLines(lines) + "*BMP*" + platform::PictureToJPEGString(picture);
}

TEST_F(GridCanvasTest, TheCanvasShowsTheGridOverTheWindow)
{
    PlayerWnd *window = PlayerWnd::instance();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    const QImage content = window->centralWidget()->grab().toImage();
    const QPoint canvas = window->Canvas1->pos();
    EXPECT_EQ(content.pixelColor(canvas + QPoint(15, 15)), QColor(0, 82, 165));
    EXPECT_EQ(content.pixelColor(canvas + QPoint(16, 16)), QColor(192, 192, 192));
    // Where the grid paints nothing, the window shows through: the margin looks like the
    // window beside the canvas.
    EXPECT_EQ(content.pixelColor(canvas + QPoint(5, 5)), content.pixelColor(canvas.x() - 5, canvas.y() + 5));
    EXPECT_EQ(QPoint(window->pgridx(1, 1), window->pgridy(1, 1)), QPoint(15, 15));
}

TEST_F(GridCanvasTest, AnOpenedPuzzleIsDrawnWithItsPictureCellsNeverRevealed)
{
    PlayerWnd *window = PlayerWnd::instance();
    platform::GraphicsTrace trace;
    window->gridImage.setTrace(&trace);
    const QString path = dir.path("pictured.qzp");
    writeBytes(path, pictured15x10("C", "D"));

    for (bool fileOpen : {false, true}) {
        SCOPED_TRACE(fileOpen ? "File > Open" : "handed over");
        trace.clear();
        if (fileOpen) {
            dialogs.answerFile(path);
            window->_FileOpen_Action();
        } else {
            Globals.OpenKV(path);
        }
        ASSERT_TRUE(dialogs.messages().empty());
        // The cells under the picture are marked, and the grid was drawn after them: its own
        // cell origins replaced those of the placement.
        EXPECT_EQ(window->playgrid(1, 1), 1);
        EXPECT_EQ(window->playgrid(10, 10), 0);
        EXPECT_EQ(QPoint(window->pgridx(1, 1), window->pgridy(1, 1)), QPoint(100, 130));
        EXPECT_FALSE(trace.ofKind(GraphicsTraceItem::Picture).empty());
        // The picture above the grid, as the JPEG bytes give it back.
        const QColor shown = window->gridImage.image().pixelColor(300, 20);
        EXPECT_LE(std::abs(shown.green() - 128) + shown.red() + shown.blue(), 6) << shown.name().toStdString();
    }

    // The answers shown: the covered CAT keeps the student's C and nothing more; DOG is revealed.
    window->showsolution = 1;
    trace.clear();
    window->drawgrid();
    EXPECT_EQ(trace.texts(), (QStringList{"1", "C", "2", "D", "O", "G"}));
}

TEST_F(GridCanvasTest, LettersAreCentredByTheWindowsOwnFont)
{
    PlayerWnd *window = PlayerWnd::instance();
    const QString path = dir.path("pictured.qzp");
    writeBytes(path, pictured15x10("", "W"));
    Globals.OpenKV(path);
    platform::GraphicsTrace trace;
    window->gridImage.setTrace(&trace);

    for (int pixels : {6, 40}) {
        SCOPED_TRACE(pixels);
        QFont font = window->font();
        font.setPixelSize(pixels);
        window->setFont(font);
        trace.clear();
        window->drawgrid();

        const GraphicsTraceItem *letter = trace.findText("W");
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->fontName, "Arial");
        const double w = QFontMetricsF(font).horizontalAdvance("W");
        EXPECT_EQ(letter->x, window->pgridx(10, 10) + static_cast<int>((18 - w) / 2.0));
    }
}

} // namespace
