// Importing version 3/4 documents, and the older reader that no command reaches.
#include "DocumentTestSupport.h"

#include "maker/model/OlderDocuments.h"
#include "platform/Dialogs.h"
#include "support/TestSupport.h"
#include "support/MakerTest.h"

#include <gtest/gtest.h>

using maker::DocumentOps;
using maker::Globals;
using namespace documenttest;

namespace {

class OlderDocumentsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override { freshPuzzle(); }
    void TearDown() override { maker::resetGlobals(); }

    testsupport::RecordingView view;
    testsupport::TempDir dir;
    platform::DialogScript script;
};

TEST_F(OlderDocumentsTest, ImportsTheHandWrittenDocument)
{
    // Something to give up: the import replaces it.
    Globals.totalwords = 1;
    Globals.list(1) = "OLD";
    Globals.ucnt = 1;
    Globals.ulist(1) = "GONE";
    view.showWordLists(Globals);
    Globals.savevolfile = dir.path("old.qz5");
    const QString path = fixture("old-v4.qzw");
    script.answerFile(path);
    DocumentOps::LoadQZOld();

    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(script.fileDialogs().size(), 1u);
    EXPECT_EQ(script.fileDialogs().front().prompt, "Open V3 Crossword Zantor Puzzle");
    EXPECT_TRUE(script.fileDialogs().front().filter.isEmpty());

    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(Globals.xzone, 7);
    EXPECT_EQ(Globals.yzone, 5);
    EXPECT_EQ(Globals.list(1), "HELLO"); // upper-cased
    EXPECT_EQ(Globals.words(2), "HAT");
    EXPECT_EQ(Globals.listd(1), 2);
    EXPECT_EQ(Globals.listd(2), 1);
    EXPECT_EQ(Globals.clues(2), "Worn on the head");
    EXPECT_EQ(Globals.clist(1), "A greeting");
    // Column by column: column 1 holds H, A, T down; row 1 holds HELLO across.
    EXPECT_EQ(Globals.letter(1, 2), "A");
    EXPECT_EQ(Globals.letter(1, 3), "T");
    EXPECT_EQ(Globals.letter(2, 1), "E");
    EXPECT_EQ(Globals.letter(5, 1), "O");
    EXPECT_TRUE(Globals.letter(2, 2).isEmpty());
    EXPECT_EQ(Globals.ucnt, 0);

    EXPECT_EQ(Globals.loadpuzzle, 0);
    EXPECT_EQ(Globals.level, 1);
    EXPECT_TRUE(Globals.showgrid);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_TRUE(Globals.cansaveas);
    EXPECT_FALSE(Globals.gsavecrossword);
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_EQ(view.placedRows, QStringList({"HELLO", "HAT"}));
    EXPECT_TRUE(view.unusedRows.isEmpty());
    EXPECT_EQ(view.placedCaption, "Current (2)");
    EXPECT_EQ(view.unusedCaption, "Unused (0)");
    // The title names the imported file; the puzzle has no document file, so Save asks.
    EXPECT_EQ(view.title, "Crossword Zantor V5 - old-v4.qzw");
    EXPECT_TRUE(Globals.currentfile.isEmpty());
    EXPECT_TRUE(Globals.savevolfile.isEmpty());
    EXPECT_EQ(Globals.currentdir, path);
}

// The 500 letter lines of a document whose only letters are the last two: column 25, rows 19
// and 20.
QByteArray letterLines(const QByteArray &row19, const QByteArray &row20)
{
    QByteArray bytes;
    for (int i = 1; i <= 498; ++i)
        bytes += "\n";
    return bytes + row19 + "\n" + row20 + "\n";
}

TEST_F(OlderDocumentsTest, ReadsCountsAndLettersAsTheLayoutPlacesThem)
{
    struct Case
    {
        const char *name;
        QByteArray head;
        int totalwords;
    };
    const Case cases[] = {
        {"no answers", "0\n25\n20\n", 0},
        {"one answer in the last column", "1\n25\n20\naz\n1\n25\n19\nclue\n", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const maker::OldDocumentReadResult result = maker::readOldDocument(c.head + letterLines("a", "z"));
        ASSERT_EQ(result.status, maker::OldDocumentReadResult::Read);
        EXPECT_EQ(result.document.totalwords, c.totalwords);
        EXPECT_EQ(result.document.letter(25, 19), "A");
        EXPECT_EQ(result.document.letter(25, 20), "Z"); // the 500th letter line
    }
    // A version 3/4 document of exactly five answers starts like a layout 5 document.
    EXPECT_EQ(maker::readOldDocument("5\n7\n5\n").status, maker::OldDocumentReadResult::CurrentLayout);
    EXPECT_EQ(maker::readOldDocument("50\n7\n5\n").status, maker::OldDocumentReadResult::Damaged);
}

TEST_F(OlderDocumentsTest, AnEmptyLastLetterMayLackItsLine)
{
    // The older writers ended a file whose last cell is empty with the line end before it.
    const QByteArray head = "0\n25\n20\n";
    struct Case
    {
        const char *name;
        QByteArray bytes;
        maker::OldDocumentReadResult::Status status;
    };
    const Case cases[] = {
        {"last letter line missing", head + letterLines("a", "").chopped(1), maker::OldDocumentReadResult::Read},
        {"last letter line missing, CR line ends", QByteArray(head + letterLines("a", "").chopped(1)).replace('\n', '\r'),
         maker::OldDocumentReadResult::Read},
        {"last two letter lines missing", head + letterLines("", "").chopped(2), maker::OldDocumentReadResult::Damaged},
        {"stops mid-grid", head + letterLines("a", "").left(200), maker::OldDocumentReadResult::Damaged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const maker::OldDocumentReadResult result = maker::readOldDocument(c.bytes);
        ASSERT_EQ(result.status, c.status);
        if (c.status == maker::OldDocumentReadResult::Read) {
            EXPECT_EQ(result.document.letter(25, 19), "A");
            EXPECT_EQ(result.document.letter(25, 20), "");
        }
    }
}

TEST_F(OlderDocumentsTest, CancelledImportChangesNothing)
{
    Globals.totalwords = 1;
    Globals.list(1) = "KEEP";
    Globals.pick = 0;
    script.answerFile(QString());
    DocumentOps::LoadQZOld();
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.list(1), "KEEP");
    EXPECT_EQ(Globals.pick, 0);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(OlderDocumentsTest, TheUnreachedReaderReportsAndKeepsThePuzzle)
{
    Globals.totalwords = 1;
    Globals.list(1) = "KEEP";
    Globals.wcnt = 1;
    Globals.words(1) = "KEEP";
    DocumentOps::LoadKV4();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().front().message, "File Loading Error");
    EXPECT_EQ(Globals.list(1), "KEEP");
    EXPECT_EQ(Globals.words(1), "KEEP");
}

} // namespace
