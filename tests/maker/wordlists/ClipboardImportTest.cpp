// File > Import Word List From Clipboard, the duplicate check and the letters-only test.
#include "support/MenuFixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>

using maker::Globals;

namespace {

const QString kQuestion = QStringLiteral("Save changes to your Crossword before closing?");
const QString kOldTitle = QStringLiteral("Crossword Zantor V5 - old.qz5");

QStringList enteredWords()
{
    QStringList words;
    for (int i = 1; i <= Globals.wcnt; ++i)
        words << Globals.words(i);
    return words;
}

class ClipboardImport : public menutest::MenuFixture
{
public:
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        MenuFixture::TearDown();
    }

    static void copy(const QString &text) { QGuiApplication::clipboard()->setText(text); }

    void ownPuzzle()
    {
        window->newkv();
        enterWords({QStringLiteral("HOUSE"), QStringLiteral("SHOE")});
        Globals.currentfile = QStringLiteral("old.qz5");
        Globals.saveaction = 0;
        window->setWindowTitle(kOldTitle);
        dialogs.clear();
    }

    bool importErrorShown() const
    {
        for (const platform::MessageDialogSpec &spec : dialogs.messages())
            if (spec.message == "Import Error"
                && spec.explanation == "Clipboard text is in the wrong format. Try a different Import option."
                && !spec.cancelVisible)
                return true;
        return false;
    }
};

struct TextCase
{
    const char *name;
    QString text;
    QStringList words; // empty: the import is refused
    int leftOut = 0;   // words the word rule left out, of which the user is told
};

const TextCase kTexts[] = {
    {"punctuation and digits go", "Cat, dog; 3 mice", {"CAT", "DOG", "MICE"}},
    {"lines split into words", "cat\rhorse\rice cream", {"CAT", "CREAM", "HORSE", "ICE"}},
    {"this desktop's line ends", "cat\nhorse\r\nice cream\n", {"CAT", "CREAM", "HORSE", "ICE"}},
    {"a TAB parts words", "cat\thorse", {"CAT", "HORSE"}},
    {"each word once", "Dog dog DOG cat", {"CAT", "DOG"}},
    {"two words are enough", "owl bat", {"BAT", "OWL"}},
    {"one word is not", "owl", {}},
    {"a duplicate leaves one", "owl OWL", {}},
    {"one-letter words give nothing", "a b\rowl", {}},
    {"e-mail and prices", "pay $12.50 to bob@example.com", {"BOBEXAMPLECOM", "PAY", "TO"}},
    // Letters the puzzle files hold stay letters; punctuation and blanks of other scripts part
    // words as their ASCII likes do.
    {"letters beyond ASCII", "caf\u00E9 na\u00EFve", {"CAF\u00C9", "NA\u00CFVE"}},
    {"curly quotes, dashes, no-break spaces", "\u201Cdon\u2019t\u201D owl\u2014bat ice\u00A0cream",
     {"CREAM", "DONT", "ICE", "OWLBAT"}},
    // "~" marks a cut-out cell and a control character is no letter: their words are left out.
    {"no cut-out marker or control character", "a~b horse c\x01t\x0B owl", {"HORSE", "OWL"}, 2},
};

TEST_F(ClipboardImport, BuildsTheCrosswordFromTheWordsOfTheText)
{
    for (const TextCase &c : kTexts) {
        SCOPED_TRACE(c.name);
        ownPuzzle();
        Globals.gsavecrossword = false;
        copy(c.text);
        ASSERT_TRUE(choose(window->FileImportWordListFromClipboard()));

        // The document is renamed before the words are judged.
        EXPECT_EQ(Globals.currentfile, "Untitled.qz5");
        EXPECT_EQ(window->windowTitle(), "Crossword Zantor V5 - Untitled.qz5");
        if (c.words.isEmpty()) {
            EXPECT_TRUE(importErrorShown());
            EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));
            continue;
        }
        if (c.leftOut == 0) {
            EXPECT_TRUE(dialogs.messages().empty());
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_TRUE(dialogs.messages()[0].explanation.startsWith(
                QStringLiteral("%1 words of the list were left out.").arg(c.leftOut)));
        }
        EXPECT_EQ(enteredWords(), c.words);
        EXPECT_GT(Globals.totalwords, 0);
        EXPECT_EQ(Globals.pick, Globals.totalwords);
        EXPECT_EQ(Globals.oldpick, Globals.totalwords);
        EXPECT_EQ(Globals.relnum, Globals.totalwords);
        EXPECT_EQ(Globals.regen, 1);
        EXPECT_TRUE(window->CurrentClueEF->text().isEmpty());
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_TRUE(Globals.cansave);
        EXPECT_EQ(Globals.saveaction, 2);
        EXPECT_TRUE(window->nohtmlselected);
        EXPECT_TRUE(window->noexportselected);
    }
}

