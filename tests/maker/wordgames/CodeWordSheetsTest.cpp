// The code-word sheets: a fresh one-to-one code per puzzle sheet, each letter showing its one
// number in either case on both sheets, the rows, clues, secret clue and boxes in their places,
// the clue list running on to the next sheet, and a character without a number.
#include "TextSheetsFixture.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using formats::PuzzleKind;
using maker::Globals;
using maker::WordGameSheets;
using platform::Colour;
using wordgamestest::FakePage;
using wordgamestest::GraphicsTraceItem;

namespace {

struct Carrier
{
    QString word;
    int position;
    QString clue;
};

class CodeWordSheetsTest : public wordgamestest::TextSheetsFixture
{
protected:
    CodeWordSheetsTest()
    {
        auto &g = Globals;
        g.worksheet = PuzzleKind::CodeWords;
        g.flettercase = 2; // the words as entered, so the cases mix
        g.JumbleClue = QStringLiteral("A hot drink");
        platform::Random::seed(27);
    }

    // The jumble word TEa hidden in the list tea, hAt, Egg, acE: T and a ride in hAt, E in
    // Egg, as the jumble selection chooses them.
    void hideTea(const QString &egg = QStringLiteral("Egg"))
    {
        listWithClues({"tea", "hAt", egg, "acE"}, {"Brewed", "Worn on the head", "Laid by a hen", "Top card"});
        Globals.Jumbleword = QStringLiteral("TEa");
        choose({{"hAt", 3, "Worn on the head"}, {egg, 1, "Laid by a hen"}, {"hAt", 2, "Worn on the head"}});
    }
    static void choose(const std::vector<Carrier> &carriers)
    {
        for (int n = 1; n <= static_cast<int>(carriers.size()); ++n) {
            Globals.Jword(n) = carriers[n - 1].word;
            Globals.jpos(n) = carriers[n - 1].position;
            Globals.jclues(n) = carriers[n - 1].clue;
        }
    }

    void drawPuzzle() { WordGameSheets::DrawCodeWords(Globals, page, page.surface()); }
    void drawAnswer() { WordGameSheets::DrawCodeWordsSol(Globals, answerPage, answerPage.surface()); }

    static std::vector<GraphicsTraceItem> textsOf(const FakePage &on)
    {
        return on.trace.ofKind(GraphicsTraceItem::Text);
    }
    static std::vector<GraphicsTraceItem> drawnOn(const FakePage &on, const QString &text)
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : textsOf(on))
            if (item.text == text)
                found.push_back(item);
        return found;
    }
    // The rows' baselines: where their blanks are ruled.
    static std::vector<double> rowLines(const FakePage &on)
    {
        std::set<double> lines;
        for (const GraphicsTraceItem &item : on.trace.ofKind(GraphicsTraceItem::Line))
            lines.insert(item.y);
        return {lines.begin(), lines.end()};
    }

    // Every code number written under a blank or a box, with the letter of the word it stands
    // for: the printed rows' words in order, then the jumble word.
    static std::multimap<QChar, QString> numbersOfLetters(const FakePage &on, const QStringList &rowWords)
    {
        const std::vector<double> rows = rowLines(on);
        const auto boxes = on.trace.ofKind(GraphicsTraceItem::Rect);
        std::multimap<QChar, QString> found;
        for (const GraphicsTraceItem &item : textsOf(on)) {
            if (item.fontSize != 10)
                continue;
            const auto row = std::find(rows.begin(), rows.end(), item.y - 10);
            if (row != rows.end()) {
                const int j = static_cast<int>(item.x - 80) / 25;
                found.emplace(rowWords.at(row - rows.begin()).at(j).toUpper(), item.text);
            } else if (!boxes.empty() && item.y == boxes.front().y + 30) {
                const int j = static_cast<int>(item.x - 120) / 25;
                found.emplace(Globals.Jumbleword.at(j).toUpper(), item.text);
            }
        }
        return found;
    }

    // The letters written inside the jumble word's boxes, in the numbers' size.
    static QStringList boxLetters(const FakePage &on)
    {
        QStringList found;
        for (const GraphicsTraceItem &item : textsOf(on))
            if (item.fontSize == 10 && !item.text.front().isDigit())
                found << item.text;
        return found;
    }

    FakePage answerPage;
};

} // namespace

