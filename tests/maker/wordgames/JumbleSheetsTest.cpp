// The word, clue and cartoon jumble sheets: the value table of their rows, blanks and boxes,
// the secret clue and the answer line's spacing, the clue list running on, the cartoon's
// frames and page breaks, and the list re-cased for good.
#include "JumbleFixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <optional>
#include <string>

using maker::Globals;
using maker::WordGameSheets;
using platform::Colour;
using wordgamestest::GraphicsTraceItem;

namespace {

constexpr int kTop = 100; // the page's current line when a sheet starts

using Draw = void (*)(maker::GlobalsModule &, maker::WordGamePage &, platform::Graphics &);

class JumbleSheetsTest : public wordgamestest::JumbleFixture
{
protected:
    void draw(Draw sheet) { sheet(Globals, page, page.surface()); }

    // The first row text written with the entry's jumbled form.
    std::optional<GraphicsTraceItem> formOf(int entry) const
    {
        for (const GraphicsTraceItem &item : textsAtX(75))
            if (item.text == Globals.anagram(entry))
                return item;
        return std::nullopt;
    }
    bool hasRect(double x, double y, double width, double height) const
    {
        const auto all = rects();
        return std::ranges::find(all, std::array<double, 4>{x, y, width, height}) != all.end();
    }
    // The answer line's boxes: the 20-unit squares, by left edge.
    std::vector<double> solutionBoxes(double y) const
    {
        std::vector<double> found;
        for (const auto &r : rects())
            if (r[1] == y && r[2] == 20 && r[3] == 20)
                found.push_back(r[0]);
        return found;
    }
};

} // namespace

