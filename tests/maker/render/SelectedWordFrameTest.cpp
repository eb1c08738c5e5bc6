// The frame round the selected word: its outlines, pen and size at each scale, what it
// remembers for the next call, and the frame as the canvas paint shows it.
#include "maker/model/Globals.h"
#include "maker/render/EditorRenderers.h"

#include "platform/Graphics.h"
#include "support/MakerTest.h"
#include "support/RecordingView.h"

#include <QImage>
#include <gtest/gtest.h>

using maker::EditorRenderers;
using maker::Globals;
using platform::GraphicsTrace;
using platform::GraphicsTraceItem;

namespace {

const platform::Colour kFrame{200, 0, 200};

class SelectedWordFrameTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        Globals.xzone = 25;
        Globals.yzone = 20;
        // Cell positions as a paint at scale s lays them out: column c at 10 + (c - 1) * pitch.
        layOut(1.0, 1.0);
    }
    static void layOut(double sx, double sy)
    {
        Globals.scalex = sx;
        Globals.scaley = sy;
        for (int c = 1; c <= 25; ++c) {
            for (int r = 1; r <= 20; ++r) {
                Globals.gridx(c, r) = 10 + (c - 1) * static_cast<int>(20 * sx);
                Globals.gridy(c, r) = 30 + (r - 1) * static_cast<int>(20 * sy);
            }
        }
    }

    static int place(const QString &word, int dir, int column, int row)
    {
        const int k = ++Globals.totalwords;
        Globals.list(k) = word;
        Globals.listd(k) = dir;
        Globals.listx(k) = column;
        Globals.listy(k) = row;
        return k;
    }

    // The frame's outlines drawn by one call, on an image the size of the canvas.
    std::vector<GraphicsTraceItem> frame()
    {
        image = QImage(600, 500, QImage::Format_ARGB32);
        image.fill(Qt::white);
        GraphicsTrace trace;
        {
            platform::Graphics g(image);
            g.setTrace(&trace);
            EditorRenderers::highlightword(Globals, g);
            penAfter = g.PenWidth();
        }
        return trace.ofKind(GraphicsTraceItem::Rect);
    }

    testsupport::RecordingView view;
    QImage image;
    int penAfter = 0;
};

TEST_F(SelectedWordFrameTest, AtTheDesignSizeEachCellGetsAThinOutlineOnePixelIn)
{
    place("CAT", 2, 3, 4);
    Globals.pick = place("DOGS", 1, 5, 2);

    const auto outlines = frame();
    ASSERT_EQ(outlines.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const GraphicsTraceItem &o = outlines[static_cast<size_t>(k)];
        EXPECT_EQ(o.x, Globals.gridx(5, 2) + 1);
        EXPECT_EQ(o.y, Globals.gridy(5, 2 + k) + 1);
        EXPECT_EQ(o.width, 18);
        EXPECT_EQ(o.height, 18);
        EXPECT_EQ(o.penWidth, 1);
        EXPECT_EQ(o.colour, kFrame);
    }
    EXPECT_EQ(penAfter, 1);
    // The outline's ink, one pixel inside the word's first cell.
    EXPECT_EQ(image.pixelColor(Globals.gridx(5, 2) + 1, Globals.gridy(5, 2) + 1), QColor(200, 0, 200));
    EXPECT_EQ(image.pixelColor(Globals.gridx(5, 2), Globals.gridy(5, 2)), QColor(Qt::white));

    // Remembered for the next call.
    EXPECT_EQ(Globals.oldpick, 2);
    EXPECT_EQ(Globals.Oldir, 1);
    EXPECT_EQ(Globals.OldL, 4);
    EXPECT_EQ(Globals.regen, 0);
}

