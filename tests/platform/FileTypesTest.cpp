#include "platform/FileTypes.h"

#include <gtest/gtest.h>

using platform::FileType;
using platform::FileTypes;

namespace {
class FileTypesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes::reset();
        FileTypes &types = FileTypes::instance();
        types.add({"Crosswords", {"qz5", "qzw"}, "QZDF", "QZCR"});
        types.add({"Crossword Player File", {".qzp"}, "QZPF", "QZPR"});
        types.add({"Other", {"QZ5", "txt"}, "TEXT", "ttxt"});
        types.add({"text/html", {"htm", "html", "html"}, "TEXT", "????"});
    }
    void TearDown() override { FileTypes::reset(); }
};
} // namespace

TEST_F(FileTypesTest, ThePathsExtensionDecidesItsTypeIgnoringCaseFirstMatchWinning)
{
    const FileTypes &types = FileTypes::instance();
    const struct
    {
        const char *path;
        const char *type; // "" for none
    } cases[] = {
        {"/home/sam/Puzzle.qz5", "Crosswords"},
        {"/home/sam/Old Puzzle.QZW", "Crosswords"},
        {"/home/sam/My.Puzzle.Qz5", "Crosswords"},
        {"Quiz.qzp", "Crossword Player File"},
        {"words.txt", "Other"},
        {"/home/sam/qz5", ""},
        {"Puzzle.qz5.bak", ""},
        {"/home/sam.qz5/Puzzle", ""},
    };
    for (const auto &c : cases) {
        const auto type = types.typeOfPath(c.path);
        EXPECT_EQ(type ? type->name : QString(), QString(c.type)) << c.path;
    }
    EXPECT_EQ(types.macTypeFor("Quiz.QZP"), "QZPF");
    EXPECT_EQ(types.macCreatorFor("Quiz.QZP"), "QZPR");
    EXPECT_EQ(types.macTypeFor("Quiz.doc"), "");
}

TEST_F(FileTypesTest, FoundByNameIgnoringCaseAndMadeIntoDialogFilters)
{
    const FileTypes &types = FileTypes::instance();
    ASSERT_TRUE(types.find("CROSSWORD player file"));
    EXPECT_EQ(types.find("crossword player file")->extensions, QStringList{"qzp"});
    EXPECT_FALSE(types.find("Crossword"));

    EXPECT_EQ(types.nameFilter({"Crosswords"}), "Crosswords (*.qz5 *.qzw)");
    EXPECT_EQ(types.nameFilter({"Crossword Player File", "Unknown", "crosswords"}),
              "Crossword Player File (*.qzp);;Crosswords (*.qz5 *.qzw)");
    // An extension registered twice is offered once.
    EXPECT_EQ(types.nameFilter({"text/html"}), "text/html (*.htm *.html)");

    FileTypes::reset();
    EXPECT_TRUE(FileTypes::instance().types().empty());
    EXPECT_FALSE(FileTypes::instance().typeOfPath("Puzzle.qz5"));
}
