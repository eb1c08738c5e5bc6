#include "platform/Graphics.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

using namespace platform;

namespace {

const Colour kRed{255, 0, 0};
const QRgb kWhite = qRgb(255, 255, 255);

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// The pixels that are not white, as their bounding box and count.
struct Ink
{
    QRect bounds;
    int count = 0;
};

Ink inkOf(const QImage &image, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != kWhite) {
                ink.bounds |= QRect(x, y, 1, 1);
                ++ink.count;
            }
        }
    }
    return ink;
}

} // namespace

TEST(Graphics, FillRectColoursExactlyItsPixelsAndAUnitScaleOf2DoublesThem)
{
    QImage image = whiteImage(40, 40);
    {
        Graphics g(image);
        g.ForeColor(kRed);
        g.FillRect(2, 3, 4, 5);
        EXPECT_EQ(g.Width(), 40);
        EXPECT_EQ(g.Height(), 40);
    }
    EXPECT_EQ(inkOf(image).bounds, QRect(2, 3, 4, 5));
    EXPECT_EQ(inkOf(image).count, 20);
    EXPECT_EQ(image.pixel(2, 3), qRgb(255, 0, 0));

    QImage scaled = whiteImage(40, 40);
    {
        QPainter painter(&scaled);
        Graphics g(painter, 2.0);
        g.ForeColor(kRed);
        g.FillRect(2, 3, 4, 5);
        EXPECT_EQ(g.Width(), 20);
        EXPECT_EQ(g.Height(), 20);
    }
    EXPECT_EQ(inkOf(scaled).bounds, QRect(4, 6, 8, 10));
    EXPECT_EQ(inkOf(scaled).count, 80);
}

TEST(Graphics, OutlinesAndLinesLieInsideTheirBoundsWithThePenSize)
{
    QImage image = whiteImage(60, 60);
    {
        Graphics g(image);
        g.DrawRect(10, 10, 20, 15);
        g.DrawLine(0, 50, 9, 50);
        g.PenWidth(3);
        g.PenHeight(2);
        g.DrawRect(40, 10, 10, 10);
        g.DrawLine(40, 40, 40, 45);
    }
    // 1-unit rectangle: covers x..x+w-1, y..y+h-1, interior untouched.
    EXPECT_EQ(inkOf(image, QRect(5, 5, 30, 25)).bounds, QRect(10, 10, 20, 15));
    EXPECT_EQ(inkOf(image, QRect(5, 5, 30, 25)).count, 2 * 20 + 2 * 13);
    // Line: both end points, nothing beyond.
    EXPECT_EQ(inkOf(image, QRect(0, 48, 20, 5)).bounds, QRect(0, 50, 10, 1));
    // A 3 x 2 pen: side bands 3 wide, top and bottom bands 2 high.
    EXPECT_EQ(inkOf(image, QRect(35, 5, 25, 20)).bounds, QRect(40, 10, 10, 10));
    EXPECT_EQ(inkOf(image, QRect(43, 12, 4, 6)).count, 0);
    EXPECT_EQ(inkOf(image, QRect(40, 12, 3, 6)).count, 18);
    EXPECT_EQ(inkOf(image, QRect(43, 10, 4, 2)).count, 8);
    // The pen hangs below and to the right of the line.
    EXPECT_EQ(inkOf(image, QRect(35, 35, 20, 20)).bounds, QRect(40, 40, 3, 7)); // rows 40..45 + 2 - 1
}

TEST(Graphics, OvalsAndRoundRectanglesKeepTheirCornersClear)
{
    QImage image = whiteImage(100, 40);
    {
        Graphics g(image);
        g.FillOval(0, 0, 30, 20);
        g.DrawOval(35, 0, 30, 20);
        g.FillRoundRect(70, 0, 30, 20, 12, 12);
    }
    EXPECT_EQ(inkOf(image, QRect(0, 0, 30, 20)).bounds, QRect(0, 0, 30, 20));
    EXPECT_NE(image.pixel(15, 10), kWhite);
    EXPECT_EQ(image.pixel(1, 1), kWhite);
    EXPECT_EQ(image.pixel(50, 10), kWhite); // an outline only
    EXPECT_NE(image.pixel(50, 0), kWhite);
    EXPECT_NE(image.pixel(35, 10), kWhite);
    EXPECT_EQ(image.pixel(70, 0), kWhite);
    EXPECT_NE(image.pixel(85, 0), kWhite);
    EXPECT_NE(image.pixel(70, 10), kWhite);
}

