// Word/clue files: the export of the placed words with their clues, the reading of a file into
// the import preview, and the File menu commands around them.
#include "WordClueFixture.h"

#include "maker/wordlists/ImportPreview.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>

using maker::Globals;
using maker::ImportPreviewWnd;
using wordcluetest::WordClueFixture;

namespace {

class WordClueFilesTest : public WordClueFixture
{
protected:
    void placeHorseAndCat(const QString &horse = QStringLiteral("HORSE"), const QString &cat = QStringLiteral("CAT"))
    {
        Globals.xzone = 10;
        Globals.yzone = 10;
        place(horse, 2, 1, 1, QStringLiteral("Rides well"));
        place(cat, 1, 1, 1);
    }

    // Imports the colon-separated file at path through the menu and the preview's OK; the words
    // and clues read, each as "WORD : clue".
    QStringList importColonFile(const QString &path)
    {
        Globals.gsavecrossword = false;
        dialogs.answerFile(path);
        EXPECT_TRUE(choose(window->ImportWordClueListColonSeparated()));
        ImportPreviewWnd::instance()->PushButton1->click();
        QStringList entries;
        for (int i = 1; i <= Globals.wcnt; ++i)
            entries << Globals.words(i) + QStringLiteral(" : ") + Globals.clues(i);
        return entries;
    }

