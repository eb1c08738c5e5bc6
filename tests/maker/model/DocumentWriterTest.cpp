// The document save: the layout "6" lines, the picture block, and what a save changes, or
// keeps, when it succeeds, is cancelled or fails.
#include "DocumentTestSupport.h"

#include "maker/model/DocumentOps.h"
#include "platform/Dialogs.h"
#include "support/RecordingView.h"
#include "support/TestSupport.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::DocumentOps;
using formats::PuzzleKind;
using maker::Globals;
using namespace documenttest;

namespace {

class DocumentWriterTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        maker::resetGlobals();
        DocumentOps::newkv();
        makeSamplePuzzle();
    }
    void TearDown() override { maker::resetGlobals(); }

    // Saves through the dialog into the temporary folder; the lines written.
    QList<QByteArray> saveAs(const char *name)
    {
        const QString path = dir.path(name);
        script.answerFile(path);
        EXPECT_TRUE(DocumentOps::SaveKV());
        return linesOf(readBytes(path));
    }

    testsupport::RecordingView view;
    testsupport::TempDir dir;
    platform::DialogScript script;
};

TEST_F(DocumentWriterTest, WritesLayoutSixLineByLine)
{
    Globals.worksheet = PuzzleKind::FindAWord; // a find-a-word is being printed; the document is still the crossword
    Globals.direction = 1;
    Globals.applyshape = 0;
    Globals.savepuzzletitle = "Greetings";
    Globals.saveinstructions = "Solve the greetings.";
    Globals.Puzzletitle = "Find-a-Word";
    Globals.instructions = "Find the words.";
    Globals.gposition = 6;
    Globals.pletter(2, 1) = ""; // the maker never fills the solver's letters

    const QList<QByteArray> lines = saveAs("sample.qz5");
    ASSERT_EQ(lines.size(), 144); // 15 + 3*7*5 + 5*3 + 2*4 + 1
    const QList<QByteArray> head = {"6", "7", "5", "1", "1", "3", "Ann Author", "Greetings",
                                    "Solve the greetings.", "0"};
    EXPECT_EQ(lines.mid(0, 10), head);
    // Cell pairs row by row: the letter, then an empty solver's letter.
    EXPECT_EQ(lines.mid(10, 14), (QList<QByteArray>{"H", "", "E", "", "L", "", "L", "", "O", "", "", "", "", ""}));
    EXPECT_EQ(lines[10 + 14], "A");
    for (int i = 11; i < 80; i += 2)
        EXPECT_EQ(lines[i], "") << "solver's letter line " << i + 1;
    EXPECT_EQ(lines.mid(80, 35), QList<QByteArray>(35, "0"));
    EXPECT_EQ(lines.mid(115, 5), (QList<QByteArray>{"HELLO", "2", "1", "1", "A greeting"}));
    EXPECT_EQ(lines.mid(125, 5), (QList<QByteArray>{"OWL", "1", "5", "1", "Night bird"}));
    EXPECT_EQ(lines.mid(130, 14), (QList<QByteArray>{"4", "HELLO", "HAT", "OWL", "ZEBRA", "A greeting",
                                                     "Worn on the head", "Night bird", "Striped horse", "1",
                                                     "ZEBRA", "plomek", "6", "0"}));
}

TEST_F(DocumentWriterTest, TitleAndInstructionsComeFromTheCrosswordsOwnWhenSet)
{
    struct Case
    {
        QString savepuzzletitle, saveinstructions, Puzzletitle, instructions;
        QByteArray line8, line9;
        bool ownTitles = false;
    };
    const Case cases[] = {
        {"Own title", "Own instructions", "Kind title", "Kind instructions", "Own title", "Own instructions"},
        {"", "Own instructions", "Kind title", "Kind instructions", "Kind title", "Kind instructions"},
        // A document's own pair stands even with an empty title: it was read or confirmed so.
        {"", "Own instructions", "Kind title", "Kind instructions", "", "Own instructions", true},
        // A line break cannot shift the lines after it: it is written as a blank.
        {"Two\nlines", "Three\r\nlines\rhere", "", "", "Two lines", "Three lines here"},
    };
    int n = 0;
    for (const Case &c : cases) {
        Globals.ownTitles = c.ownTitles;
        Globals.savepuzzletitle = c.savepuzzletitle;
        Globals.saveinstructions = c.saveinstructions;
        Globals.Puzzletitle = c.Puzzletitle;
        Globals.instructions = c.instructions;
        Globals.savevolfile.clear();
        const QList<QByteArray> lines = saveAs(QByteArray("title" + QByteArray::number(++n) + ".qz5").constData());
        ASSERT_EQ(lines.size(), 144) << n;
        EXPECT_EQ(lines[7], c.line8) << n;
        EXPECT_EQ(lines[8], c.line9) << n;
    }
}

