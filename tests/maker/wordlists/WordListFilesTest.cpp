// Word-list files: reading one through File-dialog (Loadlist) and hand-over (Launchlist) into a
// new crossword, writing the placed words back out, and the drops and desktop hand-over that
// reach the reader.
#include "support/MenuFixture.h"

#include "maker/app/App.h"
#include "maker/app/FileTypesTable.h"
#include "platform/FileTypes.h"
#include "platform/MacRoman.h"

#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#include <memory>
#include <vector>

using maker::Globals;

namespace {

const QString kWrongFormat = QStringLiteral("The file that you have just Opened appears to be in the wrong format. "
                                            "The Zantor will try extract as many words as possible.");
const QString kQuestion = QStringLiteral("Save changes to your Crossword before closing?");
const QString kUntitledTitle = QStringLiteral("Crossword Zantor V5 - Untitled.qz5");
const QString kOldTitle = QStringLiteral("Crossword Zantor V5 - old.qz5");

QStringList enteredWords()
{
    QStringList words;
    for (int i = 1; i <= Globals.wcnt; ++i)
        words << Globals.words(i);
    return words;
}

int count(const platform::DialogScript &script, const QString &message)
{
    int n = 0;
    for (const platform::MessageDialogSpec &spec : script.messages())
        n += spec.message == message ? 1 : 0;
    return n;
}

std::unique_ptr<QMimeData> fileDrag(const QString &path)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

class WordListFiles : public menutest::MenuFixture
{
public:
    void SetUp() override
    {
        MenuFixture::SetUp();
        platform::FileTypes::reset();
        maker::FileTypes._Initialize();
    }

    void TearDown() override
    {
        platform::FileTypes::reset();
        MenuFixture::TearDown();
    }

