// Words from outside that the puzzle files cannot store: every road a word list comes in by asks
// the one word rule, which leaves such a word out and says so; text from outside is composed as
// it is read; and a save that would turn a clue into "?" says so first.
#include "support/MenuFixture.h"

#include "maker/model/DocumentOps.h"
#include "maker/wordlists/CreateWnd.h"
#include "maker/wordlists/ImportPreview.h"
#include "maker/wordlists/WorksheetWordLists.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>

#include <functional>

using maker::Globals;

namespace {

const QString kWordListError = QStringLiteral("Word List Error");

QStringList entries(const platform::Array<QString> &list, int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << list(i);
    words.sort();
    return words;
}

class StorableWords : public menutest::MenuFixture
{
public:
    // The roads' rows answer the dialogs.
    using MenuFixture::dialogs;

    void TearDown() override
    {
        if (maker::CreateWnd *editor = maker::CreateWnd::openInstance())
            editor->close();
        QGuiApplication::clipboard()->clear();
        MenuFixture::TearDown();
    }


    // The explanations of the left-out messages shown.
    QStringList leftOutMessages() const
    {
        QStringList texts;
        for (const platform::MessageDialogSpec &spec : dialogs.messages())
            if (spec.message == kWordListError)
                texts << spec.explanation;
        return texts;
    }

    bool loadlist(const QString &path)
    {
        dialogs.answerFile(path);
        return window->Loadlist();
    }
};

// One row per road: the source holds a word with an emoji, a Polish word and two words the
// files hold; each road takes those two and leaves the others out, with its own message.
struct Road
{
    const char *name;
    std::function<QStringList(StorableWords &)> read; // the words taken, sorted
    bool told; // false: the road refuses such words silently, as it refuses "~"
};

const QString kWords = QStringLiteral("cat\U0001F600s\n\u0142\u00F3d\u017A\ndog\nhorse\n");

const Road kRoads[] = {
    {"Open Word List",
     [](StorableWords &t) {
         t.loadlist(t.files.write(QStringLiteral("list.txt"), kWords.toUtf8()));
         return entries(Globals.words, Globals.wcnt);
     },
     true},
    {"a list handed over by the desktop",
     [](StorableWords &t) {
         t.window->Launchlist(t.files.write(QStringLiteral("list.txt"), kWords.toUtf8()));
         return entries(Globals.words, Globals.wcnt);
     },
     true},
    {"a worksheet kind's list",
     [](StorableWords &t) {
         Globals.worksheet = maker::PuzzleKind::WordJumble;
         t.dialogs.answerFile(t.files.write(QStringLiteral("list.txt"), kWords.toUtf8()));
         maker::WorksheetWordLists::LoadFlist();
         return entries(Globals.fwords, Globals.fwcnt);
     },
     true},
    {"a word/clue file",
     [](StorableWords &t) {
         QString lines = kWords;
         lines.replace(QLatin1Char('\n'), QStringLiteral(":a clue\n"));
         t.dialogs.answerFile(t.files.write(QStringLiteral("clues.txt"), lines.toUtf8()));
         t.window->_ImportWordClueListColonSeparated_Action();
         maker::ImportPreviewWnd::instance()->PushButton1->click();
         QCoreApplication::processEvents();
         return entries(Globals.words, Globals.wcnt);
     },
     true},
    {"the clipboard",
     [](StorableWords &t) {
         QGuiApplication::clipboard()->setText(kWords);
         t.window->ClipboardImport();
         return entries(Globals.words, Globals.wcnt);
     },
     true},
    {"the word-list editor's Open",
     [](StorableWords &t) {
         Globals.editlistbox = false;
         maker::CreateWnd *editor = maker::CreateWnd::instance();
         editor->Display();
         t.dialogs.answerFile(t.files.write(QStringLiteral("list.txt"), kWords.toUtf8()));
         editor->AppendBtn->click();
         QStringList rows;
         for (int row = 0; row < editor->myListbox->count(); ++row)
             rows << editor->myListbox->item(row)->text();
         rows.sort();
         return rows;
     },
     false},
};

} // namespace

TEST_F(StorableWords, EveryRoadLeavesOutWordsTheFilesCannotStore)
{
    for (const Road &road : kRoads) {
        SCOPED_TRACE(road.name);
        testsupport::resetMaker();
        SetUp();
        dialogs.clear();
        EXPECT_EQ(road.read(*this), QStringList({QStringLiteral("DOG"), QStringLiteral("HORSE")}));
        const QStringList told = leftOutMessages();
        if (road.told) {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("2 words of the list were left out."))) << told[0].toStdString();
            // The rule of the word lists takes a blank: the reason does not name it.
            EXPECT_FALSE(told[0].contains(QStringLiteral("spaces"))) << told[0].toStdString();
        } else {
            EXPECT_TRUE(told.isEmpty());
        }
        TearDown();
    }
}

