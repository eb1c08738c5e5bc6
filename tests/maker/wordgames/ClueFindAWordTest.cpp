// The clue find-a-word sheets: the puzzle square with its answer lines, the answer square, the
// numbered clues running over further sheets, and the hint forms in rows of three. They draw on
// a traced sheet of paper through a page of the test's own, whose print area starts 18 units in.
#include "maker/model/Globals.h"
#include "maker/wordgames/WordGamePage.h"
#include "maker/wordgames/WordGameSheets.h"
#include "platform/Graphics.h"

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <memory>

using maker::GlobalsModule;
using maker::WordGameSheets;
using platform::Colour;
using platform::GraphicsTraceItem;

namespace {

constexpr int kTop = 18;
constexpr int kLeft = 18;
constexpr int kRight = 594;
const Colour kBlack{0, 0, 0};

// A Letter sheet's page: its print area from 18 units in, its footer where the test puts it;
// it counts the fresh sheets and frames asked of it.
class ClueFindAWordPage : public maker::WordGamePage
{
public:
    explicit ClueFindAWordPage(platform::Graphics &surface) : surface_(surface) { PrintAreaLeft = kLeft; }

    int PrintAreaTop() const override { return kTop; }
    int PrintAreaWidth() const override { return kRight - kLeft; }
    int PrintAreaRight() const override { return kRight; }
    int BodyTop() const override { return kTop + 20; }
    int FooterTop() const override { return footerTop; }
    void NextLine(double) override { ADD_FAILURE() << "the clue find-a-word sheets keep the current line"; }
    void DrawHeaderAndFooter() override { ++frames; }
    void NextSheetOfPaper() override
    {
        ++freshSheets;
        surface_.NextPage();
    }

    int footerTop = 740;
    int freshSheets = 0;
    int frames = 0;

private:
    platform::Graphics &surface_;
};

class ClueFindAWordTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        surface = platform::Graphics::traceSheets(612, 792);
        surface->setTrace(&trace);
        surface->TextFont(QStringLiteral("Arial"));
        surface->TextSize(12);
        page = std::make_unique<ClueFindAWordPage>(*surface);
        g.puzzlefont = QStringLiteral("Arial");
        g.cluefont = QStringLiteral("Arial");
        g.cluesize = 12;
        g.lettercase = 1;
        g.fxzone = g.fyzone = 18;
        g.xzone = 15;
        g.yzone = 13;
        g.fill.fill(QStringLiteral("Q"));
    }

    // CAT across the top row.
    void placeCat()
    {
        g.fletter(1, 1) = QStringLiteral("C");
        g.fletter(2, 1) = QStringLiteral("A");
        g.fletter(3, 1) = QStringLiteral("T");
        g.ftotalwords = 1;
    }

    void setClues(const QStringList &clues)
    {
        g.ftotalwords = clues.size();
        for (int i = 0; i < clues.size(); ++i)
            g.currfclues(i + 1) = clues[i];
    }

    std::vector<QStringList> sheets()
    {
        surface->Release(true);
        return trace.sentSheets();
    }

    const GraphicsTraceItem &textAt(const QString &text, int nth = 0) const
    {
        static const GraphicsTraceItem none;
        for (const GraphicsTraceItem &item : trace.items())
            if (item.kind == GraphicsTraceItem::Text && item.text == text && nth-- == 0)
                return item;
        ADD_FAILURE() << "not drawn: " << text.toStdString();
        return none;
    }

    GlobalsModule g;
    platform::GraphicsTrace trace;
    std::unique_ptr<platform::Graphics> surface;
    std::unique_ptr<ClueFindAWordPage> page;
};

} // namespace

