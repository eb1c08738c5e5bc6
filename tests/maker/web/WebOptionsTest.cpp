// The web page options' rules without their window: what opening stores and shows, what a
// colour pick stores at once, and what OK and Cancel store.
#include "maker/web/WebOptions.h"

#include "maker/model/DocumentFiles.h"

#include <gtest/gtest.h>

#include <memory>

using maker::GlobalsModule;
using maker::PuzzleKind;
using platform::Colour;
namespace web = maker::web;

namespace {

const Colour kGrey190{190, 190, 190};
const Colour kWhite{255, 255, 255};
const Colour kBlack{0, 0, 0};

struct WebOptions : ::testing::Test
{
    std::unique_ptr<GlobalsModule> state = std::make_unique<GlobalsModule>();
    GlobalsModule &g = *state;

    // OK with the colours and texts given and everything else as opened.
    void ok(const web::PageColours &colours, const QString &title = QStringLiteral("Title"))
    {
        web::ChosenOptions chosen;
        chosen.colours = colours;
        chosen.title = title;
        chosen.instructions = g.instructions;
        web::commitWebOptions(g, chosen);
    }
};

} // namespace

TEST_F(WebOptions, TheFirstOpeningOfARunSetsTheColourDefaultsAndTheWebTexts)
{
    g.wordlisttype = 3;
    g.instructions = QStringLiteral("Print instructions");
    const web::OpenedOptions opened = web::openWebOptions(g);

    EXPECT_EQ(g.wordlisttype, 1);
    EXPECT_EQ(g.instructions, QStringLiteral("Complete the crossword and use the 'Check' button to correct your "
                                             "puzzle. Click on a number in the grid to see the clue."));
    EXPECT_EQ(opened.instructions, g.instructions);
    EXPECT_EQ(g.Puzzletitle, QStringLiteral("Web Crossword")) << "an empty title";
    EXPECT_EQ(opened.title, g.Puzzletitle);

    // The swatches show grey 190 while the pages get "AAAAAA" until the user picks a colour.
    EXPECT_EQ(opened.colours.titleBar, kGrey190);
    EXPECT_EQ(opened.colours.background, kWhite);
    EXPECT_EQ(opened.colours.text, kBlack);
    EXPECT_EQ(g.HTMLTitleHexColor, QStringLiteral("AAAAAA"));
    EXPECT_EQ(g.HTMLBkgndHexColor, QStringLiteral("FFFFFF"));
    EXPECT_EQ(g.HTMLTextHexColor, QStringLiteral("000000"));
}

TEST_F(WebOptions, TheFieldShowsTheCrosswordsOwnTitleWhichThePagesPrefer)
{
    g.Puzzletitle = QStringLiteral("Jumble title");
    g.savepuzzletitle = QStringLiteral("Crossword title");
    EXPECT_EQ(web::openWebOptions(g).title, QStringLiteral("Crossword title"));
    EXPECT_EQ(g.Puzzletitle, QStringLiteral("Jumble title"));

    g.savepuzzletitle.clear();
    EXPECT_EQ(web::openWebOptions(g).title, QStringLiteral("Jumble title"));
}

TEST_F(WebOptions, OnlyABlackBackgroundValueBringsBackTheDefaults)
{
    web::openWebOptions(g);
    const Colour red{200, 0, 0};
    web::storePickedColour(g, web::PageColour::TitleBar, red);
    ok({red, {0, 0, 64}, kWhite});
    const web::OpenedOptions kept = web::openWebOptions(g);
    EXPECT_EQ(kept.colours.titleBar, red);
    EXPECT_EQ(kept.colours.background, (Colour{0, 0, 64}));
    EXPECT_EQ(kept.colours.text, kWhite);
    EXPECT_EQ(g.HTMLTitleHexColor, QStringLiteral("C80000"));

    // A black background is written once, and the next opening takes it for "never set".
    web::storePickedColour(g, web::PageColour::Background, kBlack);
    ok({red, kBlack, kWhite});
    EXPECT_EQ(g.HTMLBkgndHexColor, QStringLiteral("000000"));
    const web::OpenedOptions reset = web::openWebOptions(g);
    EXPECT_EQ(reset.colours.titleBar, kGrey190);
    EXPECT_EQ(reset.colours.text, kBlack);
    EXPECT_EQ(g.HTMLTitleHexColor, QStringLiteral("AAAAAA"));
    EXPECT_EQ(g.HTMLBkgndHexColor, QStringLiteral("FFFFFF"));
}