    QStringList tempwc() const
    {
        QStringList lines;
        for (int i = 0; i <= Globals.tempwc.ubound(); ++i)
            lines << Globals.tempwc(i);
        return lines;
    }
};

struct ExportCase
{
    const char *name;
    int separator;
    bool lowerCase;
    QByteArray expected;
};

TEST_F(WordClueFilesTest, ExportWritesEveryPlacedWordWithItsClueAndTheChosenSeparator)
{
    const ExportCase cases[] = {
        {"colon", 1, false, "HORSE : Rides well\nCAT : \n"},
        {"tab", 0, false, "HORSE\tRides well\nCAT\t\n"},
        {"lower-case lettering", 1, true, "horse : Rides well\ncat : \n"},
    };
    for (const ExportCase &c : cases) {
        SCOPED_TRACE(c.name);
        maker::resetGlobals();
        dialogs.clear();
        c.lowerCase ? placeHorseAndCat(QStringLiteral("horse"), QStringLiteral("cat")) : placeHorseAndCat();
        // An unused word is no placed word and is not written.
        Globals.ucnt = 1;
        Globals.ulist(1) = QStringLiteral("ZEBRA");
        Globals.sseparator = c.separator;
        const QString path = files.path(QString::fromLatin1(c.name) + QStringLiteral(".txt"));
        dialogs.answerFile(path);

        window->ExportWordClueList();

        EXPECT_EQ(contents(path), c.expected);
        EXPECT_EQ(Globals.currentdir, path);
        ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
        const platform::FileDialogSpec &spec = dialogs.fileDialogs().front();
        EXPECT_EQ(spec.kind, platform::FileDialogSpec::Save);
        EXPECT_EQ(spec.title, QStringLiteral("Export Word/Clue List"));
        EXPECT_EQ(spec.prompt, c.separator == 1
                                   ? QStringLiteral("Export your current Word List and Clues as a Colon separated text file.")
                                   : QStringLiteral("Export your current Word List and Clues as a Tab separated text file."));
        EXPECT_EQ(spec.suggestedName, QStringLiteral("Untitled.txt"));
        EXPECT_TRUE(spec.filter.contains(QStringLiteral("txt")));
    }
}

TEST_F(WordClueFilesTest, ExportCancelledWritesNothingAndAFailedWriteIsReported)
{
    placeHorseAndCat();
    Globals.currentdir = QStringLiteral("/kept/Before.qz5");
    dialogs.answerFile(QString());
    window->ExportWordClueList();
    EXPECT_EQ(Globals.currentdir, QStringLiteral("/kept/Before.qz5"));
    EXPECT_TRUE(dialogs.messages().empty());

    const QString unwritable = files.path(QStringLiteral("missing-folder/out.txt"));
    dialogs.answerFile(unwritable);
    window->ExportWordClueList();
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Export Error")});
}

TEST_F(WordClueFilesTest, ExportItemsSetTheSeparatorAndNeedPlacedWords)
{
    // No placed words: the items ask nothing.
    window->noexportselected = true;
    window->_ExportWordClueListColonSeparated_Action();
    window->_ExportWordClueListTabSeparated_Action();
    EXPECT_TRUE(dialogs.fileDialogs().empty());

    placeHorseAndCat();
    const QString colon = files.path(QStringLiteral("colon.txt"));
    dialogs.answerFile(colon);
    ASSERT_TRUE(choose(window->ExportWordClueListColonSeparated()));
    EXPECT_EQ(Globals.sseparator, 1);
    EXPECT_TRUE(contents(colon).startsWith("HORSE : "));

    const QString tab = files.path(QStringLiteral("tab.txt"));
    dialogs.answerFile(tab);
    ASSERT_TRUE(choose(window->ExportWordClueListTabSeparated()));
    EXPECT_EQ(Globals.sseparator, 0);
    EXPECT_TRUE(contents(tab).startsWith("HORSE\t"));
}

TEST_F(WordClueFilesTest, ReadingKeepsTheTrimmedNonEmptyLinesSortedAndOpensThePreview)
{
    placeHorseAndCat();
    Globals.wcnt = 2;
    Globals.sseparator = 1;
    // Mac Roman 0x8E is e acute; lines end CR, LF or CR LF.
    const QString path =
        files.write(QStringLiteral("list.txt"), "ZEBRA : stripes\r\n\n   apple : fruit  \r  \nCAT : caf\x8E\n\n");
    dialogs.answerFile(path);

    window->LoadWordClue();

    EXPECT_EQ(tempwc(), (QStringList{QStringLiteral("apple : fruit"), QStringLiteral("CAT : caf\u00e9"),
                                     QStringLiteral("ZEBRA : stripes")}));
    EXPECT_EQ(Globals.wcnt, 3);
    EXPECT_EQ(Globals.currentdir, path);
    // The puzzle was reset, so Cancel's count is the empty word list's.
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(window->oldwcnt, 0);
    ImportPreviewWnd *preview = ImportPreviewWnd::instance();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(Globals.importfile, 1);
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs().front().title, QStringLiteral("Open Word/Clue Text File"));
    EXPECT_EQ(dialogs.fileDialogs().front().prompt,
              QStringLiteral("Open a Word/Clue Text File, one word per line ':' or TAB separated."));
    preview->PushButton2->click();
}

TEST_F(WordClueFilesTest, AFileSavedAsUtf8ReadsAsWritten)
{
    Globals.sseparator = 0;
    dialogs.answerFile(files.write(QStringLiteral("list.txt"), "\xEF\xBB\xBFZo\xC3\xAB\ta name\ncaf\xC3\xA9\tcoffee\n"));
    window->LoadWordClue();
    EXPECT_EQ(tempwc(), (QStringList{QString::fromUtf8("café\tcoffee"), QString::fromUtf8("Zoë\ta name")}));
    ImportPreviewWnd::instance()->PushButton2->click();
}

TEST_F(WordClueFilesTest, ReadingCancelledOrUnreadableLeavesThePuzzle)
{
    placeHorseAndCat();
    Globals.wcnt = 2;
    Globals.tempwc.append(QStringLiteral("OLD LINE"));

    dialogs.answerFile(QString());
    window->LoadWordClue();
    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(window->oldwcnt, 2);
    EXPECT_TRUE(Globals.tempwc.isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());

    dialogs.answerFile(files.path(QStringLiteral("no-such-file.txt")));
    window->LoadWordClue();
    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("File Error")});
}