TEST_F(ClueFindAWordTest, PuzzleSquareShowsWordAndFillerLettersInTheGridColour)
{
    placeCat();
    g.lettercase = 0;
    g.printpuzzcolour = true;
    g.PuzzleColour = Colour{27, 64, 143};
    g.currfclues(1) = QStringLiteral("Pet that purrs");
    WordGameSheets::DrawClueFword(g, *page, *surface, 50);

    const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
    ASSERT_EQ(frames.size(), 18u * 18u);
    EXPECT_EQ(std::make_pair(frames.front().x, frames.front().y), std::make_pair(50.0, kTop + 80.0));
    EXPECT_EQ(std::make_pair(frames.back().x, frames.back().y), std::make_pair(50.0 + 340, kTop + 420.0));
    EXPECT_EQ(std::make_pair(frames.back().width, frames.back().height), std::make_pair(21.0, 21.0));

    // Every cell has a letter: the word's where it passes, a filler letter elsewhere, all in
    // lower case and centred by the stored letter's width.
    const auto letters = trace.ofKind(GraphicsTraceItem::Text);
    const QStringList texts = trace.texts();
    EXPECT_EQ(texts.mid(1, 4), (QStringList{"c", "a", "t", "q"}));
    EXPECT_EQ(texts.count(QStringLiteral("q")), 18 * 18 - 3);
    EXPECT_EQ(letters[1].x, 50 + static_cast<int>((20 - surface->StringWidth(QStringLiteral("C"))) / 2));
    EXPECT_EQ(letters[1].y, kTop + 80 + 15);
    EXPECT_EQ(letters[1].fontName, QStringLiteral("Arial"));
    EXPECT_EQ(letters.back().colour, g.PuzzleColour);
    EXPECT_EQ(frames.back().colour, g.PuzzleColour);
    // The answer line stays black.
    EXPECT_EQ(letters.front().text, QStringLiteral("1."));
    EXPECT_EQ(letters.front().colour, kBlack);
}

TEST_F(ClueFindAWordTest, AnswerSquareShowsOnlyTheWordLettersInBlack)
{
    placeCat();
    g.printpuzzcolour = true;
    g.PuzzleColour = Colour{27, 64, 143};
    g.fwcnt = 1;
    WordGameSheets::DrawClueFwordSol(g, *surface, 38);

    const auto frames = trace.ofKind(GraphicsTraceItem::Rect);
    ASSERT_EQ(frames.size(), 18u * 18u);
    EXPECT_EQ(std::make_pair(frames.front().x, frames.front().y), std::make_pair(38.0 + 70, 90.0));
    EXPECT_EQ(std::make_pair(frames.back().x, frames.back().y), std::make_pair(38.0 + 410, 430.0));
    EXPECT_EQ(frames.back().colour, kBlack);
    EXPECT_EQ(trace.texts(), (QStringList{"C", "A", "T"}));
    EXPECT_EQ(textAt("A").x, 38 + 70 + 20 + static_cast<int>((20 - surface->StringWidth(QStringLiteral("A"))) / 2));
    EXPECT_TRUE(trace.ofKind(GraphicsTraceItem::Line).empty());
}

TEST_F(ClueFindAWordTest, AnswerLinesOneForEachNumberedClueUpToThirty)
{
    const auto clued = [](int count) { return QStringList(count, QStringLiteral("Clue")); };
    struct Case
    {
        const char *name;
        QStringList clues; // of the placed words
        int inputWords;    // the words the grid was built from
        QStringList numbers;
    };
    QStringList thirty;
    for (int k = 1; k <= 30; ++k)
        thirty << QString::number(k) + '.';
    const Case cases[] = {
        {"no word placed", {}, 3, {}},
        // The fourth input word found no room in the grid: its clue is not on the sheet.
        {"a word left out", clued(3), 4, {"1.", "2.", "3."}},
        // The clue list numbers the clues by their word and passes over a word without one.
        {"a word without a clue", {"Pet", "", "Farm animal"}, 3, {"1.", "3."}},
        {"more than thirty", clued(33), 33, thirty},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        setClues(c.clues);
        g.fwcnt = c.inputWords;
        g.misscnt = static_cast<int>(c.clues.count(QString()));
        WordGameSheets::DrawClueFword(g, *page, *surface, 50);

        std::vector<GraphicsTraceItem> numbers;
        for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
            if (item.x == kRight - 140)
                numbers.push_back(item);
        const auto lines = trace.ofKind(GraphicsTraceItem::Line);
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(c.numbers.size()));
        ASSERT_EQ(lines.size(), numbers.size());
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            // The lines stand 21 apart from 111 below the print area's top, whatever their numbers.
            const double y = kTop + 111 + 21.0 * static_cast<double>(k);
            EXPECT_EQ(numbers[k].text, c.numbers[static_cast<qsizetype>(k)]);
            EXPECT_EQ(numbers[k].y, y);
            EXPECT_EQ(std::make_tuple(lines[k].x, lines[k].y, lines[k].x2, lines[k].y2),
                      std::make_tuple(kRight - 115.0, y, kRight - 15.0, y));
        }
    }
}