TEST_F(JumbleSheetsTest, EachKindsRowsBlanksAndBoxesStandWhereItsLayoutSays)
{
    const struct
    {
        const char *name;
        Draw sheet;
        int headingOffset;
        int firstRowOffset;
        int blanksLeft, pitch, blankWidth, boxTop;
        int rowAdvance;
        bool cartoon;
    } cases[] = {
        {"word", &WordGameSheets::DrawJumbleWord, 10, 32, 280, 16, 13, 16, 15, false},
        {"clue", &WordGameSheets::DrawJumbleClue, 20, 42, 280, 18, 15, 18, 10, false},
        {"cartoon", &WordGameSheets::DrawJumbleCartoon, 0, 30, 75, 16, 13, 16, 15, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        page.trace.clear();
        page.CurrentLine = kTop;
        draw(c.sheet);
        EXPECT_EQ(page.CurrentLine, kTop);

        const GraphicsTraceItem *heading = first("Jumble Words");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(std::make_pair(heading->x, heading->y), std::make_pair(60.0, double(kTop + c.headingOffset)));
        EXPECT_TRUE(heading->bold && heading->underline && heading->fontSize == 14);

        // COT carries T and O: one row, boxes at its blanks 2 and 3; DOE carries E at 3.
        ASSERT_EQ(Globals.Jword(1), "COT");
        ASSERT_EQ(Globals.Jword(3), "DOE");
        const auto cot = formOf(1);
        const auto doe = formOf(3);
        ASSERT_TRUE(cot && doe);
        EXPECT_EQ(cot->y, kTop + c.firstRowOffset);
        const int h = heightIn(Globals.anagram(1), 200, 12);
        // The cartoon writes the blanks on a line of their own under the framed form.
        const double cotBlanks = c.cartoon ? cot->y + h + 15 : cot->y;
        EXPECT_EQ(doe->y, cotBlanks + h + c.rowAdvance);
        const double doeBlanks = c.cartoon ? doe->y + h + 15 : doe->y;

        const std::vector<double> columns{double(c.blanksLeft), double(c.blanksLeft + c.pitch),
                                          double(c.blanksLeft + 2 * c.pitch)};
        EXPECT_EQ(blanksOn(cotBlanks), columns);
        EXPECT_EQ(blanksOn(doeBlanks), columns);
        const auto lines = ofKind(GraphicsTraceItem::Line);
        EXPECT_EQ(lines.front().x2 - lines.front().x, c.blankWidth);
        const auto box = [&](int column, double y) {
            return hasRect(columns[column], y - c.boxTop, c.blankWidth, c.boxTop - 1);
        };
        EXPECT_TRUE(box(1, cotBlanks) && box(2, cotBlanks) && box(2, doeBlanks));
        EXPECT_FALSE(box(0, cotBlanks) || box(0, doeBlanks) || box(1, doeBlanks));

        if (c.cartoon) {
            // Framed forms carry no numbers.
            EXPECT_TRUE(textsAtX(50).empty());
            EXPECT_TRUE(hasRect(60, cot->y - 16, int(page.surface().StringWidth(cot->text) + 50), 20));
        } else {
            // Two rows for three letters, numbered on.
            EXPECT_FALSE(stringsAtX(50).contains("3."));
            EXPECT_EQ(drawn("1.").front().y, cot->y);
            EXPECT_EQ(drawn("2.").front().y, doe->y);
        }

        // One empty box per letter of the jumble word, 25 apart from 180.
        const GraphicsTraceItem *solution = first("Solution:");
        ASSERT_NE(solution, nullptr);
        EXPECT_TRUE(solution->bold);
        EXPECT_EQ(solutionBoxes(solution->y - 10), (std::vector<double>{180, 205, 230}));
    }
}

TEST_F(JumbleSheetsTest, TheSecretClueStandsTwoBodyLinesBelowTheRowsOrWhereTheClueJumblePutsIt)
{
    Globals.printpuzzcolour = true;
    Globals.WordlistHeadingColour = Colour{200, 0, 0};
    Globals.WordlistColour = Colour{0, 0, 200};
    Globals.PuzzleColour = Colour{0, 200, 0};
    const struct
    {
        const char *name;
        Draw sheet;
        int rowAdvance;
        bool clueJumble;
        QString noClue; // what an empty jumble clue prints
        Colour solution;
    } cases[] = {
        {"word", &WordGameSheets::DrawJumbleWord, 15, false, "No Clue available.", Globals.WordlistColour},
        {"clue", &WordGameSheets::DrawJumbleClue, 10, true, "", Globals.WordlistHeadingColour},
        {"cartoon", &WordGameSheets::DrawJumbleCartoon, 15, false, "", Globals.WordlistHeadingColour},
    };
    for (const auto &c : cases) {
        for (const QString &clue : {QStringLiteral("On a foot"), QString()}) {
            SCOPED_TRACE(::testing::Message() << c.name << " clue '" << clue.toStdString() << "'");
            page.trace.clear();
            page.CurrentLine = kTop;
            Globals.JumbleClue = clue;
            // A multi-line form past the entries, left by an earlier sheet, changes no spacing.
            Globals.anagram(4) = QStringLiteral("A\nB\nC\nD");
            draw(c.sheet);

            const GraphicsTraceItem *heading = first("Secret Jumble Clue");
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(heading->colour, Globals.WordlistHeadingColour);
            double above = 0;
            if (c.clueJumble) {
                above = drawn("2.").back().y + heightIn(Globals.jclues(3), 375, 12) + 5;
                EXPECT_EQ(heading->y, above + heightIn("Secret Jumble Clue", 200, 14, true) + 5);
            } else {
                above = formOf(3)->y + heightIn(Globals.anagram(3), 200, 12) + 15;
                if (std::string(c.name) == "cartoon")
                    above += heightIn(Globals.anagram(3), 200, 12) + 15;
                EXPECT_EQ(heading->y, above + 2 * (bodyLine() + 5));
            }
            const double clueLine = heading->y + heightIn("Secret Jumble Clue", 200, 12) + 5;
            const QString shown = clue.isEmpty() ? c.noClue : clue;
            const GraphicsTraceItem *clueText = shown.isEmpty() ? nullptr : first(shown);
            if (!shown.isEmpty()) {
                ASSERT_NE(clueText, nullptr);
                EXPECT_EQ(std::make_pair(clueText->x, clueText->y), std::make_pair(60.0, clueLine));
                EXPECT_EQ(clueText->wrapWidth, width() - 120);
                EXPECT_EQ(clueText->colour, Globals.WordlistColour);
            } else {
                EXPECT_EQ(page.trace.texts().indexOf("Secret Jumble Clue") + 1, page.trace.texts().indexOf("Solution:"));
            }
            const int measure = std::string(c.name) == "cartoon" ? width() - 120 : 200;
            const GraphicsTraceItem *solution = first("Solution:");
            ASSERT_NE(solution, nullptr);
            EXPECT_EQ(solution->y, clueLine + heightIn(clue, measure, 12, true) + 5 + 10);
            EXPECT_EQ(solution->colour, c.solution);
        }
    }
}

TEST_F(JumbleSheetsTest, WithoutTheSecretClueTheAnswerLineStillMakesRoomForIt)
{
    Globals.printpuzzcolour = true;
    Globals.PuzzleColour = Colour{0, 200, 0};
    Globals.JumbleClue = QStringLiteral("A clue long enough to need a second line when it is measured two hundred wide");
    Globals.printjumblesolclue = false;
    page.CurrentLine = kTop;
    draw(&WordGameSheets::DrawJumbleWord);
    EXPECT_EQ(first("Secret Jumble Clue"), nullptr);
    EXPECT_EQ(first(Globals.JumbleClue), nullptr);
    const double below = formOf(3)->y + heightIn(Globals.anagram(3), 200, 12) + 15;
    const int room = heightIn(Globals.JumbleClue, 200, 12, true);
    ASSERT_GT(room, bodyLine());
    const GraphicsTraceItem *solution = first("Solution:");
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->y, below + room + 5 + 10);
    // The label keeps the grid colour of the last row's blanks.
    EXPECT_EQ(solution->colour, Globals.PuzzleColour);
}