    QString writeList(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A puzzle of our own with unsaved changes, named in the title, that a reader must keep
    // when it takes nothing.
    void ownPuzzle()
    {
        window->newkv();
        enterWords({QStringLiteral("HOUSE"), QStringLiteral("SHOE")});
        Globals.currentfile = QStringLiteral("old.qz5");
        window->setWindowTitle(kOldTitle);
        dialogs.clear();
    }

    // Loadlist with the file chosen; unsaved changes are not saved.
    bool loadlist(const QString &path)
    {
        if (Globals.gsavecrossword)
            dialogs.answerMessage(platform::MessageAlternate);
        dialogs.answerFile(path);
        return window->Loadlist();
    }

    // The messages of the reading, without the question asked before it.
    std::vector<platform::MessageDialogSpec> readingMessages() const
    {
        std::vector<platform::MessageDialogSpec> shown = dialogs.messages();
        std::erase_if(shown, [](const platform::MessageDialogSpec &spec) { return spec.message == kQuestion; });
        return shown;
    }

    // Every placed word comes from the list, as a crossword built from it.
    void expectBuiltFrom(const QStringList &words)
    {
        EXPECT_EQ(enteredWords(), words);
        EXPECT_GT(Globals.totalwords, 0);
        EXPECT_EQ(Globals.pick, Globals.totalwords);
        EXPECT_EQ(Globals.relnum, Globals.totalwords);
        EXPECT_EQ(window->ListBox1->count(), Globals.totalwords);
        for (int i = 1; i <= Globals.totalwords; ++i)
            EXPECT_TRUE(words.contains(Globals.list(i))) << Globals.list(i).toStdString();
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_TRUE(Globals.cansave);
        EXPECT_TRUE(Globals.cansaveas);
        EXPECT_TRUE(window->nohtmlselected);
        EXPECT_TRUE(window->noexportselected);
        EXPECT_TRUE(Globals.clues(1).isEmpty());
    }
};

// ---- Reading ----

struct ReadCase
{
    const char *name;
    QByteArray file;
    QStringList loadlist;   // what Loadlist leaves in the word list
    int loadlistWarnings;   // wrong-format messages Loadlist shows
    QStringList launchlist; // what Launchlist leaves
    int launchlistWarnings;
};

const ReadCase kReadCases[] = {
    // Longest first after Loadlist (equal lengths A-Z); A-Z after Launchlist.
    {"one word a line", "cat\nhorse\r\nox\r", {"HORSE", "CAT", "OX"}, 0, {"CAT", "HORSE", "OX"}, 0},
    {"a line of two words", "apple pie\npear\n", {"APPLE", "PEAR"}, 0, {"APPLE", "PEAR", "PIE"}, 1},
    {"same word on two lines", "dog\ncat\ndog\n", {"CAT", "DOG", "DOG"}, 0, {"CAT", "DOG", "DOG"}, 0},
    {"same word twice on a line", "  emu  \nyak yak gnu\n", {"EMU", "YAK"}, 0, {"EMU", "GNU", "YAK"}, 1},
    {"only first-field letters count", "a dogs\nb cats dogs\n", {"CATS", "DOGS"}, 1, {"CATS", "DOGS"}, 1},
    {"length limits", "q\nab\nabcdefghijklmnopqrstuvwxy\nabcdefghijklmnopqrstuvwxyz\n",
     {"ABCDEFGHIJKLMNOPQRSTUVWXY", "AB"}, 0, {"AB", "ABCDEFGHIJKLMNOPQRSTUVWXY"}, 0},
    {"Mac Roman letters", "caf\x8E\nzoo\n", {"CAF\u00C9", "ZOO"}, 0, {"CAF\u00C9", "ZOO"}, 0},
    {"a list saved as UTF-8", "caf\xC3\xA9\nzoo\n", {"CAF\u00C9", "ZOO"}, 0, {"CAF\u00C9", "ZOO"}, 0},
    {"empty lines are skipped", "\n\ncow\n\nhen\n", {"COW", "HEN"}, 0, {"COW", "HEN"}, 0},
    // The cut-out marker and control characters are no letters: their words are skipped.
    {"no cut-out marker or control character", "a~b\nowl\nc\x01t\nbat\n", {"BAT", "OWL"}, 0, {"BAT", "OWL"}, 0},
    {"none in the fields of a line either", "x a~b\ny owl c\x01t bat\n", {"BAT", "OWL"}, 1, {"BAT", "OWL"}, 1},
};

TEST_F(WordListFiles, LoadlistBuildsTheCrosswordLongestFirst)
{
    for (const ReadCase &c : kReadCases) {
        SCOPED_TRACE(c.name);
        ownPuzzle();
        const QString path = writeList(QStringLiteral("list.txt"), c.file);
        loadlist(path);

        ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
        EXPECT_EQ(dialogs.fileDialogs()[0].title, "Open Wordlist File");
        EXPECT_EQ(dialogs.fileDialogs()[0].prompt, "Open a Wordlist Text File, one word per line.");
        EXPECT_EQ(count(dialogs, kWrongFormat), c.loadlistWarnings);
        expectBuiltFrom(c.loadlist);
        EXPECT_EQ(Globals.currentdir, path);
        // The reset leaves the name empty and the title alone.
        EXPECT_TRUE(Globals.currentfile.isEmpty());
        EXPECT_EQ(window->windowTitle(), kOldTitle);
    }
}

TEST_F(WordListFiles, LaunchlistBuildsTheCrosswordInAlphabeticalOrder)
{
    for (const ReadCase &c : kReadCases) {
        SCOPED_TRACE(c.name);
        ownPuzzle();
        const QString path = writeList(QStringLiteral("list.txt"), c.file);
        window->Launchlist(path);

        EXPECT_TRUE(dialogs.fileDialogs().empty());
        EXPECT_EQ(count(dialogs, kWrongFormat), c.launchlistWarnings);
        expectBuiltFrom(c.launchlist);
        EXPECT_EQ(Globals.currentdir, path);
        EXPECT_EQ(Globals.currentfile, "Untitled.qz5");
        EXPECT_EQ(window->windowTitle(), kUntitledTitle);
    }
}

TEST_F(WordListFiles, OnlyTheFirst200WordsAreTakenThenSorted)
{
    QByteArray file;
    QStringList expected;
    for (int i = 0; i < 250; ++i) {
        // Descending names, so that the sort has work to do: ZZ.., then ZY.., ...
        const QString word = QString(QChar(u'Z' - i / 26)) + QChar(u'Z' - i % 26) + QStringLiteral("X");
        file += word.toLatin1() + '\n';
        if (i < 200)
            expected << word;
    }
    expected.sort();
    const QString path = writeList(QStringLiteral("many.txt"), file);

    // Each reading tells the user once.
    const auto toldOnce = [this] {
        ASSERT_EQ(readingMessages().size(), 1u);
        EXPECT_TRUE(readingMessages().front().explanation.contains(QStringLiteral("250 words")));
        dialogs.clear();
    };
    window->Launchlist(path);
    EXPECT_EQ(enteredWords(), expected);
    toldOnce();

    loadlist(path);
    EXPECT_EQ(enteredWords(), expected); // all of one length
    toldOnce();

    // So also when the words stand several to a line.
    file.replace('\n', ' ');
    window->Launchlist(writeList(QStringLiteral("one-line.txt"), file));
    EXPECT_EQ(enteredWords(), expected);
    EXPECT_EQ(count(dialogs, kWrongFormat), 1);
    dialogs.clear();
    loadlist(writeList(QStringLiteral("a-line.txt"), "a " + file));
    EXPECT_EQ(enteredWords(), expected);
    EXPECT_EQ(readingMessages().size(), 2u); // the wrong format, then the count
}

TEST_F(WordListFiles, AVeryLongLineIsSkippedWithoutDelay)
{
    // A line of 400,000 sharp s: its length rules it out before it is upper-cased, which would
    // take seconds.
    const QString path = writeList(QStringLiteral("long.txt"), QByteArray(400000, '\xA7') + "\nowl\nbat\n");
    for (bool viaDialog : {true, false}) {
        SCOPED_TRACE(viaDialog);
        ownPuzzle();
        QElapsedTimer clock;
        clock.start();
        if (viaDialog)
            loadlist(path);
        else
            window->Launchlist(path);
        EXPECT_LT(clock.elapsed(), 5000);
        expectBuiltFrom({"BAT", "OWL"});
    }
}

TEST_F(WordListFiles, UpperCaseKeepsTheWordsWithinMacRoman)
{
    // "ab" and pi: the capital pi has no Mac Roman byte, so the pi stays small rather than be
    // saved as "?".
    window->Launchlist(QStringLiteral(FIXTURES_DIR "/wordlist-pi.txt"));
    EXPECT_EQ(enteredWords(), QStringList({"AB\u03C0"}));

    // So does mu; the sharp s and the fi and fl ligatures stay one letter each.
    loadlist(writeList(QStringLiteral("letters.txt"), "\xA7\xA7x\n\xDE\xDF\n\xB5u\n"));
    EXPECT_EQ(enteredWords(), QStringList({"\u00DF\u00DFX", "\u00B5U", "\uFB01\uFB02"}));
    for (const QString &word : enteredWords())
        EXPECT_FALSE(platform::encodeMacRoman(word).contains('?')) << word.toStdString();
}

TEST_F(WordListFiles, AFileWithoutUsableWordsKeepsThePuzzle)
{
    const QString path = writeList(QStringLiteral("letters.txt"), "a\nb\nc\n");

    ownPuzzle();
    loadlist(path);
    EXPECT_EQ(count(dialogs, kWrongFormat), 1);
    EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));
    EXPECT_EQ(Globals.currentfile, "old.qz5");
    EXPECT_TRUE(Globals.gsavecrossword);