TEST_F(SelectedWordFrameTest, OnALargerWindowTheFrameIsHeavier)
{
    layOut(1.5, 1.2);
    Globals.pick = place("CAT", 2, 3, 4);
    const auto outlines = frame();
    ASSERT_EQ(outlines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const GraphicsTraceItem &o = outlines[static_cast<size_t>(k)];
        EXPECT_EQ(o.x, Globals.gridx(3 + k, 4) + 1);
        EXPECT_EQ(o.y, Globals.gridy(3, 4) + 1);
        EXPECT_EQ(o.width, 28);  // trunc(19 x 1.5)
        EXPECT_EQ(o.height, 22); // trunc(19 x 1.2)
        EXPECT_EQ(o.penWidth, 2);
    }
    EXPECT_EQ(penAfter, 1);
}

TEST_F(SelectedWordFrameTest, TheFrameEndsAtTheWordsLastCellAtAnyScale)
{
    // A pitch of 20.9 cut to 20: a 25-letter word still gets exactly 25 outlines.
    layOut(1.045, 1.045);
    Globals.pick = place(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 2, 1, 1);
    const auto outlines = frame();
    ASSERT_EQ(outlines.size(), 25u);
    EXPECT_EQ(outlines.back().x, Globals.gridx(25, 1) + 1);

    // Scales that no paint has set yet never stall the frame.
    Globals.scalex = 0;
    Globals.scaley = 0;
    EXPECT_EQ(frame().size(), 25u);
}

TEST_F(SelectedWordFrameTest, NothingIsDrawnOrRememberedWithoutPlacedWords)
{
    Globals.regen = 1;
    Globals.oldpick = 7;
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(Globals.regen, 1);
    EXPECT_EQ(Globals.oldpick, 7);
}

TEST_F(SelectedWordFrameTest, AWordWithoutADirectionIsRememberedButNotFramed)
{
    place("CAT", 2, 3, 4);
    Globals.pick = 0; // nothing selected
    Globals.regen = 1;
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(Globals.oldpick, 0);
    EXPECT_EQ(Globals.Oldir, 0);
    EXPECT_EQ(Globals.OldL, 0);
    EXPECT_EQ(Globals.regen, 0);
}

TEST_F(SelectedWordFrameTest, SelectingAnotherWordMovesTheFrameOnTheNextPaint)
{
    view.canvas = QSize(508, 433);
    Globals.xzone = 10;
    Globals.yzone = 8;
    const int cat = place("CAT", 2, 1, 1);
    const int cow = place("COW", 1, 1, 1);
    Globals.pick = cat;
    EditorRenderers::highlightword();
    EXPECT_EQ(Globals.oldpick, cat);
    EXPECT_EQ(Globals.Oldir, 2);
    EXPECT_EQ(Globals.OldL, 3);

    Globals.pick = cow;
    EditorRenderers::highlightword();
    EXPECT_EQ(Globals.oldpick, cow);
    EXPECT_EQ(Globals.Oldir, 1);
    EXPECT_EQ(view.repaints, 2);

    // The repaint starts from an erased canvas: only the new word is framed.
    QImage canvas(view.canvas, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    GraphicsTrace trace;
    {
        platform::Graphics g(canvas);
        g.setTrace(&trace);
        EditorRenderers::drawgrid3(g);
    }
    std::vector<GraphicsTraceItem> framed;
    for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Rect))
        if (item.colour == kFrame)
            framed.push_back(item);
    ASSERT_EQ(framed.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(framed[static_cast<size_t>(k)].x, Globals.gridx(1, 1 + k) + 1);
        EXPECT_EQ(framed[static_cast<size_t>(k)].y, Globals.gridy(1, 1 + k) + 1);
    }
    EXPECT_EQ(canvas.pixelColor(Globals.gridx(1, 3) + 1, Globals.gridy(1, 3) + 1), QColor(200, 0, 200));
    // The across word's second cell has no frame left on it.
    EXPECT_NE(canvas.pixelColor(Globals.gridx(2, 1) + 1, Globals.gridy(2, 1) + 10), QColor(200, 0, 200));
}

} // namespace
