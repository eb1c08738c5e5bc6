// The clue lists drawn straight on a surface, without the print engine's Page: columns 170
// units apart from below the grid, new columns and pages started here, on the printer's next
// sheet or, in picture mode, on the four page pictures of the state.
#include "maker/model/Globals.h"
#include "maker/print/PrintColours.h"
#include "maker/print/PrintPages.h"
#include "maker/print/TextFit.h"
#include "maker/render/CrosswordSheets.h"
#include "maker/render/EditorRenderers.h"
#include "platform/Graphics.h"
#include "platform/widgets/Printing.h"

#include <memory>
#include <vector>

namespace maker {

namespace {

constexpr int kWrap = 140;             // entry texts and headings wrap at this width
constexpr int kColumnStep = 170;       // from one column to the next
constexpr int kLastColumnX = 520;      // a column further right starts a new page
constexpr int kLaterColumnTop = 70;    // where the columns of later pages start

// The text that stands for each placed word (entry 0 unused): its clue, or under the anagram
// and missing-letters types its hint form, made anew; nothing under any other type.
std::vector<QString> shownTexts(GlobalsModule &state)
{
    const bool hintForms = state.wordlisttype == 2 || state.wordlisttype == 3;
    if (hintForms) {
        EditorRenderers::cluenum(state);
        CrosswordSheets::ScrambleCross(state);
    }
    std::vector<QString> shown(static_cast<std::size_t>(qMax(0, state.totalwords)) + 1);
    for (int i = 1; i <= state.totalwords; ++i) {
        if (state.wordlisttype == 1)
            shown[static_cast<std::size_t>(i)] = state.clist(i);
        else if (hintForms)
            shown[static_cast<std::size_t>(i)] = state.anagram(i);
    }
    return shown;
}

// The page picture of that page count in picture mode: state.tempic to tempic4; null for
// any other count.
QImage *pagePicture(GlobalsModule &state, int count)
{
    switch (count) {
    case 1:
        return &state.tempic;
    case 2:
        return &state.tempic2;
    case 3:
        return &state.tempic3;
    case 4:
        return &state.tempic4;
    default:
        return nullptr;
    }
}

class PicturePageClues
{
public:
    PicturePageClues(GlobalsModule &state, platform::Graphics &surface)
        : state_(state), g_(&surface), shown_(shownTexts(state)),
          pageBottom_(surface.Height() - (state.printfooter ? 30 : 20))
    {
        x0_ = static_cast<int>((surface.Width() - 520) / 2.0 + 20);
        y0_ = static_cast<int>((state_.yzone - 1) * 20 * state_.scalecrossy
                               + (state_.instructions.isEmpty() ? 100 : 140));
    }

    int run()
    {
        platform::Graphics &g = *g_;
        g.TextFont(state_.cluefont);
        g.TextSize(12);
        g.ForeColor(headingColour());
        y_ = y0_;
        x_ = x0_;
        g.Underline(true);
        g.DrawString(state_.acrosstitle, x_, y_, kWrap);
        g.Underline(false);
        g.ForeColor(entryColour());
        y_ += 20;
        g.TextSize(state_.cluesize);
        // A page that ended in the across list goes on with the down list where it stands.
        if (printList(state_.ac, state_.aq, state_.acl) == Stop::Job)
            return y_;

        drawDownHeading();
        printList(state_.dc, state_.dq, state_.dcl);
        return y_;
    }

private:
    enum class Stop { None, Page, Job };

    platform::Colour headingColour() const { return sheetColour(state_, state_.WordlistHeadingColour); }
    platform::Colour entryColour() const { return sheetColour(state_, state_.WordlistColour); }

    // Drawn in the current column with no test against the page bottom.
    void drawDownHeading()
    {
        platform::Graphics &g = *g_;
        g.ForeColor(headingColour());
        g.TextSize(12);
        g.Underline(true);
        const int h = g.StringHeight(state_.downtitle, kWrap);
        y_ += h + 2;
        g.DrawString(state_.downtitle, x_, y_, kWrap);
        g.Underline(false);
        y_ += h + 2;
        g.ForeColor(entryColour());
        g.TextFont(state_.cluefont);
        g.TextSize(state_.cluesize);
    }

