#include "maker/web/SingleFilePage.h"

#include "maker/web/PlayablePage.h"
#include "maker/web/WebPages.h"

namespace maker {

namespace web {

PlayableVariant singleFileVariant()
{
    PlayableVariant page;
    page.product = QStringLiteral("Crossword Zantor");
    page.authorContent = QStringLiteral("Created by");
    page.title = QStringLiteral("My Title");
    page.instructions = QStringLiteral("Complete the crossword, then click on \"Check\" to check your answer. Click on "
                                       "a number in the grid to see the clue or clues for that number.");
    page.exerciseTitle = QStringLiteral("My Title");
    page.exerciseSubtitle = QStringLiteral("Crossword");
    page.correct = QStringLiteral("Correct! Well done.");
    page.incorrect = QStringLiteral("Some of your answers are incorrect. Incorrect squares have been blanked out.");
    page.yourScoreIs = QStringLiteral("Your score is ");
    page.titleRowColour = QStringLiteral("ffffff");
    page.panelColour = QStringLiteral("ccccff");
    // The credit names the program alone.
    page.loading = QStringLiteral("Crossword Zantor Loading...");
    page.frameRows = QStringLiteral("30%,*");
    page.framesetNote = QStringList{
        QStringLiteral("<!--For full XHTML 1.0 compatibility, remove the border and framespacing attributes."),
        QStringLiteral("These are required for proper display in current browsers, but render the document "
                       "incompatible. Then, you'll need to add the appropriate Document Type Declaration; use"),
        QStringLiteral("the W3C XHTML 1 frameset DTD.-->"),
    };
    page.answerLength = false;
    page.emptyGridScoresFull = true;
    page.spelling = Spelling::Terse;
    return page;
}

QStringList singleFilePageLines(const GlobalsModule &g)
{
    return playablePageLines(g, singleFileVariant());
}

} // namespace web

void WebPages::ExportHTMLP5(GlobalsModule &g)
{
    web::exportPlayablePage(g, web::singleFilePageLines);
}

} // namespace maker
