// Opening documents: the round trip through the writer, the hand-written layout 6, layout 5 and
// player files, and what refused and damaged files leave behind.
#include "DocumentTestSupport.h"

#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/TabPanel.h"
#include "support/TestSupport.h"
#include "support/MakerTest.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

using maker::Globals;
using namespace documenttest;

namespace {

class DocumentReaderTest : public testsupport::MakerTest
{
protected:
    void SetUp() override { window = freshPuzzle(); }
    void TearDown() override { maker::resetGlobals(); }

    // Opens the file as a drop does: the empty puzzle first, then the read.
    void drop(const QString &path)
    {
        window->newkv();
        Globals.OpenKV(path);
    }

    maker::MainWindow1 *window = nullptr;
    testsupport::TempDir dir;
    platform::DialogScript script;
};

// The fields the document carries, each as text.
struct Field
{
    const char *name;
    std::function<QString()> value;
};

QString cells(const std::function<QString(int, int)> &cell)
{
    QStringList texts;
    for (int y = 1; y <= Globals.yzone; ++y)
        for (int x = 1; x <= Globals.xzone; ++x)
            texts << cell(x, y);
    return texts.join(u',');
}

QString entries(int count, const std::function<QString(int)> &entry)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << entry(i);
    return texts.join(u'|');
}

const std::vector<Field> &documentFields()
{
    static const std::vector<Field> fields = {
        {"xzone", [] { return QString::number(Globals.xzone); }},
        {"yzone", [] { return QString::number(Globals.yzone); }},
        {"worksheet", [] { return QString::number(Globals.worksheet); }},
        {"direction", [] { return QString::number(Globals.direction); }},
        {"totalwords", [] { return QString::number(Globals.totalwords); }},
        {"author", [] { return Globals.author; }},
        {"Puzzletitle", [] { return Globals.Puzzletitle; }},
        {"instructions", [] { return Globals.instructions; }},
        {"savepuzzletitle", [] { return Globals.savepuzzletitle; }},
        {"applyshape", [] { return QString::number(Globals.applyshape); }},
        {"letter", [] { return cells([](int x, int y) { return Globals.letter(x, y); }); }},
        {"grid", [] { return cells([](int x, int y) { return QString::number(Globals.grid(x, y)); }); }},
        {"shapegrid", [] { return cells([](int x, int y) { return QString::number(Globals.shapegrid(y, x)); }); }},
        {"placed words",
         [] {
             return entries(Globals.totalwords, [](int i) {
                 return QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(Globals.list(i))
                     .arg(Globals.listd(i))
                     .arg(Globals.listx(i))
                     .arg(Globals.listy(i))
                     .arg(Globals.clist(i));
             });
         }},
        {"wcnt", [] { return QString::number(Globals.wcnt); }},
        {"words", [] { return entries(Globals.wcnt, [](int i) { return Globals.words(i); }); }},
        {"clues", [] { return entries(Globals.wcnt, [](int i) { return Globals.clues(i); }); }},
        {"ucnt", [] { return QString::number(Globals.ucnt); }},
        {"ulist", [] { return entries(Globals.ucnt, [](int i) { return Globals.ulist(i); }); }},
        {"Playerpassword", [] { return Globals.Playerpassword; }},
        {"gposition", [] { return QString::number(Globals.gposition); }},
        {"newbmp", [] { return QString::number(Globals.newbmp); }},
        {"stretch", [] { return QString::number(Globals.stretch); }},
        {"picture size",
         [] { return QStringLiteral("%1x%2").arg(Globals.Clipart.width()).arg(Globals.Clipart.height()); }},
    };
    return fields;
}

std::vector<QString> snapshot()
{
    std::vector<QString> values;
    for (const Field &field : documentFields())
        values.push_back(field.value());
    return values;
}

void expectSameFields(const std::vector<QString> &before, const std::vector<QString> &after)
{
    const std::vector<Field> &fields = documentFields();
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(after[i].toStdString(), before[i].toStdString()) << fields[i].name;
}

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
        window = freshPuzzle();
        makeSamplePuzzle();
        Globals.worksheet = 1;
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
            window->SetGraphicLocation();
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
        ASSERT_TRUE(window->SaveKV());

        window = freshPuzzle();
        if (c.throughOpenDialog) {
            script.answerFile(path);
            window->LoadKV();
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
            EXPECT_TRUE(window->nographicselected);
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
    EXPECT_EQ(Globals.worksheet, 1);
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
    EXPECT_EQ(window->windowTitle(), "Crossword Zantor V5 - doc6-5x4.qz5");
    EXPECT_FALSE(Globals.cansave);
    EXPECT_TRUE(Globals.cansaveas);
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_EQ(window->CurrentClueEF->text(), "It has four wheels");
    EXPECT_TRUE(window->nohtmlselected);
    EXPECT_TRUE(window->noexportselected);
    ASSERT_EQ(window->ListBox1->count(), 2);
    EXPECT_EQ(window->ListBox1->item(0)->text(), "CAT");
    ASSERT_EQ(window->ListBox2->count(), 1);
    EXPECT_EQ(window->TabPanel1->tabText(0), "Current (2)");
    EXPECT_EQ(window->TabPanel1->tabText(1), "Unused (1)");
}