    QString entryText(int word) const
    {
        const QString &answer = state_.list(word);
        QString text = shown_[static_cast<std::size_t>(word)];
        if (answer.contains(u'-'))
            text += QStringLiteral(" [x2]");
        if (state_.answerlength)
            text += QStringLiteral(" (") + QString::number(answer.size()) + QLatin1Char(')');
        return text;
    }

    // The printer cannot draw on: its surface was released or the user stopped the job.
    bool jobOver() const { return g_->Released() || platform::UserCancelled(); }

    // Prints one list; Stop::Page when a page ended in picture mode, Stop::Job when the
    // printer stops altogether.
    Stop printList(int count, const platform::Array<int> &numbers, const platform::Array<int> &words)
    {
        for (int k = 1; k <= count;) {
            if (jobOver())
                return Stop::Job;
            const QString text = entryText(words(k));
            if (text.isEmpty()) {
                // Nothing is drawn for it, its number included; after a down heading drawn low
                // the column moves on first, unless it already stands at a column's top.
                if (y_ > pageBottom_ && y_ > kLaterColumnTop) {
                    if (const Stop stop = moveOn(); stop != Stop::None)
                        return stop;
                    continue;
                }
                ++k;
                continue;
            }
            int h = g_->StringHeight(text, kWrap);
            QString drawn = text;
            if (y_ + h + 2 > pageBottom_) {
                // An entry taller than a later page's column never fits: at the top of a column
                // it is drawn cut to the room there, so the printer gets past it.
                const bool neverFits = h + 2 > pageBottom_ - kLaterColumnTop;
                if (!neverFits || y_ > kLaterColumnTop) {
                    if (const Stop stop = moveOn(); stop != Stop::None)
                        return stop;
                    continue;
                }
                drawn = longestFittingStart(*g_, text, kWrap, qMax(0, pageBottom_ - y_ - 2));
                h = g_->StringHeight(drawn, kWrap);
            }
            drawEntry(QString::number(numbers(k)) + QStringLiteral(". "), drawn);
            y_ += h + 2;
            ++k;
        }
        return Stop::None;
    }

    void drawEntry(const QString &number, const QString &text)
    {
        platform::Graphics &g = *g_;
        g.ForeColor(headingColour());
        // At clue size 16 the numbers stay at 12.
        g.TextSize(state_.cluesize == 16 ? 12 : state_.cluesize);
        g.DrawString(number, x_ - 20, y_, 0);
        g.ForeColor(entryColour());
        g.TextSize(state_.cluesize);
        g.DrawString(text, x_, y_, kWrap);
    }

    // The next column, on a new page once the columns pass x 520. In picture mode a new page
    // is the next page picture; without one (a fifth page, or a picture the caller did not
    // provide) the page ends there.
    Stop moveOn()
    {
        y_ = pcnt_ == 1 ? y0_ : kLaterColumnTop;
        x_ += kColumnStep;
        if (x_ > kLastColumnX) {
            x_ = x0_;
            if (state_.preview == 0)
                g_->NextPage();
            ++pcnt_;
            if (state_.preview == 1) {
                ++state_.totalpages;
                QImage *picture = pagePicture(state_, state_.totalpages);
                if (!picture || picture->isNull())
                    return Stop::Page;
                pictureSurface_ = std::make_unique<platform::Graphics>(*picture);
                g_ = pictureSurface_.get();
            }
            platform::Graphics &g = *g_;
            g.ForeColor(sheetColour(state_, state_.BorderColour));
            if (state_.printborder)
                g.DrawRoundRect(10, 10, g.Width() - 20, g.Height() - 20, 20, 20);
            y_ = kLaterColumnTop;
        }
        // The font is not set again: a page picture's surface keeps its own.
        g_->ForeColor(entryColour());
        g_->TextSize(state_.cluesize);
        return Stop::None;
    }

    GlobalsModule &state_;
    platform::Graphics *g_;
    std::unique_ptr<platform::Graphics> pictureSurface_;
    const std::vector<QString> shown_;
    const int pageBottom_;
    int pcnt_ = 1;
    int x0_ = 0;
    int y0_ = 0;
    int x_ = 0;
    int y_ = 0;
};

} // namespace

int PrintPages::printcrossclues31(GlobalsModule &state, platform::Graphics &surface)
{
    return PicturePageClues(state, surface).run();
}

} // namespace maker
