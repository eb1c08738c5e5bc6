// File > Export As HTML, chosen from the menu bar: refused without a placed word, otherwise the
// one web page options window, window-modal over the editor, for the chosen kind of page.
#include "support/MenuFixture.h"

#include "maker/mainwindow/SelectAllField.h"
#include "maker/printoptions/PrintHTMLWnd.h"
#include "platform/SingleInstance.h"

using maker::Globals;
using maker::PrintHTMLWnd;

namespace {

class WebPageCommands : public menutest::MenuFixture
{
public:
    // The two items with the page kind each chooses.
    std::vector<std::pair<QAction *, int>> items()
    {
        return {{window->ExportAsHTMLStaticWebPage(), 0}, {window->ExportAsHTMLPlayableWebPage(), 1}};
    }
};

} // namespace

TEST_F(WebPageCommands, WithoutAPlacedWordThereIsNothingToExport)
{
    // Offered while the puzzle has words, then all taken back: the items stay enabled, as a
    // stale menu would leave them.
    for (const auto &[item, kind] : items()) {
        SCOPED_TRACE(kind);
        dialogs.clear();
        Globals.htmltype = 7;
        item->setEnabled(true);
        item->trigger();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Crossword Zantor Error"));
        EXPECT_EQ(dialogs.messages()[0].explanation, QStringLiteral("There is no puzzle to export."));
        EXPECT_FALSE(dialogs.messages()[0].cancelVisible);
        EXPECT_EQ(Globals.htmltype, 7);
        EXPECT_EQ(platform::SingleInstance<PrintHTMLWnd>::existing(), nullptr);
    }
    EXPECT_FALSE(window->_ExportAsHTMLPlayableWebPage_Action());
}

TEST_F(WebPageCommands, APuzzleOpensTheOneOptionsWindowForItsKindOfPage)
{
    enterSomeWords();
    for (const auto &[item, kind] : items()) {
        SCOPED_TRACE(kind);
        Globals.htmltype = 1 - kind;
        ASSERT_TRUE(choose(item));
        EXPECT_EQ(Globals.htmltype, kind);
        QPointer<PrintHTMLWnd> options = PrintHTMLWnd::instance();
        EXPECT_TRUE(options->isVisible());
        EXPECT_EQ(options->parentWidget(), window.data());
        EXPECT_EQ(options->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(dialogs.messages().empty());

        // Chosen again while it is open: the same window, for the page chosen last.
        options->EditField1->setText(QStringLiteral("Typed"));
        item->trigger();
        EXPECT_EQ(PrintHTMLWnd::instance(), options.data());
        EXPECT_EQ(options->EditField1->text(), QStringLiteral("Typed"));

        options->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(options.isNull());
    }
}
