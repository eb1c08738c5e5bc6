// Opening documents: the round trip through the writer, the hand-written layout 6, layout 5 and
// player files, and what refused and damaged files leave behind.
#include "DocumentTestSupport.h"

#include "maker/model/DocumentReader.h"

#include "platform/Dialogs.h"
#include "support/TestSupport.h"
#include "support/MakerTest.h"

#include <QGuiApplication>
#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>

using maker::DocumentOps;
using formats::PuzzleKind;
using maker::Globals;
using namespace documenttest;

namespace {

class DocumentReaderTest : public testsupport::MakerTest
{
protected:
    void SetUp() override { freshPuzzle(); }
    void TearDown() override { maker::resetGlobals(); }

    // Opens the file as a drop or the desktop does.
    void drop(const QString &path) { Globals.OpenKV(path); }

    testsupport::RecordingView view;
    testsupport::TempDir dir;
    platform::DialogScript script;
};

TEST_F(DocumentReaderTest, RoundTripGivesBackWhatTheDocumentCarries)
{
    struct Case
    {
        const char *name;
        bool picture;
        bool throughOpenDialog;
    };
    const Case cases[] = {{"picture, dropped", true, false}, {"shape, File > Open", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshPuzzle();
        makeSamplePuzzle();
        Globals.worksheet = PuzzleKind::Crossword;
        Globals.direction = 2;
        Globals.savepuzzletitle = Globals.Puzzletitle = "Birds and Hats";
        Globals.saveinstructions = Globals.instructions = "Fill in the answers.";
        Globals.author = QString::fromUtf8("Zoë Müller"); // outside ASCII, inside Mac Roman
        if (c.picture) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(QColor(30, 120, 200));
            Globals.Clipart = picture;
            Globals.newbmp = 1;
            Globals.stretch = true;
            Globals.gposition = 3;
            DocumentOps::SetGraphicLocation();
        } else {
            // Rows 1-3 inside the shape, rows 4-5 cut out.
            Globals.applyshape = 1;
            for (int y = 1; y <= 5; ++y) {
                for (int x = 1; x <= 7; ++x) {
                    const int state = y <= 3 ? 2 : 1;
                    Globals.grid(x, y) = state;
                    Globals.shapegrid(y, x) = state;
                    if (state == 1)
                        Globals.letter(x, y) = "~";
                }
            }
        }
        const std::vector<QString> before = snapshot();
        const QImage savedPicture = Globals.Clipart;

        const QString path = dir.path(c.picture ? "picture.qz5" : "shape.qz5");
        script.answerFile(path);
        ASSERT_TRUE(DocumentOps::SaveKV());

        freshPuzzle();
        if (c.throughOpenDialog) {
            script.answerFile(path);
            DocumentOps::LoadKV();
        } else {
            drop(path);
        }
        EXPECT_TRUE(script.messages().empty());
        expectSameFields(before, snapshot());
        if (c.picture) {
            const QRgb pixel = Globals.Clipart.pixel(20, 15);
            EXPECT_NEAR(qRed(pixel), 30, 4);
            EXPECT_NEAR(qBlue(pixel), 200, 4);
            EXPECT_FALSE(Globals.showgrid);
            EXPECT_TRUE(view.nographicselected);
        }
        EXPECT_EQ(Globals.savevolfile, path);
        EXPECT_FALSE(Globals.gsavecrossword);
        EXPECT_TRUE(Globals.cansaveas);
        script.clear();
    }
}

TEST_F(DocumentReaderTest, ReadsHandWrittenLayoutSix)
{
    const QString path = fixture("doc6-5x4.qz5");
    Globals.cansave = true;
    drop(path);

    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.xzone, 5);
    EXPECT_EQ(Globals.yzone, 4);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.author, QString::fromUtf8("Ann Café")); // Mac Roman 0x8E
    EXPECT_EQ(Globals.Puzzletitle, "Pets and Cars");
    EXPECT_EQ(Globals.savepuzzletitle, "Pets and Cars");
    EXPECT_EQ(Globals.saveinstructions, "Instructions: Fill in each answer by using the clues below.");
    EXPECT_EQ(Globals.letter(3, 1), "T");
    EXPECT_EQ(Globals.letter(1, 3), "R");
    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.list(2), "CAR");
    EXPECT_EQ(Globals.listd(2), 1);
    EXPECT_EQ(Globals.clist(1), "Feline pet");
    EXPECT_EQ(Globals.wcnt, 3);
    EXPECT_EQ(Globals.words(3), "ZEBRA"); // entered words are upper-cased
    EXPECT_EQ(Globals.clues(3), "Striped horse");
    EXPECT_EQ(Globals.ucnt, 1);
    EXPECT_EQ(Globals.ulist(1), "ZEBRA");
    EXPECT_EQ(Globals.Playerpassword, "secret");
    EXPECT_EQ(Globals.loadpuzzle, 1);
    EXPECT_EQ(Globals.wordlisttype, 1);

    EXPECT_EQ(Globals.savevolfile, path);
    EXPECT_EQ(Globals.currentdir, path);
    EXPECT_EQ(Globals.currentfile, "doc6-5x4.qz5");
    EXPECT_EQ(view.title, "Crossword Zantor V5 - doc6-5x4.qz5");
    EXPECT_FALSE(Globals.cansave);
    EXPECT_TRUE(Globals.cansaveas);
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_EQ(view.clue, "It has four wheels");
    EXPECT_TRUE(view.nohtmlselected);
    EXPECT_TRUE(view.noexportselected);
    EXPECT_EQ(view.placedRows, QStringList({"CAT", "CAR"}));
    EXPECT_EQ(view.unusedRows, QStringList{"ZEBRA"});
    EXPECT_EQ(view.placedCaption, "Current (2)");
    EXPECT_EQ(view.unusedCaption, "Unused (1)");
    EXPECT_GT(view.repaints, 0);
}