TEST_F(CodeWordSheetsTest, EachPrintingDrawsAOneToOneCodeThatBothSheetsShowLetterByLetter)
{
    hideTea();
    drawPuzzle();
    std::vector<int> numbers;
    for (int j = 1; j <= 26; ++j)
        numbers.push_back(Globals.solet(j));
    std::sort(numbers.begin(), numbers.end());
    for (int j = 1; j <= 26; ++j)
        EXPECT_EQ(numbers[j - 1], j);

    drawAnswer();
    const QStringList rowWords{"hAt", "Egg"};
    const auto puzzle = numbersOfLetters(page, rowWords);
    const auto answer = numbersOfLetters(answerPage, rowWords);
    // h A t, E g g under the blanks; T E a in the boxes.
    EXPECT_EQ(puzzle.size(), 9u);
    EXPECT_EQ(answer, puzzle);
    for (const auto &[letter, number] : puzzle)
        EXPECT_EQ(number, QString::number(Globals.solet(letter.unicode() - 'A' + 1))) << QString(letter).toStdString();
    EXPECT_EQ(puzzle.count(QChar('T')), 2u) << "t in hAt and T in the boxes";
    EXPECT_EQ(puzzle.count(QChar('A')), 2u) << "A in hAt and a in the boxes";

    // The next printing draws its own code: with 26! codes, a repeat is no chance.
    std::vector<int> first;
    for (int j = 1; j <= 26; ++j)
        first.push_back(Globals.solet(j));
    drawPuzzle();
    std::vector<int> second;
    for (int j = 1; j <= 26; ++j)
        second.push_back(Globals.solet(j));
    EXPECT_NE(first, second);
}

