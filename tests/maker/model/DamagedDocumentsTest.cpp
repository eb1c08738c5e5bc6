// Damaged and hostile documents, player files and older documents: what a well-formed file
// cannot hold is refused with the reader's message, and what is read gives a puzzle the program
// can use, save and open again.
#include "DocumentTestSupport.h"

#include "maker/model/DocumentReader.h"
#include "maker/model/OlderDocuments.h"
#include "platform/Dialogs.h"
#include "platform/MacRoman.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <functional>

using maker::DocumentOps;
using maker::Globals;
using namespace documenttest;

namespace {

class DamagedDocumentsTest : public ::testing::Test
{
protected:
    void SetUp() override { freshPuzzle(); }
    void TearDown() override { maker::resetGlobals(); }

    void open(const QString &path)
    {
        script.answerFile(path);
        DocumentOps::LoadKV();
    }

    testsupport::RecordingView view;
    testsupport::TempDir dir;
    platform::DialogScript script;
};

QString damaged(const char *name)
{
    return fixture("damaged/") + QString::fromLatin1(name);
}

using Edit = std::function<void(QList<QByteArray> &)>;

QByteArray edited(const char *fixtureName, const Edit &edit)
{
    QList<QByteArray> lines = linesOf(readBytes(fixture(fixtureName)));
    edit(lines);
    return joinLines(lines);
}

// Line indices (0-based) of doc6-5x4.qz5: a 5 x 4 grid with CAT across and CAR down from the top
// left cell, entered words CAT, CAR and zebra, ZEBRA unused.
constexpr int kKind = 3;
constexpr int kShapeFlag = 9;
constexpr int kCell = 10;    // the letter of cell (1, 1); each cell has two lines
constexpr int kStates = 50;  // the state of cell (1, 1)
constexpr int kCatWord = 70; // CAT's record: word, direction, column, row, clue
constexpr int kEnteredWords = 81;
constexpr int kUnusedWord = 88;
constexpr int kPosition = 90;

int cellLine(int x, int y)
{
    return kCell + 2 * ((y - 1) * 5 + (x - 1));
}

int stateLine(int x, int y)
{
    return kStates + (y - 1) * 5 + (x - 1);
}

TEST_F(DamagedDocumentsTest, TheDamagedFixturesAreRefusedWithTheReadersMessage)
{
    // A placed word outside its own 1 x 1 grid; a kind, shape flag and picture position out of
    // range; cells of two letters and a word that disagrees with its cells.
    for (const char *name : {"F2-doc6-placed-word-outside-grid.qz5", "F8-doc6-out-of-range-kind-shape-position.qz5",
                             "F9-doc6-letters-disagree-with-word.qz5"}) {
        SCOPED_TRACE(name);
        freshPuzzle();
        open(fixture("doc6-5x4.qz5"));
        const std::vector<QString> before = snapshot();
        script.clear();

        open(damaged(name));
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages().front().message, "File Loading Error");
        expectSameFields(before, snapshot());
        EXPECT_EQ(Globals.savevolfile, fixture("doc6-5x4.qz5"));
    }
}

