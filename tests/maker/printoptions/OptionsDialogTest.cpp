// What the print-options windows share in the maker: OK's title check.
#include "maker/model/Globals.h"
#include "maker/printoptions/OptionsDialog.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::Globals;
namespace options = maker::options;

namespace {

using OptionsDialogTest = testsupport::MakerTest;

TEST_F(OptionsDialogTest, TheTitleFitsUpToWhatItsSizeAcceptsAndIsRefusedWithAMessageBeyond)
{
    // 20 points: the field takes 44 characters, OK accepts 40.
    Globals.titlesize = 20;
    Globals.Puzzletitle = QString(40, u'T');
    EXPECT_TRUE(options::titleFits(Globals));
    EXPECT_TRUE(dialogs.messages().empty());

    Globals.Puzzletitle = QString(41, u'T');
    EXPECT_FALSE(options::titleFits(Globals));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, "Title Size Error");
    EXPECT_EQ(dialogs.messages()[0].explanation, "Puzzle Title too long for the selected Font size.");
}

} // namespace