TEST_F(DocumentReaderTest, ReadsHandWrittenLayoutFiveWithAShape)
{
    script.answerFile(fixture("doc5-5x4-shape.qz5"));
    DocumentOps::LoadKV();

    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.worksheet, PuzzleKind::FindAWord); // layout 5 keeps its real kind
    EXPECT_EQ(Globals.applyshape, 1);
    EXPECT_EQ(Globals.words(1), "cat"); // entered words as stored
    EXPECT_EQ(Globals.words(2), "CAR");
    EXPECT_EQ(Globals.clues(2), "It has four wheels"); // from the record
    EXPECT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(Globals.ucnt, 0);
    EXPECT_EQ(Globals.gposition, 6);
    EXPECT_TRUE(Globals.Playerpassword.isEmpty());
    // Row 4 lies outside the shape: state 1, "~" and the mask, whatever its letter line held.
    for (int x = 1; x <= 5; ++x) {
        EXPECT_EQ(Globals.letter(x, 4), "~") << x;
        EXPECT_EQ(Globals.shapegrid(4, x), 1) << x;
        EXPECT_EQ(Globals.grid(x, 1), 2) << x;
        EXPECT_EQ(Globals.shapegrid(1, x), 2) << x;
    }
    EXPECT_EQ(Globals.letter(2, 1), "A");
    // File > Open selects the last word and keeps the file's name.
    EXPECT_EQ(view.placedSelection, 1);
    EXPECT_EQ(view.clue, "It has four wheels");
    EXPECT_EQ(view.title, "Crossword Zantor V5 - doc5-5x4-shape.qz5");
    EXPECT_TRUE(view.nohtmlselected);
}