TEST_F(DocumentReaderTest, ReadsHandWrittenLayoutFiveWithAShape)
{
    script.answerFile(fixture("doc5-5x4-shape.qz5"));
    window->LoadKV();

    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.worksheet, 2); // layout 5 keeps its real kind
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
    EXPECT_EQ(window->ListBox1->currentRow(), 1);
    EXPECT_EQ(window->windowTitle(), "Crossword Zantor V5 - doc5-5x4-shape.qz5");
    EXPECT_TRUE(window->nohtmlselected);
}

TEST_F(DocumentReaderTest, ReadsAPlayerFileFiveColumnsWideByItsName)
{
    Globals.stretch = true;
    drop(fixture("player-5x4.qzp"));

    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(Globals.xzone, 5);
    EXPECT_EQ(Globals.yzone, 4);
    EXPECT_EQ(Globals.worksheet, 1);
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
    EXPECT_EQ(window->windowTitle(), "Crossword Zantor V5 - ");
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
        bool picture;
    };
    // The puzzle had a stretched picture; newkv keeps it, so a flag that says nothing keeps it.
    const Case cases[] = {
        {"proportional", "11", "*BMP*" + jpeg, 1, false, true},
        {"stretched, marker in any case", "12", "*bmp*" + jpeg, 1, true, true},
        {"no block after the flag", "11", "", 1, false, false},
        {"none", "0", "*BMP*" + jpeg, 0, false, true},
        {"unknown flag keeps the puzzle's", "7", "*BMP*" + jpeg, 1, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->newkv();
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
        if (c.newbmp == 1) {
            EXPECT_EQ(Globals.Clipart.size(), c.picture ? QSize(16, 12) : QSize(0, 0));
        } else {
            EXPECT_EQ(Globals.Clipart.size(), QSize(5, 5)); // not read; kept though not stored
        }
        EXPECT_EQ(Globals.showgrid, c.newbmp != 1);
    }
}

TEST_F(DocumentReaderTest, CancellingFileOpenChangesNothing)
{
    drop(fixture("doc6-5x4.qz5"));
    Globals.gsavecrossword = true;
    Globals.cansave = true;
    Globals.pick = 1;
    window->ListBox1->setCurrentRow(0);
    script.answerFile(QString());
    window->LoadKV();
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_EQ(Globals.pick, 1);
    EXPECT_EQ(window->ListBox1->currentRow(), 0);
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
        {"truncated, File > Open", FileOpen, doc6("t.qz5", [](auto &l) { l = l.mid(0, kFlag); }),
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
        {"empty file", FileOpen, bytes("empty.qz5", ""), "File Loading Error", loading},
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
        window = freshPuzzle();
        drop(fixture("doc6-5x4.qz5"));
        Globals.gsavecrossword = true;
        const QString titleBefore = window->windowTitle();
        script.clear();

        const QString path = c.file();
        switch (c.entry) {
        case Drop:
            Globals.OpenKV(path);
            break;
        case FileOpen:
            script.answerFile(path);
            window->LoadKV();
            break;
        case OldImport:
            script.answerFile(path);
            window->LoadQZOld();
            break;
        }

        ASSERT_EQ(script.messages().size(), 1u);
        const platform::MessageDialogSpec &shown = script.messages().front();
        EXPECT_EQ(shown.message, c.message);
        if (c.explanation) {
            EXPECT_EQ(shown.explanation, c.explanation);
        }
        // The open puzzle is as it was; only the refused file's save target is gone.
        EXPECT_EQ(Globals.totalwords, 2);
        EXPECT_EQ(Globals.list(1), "CAT");
        EXPECT_EQ(Globals.xzone, 5);
        EXPECT_EQ(Globals.yzone, 4);
        EXPECT_EQ(Globals.worksheet, 1);
        EXPECT_EQ(window->ListBox1->count(), 2);
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_EQ(Globals.currentfile, "doc6-5x4.qz5");
        EXPECT_EQ(window->windowTitle(), titleBefore);
        if (c.entry != OldImport) {
            EXPECT_TRUE(Globals.savevolfile.isEmpty());
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