TEST_F(DocumentWriterTest, PictureFlagAndBlock)
{
    struct Case
    {
        int newbmp;
        bool stretch;
        bool picture;
        QByteArray flag;
        bool block;
    };
    const Case cases[] = {
        // A flag names a picture only when its block follows.
        {1, false, true, "11", true},  {1, true, true, "12", true},  {1, false, false, "0", false},
        {0, false, true, "0", false},  {0, true, false, "0", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        Globals.newbmp = c.newbmp;
        Globals.stretch = c.stretch;
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(QColor(200, 40, 40));
        Globals.Clipart = c.picture ? picture : QImage();
        Globals.savevolfile.clear();
        const QString path = dir.path(QStringLiteral("picture%1.qz5").arg(++n));
        script.answerFile(path);
        ASSERT_TRUE(DocumentOps::SaveKV());

        const QByteArray bytes = readBytes(path);
        const qsizetype flagEnd = [&] {
            // The flag is line 144; the block, if any, follows its terminator at once.
            qsizetype at = -1;
            for (int i = 0; i < 144; ++i)
                at = bytes.indexOf('\n', at + 1);
            return at;
        }();
        ASSERT_GT(flagEnd, 0);
        const qsizetype flagStart = bytes.lastIndexOf('\n', flagEnd - 1) + 1;
        EXPECT_EQ(bytes.mid(flagStart, flagEnd - flagStart), c.flag);
        const QByteArray rest = bytes.mid(flagEnd + 1);
        if (c.block) {
            ASSERT_TRUE(rest.startsWith("*BMP*"));
            // The JPEG runs to the end of the file: no terminator after it.
            EXPECT_TRUE(rest.endsWith("\xFF\xD9"));
            // The shared picture is now the bitmap the file holds.
            EXPECT_EQ(Globals.Clipart.format(), QImage::Format_RGB32);
            EXPECT_EQ(Globals.Clipart.size(), QSize(30, 20));
        } else {
            EXPECT_TRUE(rest.isEmpty());
        }
    }
}

TEST_F(DocumentWriterTest, SuccessfulSaveMakesTheFileTheDocument)
{
    Globals.currentdir.clear();
    Globals.cansave = true;
    Globals.gsavecrossword = true;
    const QString path = dir.path("Puzzle One.qz5");
    script.answerFile(path);
    ASSERT_TRUE(DocumentOps::SaveKV());

    ASSERT_EQ(script.fileDialogs().size(), 1u);
    const platform::FileDialogSpec &spec = script.fileDialogs().front();
    EXPECT_EQ(spec.kind, platform::FileDialogSpec::Save);
    EXPECT_EQ(spec.title, "Crossword Save As");
    EXPECT_EQ(spec.prompt, "Select a location to Save your Crossword Puzzle.");
    EXPECT_EQ(spec.suggestedName, "Untitled.qz5");
    EXPECT_EQ(spec.filter, "Crosswords (*.qz5 *.qzw)");

    EXPECT_EQ(Globals.savevolfile, path);
    EXPECT_EQ(Globals.currentdir, path);
    EXPECT_EQ(Globals.currentfile, "Puzzle One.qz5");
    EXPECT_EQ(view.title, "Crossword Zantor V5 - Puzzle One.qz5");
    EXPECT_EQ(view.saveNotes, 1);
    EXPECT_FALSE(Globals.cansave);
    EXPECT_FALSE(Globals.gsavecrossword);

    // The next Save writes to the same file without asking, and offers the document's name
    // after a Save As.
    Globals.gsavecrossword = true;
    EXPECT_TRUE(DocumentOps::SaveKV());
    EXPECT_EQ(script.fileDialogs().size(), 1u);
    Globals.savevolfileold = Globals.savevolfile;
    Globals.savevolfile.clear();
    script.answerFile(dir.path("Puzzle Two.qz5"));
    EXPECT_TRUE(DocumentOps::SaveKV());
    ASSERT_EQ(script.fileDialogs().size(), 2u);
    EXPECT_EQ(script.fileDialogs().back().suggestedName, "Puzzle One.qz5");
    EXPECT_EQ(script.fileDialogs().back().initialPath, path);
    EXPECT_TRUE(Globals.savevolfileold.isEmpty());
}

TEST_F(DocumentWriterTest, CancelledOrFailedSaveReportsNotSavedAndKeepsTheTarget)
{
    const QString previous = dir.path("previous.qz5");
    writeBytes(previous, "old contents\n");
    Globals.currentfile = "previous.qz5";
    view.title = "Crossword Zantor V5 - previous.qz5";
    Globals.cansave = true;
    Globals.gsavecrossword = true;
    Globals.ButtonPressed = "Save"; // a "Save" that did not save must not quit

    const QString problem =
        "Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.";
    const QString pictureProblem = "The crossword's graphic could not be saved, so the crossword was not saved. "
                                   "Remove the graphic or add a smaller one, then save again.";
    // Longer than a JPEG side holds, which no road takes: encoding it fails, as when memory runs out.
    QImage unstorable(70'000, 1, QImage::Format_RGB32);
    unstorable.fill(Qt::red);
    struct Case
    {
        const char *name;
        QString answer;    // the Save As dialog's answer; "" cancels
        bool overCapacity; // a count beyond the arrays stops the write
        bool unstorablePicture;
        QString explanation; // of the message; "" when none is shown
    };
    const Case cases[] = {
        {"cancelled Save As", "", false, false, ""},
        {"folder missing", dir.path("missing/x.qz5"), false, false, problem},
        {"target is a folder", dir.root(), false, false, problem},
        {"count above 200", dir.path("new.qz5"), true, false, problem},
        {"a picture the file cannot hold", dir.path("new.qz5"), false, true, pictureProblem},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        script.clear();
        Globals.savevolfileold = previous; // as File > Save As leaves it
        Globals.savevolfile.clear();
        Globals.wcnt = c.overCapacity ? 201 : 4;
        Globals.newbmp = c.unstorablePicture ? 1 : 0;
        Globals.Clipart = c.unstorablePicture ? unstorable : QImage();
        script.answerFile(c.answer);
        EXPECT_FALSE(DocumentOps::SaveKV());

        EXPECT_EQ(Globals.savevolfile, previous);
        EXPECT_TRUE(Globals.savevolfileold.isEmpty());
        EXPECT_EQ(Globals.currentfile, "previous.qz5");
        EXPECT_EQ(view.title, "Crossword Zantor V5 - previous.qz5");
        EXPECT_EQ(view.saveNotes, 0);
        EXPECT_TRUE(Globals.cansave);
        EXPECT_TRUE(Globals.gsavecrossword);
        if (!c.explanation.isEmpty()) {
            ASSERT_EQ(script.messages().size(), 1u);
            EXPECT_EQ(script.messages().front().message, "File Saving Error");
            EXPECT_EQ(script.messages().front().explanation, c.explanation);
        } else {
            EXPECT_TRUE(script.messages().empty());
        }
        EXPECT_FALSE(QFile::exists(dir.path("new.qz5")));
    }

    // A failing File > Save to the document's own file leaves that file as it was.
    Globals.savevolfile = previous;
    Globals.wcnt = 201;
    EXPECT_FALSE(DocumentOps::SaveKV());
    EXPECT_EQ(readBytes(previous), "old contents\n");
    EXPECT_EQ(Globals.savevolfile, previous);
}

} // namespace