TEST_F(CodeWordSheetsTest, ThePuzzleSheetRulesACarrierOnceThenTheCluesTheSecretClueAndTheBoxes)
{
    hideTea();
    auto &g = Globals;
    g.printpuzzcolour = true;
    g.WordlistHeadingColour = Colour{10, 20, 30};
    g.WordlistColour = Colour{40, 50, 60};
    g.PuzzleColour = Colour{70, 80, 90};
    g.printjumblesolclue = true;
    drawPuzzle();

    const auto heading = drawn(QStringLiteral("Code Words"));
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(std::make_pair(heading[0].x, heading[0].y), std::make_pair(60.0, 100.0));
    EXPECT_EQ(heading[0].fontSize, 14);
    EXPECT_TRUE(heading[0].bold && heading[0].underline);
    EXPECT_EQ(heading[0].colour, g.WordlistHeadingColour);

    // hAt carries two letters and is ruled once: two rows of three blanks 20 long every 25.
    const int line = heightOf(QStringLiteral("hAt"), 200, 12);
    const double first = 100 + 22;
    const double second = first + line + 15;
    EXPECT_EQ(rowLines(page), (std::vector<double>{first, second}));
    const auto blanks = ofKind(GraphicsTraceItem::Line);
    ASSERT_EQ(blanks.size(), 6u);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(blanks[j - 1].x, 80 + 25 * (j - 1));
        EXPECT_EQ(blanks[j - 1].x2, 100 + 25 * (j - 1));
        EXPECT_EQ(blanks[j - 1].colour, g.PuzzleColour);
    }
    const auto numbers = textsAtX(50);
    ASSERT_EQ(numbers.size(), 4u) << "two rows, two clues";
    EXPECT_EQ(numbers[0].y, first);
    EXPECT_EQ(numbers[0].colour, g.WordlistColour);

    // Two lines of room, the clues of the rows in row order, then the secret clue.
    const auto clueHeading = drawn(QStringLiteral("Code Word Clues"));
    ASSERT_EQ(clueHeading.size(), 1u);
    const double clueTop = second + line + 15 + 2 * (line + 5);
    EXPECT_EQ(clueHeading[0].y, clueTop);
    const auto clues = textsAtX(75);
    ASSERT_EQ(clues.size(), 2u);
    EXPECT_EQ(clues[0].text, QStringLiteral("Worn on the head"));
    EXPECT_EQ(clues[1].text, QStringLiteral("Laid by a hen"));
    EXPECT_EQ(clues[0].y, clueTop + line + 5);
    EXPECT_EQ(clues[0].wrapWidth, 450);
    EXPECT_EQ(clues[0].colour, g.WordlistColour);
    const auto secret = drawn(QStringLiteral("Secret Code Clue"));
    ASSERT_EQ(secret.size(), 1u);
    EXPECT_EQ(secret[0].y, clues[1].y + 2 * (line + 5));
    const auto jumbleClue = drawn(g.JumbleClue);
    ASSERT_EQ(jumbleClue.size(), 1u);
    EXPECT_EQ(std::make_pair(jumbleClue[0].x, jumbleClue[0].y), std::make_pair(60.0, secret[0].y + line + 5));
    EXPECT_EQ(jumbleClue[0].wrapWidth, width() - 120);

    // A box 20 square for each letter of the jumble word, beside "Solution:".
    const auto boxes = ofKind(GraphicsTraceItem::Rect);
    ASSERT_EQ(boxes.size(), 3u);
    const double boxTop = jumbleClue[0].y + line + 5;
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(boxes[j - 1].x, 120 + 25 * (j - 1));
        EXPECT_EQ(boxes[j - 1].y, boxTop);
        EXPECT_EQ(std::make_pair(boxes[j - 1].width, boxes[j - 1].height), std::make_pair(20.0, 20.0));
    }
    const auto solution = drawn(QStringLiteral("Solution:"));
    ASSERT_EQ(solution.size(), 1u);
    EXPECT_EQ(std::make_pair(solution[0].x, solution[0].y), std::make_pair(60.0, boxTop + 10));
    EXPECT_TRUE(solution[0].bold);

    EXPECT_EQ(page.CurrentLine, 100) << "the sheet places itself";
    EXPECT_EQ(g.wordlisttype, 5);
}

TEST_F(CodeWordSheetsTest, TheSecretClueKeepsItsRoomWhenLeftOffAndTheAnswerSheetAlwaysGivesIt)
{
    hideTea();
    // Two lines at the width the room is measured at.
    Globals.JumbleClue = QStringLiteral("A hot drink brewed from dried leaves, taken with milk or lemon in the afternoon");
    const int clueRoom = heightOf(Globals.JumbleClue, 400, 12) + 5;
    ASSERT_GT(clueRoom, 2 * heightOf(QStringLiteral("A"), 400, 12));
    const int headingRoom = heightOf(QStringLiteral("Secret Code Clue"), 200, 12) + 5;
    for (bool printed : {false, true}) {
        SCOPED_TRACE(printed);
        Globals.printjumblesolclue = printed;
        page.trace.clear();
        answerPage.trace.clear();
        drawPuzzle();
        drawAnswer();
        EXPECT_EQ(drawn(Globals.JumbleClue).size(), printed ? 1u : 0u);
        EXPECT_EQ(drawnOn(answerPage, Globals.JumbleClue).size(), 1u);
        const auto secret = drawn(QStringLiteral("Secret Code Clue"));
        const auto solution = drawn(QStringLiteral("Solution:"));
        ASSERT_EQ(secret.size(), 1u);
        ASSERT_EQ(solution.size(), 1u);
        EXPECT_EQ(solution[0].y - 10 - secret[0].y, (printed ? headingRoom : 0) + clueRoom);
    }
}

