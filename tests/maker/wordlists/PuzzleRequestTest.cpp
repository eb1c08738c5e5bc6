// The puzzle request's rules, without a window: what each kind shows and enables, what Use
// Current copies from the puzzle in the editor, what Open List reads and tells, and the requested
// kind kept while the main window comes to the front over a dialog.
#include "support/MakerDefaults.h"
#include "support/MakerTest.h"
#include "support/PuzzleBuilding.h"

#include "formats/PuzzleKind.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/PuzzleRequest.h"

#include <QFile>

using formats::PuzzleKind;
using maker::Globals;

namespace {

using K = PuzzleKind;

const QString kScrambleNotice = QStringLiteral(
    "The Clue Scramble Puzzle will print but NO Clues will be available using this option.\n"
    "For best results create a complete Crossword and use the Current button.");
const QString kDefinitionNotice = QStringLiteral(
    "The Definition Puzzle will print but NO Solution will be available using this option.\n"
    "For best results create a complete Crossword and use the Current button.");
const QString kReminder = QStringLiteral("You have loaded a wordlist but you still need to add the CLUES.\n"
                                         "Close this window and add the clues before printing");
const QString kNoCurrentPuzzle = QStringLiteral("No current puzzle to use. Create a puzzle or use the Dictionary.");
const QString kOwnTitle = QStringLiteral("My own title");

bool opensList(PuzzleKind kind)
{
    return kind != K::WordMatch && kind != K::CodeWords && kind != K::ClueJumble && kind != K::NoPeeky
           && kind != K::Communicative;
}

// The title Instruct gives the kind, with the state as it is otherwise.
QString titleOfKind(PuzzleKind kind)
{
    const PuzzleKind before = Globals.worksheet;
    const QString title = Globals.Puzzletitle;
    Globals.worksheet = kind;
    maker::DocumentOps::Instruct();
    const QString kindTitle = Globals.Puzzletitle;
    Globals.worksheet = before;
    Globals.Puzzletitle = title;
    return kindTitle;
}

QStringList list(const platform::Array<QString> &entries, int count)
{
    return testsupport::entries(entries, count);
}

class PuzzleRequest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        testsupport::makerWorkingDefaults();
        Globals.Puzzletitle = kOwnTitle;
        Globals.loadpuzzle = 1;
    }

    // Entered YAK (which did not fit), CAT and DOG with clues of their own; CAT and DOG placed
    // in lower case with the clues given them since. The worksheet lists hold an older list.
    void currentPuzzle()
    {
        Globals.wcnt = 3;
        const QStringList words = {"YAK", "CAT", "DOG"};
        const QStringList clues = {"A yak", "Old cat clue", "Old dog clue"};
        for (int i = 1; i <= 3; ++i) {
            Globals.words(i) = words.at(i - 1);
            Globals.clues(i) = clues.at(i - 1);
        }
        testsupport::placeAnswer(Globals, 1, QStringLiteral("cat"), 2, 1, 1, QStringLiteral("A pet"));
        testsupport::placeAnswer(Globals, 2, QStringLiteral("dog"), 1, 3, 1, QStringLiteral("Barks"));
        olderWorksheetLists();
    }

    static void olderWorksheetLists()
    {
        Globals.fwcnt = 4;
        Globals.ftotalwords = 4;
        for (int i = 1; i <= 4; ++i) {
            Globals.fwords(i) = QStringLiteral("OLDWORD%1").arg(i);
            Globals.flist(i) = QStringLiteral("OLDLIST%1").arg(i);
            Globals.fclues(i) = QStringLiteral("old clue %1").arg(i);
        }
    }

    QString wordList(const QByteArray &bytes)
    {
        const QString path = files.path(QStringLiteral("words.txt"));
        testsupport::writeBytes(path, bytes);
        return path;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const platform::MessageDialogSpec &spec : dialogs.messages())
            texts << spec.message;
        return texts;
    }

    testsupport::TempDir files;
};