TEST_F(ClueFindAWordTest, SquaresGiveTheCrosswordItsSizeBackEvenOnAnError)
{
    placeCat();
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        const auto draw = [&] {
            if (answer)
                WordGameSheets::DrawClueFwordSol(g, *surface, 38);
            else
                WordGameSheets::DrawClueFword(g, *page, *surface, 50);
        };
        g.fletter.redim(25, 20);
        draw();
        EXPECT_EQ(std::make_pair(g.xzone, g.yzone), std::make_pair(15, 13));
        EXPECT_EQ(std::make_pair(g.oldxzone, g.oldyzone), std::make_pair(15, 13));
        // A second grid too small for the square fails part of the way through.
        g.fletter.redim(5, 5);
        EXPECT_ANY_THROW(draw());
        EXPECT_EQ(std::make_pair(g.xzone, g.yzone), std::make_pair(15, 13));
    }
}

TEST_F(ClueFindAWordTest, CluesAreNumberedByTheirWordAndSkipWordsWithoutOne)
{
    g.printpuzzcolour = true;
    g.WordlistHeadingColour = Colour{191, 29, 49};
    g.WordlistColour = Colour{136, 130, 66};
    setClues({"Pet that purrs", "", "Farm animal"});
    WordGameSheets::PrintFclueClues(g, *page, *surface);

    EXPECT_EQ(trace.texts(),
              (QStringList{"Puzzle Clues", "1. ", "Pet that purrs", "3. ", "Farm animal"}));
    const GraphicsTraceItem &heading = textAt("Puzzle Clues");
    EXPECT_EQ(heading.y, kTop + 480);
    EXPECT_TRUE(heading.underline);
    EXPECT_EQ(heading.fontSize, 14);
    EXPECT_EQ(heading.colour, g.WordlistHeadingColour);
    surface->TextSize(14);
    EXPECT_EQ(heading.x, static_cast<int>((kRight - 160 - surface->StringWidth(heading.text)) / 2 + 30));
    surface->TextSize(12);

    const GraphicsTraceItem &first = textAt("Pet that purrs");
    EXPECT_EQ(std::make_tuple(first.x, first.y, first.wrapWidth), std::make_tuple(kLeft + 50.0, kTop + 500.0, 320.0));
    EXPECT_FALSE(first.underline);
    EXPECT_EQ(first.colour, g.WordlistColour);
    EXPECT_EQ(textAt("3. ").y, first.y + surface->StringHeight(first.text, 320) + 2);
    EXPECT_EQ(textAt("3. ").y, textAt("Farm animal").y);
}

TEST_F(ClueFindAWordTest, NumbersStandFurtherOutAtLargeSizes)
{
    for (int size : {14, 15}) {
        SCOPED_TRACE(size);
        trace.clear();
        g.cluesize = size;
        setClues({"Pet that purrs"});
        WordGameSheets::PrintFclueClues(g, *page, *surface);
        const double gap = size <= 14 ? 8 : 10;
        EXPECT_EQ(textAt("1. ").x,
                  static_cast<int>(kLeft + 50 - (surface->StringWidth(QStringLiteral("44")) + gap)));
        EXPECT_EQ(textAt("1. ").fontSize, size);
    }
}

TEST_F(ClueFindAWordTest, CluesRunOnOverFurtherSheetsUnderTheirOwnHeading)
{
    QStringList clues;
    for (int i = 1; i <= 60; ++i)
        clues << QStringLiteral("Clue number %1").arg(i);
    setClues(clues);
    g.printborder = true;
    page->footerTop = 560;
    WordGameSheets::PrintFclueClues(g, *page, *surface);

    const auto printed = sheets();
    ASSERT_GE(printed.size(), 3u);
    EXPECT_EQ(page->freshSheets, static_cast<int>(printed.size()) - 1);
    EXPECT_EQ(page->frames, page->freshSheets);
    QStringList all;
    for (size_t s = 0; s < printed.size(); ++s) {
        EXPECT_EQ(printed[s].front(), s == 0 ? QStringLiteral("Puzzle Clues") : QStringLiteral("Puzzle Clues (Page 2)"));
        all << printed[s].mid(1);
    }
    // Every clue once, in order, with its number.
    ASSERT_EQ(all.size(), 2 * 60);
    for (int i = 1; i <= 60; ++i) {
        EXPECT_EQ(all[2 * (i - 1)], QString::number(i) + ". ");
        EXPECT_EQ(all[2 * (i - 1) + 1], clues[i - 1]);
    }
    const GraphicsTraceItem &more = textAt("Puzzle Clues (Page 2)");
    EXPECT_EQ(std::make_tuple(more.x, more.y, more.fontSize), std::make_tuple(kLeft + 50.0, kTop + 40.0, 14.0));
    EXPECT_TRUE(more.underline);
    // The first clue on a fresh sheet stands at its top; none reaches the footer.
    EXPECT_EQ(textAt(printed[1][2]).y, kTop + 60);
    for (const GraphicsTraceItem &item : trace.ofKind(GraphicsTraceItem::Text))
        EXPECT_LT(item.y + surface->StringHeight(item.text, 320) + 2, page->footerTop) << item.text.toStdString();

    // Without borders the fresh sheets are not framed.
    g.printborder = false;
    page->frames = 0;
    WordGameSheets::PrintFclueClues(g, *page, *surface);
    EXPECT_EQ(page->frames, 0);
}

