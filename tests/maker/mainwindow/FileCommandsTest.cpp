// The File menu's commands, chosen from the menu bar: the question before a puzzle with unsaved
// changes is replaced and each of its answers, the saves, and Quit.
#include "support/MenuFixture.h"

#include "maker/app/SaveChanges.h"
#include "maker/mainwindow/EditFieldCentred.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <ostream>

using maker::Globals;
using maker::MainWindow1;
using maker::Menu;

namespace {

const QString kQuestion = QStringLiteral("Save changes to your Crossword before closing?");
const QString kUntitledTitle = QStringLiteral("Crossword Zantor V5 - Untitled.qz5");

QStringList placedWords()
{
    QStringList words;
    for (int i = 1; i <= Globals.totalwords; ++i)
        words << Globals.list(i);
    return words;
}

int questionsAsked(const platform::DialogScript &script)
{
    int n = 0;
    for (const platform::MessageDialogSpec &spec : script.messages())
        n += spec.message == kQuestion ? 1 : 0;
    return n;
}

// How the question is answered, and whether the command then goes on.
struct Answer
{
    const char *name;
    int button;       // platform::MessageAction "Save", MessageCancel, MessageAlternate "Don't Save"
    bool saveChosen;  // "Save": the save dialog is given a file (otherwise it is cancelled)
    bool goesOn;
};

const Answer kAnswers[] = {
    {"DontSave", platform::MessageAlternate, false, true},
    {"Cancel", platform::MessageCancel, false, false},
    {"Save", platform::MessageAction, true, true},
    // A save whose dialog was cancelled wrote nothing: replacing the puzzle now would lose it.
    {"SaveNotSaved", platform::MessageAction, false, false},
};

class FileCommands : public menutest::MenuFixture
{
public:
    // A document of its own words on disk, for Open; the window is left as start-up leaves it.
    QString otherDocument()
    {
        enterWords({QStringLiteral("APPLE"), QStringLiteral("PEAR"), QStringLiteral("PLUM")});
        const QString path = files.path(QStringLiteral("other.qz5"));
        dialogs.answerFile(path);
        EXPECT_TRUE(window->SaveKV());
        window->newkv();
        window->setWindowTitle(QStringLiteral("Crossword Zantor V5"));
        Globals.saveaction = 0;
        dialogs.clear();
        return path;
    }
};

// The commands that replace the puzzle, each with what it does once it goes on.
struct Replacing
{
    const char *name;
    const char *item;
    bool opensFile; // goes on to an open dialog
};

const Replacing kReplacing[] = {
    {"New", "FileNew", false},
    {"Open", "FileOpen", true},
    {"OpenV3V4", "AppkFileOpenV4Crosswords", true},
};

void PrintTo(const Answer &answer, std::ostream *out)
{
    *out << answer.name;
}

void PrintTo(const Replacing &command, std::ostream *out)
{
    *out << command.name;
}

class ReplacingCommands : public FileCommands,
                          public ::testing::WithParamInterface<std::tuple<Replacing, Answer>>
{
};

} // namespace

