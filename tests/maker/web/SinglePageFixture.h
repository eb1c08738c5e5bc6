#pragma once
// What the single-page tests share: the CAT/TO crossword with its options, and the page
// written through the scripted save dialog into a folder of the test's own.

#include "support/MakerTest.h"

#include "maker/model/Globals.h"
#include "maker/web/WebPages.h"

#include "WebFixtures.h"

#include <QFile>
#include <QTemporaryDir>

namespace webfixtures {

class SinglePageTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        catAndTo();
        setOptions();
    }

    // The shaped crossword in place of the plain one, with the same options.
    static void useShapedGrid()
    {
        maker::Globals = maker::GlobalsModule();
        catAndToShaped();
        setOptions();
    }

    static void setOptions()
    {
        auto &g = maker::Globals;
        g.Puzzletitle = QStringLiteral("Pets");
        g.instructions = QStringLiteral("Click a number.");
        g.footer = QStringLiteral("Back");
        g.wordlisttype = 1;
        g.answerlength = true;
    }

    // Writes the page through the save dialog (the answers for any later dialog queued first);
    // its lines (no final empty one), or none when no page was written.
    QStringList writePage()
    {
        dialogs.answerFile(pagePath());
        maker::WebPages::ExportHTMLP4(maker::Globals);
        return pageLines();
    }

    QStringList pageLines() const
    {
        return pageLinesAt(pagePath());
    }

    QString pagePath() const { return dir.filePath(QStringLiteral("WebPage.html")); }

    QTemporaryDir dir;
};

} // namespace webfixtures