TEST_F(JumbleSheetsTest, TheClueJumbleListsEachRowsClueAndRunsOnUnderTheHeadingAgain)
{
    page.CurrentLine = kTop;
    draw(&WordGameSheets::DrawJumbleClue);
    const GraphicsTraceItem *heading = first("Jumble Clues");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y, formOf(3)->y + heightIn(Globals.anagram(3), 200, 12) + 10);
    EXPECT_TRUE(heading->bold && heading->underline);
    const double firstClue = heading->y + heightIn("Jumble Clues", 200, 12) + 5;
    std::vector<std::pair<QString, double>> clues;
    for (const GraphicsTraceItem &item : textsAtX(75))
        if (item.wrapWidth == 375)
            clues.emplace_back(item.text, item.y);
    const std::vector<std::pair<QString, double>> expected{
        {"Small bed", firstClue}, {"No clue available", firstClue + heightIn("Small bed", 375, 12) + 5}};
    EXPECT_EQ(clues, expected);
    EXPECT_EQ(page.freshSheets, 0);

    // The second clue would cross the footer: it goes on at 120 on a framed sheet, under the
    // heading again one line above.
    page.trace.clear();
    page.footerTop = static_cast<int>(firstClue) + heightIn("Small bed", 375, 12) + 5;
    draw(&WordGameSheets::DrawJumbleClue);
    EXPECT_EQ(page.freshSheets, 1);
    EXPECT_EQ(page.frames, 1);
    const std::vector<GraphicsTraceItem> headings = drawn("Jumble Clues");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[1].y, 100);
    EXPECT_TRUE(headings[1].bold && headings[1].underline && headings[1].fontSize == 14);
    EXPECT_EQ(drawn("No clue available").front().y, 120);
    EXPECT_EQ(drawn("No clue available").front().fontSize, 12);
}