    // Launchlist names the document before reading: only the name and title change.
    ownPuzzle();
    window->Launchlist(path);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));
    EXPECT_EQ(Globals.currentfile, "Untitled.qz5");
    EXPECT_EQ(window->windowTitle(), kUntitledTitle);
}

TEST_F(WordListFiles, NothingToReadChangesNothing)
{
    // Loadlist cancelled.
    ownPuzzle();
    EXPECT_FALSE(loadlist(QString()));
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_TRUE(Globals.currentdir.isEmpty());
    EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));

    // Launchlist given no file.
    ownPuzzle();
    window->Launchlist(QString());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, "The file is corrupt or the wrong format.");
    EXPECT_EQ(window->windowTitle(), kOldTitle);

    // A file that cannot be read gets the same message, and the puzzle stays.
    for (bool viaDialog : {true, false}) {
        ownPuzzle();
        const QString missing = files.path(QStringLiteral("gone.txt"));
        if (viaDialog)
            loadlist(missing);
        else
            window->Launchlist(missing);
        ASSERT_EQ(readingMessages().size(), 1u) << viaDialog;
        EXPECT_EQ(readingMessages()[0].message, "The file is corrupt or the wrong format.");
        EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));
        EXPECT_TRUE(Globals.gsavecrossword);
    }
}

// The list replaces the puzzle, so unsaved changes are asked about before the dialog; the
// answer says whether a crossword was built.
TEST_F(WordListFiles, LoadlistAsksAboutUnsavedChangesFirst)
{
    const QString path = writeList(QStringLiteral("list.txt"), "owl\nbat\n");
    struct Answer
    {
        const char *name;
        bool unsaved;
        int answer;
        bool built;
    };
    const Answer answers[] = {
        {"cancel", true, platform::MessageCancel, false},
        // Save, but the save dialog is cancelled: nothing was saved, so nothing is replaced.
        {"save not done", true, platform::MessageAction, false},
        {"don't save", true, platform::MessageAlternate, true},
        {"nothing unsaved", false, platform::MessageNone, true},
    };
    for (const Answer &a : answers) {
        SCOPED_TRACE(a.name);
        ownPuzzle();
        Globals.currentfile.clear(); // a save asks where
        Globals.gsavecrossword = a.unsaved;
        if (a.unsaved)
            dialogs.answerMessage(a.answer);
        if (a.answer == platform::MessageAction)
            dialogs.answerFile(QString()); // the save dialog
        dialogs.answerFile(path);
        EXPECT_EQ(window->Loadlist(), a.built);

        EXPECT_EQ(count(dialogs, kQuestion), a.unsaved ? 1 : 0);
        if (a.built) {
            // The question came before the list was chosen.
            ASSERT_FALSE(dialogs.fileDialogs().empty());
            EXPECT_EQ(dialogs.fileDialogs().back().title, "Open Wordlist File");
            expectBuiltFrom({"BAT", "OWL"});
        } else {
            for (const platform::FileDialogSpec &spec : dialogs.fileDialogs())
                EXPECT_NE(spec.title, "Open Wordlist File");
            EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));
        }
        dialogs.clear();
    }

    // A file without a word builds nothing.
    Globals.gsavecrossword = false;
    EXPECT_FALSE(loadlist(writeList(QStringLiteral("letters.txt"), "a\nb\n")));
}

