// Files handed over by the desktop or dropped: recognised by their names.
#include "ModelTest.h"
#include "player/model/PuzzleFiles.h"

using player::Globals;
using namespace playertest;

namespace {

using HandedOverTest = ModelTest;

TEST_F(HandedOverTest, PuzzleFilesAreKnownByTheirEndingInAnyCase)
{
    const QByteArray player = readBytes(fixture("solved-4x3.qzp"));
    const QByteArray document = readBytes(fixture("doc5-5x4.qz5"));
    const struct
    {
        const char *name;
        const QByteArray *bytes;
        bool opens;
    } cases[] = {{"a.qzp", &player, true},    {"b.QZ5", &document, true}, {"c.Qzw", &document, true},
                 {"d.txt", &player, false},   {"qzp", &player, false},    {"e.qzpx", &player, false},
                 {"f.qz", &document, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetPlayer();
        dialogs.clear();
        player::openHandedOverFile(Globals, file(QString::fromLatin1(c.name), *c.bytes));
        if (c.opens) {
            EXPECT_TRUE(dialogs.messages().empty());
            EXPECT_GT(Globals.totalwords, 0);
            EXPECT_EQ(Globals.currentfile, c.name);
        } else {
            EXPECT_EQ(shownMessages(dialogs), QStringList{"I can't open this file... is it the right format?"});
            EXPECT_EQ(Globals.totalwords, 0);
        }
    }
}

} // namespace