TEST_F(CodeWordSheetsTest, TheAnswerSheetWritesTheLettersOnTheirBlanksAndInTheBoxesAndTabulatesTheCode)
{
    hideTea();
    drawPuzzle();
    drawAnswer();

    const auto heading = drawnOn(answerPage, QStringLiteral("Code Words"));
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(std::make_pair(heading[0].x, heading[0].y), std::make_pair(20.0, 98.0));
    EXPECT_EQ(rowLines(answerPage).front(), 120);
    QStringList onBlanks;
    for (const GraphicsTraceItem &item : textsOf(answerPage))
        if (item.y == 120 - 3)
            onBlanks << item.text;
    EXPECT_EQ(onBlanks, (QStringList{"h", "A", "t"}));
    EXPECT_EQ(boxLetters(answerPage), (QStringList{"T", "E", "a"}));

    // The code table: a column for each letter, 20 apart and centred on the print area.
    const auto table = drawnOn(answerPage, QStringLiteral("Code Table"));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].x, 20);
    const double lettersLine = table[0].y + heightOf(QStringLiteral("Code Table"), 200, 14) + 15;
    const double left = answerPage.PrintAreaRight() - answerPage.printAreaWidth + (answerPage.printAreaWidth - 520) / 2;
    std::vector<GraphicsTraceItem> cells;
    for (const GraphicsTraceItem &item : answerPage.trace.ofKind(GraphicsTraceItem::Rect))
        if (item.width == 21)
            cells.push_back(item);
    ASSERT_EQ(cells.size(), 52u);
    for (int j = 1; j <= 26; ++j) {
        SCOPED_TRACE(j);
        const double x = left + 20 * (j - 1);
        EXPECT_EQ(cells[2 * (j - 1)].x, x);
        EXPECT_EQ(cells[2 * (j - 1)].y, lettersLine - 13);
        EXPECT_EQ(cells[2 * (j - 1) + 1].y, lettersLine + 7);
        QString letter;
        QString number;
        for (const GraphicsTraceItem &item : textsOf(answerPage)) {
            if (item.x < x || item.x >= x + 21)
                continue;
            if (item.y == lettersLine)
                letter = item.text;
            if (item.y == lettersLine + 20)
                number = item.text;
        }
        EXPECT_EQ(letter, QString(QChar('A' + j - 1)));
        EXPECT_EQ(number, QString::number(Globals.solet(j)));
    }
    for (const GraphicsTraceItem &item : answerPage.trace.items())
        EXPECT_EQ(item.colour, (Colour{0, 0, 0})) << item.text.toStdString();
}

TEST_F(CodeWordSheetsTest, AClueThatWouldCrossTheFooterGoesOnUnderItsHeadingOnAFramedSheet)
{
    hideTea();
    // The second clue would end one unit past the footer.
    const int line = heightOf(QStringLiteral("hAt"), 200, 12);
    const int secondClueEnd = 122 + 2 * (line + 15) + 2 * (line + 5) + 3 * (line + 5);
    page.footerTop = secondClueEnd - 1;
    drawPuzzle();

    EXPECT_EQ(page.freshSheets, 1);
    EXPECT_EQ(page.frames, 1);
    const auto headings = drawn(QStringLiteral("Code Word Clues"));
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[1].y, page.bodyTop + 30) << "one line above where the list goes on";
    EXPECT_EQ(headings[1].fontSize, 14);
    const auto clues = textsAtX(75);
    ASSERT_EQ(clues.size(), 2u);
    EXPECT_LE(clues[0].y, page.footerTop);
    EXPECT_EQ(clues[1].y, page.bodyTop + 50);
    EXPECT_EQ(clues[1].fontSize, 12);
    EXPECT_FALSE(clues[1].underline);

    // With the rows themselves reaching the footer, the heading goes on with its first clue.
    page.trace.clear();
    page.footerTop = 122 + 2 * (line + 15) + 2 * (line + 5) + line;
    drawPuzzle();
    const auto moved = drawn(QStringLiteral("Code Word Clues"));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].y, page.bodyTop + 30);
    EXPECT_EQ(textsAtX(75).front().y, page.bodyTop + 50);
}