TEST_F(JumbleSheetsTest, TheCartoonFramesItsPictureAndCaptionBesideTheRows)
{
    QImage cartoon(40, 30, QImage::Format_RGB32);
    cartoon.fill(Qt::red);
    Globals.Jumbleart = cartoon;
    Globals.Caption = QStringLiteral("Forty winks");
    page.CurrentLine = kTop;
    draw(&WordGameSheets::DrawJumbleCartoon);

    const auto frames = ofKind(GraphicsTraceItem::RoundRect);
    ASSERT_EQ(frames.size(), 2u);
    const int captionHeight = heightIn(Globals.Caption, 190, 12);
    EXPECT_EQ((std::array<double, 4>{frames[0].x, frames[0].y, frames[0].width, frames[0].height}),
              (std::array<double, 4>{300, kTop, 220, 220}));
    EXPECT_EQ((std::array<double, 4>{frames[1].x, frames[1].y, frames[1].width, frames[1].height}),
              (std::array<double, 4>{300, kTop + 240, 220, double(captionHeight + 20)}));
    EXPECT_EQ(frames[0].ovalWidth, 20);
    EXPECT_EQ(frames[1].penWidth, 2);
    const auto pictures = ofKind(GraphicsTraceItem::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ((std::array<double, 4>{pictures[0].x, pictures[0].y, pictures[0].width, pictures[0].height}),
              (std::array<double, 4>{310, kTop + 10, 200, 200}));
    const GraphicsTraceItem *caption = first(Globals.Caption);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ((std::array<double, 3>{caption->x, caption->y, caption->wrapWidth}),
              (std::array<double, 3>{310, kTop + 260, 200}));
    // The rows' frames are drawn with the thin pen again.
    EXPECT_EQ(ofKind(GraphicsTraceItem::Rect).front().penWidth, 1);

    // Without picture and caption nothing is framed beside the rows, which start as before.
    page.trace.clear();
    Globals.Jumbleart = QImage();
    Globals.Caption.clear();
    draw(&WordGameSheets::DrawJumbleCartoon);
    EXPECT_TRUE(ofKind(GraphicsTraceItem::RoundRect).empty());
    EXPECT_TRUE(ofKind(GraphicsTraceItem::Picture).empty());
    EXPECT_EQ(formOf(1)->y, kTop + 30);
}

// Rows, the secret clue and the answer line standing beside the cartoon's picture or caption
// wrap a gap short of their frames; what stands below them uses the print area as before.
TEST_F(JumbleSheetsTest, WhatStandsBesideTheCartoonKeepsClearOfItsFramesAndBelowItUsesThePrintArea)
{
    QImage cartoon(40, 30, QImage::Format_RGB32);
    cartoon.fill(Qt::red);
    // Eight rows of sixteen letters, each carrying its first letter of ABCDEFGH.
    QStringList sixteens;
    for (const QChar letter : QStringLiteral("ABCDEFGH"))
        sixteens << QString(16, letter);
    const struct
    {
        const char *name;
        QStringList list;
        QString jumbleWord;
        bool picture;
        bool rowsBelow; // some rows stand below the frames
        size_t blanks;
    } cases[] = {
        // Two fifteen-letter rows, then the secret clue beside the caption.
        {"few rows", {"internationally", "administrations", "conversationally", "tan"}, "tan", true, false, 30},
        {"many rows", sixteens, "ABCDEFGH", true, true, 128},
        {"caption only", sixteens, "ABCDEFGH", false, true, 128},
    };
    platform::Graphics &surface = page.surface();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        page.trace.clear();
        page.CurrentLine = kTop;
        Globals.ftotalwords = 0;
        listWithClues(c.list);
        Globals.Jumbleword = c.jumbleWord;
        Globals.JumbleClue = QStringLiteral("What the sun leaves on the skin of those who lie in it all day long");
        Globals.Jumbleart = c.picture ? cartoon : QImage();
        Globals.Caption = QStringLiteral("A long hot day at the beach, on the sand under the sun");
        draw(&WordGameSheets::DrawJumbleCartoon);

        const auto frames = ofKind(GraphicsTraceItem::RoundRect);
        ASSERT_EQ(frames.size(), c.picture ? 2u : 1u);
        const auto intrudes = [&](double x0, double y0, double x1, double y1) {
            return std::ranges::any_of(frames, [&](const GraphicsTraceItem &f) {
                return x1 >= f.x && x0 <= f.x + f.width && y1 >= f.y && y0 <= f.y + f.height;
            });
        };
        bool wideBelow = false;
        for (const GraphicsTraceItem &item : page.trace.items()) {
            if (item.kind == GraphicsTraceItem::PageBreak)
                break; // the cartoon stands on the first sheet only
            if (item.kind == GraphicsTraceItem::Line) {
                EXPECT_FALSE(intrudes(item.x, item.y, item.x2, item.y2)) << "blank at " << item.x << ", " << item.y;
                wideBelow = wideBelow || item.x2 > frames[0].x;
            } else if (item.kind == GraphicsTraceItem::Rect) {
                EXPECT_FALSE(intrudes(item.x, item.y, item.x + item.width, item.y + item.height))
                    << "frame or box at " << item.x << ", " << item.y;
            } else if (item.kind == GraphicsTraceItem::Text && item.text != Globals.Caption) {
                surface.TextSize(item.fontSize);
                surface.Bold(item.bold);
                double right = item.x;
                for (const QString &line : item.lines)
                    right = std::max(right, item.x + surface.StringWidth(line));
                const double bottom = item.y + (item.lines.size() - 1) * surface.TextHeight();
                EXPECT_FALSE(intrudes(item.x, item.y - surface.TextAscent(), right, bottom))
                    << item.text.toStdString();
            }
        }
        EXPECT_EQ(wideBelow, c.rowsBelow);
        // No blank is lost to the wrap.
        EXPECT_EQ(ofKind(GraphicsTraceItem::Line).size(), c.blanks);
    }
}