TEST(Graphics, PicturesAreScaledAndCutFromTheirSource)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    QImage image = whiteImage(60, 30);
    {
        Graphics g(image);
        g.DrawPicture(picture, 0, 0);
        g.DrawPicture(picture, 10, 0, 20, 10);
        g.DrawPicture(picture, 40, 0, 10, 10, 1, 0, 1, 1);
    }
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(inkOf(image, QRect(0, 0, 9, 30)).count, 2);
    EXPECT_EQ(inkOf(image, QRect(10, 0, 30, 30)).bounds, QRect(10, 0, 20, 10));
    EXPECT_EQ(image.pixel(12, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(27, 5), qRgb(0, 0, 255));
    EXPECT_EQ(inkOf(image, QRect(40, 0, 20, 30)).bounds, QRect(40, 0, 10, 10));
    EXPECT_EQ(image.pixel(45, 5), qRgb(0, 0, 255));
}

TEST(Graphics, TextSitsOnItsBaselineAndScalesWithTheUnitScale)
{
    QImage image = whiteImage(200, 60);
    double width = 0;
    {
        Graphics g(image);
        g.TextFont("Arial");
        g.TextSize(20);
        g.DrawString("HH", 10, 30);
        width = g.StringWidth("HH");
        EXPECT_GT(g.TextAscent(), 10);
        EXPECT_GT(g.TextHeight(), g.TextAscent());
    }
    const Ink ink = inkOf(image);
    EXPECT_NEAR(ink.bounds.bottom(), 29, 1); // capitals end on the baseline
    EXPECT_NEAR(ink.bounds.left(), 10, 3);
    EXPECT_NEAR(ink.bounds.right(), 10 + width, 3);

    QImage doubled = whiteImage(400, 120);
    {
        QPainter painter(&doubled);
        Graphics g(painter, 2.0);
        g.TextFont("Arial");
        g.TextSize(20);
        g.DrawString("HH", 10, 30);
    }
    const Ink inkDoubled = inkOf(doubled);
    EXPECT_NEAR(inkDoubled.bounds.bottom(), 59, 2);
    EXPECT_NEAR(inkDoubled.bounds.width(), 2 * ink.bounds.width(), 3);
    EXPECT_NEAR(inkDoubled.bounds.height(), 2 * ink.bounds.height(), 3);
}

TEST(Graphics, FontNamesResolveThroughFontconfigAndMissingOnesFallBack)
{
    QImage image = whiteImage(10, 10);
    Graphics g(image);
    g.TextSize(12);
    g.TextFont("Liberation Sans");
    const double liberation = g.StringWidth("Crossword puzzle");
    g.TextFont("Arial");
    EXPECT_DOUBLE_EQ(g.StringWidth("Crossword puzzle"), liberation);
    // The other old names measure as their metric twins too, whatever other look-alikes the
    // system has installed.
    for (const auto &[name, twin] : {std::pair{"Times", "Liberation Serif"}, std::pair{"Courier", "Liberation Mono"}}) {
        g.TextFont(twin);
        const double twinWidth = g.StringWidth("Crossword puzzle");
        g.TextFont(name);
        EXPECT_DOUBLE_EQ(g.StringWidth("Crossword puzzle"), twinWidth) << name;
        g.DrawString("x", 1, 9);
        EXPECT_EQ(QFontInfo(g.painter().font()).family(), twin);
    }
    g.TextFont("Arial");
    g.TextSize(24);
    EXPECT_NEAR(g.StringWidth("Crossword puzzle"), 2 * liberation, 0.5);
    g.Bold(true);
    EXPECT_GT(g.StringWidth("Crossword puzzle"), 2 * liberation);

    g.TextFont("No Such Font Anywhere");
    EXPECT_EQ(g.TextFont(), "No Such Font Anywhere");
    EXPECT_GT(g.StringWidth("Crossword"), 0);
    g.TextFont("System");
    g.TextSize(0);
    EXPECT_GT(g.TextHeight(), 0);
}

TEST(Graphics, AWrapWidthBreaksTextAtSpacesIntoLinesOneTextHeightApart)
{
    QImage image = whiteImage(300, 200);
    GraphicsTrace trace;
    double lineHeight = 0;
    const QString text = "The quick brown fox jumps over the lazy dog near the riverbank";
    {
        Graphics g(image);
        g.setTrace(&trace);
        g.TextFont("Arial");
        g.TextSize(12);
        lineHeight = g.TextHeight();
        g.DrawString(text, 5, 20, 100);
        g.DrawString("Antidisestablishmentarianism", 150, 20, 60);
        for (const GraphicsTraceItem &item : trace.items()) {
            for (const QString &line : item.lines)
                EXPECT_LE(g.StringWidth(line), item.wrapWidth) << line.toStdString();
        }
    }
    const GraphicsTraceItem *wrapped = trace.findText(text);
    ASSERT_NE(wrapped, nullptr);
    ASSERT_GE(wrapped->lines.size(), 3);
    EXPECT_EQ(wrapped->lines.join(' '), text);
    EXPECT_GE(trace.findText("Antidisestablishmentarianism")->lines.size(), 2);

    // Ink on each line's band, and none below the last.
    for (qsizetype i = 0; i < wrapped->lines.size(); ++i) {
        const int baseline = qRound(20 + i * lineHeight);
        EXPECT_GT(inkOf(image, QRect(0, baseline - 8, 110, 8)).count, 0) << i;
    }
    const int below = qRound(20 + wrapped->lines.size() * lineHeight);
    EXPECT_EQ(inkOf(image, QRect(0, below, 110, 200 - below)).count, 0);
    EXPECT_LE(inkOf(image, QRect(0, 0, 140, 200)).bounds.right(), 106);
}

