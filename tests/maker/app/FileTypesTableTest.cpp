// The sixteen registered file types, and how the rest of the maker finds them by name.
#include "maker/app/FileTypesTable.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::FileTypes;

namespace {

class FileTypesTableTest : public testsupport::MakerTest
{
protected:
    void SetUp() override { FileTypes._Initialize(); }

    const platform::FileTypes &registry = platform::FileTypes::instance();
};

} // namespace

TEST_F(FileTypesTableTest, RegistersSixteenTypesInTableOrder)
{
    struct Row
    {
        const char *name;
        QStringList extensions;
        const char *macType;
        const char *macCreator;
    };
    const Row rows[] = {
        {"Text/Plain", {"txt"}, "TEXT", "????"},
        {"image/x-pict", {"mac", "pct", "pic", "pict"}, "PICT", "????"},
        {"image/x-quicktime", {"qtif", "qti"}, "????", "????"},
        {"image/gif", {"gif"}, "GIFf", "prvw"},
        {"image/jpeg", {"jfif", "jpe", "jpeg", "jpg"}, "JPEG", "prvw"},
        {"image/x-bmp", {"bmp"}, "????", "????"},
        {"audio/mp3", {"mp3", "swa"}, "MPG3", "????"},
        {"audio/midi", {"mid", "midi", "smf", "kar"}, "????", "????"},
        {"text/html", {"htm", "html", "html"}, "TEXT", "????"},
        {"image/pict", {"pict", "pic", "pct"}, "????", "????"},
        {"audio/wav", {"wav"}, "????", "????"},
        {"video/quicktime", {"moov", "mov", "qt"}, "MooV", "TVOD"},
        {"Crosswords", {"qz5", "qzw"}, "QZDF", "QZCR"},
        {"Crossword Player File", {"qzp"}, "QZPF", "QZPR"},
        {"image/png", {"png"}, "PNG", "????"},
        {"Shape", {"sqz"}, "QZSF", "QZCR"},
    };
    const auto &types = registry.types();
    ASSERT_EQ(types.size(), std::size(rows));
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].name, rows[i].name) << i;
        EXPECT_EQ(types[i].extensions, rows[i].extensions) << rows[i].name;
        EXPECT_EQ(types[i].macType, rows[i].macType) << rows[i].name;
        EXPECT_EQ(types[i].macCreator, rows[i].macCreator) << rows[i].name;
    }
    EXPECT_EQ(FileTypes.pCrosswords.name, "Crosswords");
    EXPECT_EQ(FileTypes.pShape.macType, "QZSF");
    // The module keeps each record as the table writes it.
    EXPECT_EQ(FileTypes.pImageJpeg.extensions, (QStringList{".jfif", ".jpe", ".jpeg", ".jpg"}));
}

TEST_F(FileTypesTableTest, AFilesTypeComesFromItsExtension)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/docs/Puzzle.qz5", "Crosswords"}, {"/docs/Puzzle.QzW", "Crosswords"},
        {"/docs/Puzzle.qzp", "Crossword Player File"}, {"/docs/heart.sqz", "Shape"},
        {"/docs/words.TXT", "Text/Plain"}, {"/docs/cat.pict", "image/x-pict"},
        {"/docs/cat.png", "image/png"},
    };
    for (const auto &[path, name] : cases) {
        const auto type = registry.typeOfPath(path);
        ASSERT_TRUE(type.has_value()) << path;
        EXPECT_EQ(type->name, name) << path;
    }
    EXPECT_FALSE(registry.typeOfPath("/docs/qz5").has_value());
    EXPECT_EQ(registry.macTypeFor("/docs/Puzzle.qz5"), "QZDF");
    EXPECT_EQ(registry.macCreatorFor("/docs/Puzzle.qzp"), "QZPR");
}

TEST_F(FileTypesTableTest, DialogsOfferEachTypesOwnExtensions)
{
    EXPECT_EQ(registry.nameFilter({"Crosswords"}), "Crosswords (*.qz5 *.qzw)");
    EXPECT_EQ(registry.nameFilter({"Shape"}), "Shape (*.sqz)");
    EXPECT_EQ(registry.nameFilter({"Crossword Player File"}), "Crossword Player File (*.qzp)");
}
