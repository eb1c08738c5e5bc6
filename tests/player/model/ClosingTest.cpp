// The closing check: with or without a quit chosen, every answer of the save-changes prompt.
#include "ModelTest.h"
#include "player/model/Closing.h"

#include "player/support/SmallPuzzle.h"

#include <QDir>
#include <QFile>

using player::Globals;
using namespace playertest;

namespace {

class ClosingTest : public ModelTest
{
protected:
    // The check with the prompt answered by answer; counts the prompts.
    bool check(const QString &answer)
    {
        return player::closingCheck(Globals, [&] {
            ++prompts;
            Globals.ButtonPressed = answer;
        });
    }

    int prompts = 0;
};

TEST_F(ClosingTest, EveryAnswerWithAndWithoutAQuitChosen)
{
    struct Case
    {
        const char *name;
        bool quitChosen;
        bool loaded;
        bool saved;          // mQuitting before the check
        const char *answer;  // the prompt's answer; also the save dialog's outcome for "Save"
        bool saveWrites;
        bool keepOpen;
        bool quittingAfter;
        bool prompted;
    };
    const Case cases[] = {
        {"saved", false, true, true, "Cancel", false, false, true, false},
        {"no puzzle", false, false, false, "Cancel", false, false, true, false},
        {"don't save", false, true, false, "DontSave", false, false, true, true},
        {"cancel", false, true, false, "Cancel", false, true, false, true},
        {"save", false, true, false, "Save", true, false, true, true},
        {"save not done", false, true, false, "Save", false, true, false, true},
        {"other answer", false, true, false, "", false, false, true, true},
        {"quit, saved", true, true, true, "Cancel", false, false, true, false},
        {"quit, no puzzle", true, false, false, "Cancel", false, false, true, false},
        {"quit, don't save", true, true, false, "DontSave", false, false, false, true},
        {"quit, cancel", true, true, false, "Cancel", false, true, false, true},
        {"quit, save", true, true, false, "Save", true, false, true, true},
        {"quit, save not done", true, true, false, "Save", false, true, false, true},
        {"quit, other answer", true, true, false, "Later", false, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetPlayer();
        if (c.loaded)
            smallPuzzle();
        Globals.pletter(1, 1) = QStringLiteral("C");
        Globals.gsavecrossword = c.quitChosen;
        Globals.mQuitting = c.saved;
        prompts = 0;
        const QString path = dir.path(QStringLiteral("work.qzp"));
        QFile::remove(path);
        dialogs.clear();
        if (c.saveWrites)
            dialogs.answerFile(path);

        EXPECT_EQ(check(QString::fromLatin1(c.answer)), c.keepOpen);
        EXPECT_EQ(Globals.mQuitting, c.quittingAfter);
        EXPECT_EQ(prompts, c.prompted ? 1 : 0);
        EXPECT_EQ(QFile::exists(path), c.saveWrites);
        EXPECT_EQ(dialogs.fileDialogs().size(), QByteArray(c.answer) == "Save" ? 1u : 0u);
        // The quit stays noted whatever the answer.
        EXPECT_EQ(Globals.gsavecrossword, c.quitChosen);
    }
}

TEST_F(ClosingTest, ASaveThatFailedIsReportedAndKeepsTheWindowOpen)
{
    smallPuzzle();
    // A folder where the file should be: the write fails.
    const QString path = dir.path(QStringLiteral("taken.qzp"));
    QDir().mkpath(path);
    dialogs.answerFile(path);
    EXPECT_TRUE(check(QStringLiteral("Save")));
    EXPECT_EQ(shownMessages(dialogs), QStringList{"File Saving Error"});
    EXPECT_FALSE(Globals.mQuitting);
}

TEST_F(ClosingTest, ALetterChangedAfterASaveMakesTheNextCloseAsk)
{
    smallPuzzle();
    Globals.mQuitting = true;
    EXPECT_FALSE(check(QStringLiteral("Cancel")));
    EXPECT_EQ(prompts, 0);
    Globals.LettersChanged();
    EXPECT_TRUE(check(QStringLiteral("Cancel")));
    EXPECT_EQ(prompts, 1);
    // Cancelled: the next close asks again.
    EXPECT_TRUE(check(QStringLiteral("Cancel")));
    EXPECT_EQ(prompts, 2);
}

} // namespace
