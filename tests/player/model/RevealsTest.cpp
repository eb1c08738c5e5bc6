// Who may see the answers: the password check and the master word's setting.
#include "player/model/Reveals.h"

#include "ModelTest.h"

#include <QSettings>

using namespace playertest;

namespace {

using RevealsTest = ModelTest;

TEST_F(RevealsTest, AnEntryOpensWithThePuzzlesPasswordOrTheMasterWordInAnyCase)
{
    const struct
    {
        const char *entry;
        const char *password;
        const char *master;
        bool accepted;
    } cases[] = {
        {"Pencil", "PENCIL", "TOVK", true},
        {"pencil", "Pencil", "TOVK", true},
        {"tovk", "PENCIL", "TOVK", true},
        {"Lantern", "PENCIL", "lantern", true},
        // Whole text, nothing trimmed.
        {" PENCIL", "PENCIL", "TOVK", false},
        {"PENCIL ", "PENCIL", "TOVK", false},
        {"PENC", "PENCIL", "TOVK", false},
        {"TOVKX", "PENCIL", "TOVK", false},
        // A puzzle without a password opens with an empty entry...
        {"", "", "TOVK", true},
        // ...but an empty master word opens nothing.
        {"", "PENCIL", "", false},
        {"PENCIL", "PENCIL", "", true},
        {"WRONG", "", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("'%1' '%2' '%3'").arg(c.entry, c.password, c.master).toStdString());
        EXPECT_EQ(player::passwordAccepted(c.entry, c.password, c.master), c.accepted);
    }
}

TEST_F(RevealsTest, TheMasterWordIsASettingWithTheWordThePlayerAlwaysHad)
{
    // Without the setting, the word every copy of the player has accepted opens the answers.
    EXPECT_TRUE(player::passwordAccepted("tovk", "PENCIL", player::masterWord()));

    QSettings().setValue("Reveal/MasterWord", "Lantern");
    EXPECT_EQ(player::masterWord(), "Lantern");
    EXPECT_FALSE(player::passwordAccepted("TOVK", "PENCIL", player::masterWord()));

    QSettings().setValue("Reveal/MasterWord", "");
    EXPECT_FALSE(player::passwordAccepted("", "PENCIL", player::masterWord()));
}

} // namespace