TEST_F(DocumentReaderTest, ReadsAPlayerFileFiveColumnsWideByItsName)
{
    Globals.stretch = true;
    drop(fixture("player-5x4.qzp"));

    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.xzone, 5);
    EXPECT_EQ(Globals.yzone, 4);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.Puzzletitle, "Pets");
    EXPECT_EQ(Globals.applyshape, 0); // the empty shape-flag line
    EXPECT_EQ(Globals.letter(1, 2), "A");
    // The student's letters are read and dropped.
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 25; ++x)
            ASSERT_TRUE(Globals.pletter(x, y).isEmpty()) << x << "," << y;
    // A picture cell is not a shape cell.
    EXPECT_EQ(Globals.grid(5, 4), 1);
    EXPECT_EQ(Globals.shapegrid(4, 5), 0);
    EXPECT_EQ(Globals.letter(5, 4), "");
    EXPECT_EQ(Globals.words(1), "CAT");
    EXPECT_EQ(Globals.clues(2), "It has four wheels");
    EXPECT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(Globals.gposition, 3);
    EXPECT_EQ(Globals.newbmp, 0);
    EXPECT_TRUE(Globals.stretch); // the player layout has no stretch setting
    EXPECT_TRUE(Globals.oldpuzzle);
    // A player file is named nowhere and is not the document's file: the next Save asks.
    EXPECT_TRUE(Globals.currentfile.isEmpty());
    EXPECT_EQ(view.title, "Crossword Zantor V5 - ");
    EXPECT_TRUE(Globals.savevolfile.isEmpty());
}

// Changes lines of a fixture (0-based) and writes the result as a new file.
QString variant(const testsupport::TempDir &dir, const char *fixtureName, const char *name,
                const std::function<void(QList<QByteArray> &)> &change)
{
    QList<QByteArray> lines = linesOf(readBytes(fixture(fixtureName)));
    change(lines);
    const QString path = dir.path(name);
    writeBytes(path, joinLines(lines));
    return path;
}

// Line indices of doc6-5x4.qz5.
constexpr int kStates = 50;     // the 20 cell states
constexpr int kEnteredCount = 80;
constexpr int kFlag = 91;

TEST_F(DocumentReaderTest, EnteredWordCountComesFromItsLine)
{
    // Five entered words, two placed and one unused: the two that fitted nowhere stay.
    const QString path = variant(dir, "doc6-5x4.qz5", "five.qz5", [](QList<QByteArray> &lines) {
        lines.erase(lines.begin() + kEnteredCount, lines.begin() + kEnteredCount + 7);
        const QList<QByteArray> block = {"5", "CAT", "CAR", "ZEBRA", "QUIXOTIC", "JAZZ",
                                         "c1", "c2", "c3", "c4", "c5"};
        for (int i = 0; i < block.size(); ++i)
            lines.insert(kEnteredCount + i, block[i]);
    });
    drop(path);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.wcnt, 5);
    EXPECT_EQ(Globals.words(5), "JAZZ");
    EXPECT_EQ(Globals.clues(4), "c4");
}

TEST_F(DocumentReaderTest, PictureCellsKeepTheirLettersWithoutAShape)
{
    const QString path = variant(dir, "doc6-5x4.qz5", "cell.qz5", [](QList<QByteArray> &lines) {
        lines[kStates + 2] = "1"; // cell (3, 1), which holds the T of CAT
    });
    drop(path);
    EXPECT_EQ(Globals.grid(3, 1), 1);
    EXPECT_EQ(Globals.letter(3, 1), "T");
    EXPECT_EQ(Globals.shapegrid(1, 3), 0);
}