TEST_F(ClueFindAWordTest, AClueTallerThanAFreshSheetIsPrintedThereAndTheListGoesOn)
{
    const QString tall = QStringList(200, QStringLiteral("a very long clue")).join(' ');
    setClues({"Short", tall, "After"});
    page->footerTop = kTop + 700;
    ASSERT_GT(surface->StringHeight(tall, 320) + 2, page->footerTop - (kTop + 60));
    g.printborder = true;
    WordGameSheets::PrintFclueClues(g, *page, *surface);

    const auto printed = sheets();
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].mid(1), (QStringList{"1. ", "Short"}));
    EXPECT_EQ(printed[1], (QStringList{"Puzzle Clues (Page 2)", "2. ", tall}));
    EXPECT_EQ(printed[2], (QStringList{"Puzzle Clues (Page 2)", "3. ", "After"}));
    EXPECT_EQ(textAt(tall).y, kTop + 60);
}

TEST_F(ClueFindAWordTest, WordListPrintsTheSortedHintFormsInRowsOfThree)
{
    // Missing-letter forms, as the hint forms make them of the placed words.
    const QStringList words{"PLANETS", "MOON", "AB", "A"};
    const QStringList forms{"P__A__E__S", "M__O__", "A__", "A"};
    g.wordlisttype = 3;
    g.ftotalwords = words.size();
    for (int i = 0; i < words.size(); ++i) {
        g.flist(i + 1) = words[i];
        g.anagram(i + 1) = forms[i];
    }
    g.printpuzzcolour = true;
    g.WordlistHeadingColour = Colour{191, 29, 49};
    g.WordlistColour = Colour{136, 130, 66};
    WordGameSheets::WordlistCF(g, *page, *surface);

    EXPECT_EQ(trace.texts(), (QStringList{"WORDLIST", "A", "A__", "M__O__", "P__A__E__S"}));
    const GraphicsTraceItem &heading = textAt("WORDLIST");
    surface->TextSize(14);
    EXPECT_EQ(heading.y, 18 * 20 + 120);
    EXPECT_EQ(heading.x, static_cast<int>((612 - 115 - surface->StringWidth("WORDLIST")) / 2));
    EXPECT_EQ(heading.fontSize, 14);
    EXPECT_TRUE(heading.underline);
    EXPECT_EQ(heading.colour, g.WordlistHeadingColour);

    const int u = static_cast<int>((612 - 520) / 2.0 + 20);
    for (const auto &[form, column] : {std::pair{"A", 0}, std::pair{"A__", 1}, std::pair{"M__O__", 2}}) {
        EXPECT_EQ(textAt(form).x, u + 125 * column) << form;
        EXPECT_EQ(textAt(form).y, 18 * 20 + 140) << form;
    }
    surface->TextSize(12);
    const GraphicsTraceItem &second = textAt("P__A__E__S");
    EXPECT_EQ(std::make_pair(second.x, second.y),
              std::make_pair(double(u), 18 * 20 + 140 + surface->StringHeight("M__O__", 145) + 2.0));
    EXPECT_EQ(second.fontSize, 12);
    EXPECT_FALSE(second.underline);
    EXPECT_EQ(second.colour, g.WordlistColour);
}

TEST_F(ClueFindAWordTest, WithNoPlacedWordsEachListIsOnlyItsHeading)
{
    g.wordlisttype = 3;
    WordGameSheets::WordlistCF(g, *page, *surface);
    WordGameSheets::PrintFclueClues(g, *page, *surface);
    EXPECT_EQ(trace.texts(), (QStringList{"WORDLIST", "Puzzle Clues"}));
}
