// The shared message boxes, answered through a dialog script.
#include "maker/model/Globals.h"

#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using maker::Globals;

TEST(MessageOkCancel, ShowsOkAloneOrOkAndCancel)
{
    struct Case
    {
        QString cancelSwitch;
        bool cancelShown;
    };
    const Case cases[] = {{"", false}, {"yes", true}, {"Abort", true}};
    for (const Case &c : cases) {
        platform::DialogScript script;
        script.answerMessage(platform::MessageCancel);
        Globals.MessageOkCancel("File Error", "I can't open this file... is it the right format?", c.cancelSwitch);

        ASSERT_EQ(script.messages().size(), 1u) << c.cancelSwitch.toStdString();
        const platform::MessageDialogSpec &spec = script.messages().front();
        EXPECT_EQ(spec.message, "File Error");
        EXPECT_EQ(spec.explanation, "I can't open this file... is it the right format?");
        EXPECT_EQ(spec.icon, 0);
        EXPECT_EQ(spec.actionCaption, "OK");
        EXPECT_EQ(spec.cancelVisible, c.cancelShown) << c.cancelSwitch.toStdString();
        // The switch text itself is never a caption.
        if (c.cancelShown) {
            EXPECT_EQ(spec.cancelCaption, "Cancel");
        }
        EXPECT_FALSE(spec.alternateVisible);
    }
}

TEST(MessageSelect, ReturnsThePressedButton)
{
    struct Case
    {
        QString cancelSwitch;
        int scripted;
        int expected;
    };
    // With an empty switch there is no cancel button, so 2 can never come back.
    const Case cases[] = {
        {"x", 1, 1}, {"x", 2, 2}, {"x", 3, 3}, {"x", 0, 0},
        {"", 1, 1},  {"", 2, 0},  {"", 3, 3},  {"", 0, 0},
    };
    for (const Case &c : cases) {
        platform::DialogScript script;
        script.answerMessage(c.scripted);
        const int result = Globals.MessageSelect("Keep the background graphic proportional?",
                                                 "Or stretch it to fit the area?", c.cancelSwitch, "Proportional",
                                                 "Cancel", "Stretch");
        EXPECT_EQ(result, c.expected) << "switch '" << c.cancelSwitch.toStdString() << "' answer " << c.scripted;
    }
}

TEST(MessageSelect, ShowsCaptionsAndCancelOnlyWithSwitch)
{
    platform::DialogScript script;
    script.answerMessage(QStringLiteral("Stretch"));
    script.answerMessage(QStringLiteral("Cancel")); // not shown: answers nothing
    script.answerMessage(QStringLiteral("Later"));

    EXPECT_EQ(Globals.MessageSelect("Keep the background graphic proportional?", "Or stretch it to fit the area?",
                                    "", "Proportional", "Cancel", "Stretch"),
              3);
    EXPECT_EQ(Globals.MessageSelect("Keep the background graphic proportional?", "Or stretch it to fit the area?",
                                    "", "Proportional", "Cancel", "Stretch"),
              0);
    EXPECT_EQ(Globals.MessageSelect("Question", "Three ways", "on", "Yes", "Later", "No"), 2);

    ASSERT_EQ(script.messages().size(), 3u);
    const platform::MessageDialogSpec &two = script.messages()[0];
    EXPECT_EQ(two.message, "Keep the background graphic proportional?");
    EXPECT_EQ(two.explanation, "Or stretch it to fit the area?");
    EXPECT_EQ(two.icon, 0);
    EXPECT_EQ(two.actionCaption, "Proportional");
    EXPECT_FALSE(two.cancelVisible);
    EXPECT_TRUE(two.alternateVisible);
    EXPECT_EQ(two.alternateCaption, "Stretch");

    const platform::MessageDialogSpec &three = script.messages()[2];
    EXPECT_EQ(three.actionCaption, "Yes");
    EXPECT_TRUE(three.cancelVisible);
    EXPECT_EQ(three.cancelCaption, "Later");
    EXPECT_TRUE(three.alternateVisible);
    EXPECT_EQ(three.alternateCaption, "No");
}

TEST(CheckVersion, ShowsNothing)
{
    platform::DialogScript script;
    Globals.CheckVersion();
    EXPECT_TRUE(script.messages().empty());
}