TEST_F(ClipboardImport, AWordWithTheCutOutMarkerIsNotTaken)
{
    // "a~b horse": A~B is skipped as a one-letter word would be, which leaves one word.
    QFile fixture(QStringLiteral(FIXTURES_DIR "/clipboard-tilde.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    ownPuzzle();
    Globals.gsavecrossword = false;
    copy(QString::fromLatin1(fixture.readAll()));
    window->ClipboardImport();
    EXPECT_TRUE(importErrorShown());
    EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));
}

TEST_F(ClipboardImport, TakesTheFirst200Words)
{
    QStringList text;
    QStringList expected;
    for (int i = 0; i < 250; ++i) {
        const QString word = QString(QChar(u'Z' - i / 26)) + QChar(u'Z' - i % 26) + QStringLiteral("X");
        text << word;
        if (i < 200)
            expected << word;
    }
    expected.sort();
    copy(text.join(' '));
    window->ClipboardImport();
    EXPECT_EQ(enteredWords(), expected);
    // The user is told once.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages().front().explanation.contains(QStringLiteral("250 words")));
}

TEST_F(ClipboardImport, AsksAboutUnsavedChangesOnlyWhenThereIsText)
{
    // No text: nothing at all, not even the question.
    ownPuzzle();
    QGuiApplication::clipboard()->clear();
    window->ClipboardImport();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window->windowTitle(), kOldTitle);

    // Cancel: everything as it was, the title included.
    ownPuzzle();
    copy(QStringLiteral("owl bat"));
    dialogs.answerMessage(platform::MessageCancel);
    window->ClipboardImport();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, kQuestion);
    EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));
    EXPECT_EQ(window->windowTitle(), kOldTitle);
    EXPECT_EQ(Globals.saveaction, 2);

    // A save whose dialog was cancelled wrote nothing: the import must not throw the puzzle away.
    ownPuzzle();
    dialogs.answerMessage(platform::MessageAction);
    window->ClipboardImport();
    EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE"}));

    // Save, written: the import goes on.
    ownPuzzle();
    dialogs.answerMessage(platform::MessageAction);
    dialogs.answerFile(files.path(QStringLiteral("kept.qz5")));
    window->ClipboardImport();
    EXPECT_TRUE(QFile::exists(files.path(QStringLiteral("kept.qz5"))));
    EXPECT_EQ(enteredWords(), QStringList({"BAT", "OWL"}));

    // Don't Save: the import goes on.
    ownPuzzle();
    dialogs.answerMessage(platform::MessageAlternate);
    window->ClipboardImport();
    EXPECT_EQ(enteredWords(), QStringList({"BAT", "OWL"}));
    EXPECT_EQ(Globals.currentfile, "Untitled.qz5");
}

TEST_F(ClipboardImport, DuplicateCheck)
{
    QStringList list{"CAT", "DOG"};
    EXPECT_TRUE(window->checkforduplicates(list, "CAT")); // entry 0
    EXPECT_TRUE(window->checkforduplicates(list, "dog")); // letter case ignored
    EXPECT_FALSE(window->checkforduplicates(list, "CATS"));
    EXPECT_FALSE(window->checkforduplicates(QStringList(), "CAT"));

    platform::Array<QString> words{3};
    words(0) = "EMU";
    words(3) = "YAK";
    EXPECT_TRUE(window->checkforduplicates(words, "emu"));
    EXPECT_TRUE(window->checkforduplicates(words, "YAK")); // the last entry too
    EXPECT_FALSE(window->checkforduplicates(words, "GNU"));
}

TEST_F(ClipboardImport, AlphaNumeric)
{
    EXPECT_TRUE(window->AlphaNumeric("Puzzle"));
    EXPECT_TRUE(window->AlphaNumeric(""));
    EXPECT_FALSE(window->AlphaNumeric("Puzzle1"));
    EXPECT_FALSE(window->AlphaNumeric("two words"));
    EXPECT_FALSE(window->AlphaNumeric("caf\u00E9"));
}

} // namespace
