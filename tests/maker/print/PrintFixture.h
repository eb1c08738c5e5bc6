#pragma once
// Print tests: the shared state (or one of the test's own) with print settings of its own, the
// small crossword (CAT across and COW down from (1,1), WEB across at (1,3)), and a print job on a
// trace of Letter sheets with offsets of 18 units, whose printable area is 576 x 756.

#include "maker/model/Globals.h"
#include "maker/print/CrosswordReport.h"
#include "maker/print/Page.h"
#include "maker/print/Printer.h"
#include "platform/Graphics.h"
#include "platform/widgets/Printing.h"
#include "platform/Random.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <memory>
#include <vector>

namespace printtest {

inline void printSettings(maker::GlobalsModule &g = maker::Globals)
{
    g = maker::GlobalsModule{};
    platform::Random::clearScript();
    platform::SetUserCancelTest({});
    g.worksheet = maker::PuzzleKind::Crossword;
    g.solution = 0;
    g.xzone = 5;
    g.yzone = 5;
    g.cluefont = QStringLiteral("Arial");
    g.cluesize = 12;
    g.titlefont = QStringLiteral("Times");
    g.titlesize = 24;
    g.headingtype = 0;
    g.acrosstitle = QStringLiteral("Across Clues");
    g.downtitle = QStringLiteral("Down Clues");
    g.footer = QStringLiteral("Page *PageNumber*");
    g.Puzzletitle = QStringLiteral("Animal Crossword");
    g.instructions = QStringLiteral("Fill in each answer by using the clues below.");
    g.cluecolumns = 2;
    g.wordlisttype = 1;
    g.answerlength = true;
    g.printclues = true;
    g.solutiontype = 0;
    g.scalecrossy = 1.0;
    g.scalecrossx = 1.0;
    g.numbersize = 8;
    g.puzzlefont = QStringLiteral("Arial");
    g.lettercase = 1;
}

// The answers as the answer sheets write them: each list after its heading, each entry its
// number, ".", the answer and three spaces.
inline QString smallCrosswordAnswerText()
{
    const QChar cr(13);
    return QStringLiteral("ACROSS: ") + cr + QStringLiteral("1.CAT   2.WEB   ") + cr + cr + QStringLiteral("DOWN: ") + cr
           + QStringLiteral("1.COW   ");
}

inline void placeWord(int k, const QString &word, int dir, int x, int y, const QString &clue,
                      maker::GlobalsModule &g = maker::Globals)
{
    g.list(k) = word;
    g.listd(k) = dir;
    g.listx(k) = x;
    g.listy(k) = y;
    g.clist(k) = clue;
    for (int i = 0; i < word.size(); ++i) {
        if (dir == 2)
            g.letter(x + i, y) = word.mid(i, 1);
        else
            g.letter(x, y + i) = word.mid(i, 1);
    }
    g.totalwords = std::max(g.totalwords, k);
    g.wcnt = g.totalwords;
    g.words(k) = word;
    g.clues(k) = clue;
}

// CAT across and COW down from (1,1), WEB across at (1,3): across 1 CAT, 2 WEB; down 1 COW.
inline void smallCrosswordIn(maker::GlobalsModule &g)
{
    placeWord(1, QStringLiteral("CAT"), 2, 1, 1, QStringLiteral("Pet that purrs"), g);
    placeWord(2, QStringLiteral("COW"), 1, 1, 1, QStringLiteral("Farm animal"), g);
    placeWord(3, QStringLiteral("WEB"), 2, 1, 3, QStringLiteral("Spider's home"), g);
}

inline void smallCrossword()
{
    smallCrosswordIn(maker::Globals);
}

// A printer whose paper is Letter (612 x 792) with its printable area 18 units in from every
// edge, drawing its sheets on a trace of that area (576 x 756) with the range first to last.
inline std::unique_ptr<maker::Printer> tracePrinter(platform::GraphicsTrace &trace, int first = 1,
                                                    int last = platform::Graphics::kAllPages)
{
    auto printer = std::make_unique<maker::Printer>();
    QPrinter &settings = printer->settings();
    settings.setFullPage(false);
    settings.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    printer->DrawOn([&trace, first, last](QPrinter &) {
        auto surface = platform::Graphics::traceSheets(576, 756, first, last);
        surface->setTrace(&trace);
        return surface;
    });
    return printer;
}

// A job on such a printer, opened without a dialog.
struct TraceJob
{
    explicit TraceJob(int first = 1, int last = platform::Graphics::kAllPages)
        : printer(tracePrinter(trace, first, last))
    {
    }

    // The page prints the shared state unless given a state of the test's own.
    maker::Page &open(maker::GlobalsModule &state = maker::Globals)
    {
        page = printer->StartPrinting(state);
        return *page;
    }

    // The report's margins and bands: top 0.4, bottom 0.5, sides 0.3 inch, header 0.3 and
    // footer 0.5 inch.
    maker::Page &openWithReportBands(maker::GlobalsModule &state = maker::Globals)
    {
        maker::Page &p = open(state);
        p.TopMargin = 0.4;
        p.BottomMargin = 0.5;
        p.LeftMargin = 0.3;
        p.RightMargin = 0.3;
        p.Header.Height = 0.3;
        p.Footer.Height = 0.5;
        return p;
    }

    // Ends the job: the page lets go of its surface, as the report's release does.
    void finish() { page.reset(); }

    platform::GraphicsTrace trace; // outlives the surface
    std::unique_ptr<maker::Printer> printer;
    std::unique_ptr<maker::Page> page;
};

// The one report, run on a trace printer; its page stays open until the report goes.
class ReportRun : public maker::CrosswordReport
{
public:
    explicit ReportRun(platform::GraphicsTrace &trace, int first = 1, int last = platform::Graphics::kAllPages)
        : CrosswordReport(maker::Globals)
    {
        myPrinter = tracePrinter(trace, first, last);
    }
    maker::Page *page() { return myPage.get(); }
};

// The strings of each sheet one whole report printed, from Globals as it stands.
inline std::vector<QStringList> printedSheets()
{
    platform::GraphicsTrace trace;
    {
        ReportRun report(trace);
        report.Run(false, nullptr);
    }
    return trace.sentSheets();
}

} // namespace printtest
