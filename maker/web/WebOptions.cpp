#include "maker/web/WebOptions.h"

#include "maker/model/PuzzleKinds.h"
#include "maker/web/PageText.h"
#include "maker/web/WebPages.h"

namespace maker::web {

namespace {

const platform::Colour kBlack{0, 0, 0};
const platform::Colour kWhite{255, 255, 255};
// The title bar's two defaults differ: the swatch shows grey 190 while the pages get "AAAAAA"
// until the user picks a colour.
const platform::Colour kTitleBarGrey{190, 190, 190};

struct ColourRow
{
    PageColour which;
    const char *prompt;
    QString GlobalsModule::*hex;
};

const ColourRow kColourRows[] = {
    {PageColour::TitleBar, "Select a Color for your puzzle TITLE BAR", &GlobalsModule::HTMLTitleHexColor},
    {PageColour::Background, "Select a Color for your puzzle BACKGROUND", &GlobalsModule::HTMLBkgndHexColor},
    {PageColour::Text, "Select a Color for your puzzle TEXT", &GlobalsModule::HTMLTextHexColor},
};

const ColourRow &rowOf(PageColour which)
{
    for (const ColourRow &row : kColourRows) {
        if (row.which == which)
            return row;
    }
    return kColourRows[0];
}

PageWritersInUse *g_writersInUse = nullptr;

} // namespace

OpenedOptions openWebOptions(GlobalsModule &g)
{
    g.wordlisttype = 1;
    g.instructions = QStringLiteral("Complete the crossword and use the 'Check' button to correct your puzzle. "
                                    "Click on a number in the grid to see the clue.");
    if (g.Puzzletitle.isEmpty())
        g.Puzzletitle = QStringLiteral("Web Crossword");

    // A black background value was never set in this run: only it is looked at.
    if (g.HTMLBkgndColor == kBlack) {
        g.HTMLBkgndColor = kWhite;
        g.HTMLBkgndHexColor = QStringLiteral("FFFFFF");
        g.HTMLTitleHexColor = QStringLiteral("AAAAAA");
        g.HTMLTextHexColor = QStringLiteral("000000");
        g.HTMLTitleColor = kTitleBarGrey;
        g.HTMLTextColor = kBlack;
    }

    OpenedOptions opened;
    opened.title = g.savepuzzletitle.isEmpty() ? g.Puzzletitle : g.savepuzzletitle;
    opened.instructions = g.instructions;
    opened.colours = {g.HTMLTitleColor, g.HTMLBkgndColor, g.HTMLTextColor};
    return opened;
}

QString colourPrompt(PageColour which)
{
    return QString::fromLatin1(rowOf(which).prompt);
}

void storePickedColour(GlobalsModule &g, PageColour which, const platform::Colour &colour)
{
    g.*rowOf(which).hex = hexText(colour);
}

void commitWebOptions(GlobalsModule &g, const ChosenOptions &chosen)
{
    g.HTMLTitleColor = chosen.colours.titleBar;
    g.HTMLBkgndColor = chosen.colours.background;
    g.HTMLTextColor = chosen.colours.text;
    g.ButtonPressed = QString();
    g.wordlisttype = chosen.clueStyle;
    g.Puzzletitle = chosen.title;
    g.instructions = QString(chosen.instructions).replace(u'\'', u'-');
    keepCrosswordTitle(g);
    g.printhtmlsol = chosen.solution;
    g.answerlength = chosen.answerLength;
}

void cancelWebOptions(GlobalsModule &g)
{
    g.ButtonPressed = QStringLiteral("Cancel");
    g.worksheet = PuzzleKind::Crossword;
}

PageWritersInUse::PageWritersInUse(PageWriters writers) : writers_(std::move(writers)), previous_(g_writersInUse)
{
    g_writersInUse = this;
}

PageWritersInUse::~PageWritersInUse()
{
    g_writersInUse = previous_;
}

void writeChosenPages(GlobalsModule &g)
{
    const PageWriters pages = g_writersInUse ? g_writersInUse->writers_
                                             : PageWriters{&WebPages::ExportHTML, &WebPages::ExportHTMLP2,
                                                           &WebPages::ExportHTMLP2Solution};
    if (g.htmltype != 1) {
        pages.staticPage(g);
        return;
    }
    if (pages.playablePage(g) && g.printhtmlsol)
        pages.playableSolution(g);
}

} // namespace maker::web
