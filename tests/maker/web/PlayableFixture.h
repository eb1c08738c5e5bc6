#pragma once
// The set-up the playable page tests share: the web page options as the options window leaves
// them, and the page written through the scripted save dialog into a folder of the test's own.

#include "support/MakerTest.h"

#include "maker/model/Globals.h"
#include "maker/web/WebPages.h"

#include "WebFixtures.h"

#include <QFile>
#include <QTemporaryDir>

namespace webfixtures {

class PlayableTest : public testsupport::MakerTest
{
protected:
    // The options: a title, instructions, an author, the two colours the page uses, standard
    // clues with their lengths.
    static void setOptions()
    {
        auto &g = maker::Globals;
        g.Puzzletitle = QStringLiteral("Pets");
        g.instructions = QStringLiteral("Click a number.");
        g.author = QStringLiteral("Ann");
        g.HTMLBkgndHexColor = QStringLiteral("FFFFFF");
        g.HTMLTitleHexColor = QStringLiteral("AAAAAA");
        g.wordlisttype = 1;
        g.answerlength = true;
    }

    // Writes the page through the save dialog; its lines (no final empty one), or none when no
    // page was written.
    QStringList writePage()
    {
        dialogs.answerFile(pagePath());
        EXPECT_TRUE(maker::WebPages::ExportHTMLP2(maker::Globals));
        return readPage();
    }

    // The written page's lines (no final empty one); none when there is no page.
    QStringList readPage() const
    {
        return pageLinesAt(pagePath());
    }

    QString pagePath() const { return dir.filePath(QStringLiteral("PlayableWebPage.html")); }

    QTemporaryDir dir;
};

} // namespace webfixtures