TEST(Graphics, EachWrappedLineTakesEveryWordAndSpaceThatStillFits)
{
    // Answer lists set their entries three spaces apart; a line may end inside such a run.
    const QString text = "1.HAMMER   3.ORCHARD   5.LEMON   7.ACTOR   8.COCOA   10.WINTER   12.BUCKET   15.FOREST";
    QImage image = whiteImage(10, 10);
    Graphics g(image);
    g.TextFont("Times");
    g.TextSize(12);
    GraphicsTrace trace;
    g.setTrace(&trace);
    for (const double width : {90.0, 120.0, 163.0, 200.0, 260.0, 1000.0}) {
        trace.clear();
        g.DrawString(text, 0, 20, width);
        const QStringList lines = trace.items().at(0).lines;
        EXPECT_EQ(lines.join(' '), text) << width;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_LE(g.StringWidth(lines.at(i)), width) << width << ' ' << lines.at(i).toStdString();
            if (i + 1 < lines.size()) {
                const QString nextWord = lines.at(i + 1).split(u' ').first();
                EXPECT_GT(g.StringWidth(lines.at(i) + u' ' + nextWord), width)
                    << width << ' ' << lines.at(i).toStdString();
            }
        }
    }
}

TEST(Graphics, StringHeightIsTheWrappedLinesTimesTheTextHeightRoundedUp)
{
    QImage image = whiteImage(10, 10);
    Graphics g(image);
    g.TextFont("Times");
    g.TextSize(12);
    const double line = g.TextHeight();
    // A carriage return starts a line, an empty line counts, and a wrap width of 0 keeps one line.
    EXPECT_EQ(g.StringHeight("A", 30), static_cast<int>(std::ceil(line)));
    EXPECT_EQ(g.StringHeight("ACROSS: \r1.CAT\r\rDOWN: ", 500), static_cast<int>(std::ceil(4 * line)));
    EXPECT_EQ(g.StringHeight("one two three four", 30), static_cast<int>(std::ceil(4 * line)));
    EXPECT_EQ(g.StringHeight("one two three four", 0), static_cast<int>(std::ceil(line)));
}

