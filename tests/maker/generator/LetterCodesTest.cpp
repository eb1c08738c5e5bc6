// The letter codes the crossing search compares: the same answers as Qt's case-insensitive
// comparison of single characters for every UTF-16 unit, the cell contents that hold no letter,
// and codes that follow letters wherever they were written.

#include "GeneratorFixture.h"

#include "maker/model/Globals.h"
#include "platform/CheckedArray.h"

#include <QString>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using maker::cellCode;
using maker::Globals;
using maker::letterCode;
using namespace generatortest;

namespace {

bool qtEqual(char16_t a, char16_t b)
{
    return QString(QChar(a)).compare(QString(QChar(b)), Qt::CaseInsensitive) == 0;
}

bool qtFinds(char16_t letter, char16_t in)
{
    return QString(QChar(in)).indexOf(QChar(letter), 0, Qt::CaseInsensitive) == 0;
}

// Collects the pairs where the codes and Qt disagree, for one failure message.
struct Disagreements
{
    int count = 0;
    std::string first;

    void check(char16_t a, char16_t b)
    {
        const bool sameCode = letterCode(QChar(a)) == letterCode(QChar(b));
        if (sameCode == qtEqual(a, b) && sameCode == qtFinds(a, b))
            return;
        if (++count <= 5)
            first += QStringLiteral(" U+%1/U+%2").arg(a, 4, 16, QLatin1Char('0')).arg(b, 4, 16, QLatin1Char('0')).toStdString();
    }
};

TEST(LetterCodes, AgreeWithQtCaseInsensitiveComparisonForEveryUnit)
{
    Disagreements found;
    std::map<char32_t, char16_t> firstWithCode;
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const char16_t a = static_cast<char16_t>(u);
        const QChar c(a);
        // Each unit against its case partners and the first unit with the same code.
        for (const QChar b : {c.toUpper(), c.toLower(), c.toTitleCase(), c.toCaseFolded()})
            found.check(a, b.unicode());
        const auto [first, inserted] = firstWithCode.emplace(letterCode(c), a);
        if (!inserted)
            found.check(a, first->second);
    }
    // Every pair within the alphabets that have letter case.
    const std::pair<char16_t, char16_t> scripts[] = {{0x0000, 0x024F}, {0x0370, 0x052F}, {0x1E00, 0x1FFF},
                                                     {0x2100, 0x218F}, {0x2C00, 0x2D2F}, {0xA640, 0xA7FF},
                                                     {0xFF00, 0xFF5F}};
    for (const auto &[from, to] : scripts) {
        for (char32_t a = from; a <= to; ++a) {
            for (char32_t b = from; b <= to; ++b)
                found.check(static_cast<char16_t>(a), static_cast<char16_t>(b));
        }
    }
    EXPECT_EQ(found.count, 0) << "disagreements:" << found.first;
}

TEST(LetterCodes, CellsHoldALetterAsTheFitRulesSayIt)
{
    // A cell is filled when not empty; it holds a letter when it is not "~" and equals the letter
    // without regard to case.
    const QString cells[] = {QString(), QString(""), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("~"),
                             QStringLiteral("AB"), QStringLiteral(" "), QString(QChar(0)), QStringLiteral("é"),
                             QStringLiteral("ß"), QStringLiteral("ς"), QString(QChar(0xD801))};
    const char16_t letters[] = {u'A', u'a', u'~', u' ', 0, u'É', u'S', u'Σ', 0xD801, u'B'};
    for (const QString &cell : cells) {
        for (const char16_t letter : letters) {
            SCOPED_TRACE(QStringLiteral("cell \"%1\" letter U+%2").arg(cell).arg(letter, 4, 16, QLatin1Char('0')).toStdString());
            const bool holds = cell != QLatin1String("~") && cell.compare(QString(QChar(letter)), Qt::CaseInsensitive) == 0;
            EXPECT_EQ(cellCode(cell) != maker::kEmptyCell, !cell.isEmpty());
            EXPECT_EQ(cellCode(cell) == letterCode(QChar(letter)), holds);
        }
    }
}

TEST_F(GeneratorTest, FitTestSeesLettersWrittenStraightIntoTheGrid)
{
    // As a document reader, the start-up or a shape writes them: not through setLetter.
    struct Case
    {
        QString cell;
        int check;
        int section;
    };
    const Case cases[] = {{QStringLiteral("X"), 0, 15}, {QStringLiteral("a"), 1, 0},
                          {QStringLiteral("~"), 0, 15}, {QString(), 1, 0}};
    Globals.currword = QStringLiteral("CAT");
    Globals.pdir = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        Globals.letter(6, 5) = c.cell;
        Globals.checkfit(5, 5);
        EXPECT_EQ(Globals.check, c.check);
        EXPECT_EQ(Globals.section, c.section);
    }
}

TEST_F(GeneratorTest, SetLetterWritesTheCellAndItsCode)
{
    Globals.setLetter(3, 4, QStringLiteral("q"));
    EXPECT_EQ(Globals.letter(3, 4), QStringLiteral("q"));
    EXPECT_EQ(Globals.lettercode[maker::letterCodeIndex(3, 4)], letterCode(QChar(u'Q')));

    EXPECT_THROW(Globals.setLetter(26, 4, QStringLiteral("q")), platform::IndexError);
    EXPECT_THROW(Globals.setLetter(3, 21, QStringLiteral("q")), platform::IndexError);
    EXPECT_EQ(Globals.letter(3, 4), QStringLiteral("q"));
}

} // namespace