// A character without a number (a hyphen, a blank, a digit, an accented letter), in a carrier or
// in the jumble word, is written on its blank or in its box with no number under it, and both
// sheets go on to the end.
TEST_F(CodeWordSheetsTest, ACharacterWithoutANumberIsWrittenInPlaceAndBothSheetsGoOn)
{
    // No code number is 0, so the digit cannot be taken for one.
    for (const QString &odd : {QStringLiteral("-"), QStringLiteral(" "), QStringLiteral("0"), QStringLiteral("\u00e9")}) {
        SCOPED_TRACE(odd.toStdString());
        page.trace.clear();
        answerPage.trace.clear();
        Globals.ftotalwords = 0;
        const QString egg = QStringLiteral("E") + odd + QStringLiteral("gg");
        listWithClues({"tea", "hAt", egg, "acE"}, {"Brewed", "Worn on the head", "Laid by a hen", "Top card"});
        // a rides in tea, the odd character in the egg, t in hAt.
        Globals.Jumbleword = QStringLiteral("a") + odd + QStringLiteral("t");
        drawPuzzle();
        drawAnswer();
        EXPECT_TRUE(dialogs.messages().empty());
        const QStringList rowWords{"tea", egg, "hAt"};
        for (const FakePage *on : {&page, &answerPage}) {
            SCOPED_TRACE(on == &page ? "puzzle sheet" : "answer sheet");
            EXPECT_EQ(on->trace.ofKind(GraphicsTraceItem::Line).size(), 10u);
            // Once above its blank, once in its box; numbers for the nine coded letters of the
            // rows and the two of the jumble word only.
            const auto written = drawnOn(*on, odd);
            ASSERT_EQ(written.size(), 2u);
            EXPECT_EQ(written[0].y, rowLines(*on)[1] - 3);
            EXPECT_EQ(written[0].fontSize, 12);
            EXPECT_EQ(written[1].y, on->trace.ofKind(GraphicsTraceItem::Rect)[1].y + 14);
            EXPECT_EQ(numbersOfLetters(*on, rowWords).size(), 11u);
            EXPECT_EQ(drawnOn(*on, QStringLiteral("Solution:")).size(), 1u);
        }
        EXPECT_EQ(drawn(QStringLiteral("Laid by a hen")).size(), 1u);
        EXPECT_EQ(drawnOn(answerPage, QStringLiteral("Code Table")).size(), 1u);
    }
}

TEST_F(CodeWordSheetsTest, BothSheetsReCaseTheListAndTheJumbleWordForGood)
{
    const struct
    {
        int letterCase;
        QString jumbleWord;
        QString listed;
    } cases[] = {{0, "tea", "hat"}, {1, "TEA", "HAT"}, {2, "TEa", "hAt"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.letterCase);
        Globals.flettercase = c.letterCase;
        Globals.ftotalwords = 0;
        hideTea();
        drawPuzzle();
        EXPECT_EQ(Globals.Jumbleword, c.jumbleWord);
        EXPECT_EQ(Globals.flist(2), c.listed);
        Globals.Jumbleword = QStringLiteral("TEa");
        Globals.flist(2) = QStringLiteral("hAt");
        answerPage.trace.clear();
        drawAnswer();
        EXPECT_EQ(Globals.Jumbleword, c.jumbleWord);
        EXPECT_EQ(Globals.flist(2), c.listed);
        EXPECT_EQ(boxLetters(answerPage).join(QString()), c.jumbleWord);
    }
}