// A row that would cross the footer starts a framed sheet, below its body top; the rest of the
// sheet follows it there.
TEST_F(JumbleSheetsTest, ARowThatWouldCrossTheFooterStartsTheNextSheetBelowTheBodyTop)
{
    Globals.printpuzzcolour = true;
    Globals.WordlistColour = Colour{0, 0, 200};
    Globals.printjumblesolclue = false;
    const struct
    {
        const char *name;
        Draw sheet;
        int firstRowOffset;
        int rowHeight; // beyond the form's height
    } cases[] = {
        {"word", &WordGameSheets::DrawJumbleWord, 32, 15},
        {"clue", &WordGameSheets::DrawJumbleClue, 42, 10},
        // The cartoon's blanks stand on a line of their own under the form.
        {"cartoon", &WordGameSheets::DrawJumbleCartoon, 30, 15 + 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        page.trace.clear();
        page.footerTop = 738;
        page.freshSheets = 0;
        page.frames = 0;
        page.CurrentLine = kTop;
        draw(c.sheet);
        const int h = heightIn(Globals.anagram(1), 200, 12);
        const int rowHeight = std::string(c.name) == "cartoon" ? 2 * h + c.rowHeight : h + c.rowHeight;
        ASSERT_EQ(formOf(3)->y, kTop + c.firstRowOffset + rowHeight);

        page.trace.clear();
        page.footerTop = kTop + c.firstRowOffset + 2 * rowHeight - 1;
        draw(c.sheet);
        // The clue jumble's list and answer line need a further sheet of this short body.
        EXPECT_GE(page.freshSheets, 1);
        EXPECT_EQ(page.frames, page.freshSheets);
        const auto doe = formOf(3);
        ASSERT_TRUE(doe);
        EXPECT_EQ(doe->y, page.bodyTop + 50);
        EXPECT_EQ(doe->fontSize, 12);
        EXPECT_FALSE(doe->bold);
        EXPECT_EQ(doe->colour, Globals.WordlistColour);
        // The row and the answer line follow on the new sheet.
        const auto items = page.trace.items();
        const auto pageBreak = std::ranges::find_if(items, [](const GraphicsTraceItem &item) {
            return item.kind == GraphicsTraceItem::PageBreak;
        });
        ASSERT_NE(pageBreak, items.end());
        const auto solution = std::ranges::find_if(items, [](const GraphicsTraceItem &item) {
            return item.text == "Solution:";
        });
        EXPECT_GT(solution, pageBreak);
        EXPECT_GT(std::ranges::find_if(items, [&](const GraphicsTraceItem &item) { return item.text == doe->text; }),
                  pageBreak);
    }
}

TEST_F(JumbleSheetsTest, TheListAndTheJumbleWordAreReCasedForGood)
{
    const struct
    {
        int letterCase;
        QStringList list;
        QString word;
    } cases[] = {
        {0, {"cot", "doe", "toe"}, "toe"},
        {1, {"COT", "DOE", "TOE"}, "TOE"},
        {2, {"Cot", "dOE", "TOE"}, "tOe"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.letterCase);
        Globals.flist(1) = QStringLiteral("Cot");
        Globals.flist(2) = QStringLiteral("dOE");
        Globals.flist(3) = QStringLiteral("TOE");
        Globals.Jumbleword = QStringLiteral("tOe");
        Globals.flettercase = c.letterCase;
        Globals.wordlisttype = 1;
        draw(&WordGameSheets::DrawJumbleWord);
        EXPECT_EQ((QStringList{Globals.flist(1), Globals.flist(2), Globals.flist(3)}), c.list);
        EXPECT_EQ(Globals.Jumbleword, c.word);
        EXPECT_EQ(Globals.wordlisttype, 5);
        // Whatever the case, the jumble word itself carries nothing.
        EXPECT_EQ(Globals.Jword(1).toUpper(), "COT");
    }
}
