// The clue columns under the printed grid: the Across clues, then the Down clues, in columns
// 170 units apart in the 520-unit band, going on to further pages until every clue is printed.
#include "player/model/Globals.h"
#include "player/model/PlayerView.h"
#include "player/print/PrintPages.h"

#include "platform/Graphics.h"

namespace player {

namespace {

using platform::Colour;
using platform::Graphics;

constexpr int kBandWidth = 520;
constexpr int kWrap = 140;
constexpr int kColumnPitch = 170;
// A column starts only where its left edge lies within the band.
constexpr int kLastColumnStart = 520;
constexpr int kNumberIndent = 20;
constexpr int kFirstClueBelowHeading = 20;
constexpr int kLineGap = 2;
constexpr int kBottomGap = 20;
constexpr int kHeadingSize = 12;
// On a continuation page: the Down heading's baseline, and the first clue's line otherwise.
constexpr int kContinuedHeadingLine = 50;
constexpr int kContinuedTop = 70;

class ClueColumns
{
public:
    ClueColumns(GlobalsModule &g, PlayerView &view, Graphics &page)
        : g_(g), view_(view), page_(page), limit_(page.Height() - kBottomGap),
          left_(static_cast<int>((page.Width() - kBandWidth) / 2.0 + kNumberIndent))
    {
    }

    void print()
    {
        acrossHeading();
        for (int k = 1; k <= g_.ac; ++k)
            clue(g_.aq(k), g_.clist(g_.acl(k)));
        downHeading();
        for (int k = 1; k <= g_.dc; ++k) {
            if (pageFull_)
                continueDown();
            clue(g_.dq(k), g_.clist(g_.dcl(k)));
        }
    }

private:
    // The Across heading under the grid's place (the grid's height at the scale it was printed
    // at); further columns of the page start level with it.
    void acrossHeading()
    {
        const int headingLine = static_cast<int>((20.0 * g_.yzone - 20) * g_.scalecrossy + 140);
        page_.TextFont(g_.cluefont);
        page_.TextSize(kHeadingSize);
        page_.ForeColor(Colour{});
        heading(g_.acrosstitle, left_, headingLine);
        column_ = left_;
        columnTop_ = headingLine;
        line_ = headingLine + kFirstClueBelowHeading;
        page_.TextSize(g_.cluesize);
    }

    // The Down heading follows the Across clues in their column, with room below it for the
    // first Down clue; without that room it moves on to the next column or page.
    void downHeading()
    {
        page_.TextSize(kHeadingSize);
        const int step = page_.StringHeight(g_.downtitle, kWrap) + kLineGap;
        if (!pageFull_ && line_ + 2 * step > limit_)
            nextColumn();
        if (pageFull_) {
            // No page for a heading with no clue under it.
            if (g_.dc > 0)
                continueDown();
            return;
        }
        heading(g_.downtitle, column_, line_ + step);
        line_ += 2 * step;
        page_.TextSize(g_.cluesize);
    }

    // A page on which the Down list goes on starts with the Down heading, and its columns
    // start under it.
    void continueDown()
    {
        newPage();
        page_.TextSize(kHeadingSize);
        heading(g_.downtitle, left_, kContinuedHeadingLine);
        columnTop_ = kContinuedHeadingLine + page_.StringHeight(g_.downtitle, kWrap) + kLineGap;
        line_ = columnTop_;
        page_.TextSize(g_.cluesize);
    }

    void heading(const QString &text, int x, int y)
    {
        page_.Underline(true);
        page_.DrawString(text, x, y, kWrap);
        page_.Underline(false);
    }

    // One clue, its number to the left of it. The clue is printed first and the line tested
    // after it, so a column's last clue may reach below the limit; the next clue then starts
    // the next column, or the next page once the band has no room for another column.
    void clue(int number, const QString &text)
    {
        if (pageFull_)
            newPage();
        const QString numberText = QString::number(number) + QStringLiteral(". ");
        // The first page sets a large clue size's numbers at the heading size.
        if (firstPage_ && g_.cluesize == 16)
            page_.TextSize(kHeadingSize);
        page_.DrawString(numberText, column_ - kNumberIndent, line_);
        page_.TextSize(g_.cluesize);
        page_.DrawString(text, column_, line_, kWrap);
        view_.pagebottom = limit_;
        line_ += page_.StringHeight(text, kWrap) + kLineGap;
        if (line_ > limit_)
            nextColumn();
    }

    void nextColumn()
    {
        line_ = columnTop_;
        column_ += kColumnPitch;
        if (column_ > kLastColumnStart)
            pageFull_ = true;
    }

    void newPage()
    {
        page_.NextPage();
        if (g_.printborder) {
            page_.ForeColor(Colour{});
            page_.PenWidth(1);
            page_.PenHeight(1);
            page_.DrawRoundRect(10, 10, page_.Width() - 20, page_.Height() - 20, 20, 20);
        }
        page_.TextFont(g_.cluefont);
        page_.TextSize(g_.cluesize);
        page_.ForeColor(Colour{});
        firstPage_ = false;
        pageFull_ = false;
        column_ = left_;
        columnTop_ = kContinuedTop;
        line_ = kContinuedTop;
    }

    GlobalsModule &g_;
    PlayerView &view_;
    Graphics &page_;
    const int limit_;
    const int left_;
    int column_ = 0;
    int columnTop_ = 0;
    int line_ = 0;
    bool firstPage_ = true;
    bool pageFull_ = false;
};

} // namespace

void PrintPages::printcrossclues3(Graphics &page)
{
    ClueColumns(Globals, playerView(), page).print();
}

} // namespace player
