// The save check before the main window closes: the prompt's three answers, and a "Save" that
// did not save.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"

#include "platform/Dialogs.h"

#include "support/TestSupport.h"
#include "support/MakerTest.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

using maker::Globals;

namespace {

const QString kQuestion = QStringLiteral("Save changes to your Crossword before closing?");

class SaveCheckTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // Init reads the preference file: never the user's own.
        QStandardPaths::setTestModeEnabled(true);
        maker::resetGlobals();
        maker::MainWindow1::instance()->Init();
        // One placed word, not yet saved.
        Globals.totalwords = 1;
        Globals.wcnt = 1;
        Globals.words(1) = "CAT";
        Globals.list(1) = "CAT";
        Globals.listd(1) = 2;
        Globals.listx(1) = 1;
        Globals.listy(1) = 1;
        for (int i = 0; i < 3; ++i)
            Globals.letter(1 + i, 1) = QString("CAT").at(i);
        Globals.gsavecrossword = true;
    }
    void TearDown() override { maker::resetGlobals(); }

    testsupport::TempDir files;
};

} // namespace

TEST_F(SaveCheckTest, NothingToLoseClosesWithoutAsking)
{
    struct Case
    {
        int totalwords;
        bool unsaved;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{0, false}}) {
        Globals.totalwords = c.totalwords;
        Globals.gsavecrossword = c.unsaved;
        platform::DialogScript script;
        EXPECT_TRUE(Globals.SaveCheck()) << c.totalwords << " " << c.unsaved;
        EXPECT_TRUE(script.messages().empty());
        EXPECT_TRUE(script.fileDialogs().empty());
    }
}

TEST_F(SaveCheckTest, DontSaveClosesWithoutWriting)
{
    platform::DialogScript script;
    script.answerMessage("Don't Save");
    EXPECT_TRUE(Globals.SaveCheck());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].message, kQuestion);
    EXPECT_EQ(Globals.ButtonPressed, "DontSave");
    EXPECT_TRUE(script.fileDialogs().empty());
    EXPECT_TRUE(Globals.gsavecrossword);
}

TEST_F(SaveCheckTest, CancelStays)
{
    platform::DialogScript script;
    script.answerMessage("Cancel");
    EXPECT_FALSE(Globals.SaveCheck());
    EXPECT_EQ(Globals.ButtonPressed, "Cancel");
    EXPECT_TRUE(script.fileDialogs().empty());
}

TEST_F(SaveCheckTest, SaveClosesOnceTheDocumentIsWritten)
{
    const QString path = files.path("Cat.qz5");
    platform::DialogScript script;
    script.answerMessage("Save");
    script.answerFile(path);
    EXPECT_TRUE(Globals.SaveCheck());
    EXPECT_EQ(Globals.ButtonPressed, "Save");
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_FALSE(Globals.gsavecrossword);
}

TEST_F(SaveCheckTest, SaveThatDidNotSaveStays)
{
    {
        // The Save As dialog of a never-saved puzzle is cancelled.
        platform::DialogScript script;
        script.answerMessage("Save");
        script.answerFile("");
        EXPECT_FALSE(Globals.SaveCheck());
        EXPECT_EQ(script.fileDialogs().size(), 1u);
        EXPECT_TRUE(Globals.gsavecrossword);
    }
    {
        // The file cannot be written: a folder that does not exist.
        platform::DialogScript script;
        script.answerMessage("Save");
        script.answerFile(files.path("missing/Cat.qz5"));
        EXPECT_FALSE(Globals.SaveCheck());
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_FALSE(QFileInfo::exists(files.path("missing/Cat.qz5")));
    }
}

TEST_F(SaveCheckTest, NoButtonAnswerStays)
{
    // The answer is not cleared before the prompt: only the prompt's own buttons count.
    Globals.ButtonPressed = "CancelBtn";
    platform::DialogScript script;
    script.answerMessage(platform::MessageNone);
    EXPECT_FALSE(Globals.SaveCheck());
    EXPECT_EQ(Globals.ButtonPressed, "CancelBtn");
}
