#pragma once
// What the word-game sheets need of the page they are printed on, beyond the renderers'
// PageArea (CurrentLine, read and moved): the bands of the sheet, the page's line advance with
// its break, and a fresh sheet of paper for the sheets that break pages themselves. The print
// engine's Page implements it, so the sheets depend on nothing of the engine.

#include "maker/render/PageArea.h"

namespace maker {

class WordGamePage : public PageArea
{
public:
    // The top edge of the printable area.
    virtual int PrintAreaTop() const = 0;
    virtual int PrintAreaWidth() const = 0;
    virtual int PrintAreaRight() const = 0;
    // The first row below the header band, and the first row of the footer band (the lowest
    // row a sheet may use is one above it).
    virtual int BodyTop() const = 0;
    virtual int FooterTop() const = 0;
    // Moves CurrentLine down by that many lines; past the body, the page finishes the sheet and
    // begins the next one (counted, header and footer drawn), CurrentLine on its first line + 20.
    virtual void NextLine(double lines) = 0;
    // The border and footer of the sheet now on the surface, when the print settings ask for
    // them; the surface's text style and CurrentLine are kept.
    virtual void DrawHeaderAndFooter() = 0;
    // The surface goes on to its next sheet of paper, as a sheet that runs down the page asks:
    // the sheet drawn so far is sent and the page counts the new one, so the footer's page
    // number and the chosen page range stay right; CurrentLine goes to its first line + 20. The
    // caller draws the new sheet's border and footer (DrawHeaderAndFooter).
    virtual void NextSheetOfPaper() = 0;

protected:
    ~WordGamePage() = default;
};

} // namespace maker