TEST_F(DocumentReaderTest, PictureFlagLine)
{
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QByteArray jpeg = [&] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 100);
        return bytes;
    }();
    struct Case
    {
        const char *name;
        QByteArray flag;
        QByteArray after; // bytes after the flag line
        int newbmp;       // expected
        bool stretch;
        QSize picture;
    };
    // The puzzle had a stretched picture; newkv keeps it, so a flag that says nothing keeps it.
    const Case cases[] = {
        {"proportional", "11", "*BMP*" + jpeg, 1, false, QSize(16, 12)},
        {"stretched, marker in any case", "12", "*bmp*" + jpeg, 1, true, QSize(16, 12)},
        // The picture the flag promised is the file's, and it has none.
        {"no block after the flag", "11", "", 0, false, QSize(0, 0)},
        {"unknown flag and no block", "7", "", 0, false, QSize(0, 0)},
        // Not read; kept though not stored.
        {"none", "0", "*BMP*" + jpeg, 0, false, QSize(5, 5)},
        {"unknown flag keeps the puzzle's", "7", "*BMP*" + jpeg, 1, true, QSize(16, 12)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DocumentOps::newkv();
        Globals.newbmp = 1;
        Globals.stretch = true;
        QImage old(5, 5, QImage::Format_RGB32);
        old.fill(Qt::red);
        Globals.Clipart = old;
        QList<QByteArray> lines = linesOf(readBytes(fixture("doc6-5x4.qz5")));
        lines[kFlag] = c.flag;
        const QString path = dir.path("flag.qz5");
        writeBytes(path, joinLines(lines) + c.after);
        Globals.OpenKV(path);

        EXPECT_TRUE(script.messages().empty());
        EXPECT_EQ(Globals.newbmp, c.newbmp);
        EXPECT_EQ(Globals.stretch, c.stretch);
        EXPECT_EQ(Globals.Clipart.size(), c.picture);
        EXPECT_EQ(Globals.showgrid, c.newbmp != 1);
    }
}

TEST_F(DocumentReaderTest, CancellingFileOpenChangesNothing)
{
    drop(fixture("doc6-5x4.qz5"));
    Globals.gsavecrossword = true;
    Globals.cansave = true;
    Globals.pick = 1;
    view.selectPlacedRow(0);
    script.answerFile(QString());
    DocumentOps::LoadKV();
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_EQ(Globals.pick, 1);
    EXPECT_EQ(view.placedSelection, 0);
    EXPECT_EQ(Globals.totalwords, 2);
}

