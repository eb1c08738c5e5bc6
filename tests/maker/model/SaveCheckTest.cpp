// The save check before the main window closes: the question's three answers, a question closed
// without an answer, and a "Save" that did not save. The question itself is the application's;
// here a stand-in answers it.
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/SaveChangesQuestion.h"

#include "platform/Dialogs.h"

#include "support/RecordingView.h"
#include "support/TestSupport.h"
#include "support/MakerTest.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <optional>

using maker::Globals;

namespace {

class SaveCheckTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // Init reads the preference file: never the user's own.
        QStandardPaths::setTestModeEnabled(true);
        maker::resetGlobals();
        maker::DocumentOps::Init();
        before = maker::setSaveChangesQuestion([this] {
            ++asked;
            if (answer)
                Globals.ButtonPressed = *answer;
        });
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
    void TearDown() override
    {
        maker::setSaveChangesQuestion(before);
        maker::resetGlobals();
    }

    // The question's answer; none when it is closed without one.
    std::optional<QString> answer;
    int asked = 0;
    maker::SaveChangesQuestion before;
    testsupport::RecordingView view;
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
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(script.fileDialogs().empty());
    }
}

TEST_F(SaveCheckTest, DontSaveClosesWithoutWriting)
{
    platform::DialogScript script;
    answer = "DontSave";
    EXPECT_TRUE(Globals.SaveCheck());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(script.fileDialogs().empty());
    EXPECT_TRUE(Globals.gsavecrossword);
}

TEST_F(SaveCheckTest, CancelStays)
{
    platform::DialogScript script;
    answer = "Cancel";
    EXPECT_FALSE(Globals.SaveCheck());
    EXPECT_TRUE(script.fileDialogs().empty());
}

TEST_F(SaveCheckTest, SaveClosesOnceTheDocumentIsWritten)
{
    const QString path = files.path("Cat.qz5");
    platform::DialogScript script;
    answer = "Save";
    script.answerFile(path);
    EXPECT_TRUE(Globals.SaveCheck());
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_FALSE(Globals.gsavecrossword);
    EXPECT_EQ(view.saveNotes, 1);
}

TEST_F(SaveCheckTest, SaveThatDidNotSaveStays)
{
    answer = "Save";
    {
        // The Save As dialog of a never-saved puzzle is cancelled.
        platform::DialogScript script;
        script.answerFile("");
        EXPECT_FALSE(Globals.SaveCheck());
        EXPECT_EQ(script.fileDialogs().size(), 1u);
        EXPECT_TRUE(Globals.gsavecrossword);
    }
    {
        // The file cannot be written: a folder that does not exist.
        platform::DialogScript script;
        script.answerFile(files.path("missing/Cat.qz5"));
        EXPECT_FALSE(Globals.SaveCheck());
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_FALSE(QFileInfo::exists(files.path("missing/Cat.qz5")));
    }
}

TEST_F(SaveCheckTest, NoButtonAnswerStays)
{
    // An answer left by an earlier prompt is no answer to this one.
    for (const char *earlier : {"DontSave", "Save"}) {
        platform::DialogScript script;
        Globals.ButtonPressed = earlier;
        EXPECT_FALSE(Globals.SaveCheck()) << earlier;
        EXPECT_TRUE(script.fileDialogs().empty());
    }
    EXPECT_EQ(asked, 2);
}

// Closing and replacing lose unsaved placed words; the word-list commands replace any unsaved
// change. Only a replacement's save keeps the program running (saveaction 2).
TEST_F(SaveCheckTest, EachOccasionAsksWhenItWouldLoseSomething)
{
    using Occasion = maker::GlobalsModule::SaveOccasion;
    struct Case
    {
        Occasion occasion;
        int totalwords;
        bool asks;
        int saveaction;
    } cases[] = {
        {Occasion::Closing, 1, true, 0},           {Occasion::Closing, 0, false, 0},
        {Occasion::Replacing, 1, true, 2},         {Occasion::Replacing, 0, false, 0},
        {Occasion::ReplacingAnyChange, 1, true, 2}, {Occasion::ReplacingAnyChange, 0, true, 2},
    };
    answer = "DontSave";
    for (const Case &c : cases) {
        asked = 0;
        Globals.saveaction = 0;
        Globals.totalwords = c.totalwords;
        Globals.gsavecrossword = true;
        EXPECT_TRUE(Globals.askToSaveChanges(c.occasion));
        EXPECT_EQ(asked, c.asks ? 1 : 0) << static_cast<int>(c.occasion) << " " << c.totalwords;
        EXPECT_EQ(Globals.saveaction, c.saveaction) << static_cast<int>(c.occasion) << " " << c.totalwords;
    }
}
