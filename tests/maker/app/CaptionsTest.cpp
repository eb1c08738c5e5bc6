// The caption constants: their keys and English defaults, and a translation looked up by key.
#include "maker/app/App.h"
#include "maker/app/Menu.h"
#include "support/MakerTest.h"

#include <QAction>
#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>
#include <set>

using maker::App;
using maker::Menu;

namespace {

// A translation holding texts for some keys of the "App" context.
class KeyTranslator : public QTranslator
{
public:
    explicit KeyTranslator(std::map<QString, QString> texts) : texts_(std::move(texts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "App") != 0)
            return QString();
        const auto found = texts_.find(QString::fromLatin1(sourceText));
        return found == texts_.end() ? QString() : found->second;
    }

private:
    std::map<QString, QString> texts_;
};

using CaptionsTest = testsupport::MakerTest;

} // namespace

TEST_F(CaptionsTest, NinetyConstantsUnderTheirFullNamesWithPlainEnglishDefaults)
{
    const auto constants = maker::captionConstants();
    ASSERT_EQ(constants.size(), 90u);
    std::set<QString> keys;
    for (const maker::CaptionConstant &c : constants) {
        const QString key = QString::fromLatin1(c.key);
        const QString text = QString::fromLatin1(c.englishDefault);
        EXPECT_TRUE(keys.insert(key).second) << c.key;
        EXPECT_TRUE(key.startsWith("App.k")) << c.key;
        EXPECT_FALSE(text.isEmpty()) << c.key;
        EXPECT_EQ(text, text.trimmed()) << c.key;
        EXPECT_FALSE(text.contains('&')) << c.key;
        // With no translation installed every constant reads its default.
        EXPECT_EQ(maker::localizedCaption(c.key, c.englishDefault), text) << c.key;
    }
}

TEST_F(CaptionsTest, ConstantsReadTheirDefaults)
{
    const std::pair<QString, const char *> cases[] = {
        {App::kFileOpen(), "Open..."},
        {App::kFileOpenTool(), "Open"},
        {App::kFilePrintTool(), "Print"},
        {App::kHelp(), "Help"},
        {App::kEditRegenWordLen09(), "Small-Big"},
        {App::kEditRegenWordLen90(), "Big-Small"},
        {App::kOptionsClearUnusedlist(), "Clear Unused Words"},
        {App::kFileExport(), "Export"},
        {App::kFileExportWordClueList(), "Export Word/Clue List"},
        {App::kFilePageSetup(), "Page Setup..."},
        {App::kExtraPuzzles(), "Extra Puzzles"},
        {App::kOptionsEditWordlistToolbar(), "Edit"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(CaptionsTest, ATranslationChangesTheTextsOfItsOwnKeyOnly)
{
    KeyTranslator translation({{"App.kFileSave", "Sauver"},
                               {"App.kFileImportTabSeparated", "Tabulations..."},
                               {"App.kExtraPuzzles", "Autres"}});
    QCoreApplication::installTranslator(&translation);

    EXPECT_EQ(App::kFileSave(), "Sauver");
    EXPECT_EQ(App::kFileImportTabSeparated(), "Tabulations...");
    EXPECT_EQ(App::kFileExportTabSeparated(), "Tab Separated...");
    EXPECT_EQ(App::kFileNew(), "New");

    // The menu bar reads its captions once, when it is built.
    delete Menu::instance();
    Menu *bar = Menu::instance();
    EXPECT_EQ(bar->item("FileSave")->text(), "Sauver");
    EXPECT_EQ(bar->item("ImportWordClueListTabSeparated")->text(), "Tabulations...");
    EXPECT_EQ(bar->item("ExportWordClueListTabSeparated")->text(), "Tab Separated...");
    EXPECT_EQ(bar->item("Puzzles")->text(), "Autres");
    // The literal captions read the same in every language.
    EXPECT_EQ(bar->item("HelpCrosswordZantor")->text(), "Crossword Zantor");
    EXPECT_EQ(bar->item("PuzzlesWordmatch")->text(), "Word Match");

    QCoreApplication::removeTranslator(&translation);
    delete Menu::instance();
    EXPECT_EQ(App::kFileSave(), "Save");
}
