// The clue lists drawn straight on a surface, without the print engine's Page: columns 170
// units apart from below the grid, new columns and pages started here, on the printer's next
// sheet or, in picture mode, on the four page pictures of the shared state.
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
std::vector<QString> shownTexts()
{
    const bool hintForms = Globals.wordlisttype == 2 || Globals.wordlisttype == 3;
    if (hintForms) {
        EditorRenderers::cluenum();
        CrosswordSheets::ScrambleCross();
    }
    std::vector<QString> shown(static_cast<std::size_t>(qMax(0, Globals.totalwords)) + 1);
    for (int i = 1; i <= Globals.totalwords; ++i) {
        if (Globals.wordlisttype == 1)
            shown[static_cast<std::size_t>(i)] = Globals.clist(i);
        else if (hintForms)
            shown[static_cast<std::size_t>(i)] = Globals.anagram(i);
    }
    return shown;
}

// The page picture of that page count in picture mode: Globals.tempic to tempic4; null for
// any other count.
QImage *pagePicture(int count)
{
    switch (count) {
    case 1:
        return &Globals.tempic;
    case 2:
        return &Globals.tempic2;
    case 3:
        return &Globals.tempic3;
    case 4:
        return &Globals.tempic4;
    default:
        return nullptr;
    }
}

class PicturePageClues
{
public:
    explicit PicturePageClues(platform::Graphics &g)
        : g_(&g), shown_(shownTexts()), pageBottom_(g.Height() - (Globals.printfooter ? 30 : 20))
    {
        x0_ = static_cast<int>((g.Width() - 520) / 2.0 + 20);
        y0_ = static_cast<int>((Globals.yzone - 1) * 20 * Globals.scalecrossy
                               + (Globals.instructions.isEmpty() ? 100 : 140));
    }

    int run()
    {
        platform::Graphics &g = *g_;
        g.TextFont(Globals.cluefont);
        g.TextSize(12);
        g.ForeColor(headingColour());
        y_ = y0_;
        x_ = x0_;
        g.Underline(true);
        g.DrawString(Globals.acrosstitle, x_, y_, kWrap);
        g.Underline(false);
        g.ForeColor(entryColour());
        y_ += 20;
        g.TextSize(Globals.cluesize);
        // A page that ended in the across list goes on with the down list where it stands.
        if (printList(Globals.ac, Globals.aq, Globals.acl) == Stop::Job)
            return y_;

        drawDownHeading();
        printList(Globals.dc, Globals.dq, Globals.dcl);
        return y_;
    }

private:
    enum class Stop { None, Page, Job };

    static platform::Colour headingColour() { return sheetColour(Globals.WordlistHeadingColour); }
    static platform::Colour entryColour() { return sheetColour(Globals.WordlistColour); }

    // Drawn in the current column with no test against the page bottom.
    void drawDownHeading()
    {
        platform::Graphics &g = *g_;
        g.ForeColor(headingColour());
        g.TextSize(12);
        g.Underline(true);
        const int h = g.StringHeight(Globals.downtitle, kWrap);
        y_ += h + 2;
        g.DrawString(Globals.downtitle, x_, y_, kWrap);
        g.Underline(false);
        y_ += h + 2;
        g.ForeColor(entryColour());
        g.TextFont(Globals.cluefont);
        g.TextSize(Globals.cluesize);
    }

    QString entryText(int word) const
    {
        const QString &answer = Globals.list(word);
        QString text = shown_[static_cast<std::size_t>(word)];
        if (answer.contains(u'-'))
            text += QStringLiteral(" [x2]");
        if (Globals.answerlength)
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
        g.TextSize(Globals.cluesize == 16 ? 12 : Globals.cluesize);
        g.DrawString(number, x_ - 20, y_, 0);
        g.ForeColor(entryColour());
        g.TextSize(Globals.cluesize);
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
            if (Globals.preview == 0)
                g_->NextPage();
            ++pcnt_;
            if (Globals.preview == 1) {
                ++Globals.totalpages;
                QImage *picture = pagePicture(Globals.totalpages);
                if (!picture || picture->isNull())
                    return Stop::Page;
                pictureSurface_ = std::make_unique<platform::Graphics>(*picture);
                g_ = pictureSurface_.get();
            }
            platform::Graphics &g = *g_;
            g.ForeColor(sheetColour(Globals.BorderColour));
            if (Globals.printborder)
                g.DrawRoundRect(10, 10, g.Width() - 20, g.Height() - 20, 20, 20);
            y_ = kLaterColumnTop;
        }
        // The font is not set again: a page picture's surface keeps its own.
        g_->ForeColor(entryColour());
        g_->TextSize(Globals.cluesize);
        return Stop::None;
    }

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

int PrintPages::printcrossclues31(platform::Graphics &g)
{
    return PicturePageClues(g).run();
}

} // namespace maker