TEST_F(DamagedDocumentsTest, RefusesWhatAWellFormedFileCannotHold)
{
    struct Case
    {
        const char *name;
        const char *fixtureName;
        Edit edit;
        bool read;
    };
    auto set = [](int line, QByteArray text) { return [=](QList<QByteArray> &l) { l[line] = text; }; };
    const Case cases[] = {
        {"a word running past the grid's own width", "doc6-5x4.qz5", set(kCatWord + 2, "4"), false},
        {"a cell of two letters", "doc6-5x4.qz5", set(cellLine(3, 1), "TX"), false},
        {"a cell holding a control character", "doc6-5x4.qz5", set(cellLine(4, 1), "\x01"), false},
        {"a letter that disagrees with its word", "doc6-5x4.qz5", set(cellLine(3, 1), "S"), false},
        {"an empty cell under a word", "doc6-5x4.qz5", set(cellLine(2, 1), ""), false},
        {"letters of the other case agree", "doc6-5x4.qz5", set(cellLine(2, 1), "a"), true},
        {"a cut-out mark in a free cell", "doc6-5x4.qz5", set(cellLine(4, 1), "~"), false},
        {"a cut-out mark in a cell set aside", "doc6-5x4.qz5",
         [](QList<QByteArray> &l) {
             l[cellLine(4, 2)] = "~";
             l[stateLine(4, 2)] = "1";
         },
         true},
        {"a cut-out mark in a placed word", "doc6-5x4.qz5", set(kCatWord, "C~T"), false},
        {"a cut-out mark in an entered word", "doc6-5x4.qz5", set(kEnteredWords + 2, "ze~ra"), false},
        {"a control character in an unused word", "doc6-5x4.qz5", set(kUnusedWord, "ZE\tBRA"), false},
        {"an entered word of 26 letters", "doc6-5x4.qz5", set(kEnteredWords + 2, QByteArray(26, 'A')), false},
        {"an entered word of 25 letters", "doc6-5x4.qz5", set(kEnteredWords + 2, QByteArray(25, 'A')), true},
        {"layout 6 of kind 0", "doc6-5x4.qz5", set(kKind, "0"), false},
        {"layout 6 of kind 15", "doc6-5x4.qz5", set(kKind, "15"), false},
        {"layout 6 of kind 14", "doc6-5x4.qz5", set(kKind, "14"), true},
        {"shape flag 2", "doc6-5x4.qz5", set(kShapeFlag, "2"), false},
        {"shape flag -1", "doc6-5x4.qz5", set(kShapeFlag, "-1"), false},
        {"picture position 7", "doc6-5x4.qz5", set(kPosition, "7"), false},
        {"picture position -1", "doc6-5x4.qz5", set(kPosition, "-1"), false},
        {"picture position 6", "doc6-5x4.qz5", set(kPosition, "6"), true},
        {"layout 5 of kind 0", "doc5-5x4-shape.qz5", set(kKind, "0"), false},
        // CAR down from row 2 would cross the cut-out row 4.
        {"layout 5 word across a cut-out cell", "doc5-5x4-shape.qz5",
         [](QList<QByteArray> &l) {
             l[77 + 1] = "2";
             l[10 + 2 * 5] = "C";
             l[10 + 2 * 10] = "A";
             l[10 + 2 * 15] = "R";
         },
         false},
        {"player file of kind 0", "player-5x4.qzp", set(2, "0"), false},
        {"player file of kind -3", "player-5x4.qzp", set(2, "-3"), false},
        {"player file with a shape flag", "player-5x4.qzp", set(8, "1"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool player = QString::fromLatin1(c.fixtureName).endsWith(".qzp");
        const maker::DocumentReadResult result = maker::readCrosswordFile(edited(c.fixtureName, c.edit), player, 0);
        EXPECT_EQ(result.status, c.read ? maker::DocumentReadResult::Read : maker::DocumentReadResult::Damaged);
    }
}

TEST_F(DamagedDocumentsTest, OlderDocumentsAreHeldToTheSameRules)
{
    // old-v4.qzw: HELLO across and HAT down from the top left of a 7 x 5 grid; its letters
    // follow from line 13, column by column, 20 to a column.
    struct Case
    {
        const char *name;
        Edit edit;
        bool read;
    };
    auto set = [](int line, QByteArray text) { return [=](QList<QByteArray> &l) { l[line] = text; }; };
    const Case cases[] = {
        {"a word running past the grid's own width", set(1, "4"), false},
        {"a letter that disagrees with its word", set(13, "x"), false},
        {"a cell of two letters", set(13, "hh"), false},
        {"a cut-out mark, which the layout never has", set(20, "~"), false},
        {"a cut-out mark in an answer", set(8, "h~t"), false},
        {"letters of the other case agree", set(13, "H"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const maker::OldDocumentReadResult result = maker::readOldDocument(edited("old-v4.qzw", c.edit));
        EXPECT_EQ(result.status,
                  c.read ? maker::OldDocumentReadResult::Read : maker::OldDocumentReadResult::Damaged);
    }
}

// One line of 400,000 sharp s (Mac Roman 0xA7) where a word or a letter stands: the length is
// refused before any case work, which would take seconds.
TEST_F(DamagedDocumentsTest, AVeryLongLineIsRefusedAtOnce)
{
    const QByteArray line(400000, '\xA7');
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool old;
    };
    const Case cases[] = {
        {"layout 6 entered word", edited("doc6-5x4.qz5", [&](auto &l) { l[kEnteredWords + 2] = line; }), false},
        {"layout 6 placed word", edited("doc6-5x4.qz5", [&](auto &l) { l[kCatWord] = line; }), false},
        {"layout 5 placed word", edited("doc5-5x4-shape.qz5", [&](auto &l) { l[70] = line; }), false},
        {"version 4 answer", edited("old-v4.qzw", [&](auto &l) { l[3] = line; }), true},
        {"version 4 letter", edited("old-v4.qzw", [&](auto &l) { l[13] = line; }), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer timer;
        timer.start();
        if (c.old)
            EXPECT_EQ(maker::readOldDocument(c.bytes).status, maker::OldDocumentReadResult::Damaged);
        else
            EXPECT_EQ(maker::readCrosswordFile(c.bytes, false, 0).status, maker::DocumentReadResult::Damaged);
        EXPECT_LT(timer.elapsed(), 5000);
    }
}

// Words and letters from a file are upper-cased letter by letter, and only into capitals the
// documents can hold: a word keeps its length and saves back unchanged.
TEST_F(DamagedDocumentsTest, UpperCaseKeepsTheLengthAndStaysInMacRoman)
{
    // Mac Roman: 0xA7 sharp s, 0xB9 pi, 0xB5 mu, 0xDE fi ligature, 0x8A a umlaut.
    const QString path = dir.path("case.qz5");
    writeBytes(path, edited("doc6-5x4.qz5", [](auto &l) {
                   l[kEnteredWords + 2] = "stra\xA7"
                                          "e";
                   l[kEnteredWords] = "ab\xB9\xB5";
                   l[kEnteredWords + 1] = "\xDE\x8A";
               }));
    open(path);
    ASSERT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.words(3), QString::fromUtf8("STRAßE"));
    EXPECT_EQ(Globals.words(1), QString::fromUtf8("ABπµ"));
    EXPECT_EQ(Globals.words(2), QString::fromUtf8("ﬁÄ"));

    ASSERT_TRUE(DocumentOps::SaveKV());
    const QList<QByteArray> lines = linesOf(readBytes(path));
    EXPECT_EQ(lines[kEnteredWords], "AB\xB9\xB5");
    EXPECT_EQ(lines[kEnteredWords + 1], "\xDE\x80");
    EXPECT_EQ(lines[kEnteredWords + 2], "STRA\xA7"
                                         "E");

    // Older documents and the answers of player files follow the same rule.
    const maker::OldDocumentReadResult old = maker::readOldDocument(edited("old-v4.qzw", [](auto &l) {
        l[8] = "h\xA7t"; // HAT down from the top left
        l[14] = "\xA7";
    }));
    ASSERT_EQ(old.status, maker::OldDocumentReadResult::Read);
    EXPECT_EQ(old.document.list(2), QString::fromUtf8("HßT"));
    EXPECT_EQ(old.document.letter(1, 2), QString::fromUtf8("ß"));
    const maker::DocumentReadResult player = maker::readCrosswordFile(edited("player-5x4.qzp", [](auto &l) {
        l[69] = "c\xBEt"; // CAT across from the top left
        l[11] = "\xBE";
    }), true, 0);
    ASSERT_EQ(player.status, maker::DocumentReadResult::Read);
    EXPECT_EQ(player.file.words(1), QString::fromUtf8("CÆT"));
}

TEST_F(DamagedDocumentsTest, AShapeAndAPictureTogetherKeepThePictureAndTheLetters)
{
    open(damaged("F6-doc6-shape-and-picture.qz5"));
    ASSERT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.applyshape, 0);
    EXPECT_EQ(Globals.newbmp, 1);
    EXPECT_FALSE(Globals.Clipart.isNull());
    EXPECT_EQ(Globals.letter(1, 1), "A");
    EXPECT_TRUE(puzzleIsSound(view));

    // Saved and opened again, the placed letter is still there.
    const QString path = dir.path("saved.qz5");
    Globals.savevolfile = path;
    ASSERT_TRUE(DocumentOps::SaveKV());
    freshPuzzle();
    open(path);
    ASSERT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.letter(1, 1), "A");
    EXPECT_EQ(Globals.list(1), "A");
    EXPECT_EQ(Globals.applyshape, 0);
    EXPECT_FALSE(Globals.Clipart.isNull());
    EXPECT_TRUE(puzzleIsSound(view));
}

TEST_F(DamagedDocumentsTest, APlayerFilesDocumentPictureFlagReadsItsPicture)
{
    Globals.stretch = true;
    Globals.OpenKV(damaged("F12-player-flag-11.qzp"));
    ASSERT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.newbmp, 1);
    EXPECT_FALSE(Globals.stretch);
    ASSERT_FALSE(Globals.Clipart.isNull());
    const QSize size = Globals.Clipart.size();
    EXPECT_TRUE(puzzleIsSound(view));

    // Saved as a document (a player file is no save target, so Save asks) and opened again.
    const QString path = dir.path("from-player.qz5");
    script.answerFile(path);
    ASSERT_TRUE(DocumentOps::SaveKV());
    freshPuzzle();
    open(path);
    ASSERT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.newbmp, 1);
    EXPECT_EQ(Globals.Clipart.size(), size);
    EXPECT_EQ(Globals.list(1), "CAT");

    // Flag 12 is the stretched picture, as in a document.
    const QByteArray stretched =
        readBytes(damaged("F12-player-flag-11.qzp")).replace("\n11\n*BMP*", "\n12\n*BMP*");
    const maker::DocumentReadResult result = maker::readCrosswordFile(stretched, true, 0);
    ASSERT_EQ(result.status, maker::DocumentReadResult::Read);
    EXPECT_EQ(result.file.newbmp, 1);
    EXPECT_EQ(result.file.stretch, true);
    EXPECT_EQ(result.file.Clipart.size(), size);
}

TEST_F(DamagedDocumentsTest, ALayoutFiveLigatureWordIsReadAsItsThreeLetters)
{
    open(damaged("F7-doc5-ligature-entered-word.qzw"));
    ASSERT_TRUE(script.messages().empty());
    ASSERT_EQ(Globals.wcnt, 1);
    // Layout 5 keeps its entered words as stored: three letters, each the fi ligature.
    EXPECT_EQ(Globals.words(1), QString::fromUtf8("\uFB01\uFB01\uFB01"));
    EXPECT_TRUE(puzzleIsSound(view));
}

} // namespace
