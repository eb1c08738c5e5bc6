// The clue column printers under a crossword: the across and down lists side by side, or one
// after the other in one column stream. Each entry is measured before it is drawn; an entry
// that does not fit waits for the page's column line advance to turn the sheet.
#include "maker/model/Globals.h"
#include "maker/print/Page.h"
#include "maker/print/PrintColours.h"
#include "maker/print/PrintPages.h"
#include "maker/print/Printer.h"
#include "maker/print/TextFit.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/render/EditorRenderers.h"
#include "platform/Graphics.h"

#include <vector>

namespace maker {

namespace {

// The text that stands for each placed word in the lists (entry 0 unused): its clue, or under
// the anagram and missing-letters types its hint form, made anew for every job.
std::vector<QString> clueCopy(GlobalsModule &state)
{
    const bool hintForms = state.wordlisttype == 2 || state.wordlisttype == 3;
    if (hintForms) {
        EditorRenderers::cluenum(state);
        CrosswordSheets::ScrambleCross(state);
    }
    std::vector<QString> copy(static_cast<std::size_t>(state.totalwords) + 1);
    for (int i = 1; i <= state.totalwords; ++i)
        copy[static_cast<std::size_t>(i)] = hintForms ? state.anagram(i) : state.clist(i);
    return copy;
}

// An entry's text: a clue is marked " [x2]" when its answer has a hyphen and, with the answer
// length on, followed by the answer's length; a hint form stands alone.
QString entryText(const GlobalsModule &state, const std::vector<QString> &copy, int word)
{
    QString text = copy[static_cast<std::size_t>(word)];
    if (state.wordlisttype != 2 && state.wordlisttype != 3) {
        const QString &answer = state.list(word);
        if (answer.contains(u'-'))
            text += QStringLiteral(" [x2]");
        if (state.answerlength)
            text += QStringLiteral(" (") + QString::number(answer.size()) + QLatin1Char(')');
    }
    // An empty entry still takes its line.
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

struct ClueList
{
    int count;
    const platform::Array<int> &numbers;
    const platform::Array<int> &words;
};

ClueList acrossList(const GlobalsModule &state)
{
    return {state.ac, state.aq, state.acl};
}

ClueList downList(const GlobalsModule &state)
{
    return {state.dc, state.dq, state.dcl};
}

// The job cannot go on: the chosen range is used up, or the user stopped it. No sheet will be
// turned any more, so an entry waiting for one would wait for ever.
bool jobOver(Page &page, Printer &printer)
{
    return !page.g || !printer.isPrinting();
}

// Whether the entry of height h goes at cursor: it fits above limit, or it never fits and
// the column stands at the top of a sheet the page started.
bool takesEntry(const Page &page, int cursor, int h, int limit)
{
    const int sheetTop = page.BodyFirstLine() + 20;
    return cursor + h < limit || (h >= limit - sheetTop && cursor == sheetTop);
}

// Draws the entry's number and text in a column pair and moves the pair's cursor below it.
void drawEntry(Page &page, int numberColumn, int &cursor, int limit, const QString &number, QString text, int h)
{
    if (cursor + h >= limit) {
        // An entry too tall for a whole sheet's body never fits anywhere. At the top of a fresh
        // sheet it is drawn all the same, cut to the room there.
        text = longestFittingStart(*page.g, text, page.ColumnWidthPixels, limit - 1 - cursor);
        h = limit - 1 - cursor;
    }
    page.g->ForeColor(sheetColour(page.state, page.state.WordlistHeadingColour));
    page.DrawColumn(numberColumn, number);
    page.g->ForeColor(sheetColour(page.state, page.state.WordlistColour));
    page.DrawColumn(numberColumn + 1, text);
    cursor += h;
}

QString entryNumber(const ClueList &list, int k)
{
    return QString::number(list.numbers(k)) + QLatin1Char(')');
}

// One list of the one-column stream, on the across cursor.
void printOneColumnList(Page &page, Printer &printer, const std::vector<QString> &copy, const ClueList &list)
{
    for (int k = 1; k <= list.count;) {
        if (jobOver(page, printer))
            return;
        const QString text = entryText(page.state, copy, list.words(k));
        const int h = page.GetCluePosition(text);
        if (takesEntry(page, page.CurrentLineAcross, h, page.BodyBottom())) {
            drawEntry(page, 1, page.CurrentLineAcross, page.BodyBottom(), entryNumber(list, k), text, h);
            ++k;
        } else {
            page.NextLineAColumn(text);
        }
    }
}

} // namespace

void PrintPages::printcrossclues21(Page &page, Printer &printer)
{
    const std::vector<QString> copy = clueCopy(page.state);
    if (!page.g)
        return;
    page.g->TextFont(page.state.cluefont);
    page.g->TextSize(page.state.cluesize);

    const ClueList across = acrossList(page.state);
    const ClueList down = downList(page.state);
    int a = 1;
    int d = 1;
    // An entry's cursor may end up to 9 units below the body's last row in this layout.
    const auto limit = [&page] { return page.BodyBottom() + 10; };
    while (!(page.acrosscomplete && page.downcomplete)) {
        if (jobOver(page, printer))
            return;

        if (a <= across.count && !page.acrosscomplete) {
            if (page.PrintAcross) {
                const QString text = entryText(page.state, copy, across.words(a));
                const int h = page.GetCluePosition(text);
                if (takesEntry(page, page.CurrentLineAcross, h, limit())) {
                    drawEntry(page, 1, page.CurrentLineAcross, limit(), entryNumber(across, a), text, h);
                    ++a;
                } else {
                    page.NextLineAColumn(text);
                }
            }
        } else {
            page.acrosscomplete = true;
            page.PrintAcross = false;
            page.PrintDown = true;
        }

        if (jobOver(page, printer))
            return;

        if (d <= down.count && !page.downcomplete) {
            if (page.PrintDown) {
                const QString text = entryText(page.state, copy, down.words(d));
                const int h = page.GetCluePosition(text);
                if (takesEntry(page, page.CurrentLineDown, h, limit())) {
                    drawEntry(page, 3, page.CurrentLineDown, limit(), entryNumber(down, d), text, h);
                    ++d;
                } else {
                    page.NextLineDColumn(text);
                }
            }
        } else {
            page.downcomplete = true;
            page.PrintDown = false;
            page.PrintAcross = true;
        }
    }
}

void PrintPages::printcrossclues1(Page &page, Printer &printer)
{
    const GlobalsModule &state = page.state;
    const std::vector<QString> copy = clueCopy(page.state);
    if (!page.g)
        return;

    printOneColumnList(page, printer, copy, acrossList(state));
    if (jobOver(page, printer))
        return;

    // Two lines of clue text, the down heading (in the colour last set), and one more line.
    page.NextLineColumn(QStringLiteral("Across"), QStringLiteral("Test"));
    page.NextLineColumn(QStringLiteral("Across"), QStringLiteral("Test"));
    page.FontSize(state.cluesize + 2);
    page.FontBold(true);
    page.FontUnderline(true);
    page.heading = true;
    page.DrawColumn(2, state.downtitle);
    page.heading = false;
    page.FontUnderline(false);
    page.FontSize(state.cluesize);
    page.FontBold(false);
    page.NextLineColumn(QStringLiteral("Across"), QStringLiteral("Test"));

    printOneColumnList(page, printer, copy, downList(state));
}

} // namespace maker
