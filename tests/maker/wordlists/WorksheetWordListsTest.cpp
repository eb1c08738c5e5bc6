// The worksheet kinds' own word list: read from a file into the input list, then made into the
// current kind's second grid or sheet list, without a window.
#include "support/MakerDefaults.h"
#include "support/MakerTest.h"
#include "support/PuzzleBuilding.h"

#include "maker/model/Globals.h"
#include "maker/wordlists/WorksheetWordLists.h"

#include <QFile>

using maker::Globals;
using maker::PuzzleKind;

namespace {

const QString kCorrupt = QStringLiteral("The file is corrupt or the wrong format.");

QStringList inputList()
{
    return testsupport::entries(Globals.fwords, Globals.fwcnt);
}

QStringList secondGridWords()
{
    return testsupport::entries(Globals.flist, Globals.ftotalwords);
}

int lettersInSecondGrid()
{
    int n = 0;
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y)
            n += Globals.fletter(x, y).isEmpty() ? 0 : 1;
    return n;
}

class WorksheetWordLists : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        testsupport::makerWorkingDefaults();
        // A crossword of its own size, which the second grid must not keep.
        Globals.xzone = 15;
        Globals.yzone = 15;
        Globals.fxzone = 12;
        Globals.fyzone = 12;
    }

    // An input list with a clue and a sheet list, as a puzzle read earlier leaves them.
    void oldInputList(PuzzleKind kind)
    {
        Globals.worksheet = kind;
        Globals.fwcnt = 2;
        Globals.fwords(1) = QStringLiteral("CAT");
        Globals.fwords(2) = QStringLiteral("OWL");
        Globals.fclues(1) = QStringLiteral("A pet");
        Globals.ftotalwords = 1;
        Globals.flist(1) = QStringLiteral("OLD");
    }

    QString load(const QString &path)
    {
        dialogs.answerFile(path);
        return maker::WorksheetWordLists::LoadFlist();
    }

    testsupport::TempDir files;
};

enum class Made { SecondGrid, SecondGridOfTwenty, List, Nothing };

struct KindCase
{
    PuzzleKind kind;
    Made made;
};

const KindCase kKinds[] = {
    {PuzzleKind::FindAWord, Made::SecondGrid},       {PuzzleKind::ClueFindAWord, Made::SecondGridOfTwenty},
    {PuzzleKind::Clueless, Made::SecondGridOfTwenty}, {PuzzleKind::WordScramble, Made::List},
    {PuzzleKind::WordDefinitions, Made::List},        {PuzzleKind::WordJumble, Made::List},
    {PuzzleKind::ClueJumble, Made::List},             {PuzzleKind::CartoonJumble, Made::List},
    {PuzzleKind::WordMatch, Made::Nothing},
};

TEST_F(WorksheetWordLists, EachKindIsPreparedFromTheSortedList)
{
    // One line a word, blanks inside kept, one-letter lines skipped, duplicates kept; Mac Roman
    // letters, whatever the line ends.
    const QStringList expected = {QStringLiteral("CAF\u00C9"), "DOG", "DOG", "ICE CREAM"};
    for (const char *fixture : {"worksheet-cr.txt", "worksheet-lf.txt", "worksheet-crlf.txt"}) {
        for (const KindCase &c : kKinds) {
            SCOPED_TRACE(testing::Message() << fixture << " kind " << static_cast<int>(c.kind));
            SetUp();
            oldInputList(c.kind);
            dialogs.clear();
            const QString path = QStringLiteral(FIXTURES_DIR "/") + fixture;

            EXPECT_EQ(load(path), path);
            ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
            EXPECT_EQ(dialogs.fileDialogs()[0].title, "Open Wordlist File");
            EXPECT_EQ(dialogs.fileDialogs()[0].prompt, "Open a Wordlist Text File, one word per line.");
            EXPECT_TRUE(dialogs.messages().empty());
            EXPECT_EQ(Globals.currentdir, path);
            EXPECT_EQ(inputList(), expected);
            EXPECT_TRUE(Globals.fclues(1).isEmpty());
            EXPECT_TRUE(Globals.fwords(5).isEmpty());
            // The crossword keeps its size.
            EXPECT_EQ(Globals.xzone, 15);
            EXPECT_EQ(Globals.yzone, 15);

            switch (c.made) {
            case Made::SecondGrid:
            case Made::SecondGridOfTwenty:
                ASSERT_GT(Globals.ftotalwords, 0);
                for (const QString &word : secondGridWords())
                    EXPECT_TRUE(expected.contains(word)) << word.toStdString();
                EXPECT_GT(lettersInSecondGrid(), 0);
                EXPECT_EQ(Globals.fxzone, c.made == Made::SecondGrid ? 12 : 20);
                EXPECT_EQ(Globals.fyzone, c.made == Made::SecondGrid ? 12 : 20);
                break;
            case Made::List:
                EXPECT_EQ(secondGridWords(), expected);
                EXPECT_EQ(lettersInSecondGrid(), 0);
                break;
            case Made::Nothing:
                // The old sheet list is emptied with the input list, and nothing more is made.
                EXPECT_EQ(Globals.ftotalwords, 1);
                EXPECT_TRUE(Globals.flist(1).isEmpty());
                EXPECT_EQ(lettersInSecondGrid(), 0);
                break;
            }
        }
    }
}

