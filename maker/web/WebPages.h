#pragma once
// The editor window's operations that write the crossword as web pages: the static page, the
// playable page and their solution pages. MainWindow1 inherits them, so that
// MainWindow1::instance()->ExportHTML(state) reads as ever; they keep no state of their own, so
// the web page options window and the tests run them without a window. Each writes the state it
// is handed (the options window's draft), asks for its file through the dialog seam and writes it
// through the page-writing layer (PageText.h). What a writer leaves in that state besides the
// page (the chosen file as g.currentdir, the clue numbering, the hint forms, g.solution) stays
// there for its caller to commit.

namespace maker {

struct GlobalsModule;

class WebPages
{
public:
    // The static page "WebPage.html" of the standard crossword, then, when g.printhtmlsol is
    // set, its solution page. Any other puzzle kind is refused with a message.
    static void ExportHTML(GlobalsModule &g);
    // The playable page "PlayableWebPage.html"; any other puzzle kind is refused with the static
    // page's message. False when no solution page should follow: another kind, or a file that
    // could not be written (reported already).
    static bool ExportHTMLP2(GlobalsModule &g);
    // The playable page's solution page "PlayableWebSol.html", from the clue numbering the
    // playable page left.
    static void ExportHTMLP2Solution(GlobalsModule &g);

    // The further playable pages, which no command reaches. Another puzzle kind gets no page:
    // the frameset refuses it with the web export's message, the other two say nothing.
    // A frameset of three documents (base name + "main.htm", "w.htm", "c.htm") with one letter
    // box a cell and a checking script, then its solution page.
    static void ExportHTMLPlayable(GlobalsModule &g);
    // One "PlayableWebPage.html" whose script builds both of its frames.
    static void ExportHTMLP5(GlobalsModule &g);
    // One XHTML page with its style sheet, clue entry, score and count-down, and on request the
    // puzzle's picture as its JPEG background.
    static void ExportHTMLP4(GlobalsModule &g);
};

} // namespace maker