TEST_F(PuzzleRequest, EachKindShowsItsDescriptionAndEnablesItsButtons)
{
    for (PuzzleKind kind : formats::kAllPuzzleKinds) {
        SCOPED_TRACE(formats::storedNumber(kind));
        Globals.totalwords = 0;
        const maker::RequestDisplay display = maker::requestDisplay(Globals, kind);
        EXPECT_TRUE(display.description.startsWith(QStringLiteral("Create "))) << display.description.toStdString();
        // The text offers a new word list where Open List is there to read one; the no-peeky and
        // communicative crosswords' offer it all the same, though their sheets print the crossword.
        EXPECT_EQ(display.description.contains(QStringLiteral("Open a New wordlist")),
                  opensList(kind) || kind == K::NoPeeky || kind == K::Communicative);
        EXPECT_EQ(display.openList, opensList(kind));
        // Only the standard crossword needs a placed word to print from the current puzzle.
        EXPECT_EQ(display.useCurrent, kind != K::Crossword);
        Globals.totalwords = 1;
        EXPECT_TRUE(maker::requestDisplay(Globals, kind).useCurrent);
    }

    EXPECT_EQ(maker::requestDisplay(Globals, K::Crossword).description,
              "Create Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary "
              "wordlist for this Standard Crossword Puzzle.");
    EXPECT_EQ(maker::requestDisplay(Globals, K::ClueJumble).description,
              "Create Clue Jumble Puzzle - Use the Current wordlist or Create a Dictionary Wordlist PLUS Clues for "
              "this Clue Jumble Puzzle. NB: Clues are needed for this puzzle!");
    EXPECT_EQ(maker::requestDisplay(Globals, K::CodeWords).description,
              "Create Code Word Puzzle - Use the Current wordlist or create a Dictionary wordlist for this Code Word "
              "Puzzle.");
    EXPECT_EQ(maker::requestDisplay(Globals, K::Communicative).description,
              "Create Communicative Crossword Puzzle - Use the Current wordlist, Open a New wordlist or create a "
              "Dictionary wordlist for this Communicative Crossword Puzzle.");

    // No kind chosen: no text, nothing disabled.
    const maker::RequestDisplay none = maker::requestDisplay(Globals, K::None);
    EXPECT_TRUE(none.description.isEmpty());
    EXPECT_TRUE(none.openList);
    EXPECT_TRUE(none.useCurrent);
}

// What Use Current leaves in the worksheet lists: the entered words, or the placed words with
// their clues, and which counts follow.
enum class Copied { Nothing, Entered, EnteredWithClues, PlacedListOnly, Placed };

struct CurrentCase
{
    PuzzleKind kind;
    Copied copied;
    bool printedCount; // ftotalwords = totalwords
    bool inputCount;   // fwcnt = totalwords (placed) or wcnt (entered)
    bool instructs;
};

const CurrentCase kCurrentCases[] = {
    {K::Crossword, Copied::Nothing, false, false, true},
    {K::FindAWord, Copied::Entered, false, true, false},
    {K::ClueFindAWord, Copied::EnteredWithClues, true, true, false},
    {K::Clueless, Copied::Entered, true, true, true},
    {K::WordScramble, Copied::PlacedListOnly, true, false, true},
    {K::WordMatch, Copied::Placed, true, false, true},
    {K::CodeWords, Copied::Placed, true, true, true},
    {K::WordDefinitions, Copied::Placed, true, false, true},
    {K::WordJumble, Copied::Placed, true, true, true},
    {K::ClueJumble, Copied::Placed, true, true, true},
    {K::CartoonJumble, Copied::Placed, true, true, true},
    {K::NoPeeky, Copied::Placed, true, true, true},
    {K::CircleFindAWord, Copied::Entered, false, true, false},
    {K::Communicative, Copied::Placed, true, true, true},
};