// ---- Writing ----

TEST_F(WordListFiles, ExportWritesThePlacedWordsAsShown)
{
    enterWords({QStringLiteral("HOUSE"), QStringLiteral("SHOE"), QStringLiteral("HORSE")});
    ASSERT_GT(Globals.totalwords, 1);
    QStringList rows;
    for (int row = 0; row < window->ListBox1->count(); ++row)
        rows << window->ListBox1->item(row)->text();

    const QString path = files.path(QStringLiteral("out.txt"));
    dialogs.answerFile(path);
    ASSERT_TRUE(choose(window->ExportWordListOnly()));

    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    const platform::FileDialogSpec &spec = dialogs.fileDialogs()[0];
    EXPECT_EQ(spec.kind, platform::FileDialogSpec::Save);
    EXPECT_EQ(spec.title, "Export Word List");
    EXPECT_EQ(spec.prompt, "Export your current Word List as a text file.");
    EXPECT_EQ(spec.suggestedName, "Untitled.txt");
    EXPECT_EQ(Globals.currentdir, path);

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(written.readAll()), rows.join('\n') + '\n');

    // Read back, the list gives the same words.
    window->Launchlist(path);
    QStringList sorted = rows;
    sorted.sort();
    EXPECT_EQ(enteredWords(), sorted);
}

TEST_F(WordListFiles, ExportOfNoWordsOrCancelled)
{
    // No placed words: an empty file all the same.
    const QString path = files.path(QStringLiteral("empty.txt"));
    dialogs.answerFile(path);
    window->ExportList();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().isEmpty());

    // Cancelled: nothing is written, nothing remembered.
    Globals.currentdir.clear();
    window->Savelist();
    ASSERT_EQ(dialogs.fileDialogs().size(), 2u);
    EXPECT_EQ(dialogs.fileDialogs()[1].title, "Save WordList As");
    EXPECT_EQ(dialogs.fileDialogs()[1].prompt, "Select a location to Save your WordList.");
    EXPECT_TRUE(Globals.currentdir.isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());

    // A file that cannot be made is reported, never passed off as written.
    dialogs.answerFile(files.path(QStringLiteral("no/such/folder/list.txt")));
    enterSomeWords();
    window->ExportList();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, "Export Error");
}

// ---- Drops and the desktop hand-over ----

struct Route
{
    const char *name;
    std::function<void(maker::MainWindow1 *, const QString &)> open;
};

const Route kRoutes[] = {
    {"window drop", [](maker::MainWindow1 *w, const QString &p) { w->Event_DropObject(fileDrag(p).get()); }},
    {"canvas drop", [](maker::MainWindow1 *w, const QString &p) { w->Canvas1_DropObject(fileDrag(p).get()); }},
    {"desktop", [](maker::MainWindow1 *, const QString &p) { maker::App::Event_OpenDocument(p); }},
};

TEST_F(WordListFiles, DroppedOrHandedOverListsAskFirstThenLoad)
{
    const QString path = writeList(QStringLiteral("Words.TXT"), "owl\nbat\n");
    for (const Route &route : kRoutes) {
        SCOPED_TRACE(route.name);

        // Taken by the window and the canvas.
        EXPECT_TRUE(window->Event_AcceptsDrop(fileDrag(path).get()));
        EXPECT_TRUE(window->Canvas1_Accepts(fileDrag(path).get()));

        // Cancel keeps the puzzle with its changes.
        ownPuzzle();
        dialogs.answerMessage(platform::MessageCancel);
        route.open(window, path);
        EXPECT_EQ(count(dialogs, kQuestion), 1);
        EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));
        EXPECT_EQ(window->windowTitle(), kOldTitle);

        // Don't Save loads the list.
        ownPuzzle();
        dialogs.answerMessage(platform::MessageAlternate);
        route.open(window, path);
        EXPECT_EQ(count(dialogs, kQuestion), 1);
        expectBuiltFrom({"BAT", "OWL"});
        EXPECT_EQ(window->windowTitle(), kUntitledTitle);

        // Nothing unsaved: loaded without a question.
        Globals.gsavecrossword = false;
        dialogs.clear();
        route.open(window, path);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(enteredWords(), QStringList({"BAT", "OWL"}));
    }
}

} // namespace