TEST_P(ReplacingCommands, AskFirstAndObeyTheAnswer)
{
    const auto [command, answer] = GetParam();
    const QString other = otherDocument();
    enterSomeWords();
    const QStringList before = placedWords();
    ASSERT_FALSE(before.isEmpty());
    const QString titleBefore = window->windowTitle();
    const QString savedTo = files.path(QStringLiteral("saved.qz5"));

    const QString item = QString::fromLatin1(command.item);

    // The file dialogs in the order they come: the save's, then the open's.
    dialogs.answerMessage(answer.button);
    if (answer.button == platform::MessageAction)
        dialogs.answerFile(answer.saveChosen ? savedTo : QString());
    if (answer.goesOn && command.opensFile)
        dialogs.answerFile(item == QLatin1String("FileOpen") ? other : QString());

    ASSERT_TRUE(choose(Menu::instance()->item(item)));

    EXPECT_EQ(questionsAsked(dialogs), 1);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_EQ(QFileInfo::exists(savedTo), answer.saveChosen);
    const int saveDialogs = answer.button == platform::MessageAction ? 1 : 0;
    const int openDialogs = answer.goesOn && command.opensFile ? 1 : 0;
    EXPECT_EQ(static_cast<int>(dialogs.fileDialogs().size()), saveDialogs + openDialogs);

    if (!answer.goesOn) {
        EXPECT_EQ(placedWords(), before);
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_EQ(window->windowTitle(), titleBefore);
    } else if (item == QLatin1String("FileNew")) {
        EXPECT_EQ(Globals.totalwords, 0);
        EXPECT_EQ(Globals.currentfile, QStringLiteral("Untitled.qz5"));
        EXPECT_EQ(window->windowTitle(), kUntitledTitle);
        EXPECT_FALSE(Globals.gsavecrossword);
    } else if (item == QLatin1String("FileOpen")) {
        EXPECT_TRUE(placedWords().contains(QStringLiteral("APPLE")));
        EXPECT_EQ(Globals.currentfile, QStringLiteral("other.qz5"));
        EXPECT_EQ(Globals.savevolfile, QFileInfo(other).absoluteFilePath());
    } else {
        // The old-version open dialog was offered; cancelling it keeps the puzzle.
        EXPECT_EQ(dialogs.fileDialogs().back().prompt, QStringLiteral("Open V3 Crossword Zantor Puzzle"));
        EXPECT_EQ(placedWords(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(AllAnswers, ReplacingCommands,
                         ::testing::Combine(::testing::ValuesIn(kReplacing), ::testing::ValuesIn(kAnswers)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

TEST_F(FileCommands, NothingToLoseReplacesWithoutAsking)
{
    struct Case
    {
        const char *name;
        int words; // placed words
        bool unsaved;
    };
    // A picture alone is an unsaved change with no word placed.
    for (const Case c : {Case{"UnsavedNoWords", 0, true}, Case{"SavedWords", 3, false}}) {
        for (const Replacing &command : kReplacing) {
            SCOPED_TRACE(std::string(c.name) + " " + command.name);
            window->newkv();
            if (c.words > 0)
                enterSomeWords();
            Globals.gsavecrossword = c.unsaved;
            dialogs.clear();

            ASSERT_TRUE(choose(Menu::instance()->item(QString::fromLatin1(command.item))));

            EXPECT_EQ(questionsAsked(dialogs), 0);
            EXPECT_EQ(dialogs.fileDialogs().size(), command.opensFile ? 1u : 0u);
            if (!command.opensFile) {
                EXPECT_EQ(Globals.totalwords, 0);
                EXPECT_EQ(window->windowTitle(), kUntitledTitle);
            }
        }
    }
}

TEST_F(FileCommands, OpenAnsweredDontSaveThenCancelledKeepsThePuzzle)
{
    enterSomeWords();
    const QStringList before = placedWords();
    dialogs.answerMessage(platform::MessageAlternate);
    dialogs.answerFile(QString());

    ASSERT_TRUE(choose(window->FileOpen()));

    EXPECT_EQ(questionsAsked(dialogs), 1);
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(placedWords(), before);
    EXPECT_TRUE(Globals.gsavecrossword);
}

TEST_F(FileCommands, HandlersAnswerWhetherTheyHandledTheCommand)
{
    enterSomeWords();
    dialogs.answerMessage(platform::MessageCancel);
    EXPECT_TRUE(window->_FileNew_Action());
    dialogs.answerMessage(platform::MessageCancel);
    EXPECT_FALSE(window->_FileOpen_Action());
    dialogs.answerMessage(platform::MessageCancel);
    EXPECT_TRUE(window->_AppkFileOpenV4Crosswords_Action());
    EXPECT_FALSE(window->_FileQuit_Action());
    dialogs.answerMessage(platform::MessageAlternate);
    EXPECT_FALSE(window->_FileNew_Action());
}

TEST_F(FileCommands, SaveWritesToTheDocumentsFile)
{
    enterSomeWords();
    const QString path = files.path(QStringLiteral("doc.qz5"));
    dialogs.answerFile(path);
    ASSERT_TRUE(choose(window->FileSave())); // untitled: asks where
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs().front().title, QStringLiteral("Crossword Save As"));
    ASSERT_TRUE(QFile::remove(path));

    // An edit, then Save: written to the same file without asking.
    Globals.gsavecrossword = true;
    Globals.cansave = true;
    ASSERT_TRUE(choose(window->FileSave()));
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(Globals.gsavecrossword);
    EXPECT_FALSE(window->FileSave()->isEnabled());
}

TEST_F(FileCommands, SaveAndSaveAsNeedPlacedWordsAndChanges)
{
    struct Case
    {
        const char *name;
        int words;
        bool unsaved;
        bool (MainWindow1::*handler)();
    };
    const Case cases[] = {
        {"SaveNoWords", 0, true, &MainWindow1::_FileSave_Action},
        {"SaveNothingChanged", 3, false, &MainWindow1::_FileSave_Action},
        {"SaveAsNoWords", 0, true, &MainWindow1::_FileSaveAs_Action},
        {"PlayerFileNoWords", 0, true, &MainWindow1::_FileSaveAsPlayerFile_Action},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->newkv();
        if (c.words > 0)
            enterSomeWords();
        Globals.gsavecrossword = c.unsaved;
        Globals.savevolfile = files.path(QStringLiteral("doc.qz5"));
        dialogs.clear();

        EXPECT_FALSE((window->*c.handler)());

        EXPECT_TRUE(dialogs.fileDialogs().empty());
        EXPECT_FALSE(QFileInfo::exists(files.path(QStringLiteral("doc.qz5"))));
        EXPECT_EQ(Globals.savevolfile, files.path(QStringLiteral("doc.qz5")));
    }
}

TEST_F(FileCommands, SaveAsWritesANewFileOrKeepsTheOldOne)
{
    for (const bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "chosen" : "cancelled");
        window->newkv();
        enterSomeWords();
        const QString first = files.path(QStringLiteral("first.qz5"));
        const QString second = files.path(QStringLiteral("second.qz5"));
        QFile::remove(second);
        dialogs.answerFile(first);
        ASSERT_TRUE(window->SaveKV());
        dialogs.clear();

        dialogs.answerFile(chosen ? second : QString());
        ASSERT_TRUE(choose(window->FileSaveAs()));

        ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
        EXPECT_EQ(dialogs.fileDialogs().front().kind, platform::FileDialogSpec::Save);
        EXPECT_EQ(QFileInfo::exists(second), chosen);
        EXPECT_EQ(Globals.savevolfile, QFileInfo(chosen ? second : first).absoluteFilePath());
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Crossword Zantor V5 - ") + (chosen ? "second.qz5" : "first.qz5"));
    }
}

TEST_F(FileCommands, SaveAsPlayerFileLeavesTheDocumentWithoutAFile)
{
    enterSomeWords();
    const QString doc = files.path(QStringLiteral("doc.qz5"));
    const QString player = files.path(QStringLiteral("puzzle.qzp"));
    dialogs.answerFile(doc);
    ASSERT_TRUE(window->SaveKV());
    // An edit not yet saved.
    Globals.gsavecrossword = true;
    Globals.cansave = true;
    dialogs.clear();

    dialogs.answerFile(player);
    ASSERT_TRUE(choose(window->FileSaveAsPlayerFile()));
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs().front().title, QStringLiteral("Crossword Zantor Player Save"));
    EXPECT_TRUE(QFileInfo::exists(player));
    EXPECT_TRUE(Globals.savevolfile.isEmpty());
    EXPECT_TRUE(Globals.gsavecrossword);

    // The next Save asks for a document file.
    ASSERT_TRUE(choose(window->FileSave()));
    ASSERT_EQ(dialogs.fileDialogs().size(), 2u);
    EXPECT_EQ(dialogs.fileDialogs().back().title, QStringLiteral("Crossword Save As"));
}

class QuitCommand : public FileCommands, public ::testing::WithParamInterface<Answer>
{
};

TEST_P(QuitCommand, AsksAboutUnsavedChangesAndObeys)
{
    const Answer answer = GetParam();
    window->show();
    enterSomeWords();
    const QString savedTo = files.path(QStringLiteral("saved.qz5"));
    dialogs.answerMessage(answer.button);
    dialogs.answerFile(answer.saveChosen ? savedTo : QString());

    ASSERT_TRUE(choose(window->FileQuit()));

    EXPECT_EQ(questionsAsked(dialogs), 1);
    EXPECT_EQ(QFileInfo::exists(savedTo), answer.saveChosen);
    // Closing goes on exactly where a replacing command would.
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->isVisible(), !answer.goesOn);
}

INSTANTIATE_TEST_SUITE_P(AllAnswers, QuitCommand, ::testing::ValuesIn(kAnswers),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FileCommands, QuitWithNothingToLoseClosesWithoutAsking)
{
    window->show();
    enterSomeWords();
    Globals.gsavecrossword = false;

    ASSERT_TRUE(choose(window->FileQuit()));

    EXPECT_EQ(questionsAsked(dialogs), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FileCommands, TheSaveShortcutWorksFromTheWordEntry)
{
    enterSomeWords();
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->EFHelp->setFocus();
    const QString path = files.path(QStringLiteral("keys.qz5"));
    dialogs.answerFile(path);
    QTest::keyClick(window->EFHelp, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(path));
}