TEST_F(PuzzleRequest, UseCurrentGivesTheCluesBackAndCopiesWhatEachKindTakes)
{
    const QStringList entered = {"YAK", "CAT", "DOG"};
    // Every entered word that was placed takes its placed word's clue, letter case aside; YAK,
    // though before them, keeps its own.
    const QStringList cluesBack = {"A yak", "A pet", "Barks"};
    const QStringList placed = {"cat", "dog"};
    const QStringList placedClues = {"A pet", "Barks"};

    for (const CurrentCase &c : kCurrentCases) {
        SCOPED_TRACE(formats::storedNumber(c.kind));
        SetUp();
        currentPuzzle();
        Globals.currentclueless = 0;
        dialogs.clear();

        EXPECT_EQ(maker::requestFromCurrent(Globals, c.kind), c.kind);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.worksheet, c.kind);
        EXPECT_EQ(Globals.loadpuzzle, 0);
        EXPECT_EQ(Globals.Puzzletitle, c.instructs ? titleOfKind(c.kind) : kOwnTitle);
        EXPECT_EQ(Globals.currentclueless, c.kind == K::Clueless ? 1 : 0);

        if (c.kind == K::Crossword) {
            // Rebuilt from the entered words, with the clues given back.
            EXPECT_GT(Globals.totalwords, 0);
            EXPECT_EQ(Globals.relnum, Globals.totalwords);
            EXPECT_EQ(Globals.pick, Globals.totalwords);
            for (int i = 1; i <= Globals.totalwords; ++i) {
                const int j = static_cast<int>(entered.indexOf(Globals.list(i).toUpper()));
                ASSERT_GE(j, 0);
                EXPECT_EQ(Globals.clist(i), cluesBack.at(j));
            }
        } else {
            EXPECT_EQ(list(Globals.clues, 3), cluesBack);
        }

        const QStringList olderWords = {"OLDWORD1", "OLDWORD2", "OLDWORD3", "OLDWORD4"};
        const QStringList olderList = {"OLDLIST1", "OLDLIST2", "OLDLIST3", "OLDLIST4"};
        const QStringList olderClues = {"old clue 1", "old clue 2", "old clue 3", "old clue 4"};
        switch (c.copied) {
        case Copied::Nothing:
            EXPECT_EQ(list(Globals.fwords, 4), olderWords);
            EXPECT_EQ(list(Globals.flist, 4), olderList);
            break;
        case Copied::Entered:
        case Copied::EnteredWithClues:
            EXPECT_EQ(list(Globals.fwords, 4), entered + QStringList{"OLDWORD4"});
            EXPECT_EQ(list(Globals.flist, 4), olderList);
            EXPECT_EQ(list(Globals.fclues, 4), c.copied == Copied::EnteredWithClues
                                                   ? cluesBack + QStringList{"old clue 4"}
                                                   : olderClues);
            EXPECT_EQ(Globals.fwcnt, c.inputCount ? 3 : 4);
            break;
        case Copied::PlacedListOnly:
        case Copied::Placed:
            EXPECT_EQ(list(Globals.flist, 4), placed + olderList.mid(2));
            EXPECT_EQ(list(Globals.fclues, 4), placedClues + olderClues.mid(2));
            EXPECT_EQ(list(Globals.fwords, 4),
                      c.copied == Copied::Placed ? placed + olderWords.mid(2) : olderWords);
            EXPECT_EQ(Globals.fwcnt, c.inputCount ? 2 : 4);
            break;
        }
        EXPECT_EQ(Globals.ftotalwords, c.printedCount ? 2 : 4);
    }
}

TEST_F(PuzzleRequest, UseCurrentWithoutAPlacedWord)
{
    for (PuzzleKind kind : formats::kAllPuzzleKinds) {
        if (kind == K::Crossword) // its button is disabled then
            continue;
        SCOPED_TRACE(formats::storedNumber(kind));
        SetUp();
        olderWorksheetLists();
        Globals.wcnt = 1;
        Globals.words(1) = QStringLiteral("YAK");
        Globals.clues(1) = QStringLiteral("A yak");
        dialogs.clear();

        const bool refuses = kind == K::NoPeeky || kind == K::Communicative;
        // The no-peeky and communicative sheets print the placed crossword: without one they
        // refuse and open nothing; every other kind goes on with what the copies give.
        EXPECT_EQ(maker::requestFromCurrent(Globals, kind), refuses ? K::None : kind);
        EXPECT_EQ(messageTexts(), refuses ? QStringList{kNoCurrentPuzzle} : QStringList());
        EXPECT_EQ(Globals.worksheet, kind);
        EXPECT_EQ(Globals.clues(1), QStringLiteral("A yak"));
        if (refuses) {
            EXPECT_EQ(Globals.fwcnt, 4);
            EXPECT_EQ(Globals.ftotalwords, 4);
            EXPECT_EQ(Globals.fwords(1), QStringLiteral("OLDWORD1"));
            EXPECT_EQ(Globals.Puzzletitle, kOwnTitle);
        }
    }
}