// Lists as text editors save them, read through Open Word List.
TEST_F(StorableWords, ListsFromTextEditors)
{
    const struct
    {
        const char *fixture;
        QStringList words; // longest first, as Open Word List orders them
        int leftOut;
    } cases[] = {
        // "cafe" and "naive" written with combining accents are the letters the files hold.
        {"wordlist-utf8-decomposed-accents.txt", {QStringLiteral("NA\u00CFVE"), "BAKE", QStringLiteral("CAF\u00C9")}, 0},
        {"wordlist-utf8-polish.txt", {"DOM", QStringLiteral("\u00D3DA")}, 1},
        {"wordlist-utf8-emoji.txt", {"HORSE", "DOG"}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        testsupport::resetMaker();
        SetUp();
        dialogs.clear();
        ASSERT_TRUE(loadlist(QStringLiteral(FIXTURES_DIR "/") + QLatin1String(c.fixture)));
        QStringList words;
        for (int i = 1; i <= Globals.wcnt; ++i)
            words << Globals.words(i);
        EXPECT_EQ(words, c.words);
        const QStringList told = leftOutMessages();
        ASSERT_EQ(told.size(), c.leftOut);
        if (c.leftOut == 1) {
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("1 word of the list was left out.")));
        }

        // The crossword saved opens again as it was.
        const QString path = files.path(QStringLiteral("saved.qz5"));
        Globals.savevolfile.clear();
        dialogs.answerFile(path);
        ASSERT_TRUE(maker::DocumentOps::SaveKV());
        const int placed = Globals.totalwords;
        dialogs.clear();
        Globals.OpenKV(path);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.totalwords, placed);
        for (int i = 1; i <= Globals.totalwords; ++i)
            EXPECT_TRUE(c.words.contains(Globals.list(i))) << Globals.list(i).toStdString();
        TearDown();
    }
}

// Greek clues read from a word/clue file cannot be stored: the save names them first, and the
// user may keep the puzzle unsaved to change them, or save them with "?".
TEST_F(StorableWords, ASaveThatWouldChangeCluesSaysWhichFirst)
{
    dialogs.answerFile(QStringLiteral(FIXTURES_DIR "/wordclue-tab-utf8-greek-clues.txt"));
    window->_ImportWordClueListTabSeparated_Action();
    maker::ImportPreviewWnd::instance()->PushButton1->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Globals.wcnt, 3);
    Globals.Puzzletitle = QStringLiteral("Animals");
    dialogs.clear();

    const QString path = files.path(QStringLiteral("greek.qz5"));
    Globals.savevolfile.clear();
    dialogs.answerFile(path);
    dialogs.answerMessage(platform::MessageCancel);
    EXPECT_FALSE(maker::DocumentOps::SaveKV());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(Globals.gsavecrossword);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const platform::MessageDialogSpec told = dialogs.messages()[0];
    EXPECT_TRUE(told.cancelVisible);
    for (const char *word : {"CAT", "DOG", "MOUSE"})
        EXPECT_TRUE(told.explanation.contains(QStringLiteral("the clue of ") + QLatin1String(word)))
            << told.explanation.toStdString();
    EXPECT_FALSE(told.explanation.contains(QStringLiteral("title")));

    // A player file says so too.
    dialogs.clear();
    const QString playerFile = files.path(QStringLiteral("greek.qzp"));
    dialogs.answerFile(playerFile);
    dialogs.answerMessage(platform::MessageCancel);
    EXPECT_FALSE(Globals.SavePQZ());
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_FALSE(QFile::exists(playerFile));

    // Saved all the same: the crossword opens again, its clues as the files hold them.
    dialogs.clear();
    dialogs.answerFile(path);
    dialogs.answerMessage(platform::MessageAction);
    ASSERT_TRUE(maker::DocumentOps::SaveKV());
    Globals.OpenKV(path);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    int mouse = 0;
    for (int i = 1; i <= Globals.wcnt; ++i)
        mouse = Globals.words(i) == QLatin1String("MOUSE") ? i : mouse;
    ASSERT_GT(mouse, 0);
    EXPECT_EQ(Globals.clues(mouse), QStringLiteral("\u03C0??????"));
}