TEST(Graphics, TheTraceRecordsEachCallAsAskedInUnits)
{
    QImage image = whiteImage(100, 100);
    QPainter painter(&image);
    GraphicsTrace trace;
    {
        Graphics g(painter, 2.0);
        g.setTrace(&trace);
        g.ForeColor(Colour{0, 0, 255});
        g.TextFont("Times New Roman");
        g.TextSize(14);
        g.Bold(true);
        g.Underline(true);
        g.DrawString("1 ACROSS", 12, 30);
        g.PenWidth(2);
        g.DrawLine(1, 2, 3, 4);
        g.DrawRoundRect(5, 6, 7, 8, 9, 10);
        g.Pixel(7, 8, kRed);
        g.FillOval(1, 1, 2, 2);
    }
    const auto &items = trace.items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(trace.texts(), QStringList{"1 ACROSS"});

    const GraphicsTraceItem &text = items[0];
    EXPECT_EQ(text.kind, GraphicsTraceItem::Text);
    EXPECT_EQ(text.x, 12);
    EXPECT_EQ(text.y, 30);
    EXPECT_EQ(text.colour, (Colour{0, 0, 255}));
    EXPECT_EQ(text.fontName, "Times New Roman");
    EXPECT_EQ(text.fontSize, 14);
    EXPECT_TRUE(text.bold);
    EXPECT_FALSE(text.italic);
    EXPECT_TRUE(text.underline);
    EXPECT_EQ(text.lines, QStringList{"1 ACROSS"});

    EXPECT_EQ(items[1].kind, GraphicsTraceItem::Line);
    EXPECT_EQ((std::array{items[1].x, items[1].y, items[1].x2, items[1].y2}), (std::array{1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(items[1].penWidth, 2);
    EXPECT_EQ(items[1].penHeight, 1);
    EXPECT_EQ(items[2].kind, GraphicsTraceItem::RoundRect);
    EXPECT_EQ((std::array{items[2].width, items[2].height, items[2].ovalWidth, items[2].ovalHeight}),
              (std::array{7.0, 8.0, 9.0, 10.0}));
    EXPECT_EQ(items[3].kind, GraphicsTraceItem::Pixel);
    EXPECT_EQ(items[3].colour, kRed);
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::FillOval).size(), 1u);

    // The unit scale drew the pixel at twice its coordinates, and the painter got its state back.
    EXPECT_EQ(image.pixel(14, 16), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(15, 17), qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(16, 16), qRgb(255, 0, 0));
    EXPECT_TRUE(painter.transform().isIdentity());
}

TEST(Graphics, ACondensedStringStaysOnOneLineShortenedToItsWidth)
{
    GraphicsTrace trace; // outlives the surface, which sends its last sheet as it goes
    auto g = Graphics::traceSheets(300, 300);
    g->setTrace(&trace);
    g->TextFont("Arial");
    g->TextSize(12);
    const QString longText = "A title far too long for the little room it is given here";
    g->DrawString(longText, 10, 20, 100, true);
    g->DrawString("Short", 10, 40, 100, true);

    const GraphicsTraceItem *shortened = trace.findText(longText);
    ASSERT_NE(shortened, nullptr);
    EXPECT_TRUE(shortened->condense);
    ASSERT_EQ(shortened->lines.size(), 1);
    EXPECT_LE(g->StringWidth(shortened->lines.first()), 100);
    EXPECT_LT(shortened->lines.first().size(), longText.size());
    EXPECT_EQ(trace.findText("Short")->lines, QStringList{"Short"});
}

TEST(Graphics, LineBreaksStartNewLinesAlsoWithoutAWrapWidth)
{
    GraphicsTrace trace;
    auto g = Graphics::traceSheets(300, 300);
    g->setTrace(&trace);
    g->TextFont("Arial");
    g->TextSize(12);
    const QString text = "ACROSS: \r1.CAT   \r\rDOWN: \n1.COW   ";
    g->DrawString(text, 0, 20);
    EXPECT_EQ(trace.findText(text)->lines, (QStringList{"ACROSS: ", "1.CAT   ", "", "DOWN: ", "1.COW   "}));
    EXPECT_EQ(g->StringHeight(text, 0), static_cast<int>(std::ceil(5 * g->TextHeight() - 1e-6)));
}

TEST(Graphics, PagedSheetsAreSentAtEachPageAndAtReleaseUnlessCleared)
{
    GraphicsTrace trace;
    auto g = Graphics::traceSheets(576, 756, 2, 3);
    g->setTrace(&trace);
    EXPECT_EQ(g->Width(), 576);
    EXPECT_EQ(g->Height(), 756);
    EXPECT_EQ(g->FirstPage(), 2);
    EXPECT_EQ(g->LastPage(), 3);

    g->DrawString("sheet one", 10, 20);
    g->ClearRect(0, 0, g->Width(), g->Height()); // thrown away unsent
    g->DrawString("sheet two", 10, 20);
    g->ClearRect(10, 10, 5, 5);                  // part of a sheet: the sheet stays
    g->NextPage();
    g->DrawString("sheet three", 10, 20);
    EXPECT_EQ(g->SheetsSent(), 1);
    EXPECT_EQ(trace.ofKind(GraphicsTraceItem::PageBreak).size(), 1u);

    g->Release();
    EXPECT_TRUE(g->Released());
    EXPECT_EQ(g->SheetsSent(), 2);
    const std::vector<QStringList> sent = trace.sentSheets();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], QStringList{"sheet two"});
    EXPECT_EQ(sent[1], QStringList{"sheet three"});

    // Released: nothing is drawn, traced or sent any more.
    const std::size_t traced = trace.items().size();
    g->DrawString("too late", 10, 20);
    g->FillRect(0, 0, 10, 10);
    g->NextPage();
    g->ClearRect(0, 0, 576, 756);
    g->Release();
    EXPECT_EQ(trace.items().size(), traced);
    EXPECT_EQ(g->SheetsSent(), 2);
}

TEST(Graphics, AReleaseCanDropTheLastSheetAndOtherSurfacesHaveNoPages)
{
    auto g = Graphics::traceSheets(100, 100);
    EXPECT_EQ(g->LastPage(), Graphics::kAllPages);
    g->DrawString("unsent", 1, 1);
    g->Release(false);
    EXPECT_EQ(g->SheetsSent(), 0);

    QImage image = whiteImage(20, 20);
    Graphics screen(image);
    screen.UseOldRenderer(true); // kept, changes nothing
    EXPECT_TRUE(screen.UseOldRenderer());
    screen.NextPage();
    screen.Release();
    EXPECT_FALSE(screen.Released());
    screen.ForeColor(kRed);
    screen.FillRect(0, 0, 20, 20);
    screen.ClearRect(5, 5, 10, 10);
    EXPECT_EQ(inkOf(image).count, 400 - 100);
}