TEST_F(PuzzleRequest, OpenListReadsTheFileForEachKind)
{
    const QString path = wordList("owl\nheron\nswan\n");
    for (PuzzleKind kind : formats::kAllPuzzleKinds) {
        SCOPED_TRACE(formats::storedNumber(kind));
        SetUp();
        olderWorksheetLists();
        Globals.currentclueless = 1;
        dialogs.clear();
        dialogs.answerFile(path);

        const PuzzleKind options = maker::requestFromList(Globals, kind);
        if (!opensList(kind)) {
            // A disabled button: nothing asked, nothing read.
            EXPECT_EQ(options, K::None);
            EXPECT_TRUE(dialogs.fileDialogs().empty());
            EXPECT_EQ(Globals.fwcnt, 4);
            continue;
        }
        ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
        EXPECT_EQ(Globals.loadpuzzle, 0);
        if (kind == K::Crossword) {
            // A new crossword of the file's words, no print options, and the reminder of the clues.
            EXPECT_EQ(options, K::None);
            EXPECT_EQ(messageTexts(), QStringList{kReminder});
            EXPECT_EQ(Globals.wcnt, 3);
            EXPECT_GT(Globals.totalwords, 0);
            EXPECT_EQ(Globals.fwcnt, 4);
            continue;
        }
        EXPECT_EQ(options, kind);
        EXPECT_EQ(Globals.worksheet, kind);
        EXPECT_EQ(list(Globals.fwords, Globals.fwcnt), (QStringList{"HERON", "OWL", "SWAN"}));
        EXPECT_EQ(Globals.wcnt, 0);
        const bool instructs = kind == K::Clueless || kind == K::WordScramble || kind == K::WordDefinitions
                               || kind == K::WordJumble || kind == K::CartoonJumble
                               || kind == K::CircleFindAWord;
        EXPECT_EQ(Globals.Puzzletitle, instructs ? titleOfKind(kind) : kOwnTitle);
        EXPECT_EQ(Globals.currentclueless, kind == K::Clueless ? 0 : 1);
        const QStringList expectedMessages = kind == K::WordScramble      ? QStringList{kScrambleNotice}
                                             : kind == K::WordDefinitions ? QStringList{kDefinitionNotice}
                                                                          : QStringList();
        EXPECT_EQ(messageTexts(), expectedMessages);
    }
}

TEST_F(PuzzleRequest, OpenListCancelledOrRefusedTellsNothingAndOpensNothing)
{
    const QString missing = files.path(QStringLiteral("gone.txt"));
    for (PuzzleKind kind : {K::Crossword, K::Clueless, K::WordScramble, K::CartoonJumble}) {
        for (const QString &answer : {QString(), missing}) {
            SCOPED_TRACE(testing::Message() << formats::storedNumber(kind) << " " << answer.toStdString());
            SetUp();
            olderWorksheetLists();
            Globals.currentclueless = 1;
            dialogs.clear();
            dialogs.answerFile(answer);

            EXPECT_EQ(maker::requestFromList(Globals, kind), K::None);
            // Only the reader's own message for a file it cannot read; no reminder, no notice.
            const QStringList expected =
                answer.isEmpty() ? QStringList() : QStringList{QStringLiteral("The file is corrupt or the wrong format.")};
            EXPECT_EQ(messageTexts(), expected);
            EXPECT_EQ(Globals.loadpuzzle, 0);
            EXPECT_EQ(Globals.totalwords, 0);
            EXPECT_EQ(Globals.Puzzletitle, kOwnTitle);
            EXPECT_EQ(Globals.currentclueless, kind == K::Clueless ? 0 : 1);
        }
    }
}

TEST_F(PuzzleRequest, TheRequestedKindOutlastsTheMainWindowComingToTheFront)
{
    // The main window makes the crossword current as the file dialog closes over it.
    const QString path = wordList("owl\nheron\nswan\n");
    for (PuzzleKind kind : {K::Clueless, K::WordJumble, K::CircleFindAWord}) {
        SCOPED_TRACE(formats::storedNumber(kind));
        SetUp();
        dialogs.clear();
        dialogs.whileNextFileDialog([] { Globals.worksheet = K::Crossword; });
        dialogs.answerFile(path);

        EXPECT_EQ(maker::requestFromList(Globals, kind), kind);
        EXPECT_EQ(Globals.worksheet, kind);
        EXPECT_EQ(Globals.Puzzletitle, titleOfKind(kind));
    }
    // The word jumble's list was prepared for the jumble, not left as for the crossword.
    SetUp();
    dialogs.whileNextFileDialog([] { Globals.worksheet = K::Crossword; });
    dialogs.answerFile(path);
    maker::requestFromList(Globals, K::WordJumble);
    EXPECT_EQ(list(Globals.flist, Globals.ftotalwords), (QStringList{"HERON", "OWL", "SWAN"}));

    // Use Current and the dictionary make the kind current whatever was current before.
    for (PuzzleKind kind : {K::WordMatch, K::NoPeeky}) {
        SetUp();
        currentPuzzle();
        EXPECT_EQ(maker::requestFromCurrent(Globals, kind), kind);
        EXPECT_EQ(Globals.worksheet, kind);
    }
    SetUp();
    Globals.currentclueless = 1;
    maker::requestFromDictionary(Globals, K::Clueless);
    EXPECT_EQ(Globals.worksheet, K::Clueless);
    EXPECT_EQ(Globals.currentclueless, 0);
    EXPECT_EQ(Globals.loadpuzzle, 0);
}

} // namespace