TEST_F(WebOptions, APickStoresOnlyItsHexDigitsAtOnce)
{
    web::openWebOptions(g);
    const Colour picked{5, 190, 255};
    struct Pick
    {
        web::PageColour which;
        QString GlobalsModule::*hex;
        const char *prompt;
    };
    const Pick picks[] = {
        {web::PageColour::TitleBar, &GlobalsModule::HTMLTitleHexColor, "Select a Color for your puzzle TITLE BAR"},
        {web::PageColour::Background, &GlobalsModule::HTMLBkgndHexColor, "Select a Color for your puzzle BACKGROUND"},
        {web::PageColour::Text, &GlobalsModule::HTMLTextHexColor, "Select a Color for your puzzle TEXT"},
    };
    for (const Pick &pick : picks) {
        SCOPED_TRACE(pick.prompt);
        EXPECT_EQ(web::colourPrompt(pick.which), QString::fromLatin1(pick.prompt));
        web::storePickedColour(g, pick.which, picked);
        EXPECT_EQ(g.*pick.hex, QStringLiteral("05BEFF"));
    }
    EXPECT_EQ(g.HTMLTitleColor, kGrey190);
    EXPECT_EQ(g.HTMLBkgndColor, kWhite);
    EXPECT_EQ(g.HTMLTextColor, kBlack);
}

TEST_F(WebOptions, OkStoresTheChoicesWithApostrophesOutOfTheInstructions)
{
    web::openWebOptions(g);
    g.ButtonPressed = QStringLiteral("Cancel");
    web::ChosenOptions chosen;
    chosen.colours = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    chosen.clueStyle = 3;
    chosen.title = QStringLiteral("Sam's puzzle");
    chosen.instructions = g.instructions;
    chosen.solution = false;
    chosen.answerLength = false;

    for (const PuzzleKind kind : {PuzzleKind::Crossword, PuzzleKind::FindAWord}) {
        SCOPED_TRACE(static_cast<int>(kind));
        g.worksheet = kind;
        g.savepuzzletitle = QStringLiteral("Older title");
        web::commitWebOptions(g, chosen);
        EXPECT_EQ(g.HTMLTitleColor, (Colour{1, 2, 3}));
        EXPECT_EQ(g.HTMLBkgndColor, (Colour{4, 5, 6}));
        EXPECT_EQ(g.HTMLTextColor, (Colour{7, 8, 9}));
        EXPECT_EQ(g.ButtonPressed, QString());
        EXPECT_EQ(g.wordlisttype, 3);
        EXPECT_EQ(g.Puzzletitle, QStringLiteral("Sam's puzzle")) << "the title keeps its apostrophe";
        EXPECT_EQ(g.instructions, QStringLiteral("Complete the crossword and use the -Check- button to correct "
                                                 "your puzzle. Click on a number in the grid to see the clue."));
        EXPECT_FALSE(g.printhtmlsol);
        EXPECT_FALSE(g.answerlength);
        // The crossword's own title is what its pages prefer: it takes what was typed.
        EXPECT_EQ(g.savepuzzletitle,
                  kind == PuzzleKind::Crossword ? g.Puzzletitle : QStringLiteral("Older title"));
    }
}

TEST_F(WebOptions, OkKeepsTheTypedTitleForTheDocumentButNotTheWebInstructions)
{
    g.worksheet = PuzzleKind::Crossword;
    g.Puzzletitle = g.savepuzzletitle = QStringLiteral("Birds");
    g.instructions = g.saveinstructions = QStringLiteral("Name each bird.");
    const formats::PuzzleFile before = maker::puzzleFileOf(g, formats::Layout::Version6).value();
    ASSERT_EQ(before.instructions, QStringLiteral("Name each bird."));

    web::openWebOptions(g);
    ok({kGrey190, kWhite, kBlack}, QStringLiteral("Birds on the web"));
    const formats::PuzzleFile after = maker::puzzleFileOf(g, formats::Layout::Version6).value();
    EXPECT_EQ(after.instructions, before.instructions) << "the web default sentence stays with the pages";
    EXPECT_EQ(after.Puzzletitle, QStringLiteral("Birds on the web"));
}

TEST_F(WebOptions, CancelMakesTheCrosswordTheKindAndTakesNothingBack)
{
    web::openWebOptions(g);
    web::storePickedColour(g, web::PageColour::Text, {1, 1, 1});
    g.worksheet = PuzzleKind::WordMatch;
    web::cancelWebOptions(g);
    EXPECT_EQ(g.ButtonPressed, QStringLiteral("Cancel"));
    EXPECT_EQ(g.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(g.HTMLTextHexColor, QStringLiteral("010101"));
    EXPECT_EQ(g.HTMLTextColor, kBlack);
    EXPECT_EQ(g.Puzzletitle, QStringLiteral("Web Crossword"));
}