// A clue Mac Roman cannot store (Greek) comes back as written: such a file is written as UTF-8.
TEST_F(WordClueFilesTest, ExportedColonFileImportsBackAsTheSameWordsAndClues)
{
    placeHorseAndCat();
    Globals.clist(1) = QStringLiteral("Rides well, \u03AF\u03C0\u03C0\u03BF\u03C2");
    window->noexportselected = true;
    const QString path = files.path(QStringLiteral("round.txt"));
    dialogs.answerFile(path);
    ASSERT_TRUE(choose(window->ExportWordClueListColonSeparated()));

    Globals.gsavecrossword = false;
    dialogs.answerFile(path);
    ASSERT_TRUE(choose(window->ImportWordClueListColonSeparated()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor V5 - Untitled.qz5"));
    ImportPreviewWnd::instance()->PushButton1->click();

    ASSERT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(Globals.words(1), QStringLiteral("HORSE"));
    EXPECT_EQ(Globals.clues(1), QStringLiteral("Rides well, \u03AF\u03C0\u03C0\u03BF\u03C2"));
    EXPECT_EQ(Globals.words(2), QStringLiteral("CAT"));
    EXPECT_EQ(Globals.clues(2), QString());
    EXPECT_GE(Globals.totalwords, 1);
}

// Files read as Mac Roman whose texts, written back in Mac Roman, would be bytes of valid UTF-8
// and read back as other characters: a word of the letters a byte order mark is made of (it
// would come back as a character the files cannot store, and be left out) and a clue holding
// "√©" (it would come back as an e acute).
TEST_F(WordClueFilesTest, ImportedFilesExportAndImportBackAsFirstRead)
{
    struct Case
    {
        const char *file;
        QString entry;
    };
    const Case cases[] = {
        {"wordclue-colon-macroman-word-of-bom-letters.txt", QString::fromUtf8("ÔªØCAT : pet")},
        {"wordclue-colon-macroman-clue-like-utf8.txt", QString::fromUtf8("CAT : x√©y")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QStringList first = importColonFile(QStringLiteral(FIXTURES_DIR "/") + QLatin1String(c.file));
        EXPECT_TRUE(first.contains(c.entry)) << first.join(QLatin1Char('|')).toStdString();
        // Every word read is placed, so the export holds them all.
        ASSERT_EQ(Globals.totalwords, first.size());

        const QString path = files.path(QStringLiteral("again.txt"));
        dialogs.answerFile(path);
        ASSERT_TRUE(choose(window->ExportWordClueListColonSeparated()));
        EXPECT_EQ(importColonFile(path), first);
    }
}

TEST_F(WordClueFilesTest, ImportItemsAskAboutUnsavedChangesFirst)
{
    placeHorseAndCat();
    Globals.gsavecrossword = true;
    const QString path = files.write(QStringLiteral("tab.txt"), "DOG\tbarks\n");

    // Cancel: no file is asked for and the puzzle stays.
    dialogs.answerMessage(platform::MessageCancel);
    EXPECT_TRUE(window->_ImportWordClueListTabSeparated_Action());
    EXPECT_TRUE(dialogs.fileDialogs().empty());
    EXPECT_EQ(Globals.totalwords, 2);

    // Don't Save: the file is read with the TAB separator.
    dialogs.answerMessage(platform::MessageAlternate);
    dialogs.answerFile(path);
    EXPECT_FALSE(window->_ImportWordClueListTabSeparated_Action());
    EXPECT_EQ(Globals.sseparator, 0);
    EXPECT_EQ(Globals.totalwords, 0);
    ImportPreviewWnd *preview = ImportPreviewWnd::instance();
    EXPECT_EQ(preview->ListBox1->rowCount(), 1);
    preview->PushButton1->click();
    EXPECT_EQ(Globals.words(1), QStringLiteral("DOG"));
    EXPECT_EQ(Globals.clues(1), QStringLiteral("barks"));
}

} // namespace