// One table for every file that must not be read: the message, and the open puzzle untouched.
TEST_F(DocumentReaderTest, RefusedDamagedAndRandomFilesGiveTheirMessage)
{
    enum Entry { Drop, FileOpen, OldImport };
    struct Case
    {
        const char *name;
        Entry entry;
        std::function<QString()> file;
        const char *message;
        const char *explanation; // nullptr: a simple message box
    };
    const QString invalidFileError = "Invalid File Error";
    auto doc6 = [this](const char *name, std::function<void(QList<QByteArray> &)> change) {
        return [=, this] { return variant(dir, "doc6-5x4.qz5", name, change); };
    };
    auto bytes = [this](const char *name, QByteArray content) {
        return [=, this] {
            writeBytes(dir.path(name), content);
            return dir.path(name);
        };
    };
    QByteArray random(3000, '\0');
    quint32 seed = 12345;
    for (char &b : random) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<char>(seed >> 24);
    }
    const char *loading = "Problem loading crossword. The file may be corrupt or an old version.";
    const char *invalid = "Try using Import Old QZ Files menu option.";
    const char *kind = "Try Importing Old QZ Files from the File menu option.";
    const std::vector<Case> cases = {
        {"truncated", Drop, doc6("t.qz5", [](auto &l) { l = l.mid(0, 40); }), "Invalid File Error", invalid},
        {"two last lines missing, File > Open", FileOpen, doc6("t.qz5", [](auto &l) { l = l.mid(0, kFlag - 1); }),
         "File Loading Error", loading},
        {"width 26", Drop, doc6("w.qz5", [](auto &l) { l[1] = "26"; }), "Invalid File Error", invalid},
        {"width 0", FileOpen, doc6("w.qz5", [](auto &l) { l[1] = ""; }), "File Loading Error", loading},
        {"height 21", FileOpen, doc6("h.qz5", [](auto &l) { l[2] = "21"; }), "File Loading Error", loading},
        {"direction 3", Drop, doc6("d.qz5", [](auto &l) { l[4] = "3"; }), "Invalid File Error", invalid},
        {"placed count 201", Drop, doc6("n.qz5", [](auto &l) { l[5] = "201"; }), "Invalid File Error", invalid},
        {"placed count -1", Drop, doc6("n.qz5", [](auto &l) { l[5] = "-1"; }), "Invalid File Error", invalid},
        {"entered count 201", FileOpen, doc6("c.qz5", [](auto &l) { l[kEnteredCount] = "201"; }),
         "File Loading Error", loading},
        {"unused count 999999", Drop, doc6("u.qz5", [](auto &l) { l[kEnteredCount + 7] = "999999"; }),
         "Invalid File Error", invalid},
        {"cell state 9", Drop, doc6("s.qz5", [](auto &l) { l[kStates] = "9"; }), "Invalid File Error", invalid},
        {"word runs off the grid", Drop, doc6("r.qz5", [](auto &l) { l[73] = "24"; }), "Invalid File Error",
         invalid},
        {"layout 5 of kind 12", FileOpen,
         [this] { return variant(dir, "doc5-5x4-shape.qz5", "k.qz5", [](auto &l) { l[3] = "12"; }); },
         "Invalid File", kind},
        {"player file of kind 12", Drop,
         [this] { return variant(dir, "player-5x4.qzp", "k.qzp", [](auto &l) { l[2] = "12"; }); }, "Invalid File",
         kind},
        // A version 3/4 document taller than 11 rows reads as a player file of that kind.
        {"version 4 document", FileOpen,
         [this] { return variant(dir, "old-v4.qzw", "old.qzw", [](auto &l) { l[2] = "15"; }); }, "Invalid File",
         kind},
        {"random bytes", Drop, bytes("random.qz5", random), "Invalid File Error", invalid},
        {"random bytes, File > Open", FileOpen, bytes("random.qzw", random), "File Loading Error", loading},
        {"empty file", FileOpen, [] { return fixture("damaged/F3-F4-empty-file.qz5"); }, "File Loading Error",
         loading},
        {"empty file, dropped", Drop, [] { return fixture("damaged/F3-F4-empty-file.qz5"); }, "Invalid File Error",
         invalid},
        {"missing file", Drop, [this] { return dir.path("none.qz5"); }, "Invalid File Error", invalid},
        {"missing file, File > Open", FileOpen, [this] { return dir.path("none.qz5"); }, "File Loading Error",
         loading},
        {"current layout, old import", OldImport, [] { return fixture("doc6-5x4.qz5"); },
         "This is not a Version 3 or 4 Crossword File.", nullptr},
        {"five-line start, old import", OldImport, bytes("five", "5\n"), "This is not a Version 3 or 4 Crossword File.",
         nullptr},
        {"truncated old document", OldImport,
         [this] {
             QList<QByteArray> l = linesOf(readBytes(fixture("old-v4.qzw")));
             writeBytes(dir.path("old.qz"), joinLines(l.mid(0, 400)));
             return dir.path("old.qz");
         },
         "File Loading Error", loading},
        {"old document of 201 answers", OldImport, bytes("old201", "201\n7\n5\n"), "File Loading Error", loading},
        {"old document 30 wide", OldImport, bytes("old30", "0\n30\n5\n"), "File Loading Error", loading},
        {"random bytes, old import", OldImport, bytes("random.old", random), "File Loading Error", loading},
        {"missing file, old import", OldImport, [this] { return dir.path("none.qz"); },
         "Invalid File. Contact Vell Software with the details.", nullptr},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshPuzzle();
        const QString document = fixture("doc6-5x4.qz5");
        drop(document);
        Globals.gsavecrossword = true;
        const QString titleBefore = view.title;
        script.clear();

        const QString path = c.file();
        switch (c.entry) {
        case Drop:
            Globals.OpenKV(path);
            break;
        case FileOpen:
            script.answerFile(path);
            DocumentOps::LoadKV();
            break;
        case OldImport:
            script.answerFile(path);
            DocumentOps::LoadQZOld();
            break;
        }

        ASSERT_EQ(script.messages().size(), 1u);
        const platform::MessageDialogSpec &shown = script.messages().front();
        EXPECT_EQ(shown.message, c.message);
        if (c.explanation) {
            EXPECT_EQ(shown.explanation, c.explanation);
        }
        // The open puzzle is as it was, with its name, title and save target; a file chosen in a
        // dialog is where the next dialog starts.
        EXPECT_EQ(Globals.totalwords, 2);
        EXPECT_EQ(Globals.list(1), "CAT");
        EXPECT_EQ(Globals.xzone, 5);
        EXPECT_EQ(Globals.yzone, 4);
        EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
        EXPECT_EQ(view.placedRows.size(), 2);
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_EQ(Globals.currentfile, "doc6-5x4.qz5");
        EXPECT_EQ(view.title, titleBefore);
        EXPECT_EQ(Globals.savevolfile, document);
        EXPECT_EQ(Globals.currentdir, c.entry == Drop ? document : path);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(DocumentReaderTest, ARefusedOpenThenSaveWritesTheDocumentStillShown)
{
    const QString document = dir.path("pets.qz5");
    ASSERT_TRUE(QFile::copy(fixture("doc6-5x4.qz5"), document));
    script.answerFile(document);
    DocumentOps::LoadKV();
    Globals.Puzzletitle = Globals.savepuzzletitle = "Pets, edited";
    Globals.gsavecrossword = true;

    const QString refused = fixture("damaged/F3-F4-empty-file.qz5");
    script.answerFile(refused);
    DocumentOps::LoadKV();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(Globals.savevolfile, document);
    EXPECT_EQ(Globals.currentfile, "pets.qz5");
    EXPECT_EQ(view.title, "Crossword Zantor V5 - pets.qz5");
    EXPECT_EQ(Globals.currentdir, refused); // the next dialog starts where the user looked

    // Save asks for nothing and writes the document still shown.
    const size_t dialogs = script.fileDialogs().size();
    ASSERT_TRUE(DocumentOps::SaveKV());
    EXPECT_EQ(script.fileDialogs().size(), dialogs);
    freshPuzzle();
    drop(document);
    EXPECT_EQ(Globals.Puzzletitle, "Pets, edited");
    EXPECT_EQ(Globals.totalwords, 2);
}

TEST_F(DocumentReaderTest, AnEmptyLastLineMayLackItsLineEnd)
{
    const QByteArray doc6 = readBytes(fixture("doc6-5x4.qz5"));
    const QByteArray player = readBytes(fixture("player-5x4.qzp"));
    auto withoutLastLine = [](const QByteArray &bytes) { return bytes.left(bytes.lastIndexOf('\n', bytes.size() - 2) + 1); };
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool playerFile;
        bool read;
    };
    const Case cases[] = {
        {"layout 6 without its last line end", doc6.chopped(1), false, true},
        {"layout 6 with CR line ends, the last one missing", QByteArray(doc6).replace('\n', '\r').chopped(1), false,
         true},
        {"layout 6 whose empty last line is missing", withoutLastLine(doc6), false, true},
        {"player file whose empty last line is missing", withoutLastLine(player), true, true},
        {"layout 6 missing its last two lines", withoutLastLine(withoutLastLine(doc6)), false, false},
        {"layout 6 ending without a line end, one line short", withoutLastLine(doc6).chopped(1), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const maker::DocumentReadResult result = maker::readCrosswordFile(c.bytes, c.playerFile, 0);
        EXPECT_EQ(result.status == maker::DocumentReadResult::Read, c.read);
        if (c.read) {
            EXPECT_EQ(result.file.totalwords, 2);
            EXPECT_EQ(result.file.list(2), "CAR");
        }
    }
}

} // namespace