TEST_F(WorksheetWordLists, AtMost200LinesAreTakenInFileOrderThenSorted)
{
    QByteArray file;
    QStringList expected;
    for (int i = 0; i < 250; ++i) {
        // Descending, so that the first 200 lines are not the first 200 words sorted.
        const QString word = QString(QChar(u'Z' - i / 26)) + QChar(u'Z' - i % 26);
        file += word.toLatin1() + "\r\n";
        if (i < 200)
            expected << word;
    }
    expected.sort();
    const QString path = files.path(QStringLiteral("many.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    Globals.worksheet = PuzzleKind::WordScramble;
    EXPECT_EQ(load(path), path);
    EXPECT_EQ(inputList(), expected);
    EXPECT_EQ(secondGridWords(), expected);
    // The user hears of it once.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].explanation.contains(QStringLiteral("250")));
}

// A line holding "~" or a control character is no word: it is left out and the user is told,
// once, with the count; lines too short are skipped as ever. A list saved as UTF-8 reads as
// written.
TEST_F(WorksheetWordLists, LinesLeftOutAreToldAndAUtf8ListReadsAsWritten)
{
    const QString path = files.path(QStringLiteral("list.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("a~b\nice\tcream\ndog\na\ncaf\xC3\xA9\nna\xC3\xAFve\nZo\xC3\xAB\n");
    out.close();

    Globals.worksheet = PuzzleKind::WordJumble;
    EXPECT_EQ(load(path), path);
    EXPECT_EQ(inputList(), QStringList({QString::fromUtf8("CAFÉ"), "DOG", QString::fromUtf8("NAÏVE"),
                                        QString::fromUtf8("ZOË")}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Word List Error"));
    EXPECT_TRUE(dialogs.messages()[0].explanation.startsWith(QStringLiteral("2 words of the list were left out.")));
}

TEST_F(WorksheetWordLists, CancelKeepsTheListAndStillRebuildsTheSecondGrid)
{
    for (const KindCase &c : kKinds) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SetUp();
        oldInputList(c.kind);
        dialogs.clear();

        EXPECT_TRUE(maker::WorksheetWordLists::LoadFlist().isEmpty());
        EXPECT_EQ(inputList(), QStringList({"CAT", "OWL"}));
        EXPECT_EQ(Globals.fclues(1), "A pet");
        EXPECT_TRUE(Globals.currentdir.isEmpty());
        if (c.made == Made::SecondGrid || c.made == Made::SecondGridOfTwenty) {
            EXPECT_GT(lettersInSecondGrid(), 0);
        } else if (c.made == Made::List) {
            EXPECT_EQ(secondGridWords(), QStringList({"CAT", "OWL"}));
        }
        EXPECT_EQ(Globals.xzone, 15);
    }
}

TEST_F(WorksheetWordLists, AFileThatCannotBeReadChangesNothing)
{
    oldInputList(PuzzleKind::FindAWord);
    dialogs.clear();

    EXPECT_TRUE(load(files.path(QStringLiteral("gone.txt"))).isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, kCorrupt);
    EXPECT_EQ(inputList(), QStringList({"CAT", "OWL"}));
    EXPECT_EQ(Globals.fclues(1), "A pet");
    EXPECT_EQ(secondGridWords(), QStringList({"OLD"}));
    EXPECT_EQ(lettersInSecondGrid(), 0);
}

TEST_F(WorksheetWordLists, TheKindIsTheOneCurrentBeforeTheDialog)
{
    // The main window, coming to the front as the dialog closes, makes the crossword current.
    Globals.worksheet = PuzzleKind::Clueless;
    dialogs.whileNextFileDialog([] { Globals.worksheet = PuzzleKind::Crossword; });

    load(QStringLiteral(FIXTURES_DIR "/worksheet-lf.txt"));
    EXPECT_GT(Globals.ftotalwords, 0);
    EXPECT_EQ(Globals.fxzone, 20);
    EXPECT_EQ(Globals.xzone, 15);
}

} // namespace
