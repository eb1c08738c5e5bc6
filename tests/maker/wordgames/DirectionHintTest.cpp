// The direction hint names the directions the fill will use, whatever the document held.
#include "maker/model/Globals.h"
#include "maker/wordgames/DirectionHint.h"

#include "support/MakerTest.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

namespace {

class DirectionHintTest : public testsupport::MakerTest
{
};

TEST_F(DirectionHintTest, EachSettingNamesItsCountAndAnyOtherNamesTwo)
{
    testsupport::RecordingView view;
    view.directionstring(0) = QStringLiteral("2");
    view.directionstring(1) = QStringLiteral("4");
    view.directionstring(2) = QStringLiteral("8");
    const struct
    {
        int direction;
        const char *hint;
    } cases[] = {
        {0, "(Hint: 2 directions)"}, {1, "(Hint: 4 directions)"}, {2, "(Hint: 8 directions)"},
        {-1, "(Hint: 2 directions)"}, {3, "(Hint: 2 directions)"}, {7, "(Hint: 2 directions)"},
    };
    for (const auto &c : cases) {
        maker::Globals.direction = c.direction;
        EXPECT_EQ(maker::directionHint(maker::Globals), QLatin1String(c.hint)) << c.direction;
    }
}

} // namespace
