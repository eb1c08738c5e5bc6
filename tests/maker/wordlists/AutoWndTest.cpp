// The "Auto-Create Crossword" window: what it shows, Standard Crossword making a crossword of a
// word-list file (kind first, the save question before the file dialog), the ways of closing
// it, and the menu item and tool that open it.
#include "support/MenuFixture.h"

#include "maker/dictionary/ADictionary.h"
#include "maker/dictionary/SharedDictionary.h"
#include "maker/dictionarywindows/DictWnd.h"
#include "maker/mainwindow/Toolbar12.h"
#include "maker/wordlists/AutoWnd.h"
#include "platform/widgets/ControlKit.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <utility>

using formats::PuzzleKind;
using maker::AutoWnd;
using maker::Globals;

namespace {

const QString kQuestion = QStringLiteral("Save changes to your Crossword before closing?");
const QString kIntroduction = QStringLiteral(
    "You can create a Crossword by selecting one of the following options or by going to the Puzzles Menu.");
const QString kOwnTitle = QStringLiteral("Crossword Zantor V5 - own.qz5");

class AutoWndTest : public menutest::MenuFixture
{
protected:
    // The automatic-creation window on screen, or null.
    AutoWnd *shown() const
    {
        for (AutoWnd *found : window->findChildren<AutoWnd *>()) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }

    // Opens the window as Options > Auto Create does.
    AutoWnd *open()
    {
        window->_OptionsAutoCreate_Action();
        return shown();
    }

    // A puzzle of the user's own, of a worksheet kind, named in the title.
    void ownPuzzle(bool unsaved)
    {
        window->newkv();
        enterSomeWords();
        Globals.worksheet = PuzzleKind::WordScramble;
        Globals.currentfile = QStringLiteral("own.qz5");
        Globals.gsavecrossword = unsaved;
        window->setWindowTitle(kOwnTitle);
        dialogs.clear();
    }

    QString wordList()
    {
        const QString path = files.path(QStringLiteral("animals.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("owl\r\nbat\r\n");
        return path;
    }

    static QStringList enteredWords()
    {
        QStringList words;
        for (int i = 1; i <= Globals.wcnt; ++i)
            words << Globals.words(i);
        return words;
    }

    void expectOwnPuzzle()
    {
        EXPECT_EQ(enteredWords(), QStringList({"HOUSE", "SHOE", "HORSE"}));
        EXPECT_EQ(window->ListBox1->count(), Globals.totalwords);
        EXPECT_GT(Globals.totalwords, 0);
        EXPECT_EQ(window->windowTitle(), kOwnTitle);
    }

    void expectBuiltFromTheList()
    {
        EXPECT_EQ(enteredWords(), QStringList({"BAT", "OWL"}));
        EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
        EXPECT_GT(Globals.totalwords, 0);
        EXPECT_EQ(window->ListBox1->count(), Globals.totalwords);
        EXPECT_TRUE(Globals.gsavecrossword);
    }
};

TEST_F(AutoWndTest, OptionsAutoCreateAndTheAutoToolShowItAtOnce)
{
    const std::function<void(AutoWndTest &)> ways[] = {
        [](AutoWndTest &) { ASSERT_TRUE(choose(maker::Menu::instance()->item(QStringLiteral("OptionsAutoCreate")))); },
        [](AutoWndTest &t) {
            QAction *tool = t.window->Toolbar11->autotool;
            ASSERT_TRUE(tool->isEnabled());
            t.window->Toolbar11_Action(tool);
        },
    };
    for (const auto &openIt : ways) {
        // Unsaved changes: only the window's own Standard Crossword asks about them.
        ownPuzzle(true);
        openIt(*this);
        QPointer<AutoWnd> opened = shown();
        ASSERT_TRUE(opened);
        EXPECT_FALSE(opened->isModal());
        EXPECT_EQ(opened->windowModality(), Qt::NonModal);
        EXPECT_EQ(opened->parentWidget(), window.data());
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_TRUE(dialogs.fileDialogs().empty());
        expectOwnPuzzle();
        EXPECT_EQ(Globals.worksheet, PuzzleKind::WordScramble);

        // Opened again while it is up: the same window, not a second one.
        window->_OptionsAutoCreate_Action();
        EXPECT_EQ(window->findChildren<AutoWnd *>().size(), 1);
        opened->close();
        testsupport::flushDeletes();
        EXPECT_TRUE(opened.isNull());
    }
}

TEST_F(AutoWndTest, ShowsItsChoicesInPlainFixedTextsWithoutADefaultButton)
{
    AutoWnd *autoWnd = open();
    ASSERT_NE(autoWnd, nullptr);
    EXPECT_EQ(autoWnd->windowTitle(), QStringLiteral("Auto-Create Crossword"));
    EXPECT_EQ(autoWnd->size(), QSize(511, 201));
    EXPECT_EQ(autoWnd->minimumSize(), autoWnd->maximumSize());
    const Qt::WindowFlags flags = autoWnd->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Each choice's button beside the text that explains it.
    EXPECT_EQ(autoWnd->StaticText4->text(), kIntroduction);
    EXPECT_EQ(autoWnd->PushButton1->text(), QStringLiteral("Standard Crossword"));
    EXPECT_EQ(autoWnd->StaticText1->text(), QStringLiteral("Create a Standard Crossword from a wordlist."));
    EXPECT_EQ(autoWnd->PushButton3->text(), QStringLiteral("Dictionary Crossword"));
    EXPECT_EQ(autoWnd->StaticText3->text(),
              QStringLiteral("Create a Dictionary Crossword, select a word range and number of letters or family."));
    EXPECT_EQ(autoWnd->PushButton4->text(), QStringLiteral("Cancel"));
    for (const auto &[button, text] : {std::pair{autoWnd->PushButton1, autoWnd->StaticText1},
                                       std::pair{autoWnd->PushButton3, autoWnd->StaticText3}}) {
        EXPECT_LT(button->geometry().right(), text->x());
        EXPECT_LE(qAbs(button->geometry().center().y() - text->geometry().center().y()), 8);
    }

    // The texts are shown whole, as written, in Arial 12 with the introduction bold.
    const QString arial = QFontInfo(platform::kit::arialFont(12)).family();
    for (QLabel *label : {autoWnd->StaticText4, autoWnd->StaticText1, autoWnd->StaticText3}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(QFontInfo(label->font()).family(), arial);
        EXPECT_EQ(label->font().pixelSize(), 12);
        EXPECT_EQ(label->font().bold(), label == autoWnd->StaticText4);
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << "the text is cut";
        if (!label->wordWrap()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        }
        EXPECT_TRUE(autoWnd->rect().contains(label->geometry()));
    }
    for (QPushButton *button : {autoWnd->PushButton1, autoWnd->PushButton3, autoWnd->PushButton4}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
        EXPECT_TRUE(autoWnd->rect().contains(button->geometry()));
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
    }
    EXPECT_TRUE(autoWnd->PushButton1->isEnabled());
    EXPECT_TRUE(autoWnd->PushButton3->isEnabled());
    EXPECT_TRUE(autoWnd->PushButton4->isEnabled());

    // Return presses nothing, whichever button has the focus.
    for (QPushButton *button : {autoWnd->PushButton1, autoWnd->PushButton4}) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(autoWnd, Qt::Key_Return);
        EXPECT_TRUE(autoWnd->isVisible());
        EXPECT_TRUE(dialogs.fileDialogs().empty());
    }
}

// The window is gone and the puzzle a crossword before the file is asked for; a cancelled
// dialog then leaves the puzzle as it was.
TEST_F(AutoWndTest, StandardCrosswordMakesACrosswordOfTheChosenList)
{
    for (bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "list chosen" : "dialog cancelled");
        ownPuzzle(false);
        QPointer<AutoWnd> opened = open();
        ASSERT_TRUE(opened);
        bool seenAsACrossword = false;
        bool windowGone = false;
        dialogs.whileNextFileDialog([&] {
            seenAsACrossword = Globals.worksheet == PuzzleKind::Crossword;
            windowGone = !opened || !opened->isVisible();
        });
        dialogs.answerFile(chosen ? wordList() : QString());
        QTest::mouseClick(opened->PushButton1, Qt::LeftButton);

        ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
        EXPECT_EQ(dialogs.fileDialogs()[0].title, QStringLiteral("Open Wordlist File"));
        EXPECT_TRUE(seenAsACrossword);
        EXPECT_TRUE(windowGone);
        EXPECT_TRUE(dialogs.messages().empty());
        if (chosen) {
            expectBuiltFromTheList();
        } else {
            expectOwnPuzzle();
            EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
            EXPECT_FALSE(Globals.gsavecrossword);
        }
        testsupport::flushDeletes();
        EXPECT_TRUE(opened.isNull());
    }
}

TEST_F(AutoWndTest, StandardCrosswordAsksAboutUnsavedChangesBeforeTheFileDialog)
{
    struct Answer
    {
        const char *name;
        int answer;
        bool saved;
        bool built;
    };
    const Answer answers[] = {
        {"Cancel", platform::MessageCancel, false, false},
        {"Don't Save", platform::MessageAlternate, false, true},
        {"Save", platform::MessageAction, true, true},
    };
    for (const Answer &a : answers) {
        SCOPED_TRACE(a.name);
        ownPuzzle(true);
        const QString document = files.path(QString::fromLatin1(a.name) + QStringLiteral(".qz5"));
        Globals.savevolfile = document; // a save writes here without asking where
        AutoWnd *autoWnd = open();
        ASSERT_NE(autoWnd, nullptr);
        std::size_t questionsBeforeTheDialog = 0;
        dialogs.whileNextFileDialog([&] { questionsBeforeTheDialog = dialogs.messages().size(); });
        dialogs.answerMessage(a.answer);
        dialogs.answerFile(wordList());
        QTest::mouseClick(autoWnd->PushButton1, Qt::LeftButton);

        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, kQuestion);
        EXPECT_EQ(QFileInfo::exists(document), a.saved);
        EXPECT_EQ(dialogs.fileDialogs().size(), a.built ? 1u : 0u);
        EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
        if (a.built) {
            EXPECT_EQ(questionsBeforeTheDialog, 1u);
            expectBuiltFromTheList();
        } else {
            expectOwnPuzzle();
            EXPECT_TRUE(Globals.gsavecrossword);
        }
        EXPECT_EQ(shown(), nullptr);
        testsupport::flushDeletes();
    }
}

// The dictionary window takes over, plain, for the kind already current; the puzzle is left as
// it is until its Use Wordlist.
TEST_F(AutoWndTest, DictionaryCrosswordShowsTheDictionaryWindowForTheCurrentKind)
{
    const QString dictionary = files.path(QStringLiteral("Default Dictionary.txt"));
    QFile file(dictionary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("OWL : a bird\r");
    file.close();
    maker::DefaultDictionaryOverride override(dictionary);

    ownPuzzle(true);
    QPointer<AutoWnd> opened = open();
    ASSERT_TRUE(opened);
    QTest::mouseClick(opened->PushButton3, Qt::LeftButton);

    EXPECT_EQ(shown(), nullptr);
    QPointer<maker::DictWnd> dictionaryWindow = maker::DictWnd::instance();
    EXPECT_TRUE(dictionaryWindow->isVisible());
    EXPECT_EQ(dictionaryWindow->windowModality(), Qt::NonModal);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.fileDialogs().empty());
    EXPECT_EQ(Globals.worksheet, PuzzleKind::WordScramble);
    expectOwnPuzzle();
    EXPECT_TRUE(Globals.gsavecrossword);
    ASSERT_TRUE(Globals.myDictionary);
    EXPECT_EQ(Globals.myDictionary->count(), 1);

    dictionaryWindow->CancelButton_Action();
    testsupport::flushDeletes();
    EXPECT_TRUE(opened.isNull());
    EXPECT_TRUE(dictionaryWindow.isNull());
}

TEST_F(AutoWndTest, CancelEscapeAndTheCloseBoxChangeNothingAndTheNextOpeningIsFresh)
{
    const std::pair<const char *, std::function<void(AutoWnd *)>> ways[] = {
        {"Cancel", [](AutoWnd *w) { QTest::mouseClick(w->PushButton4, Qt::LeftButton); }},
        {"Escape", [](AutoWnd *w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"close box", [](AutoWnd *w) { w->close(); }},
    };
    for (const auto &[name, closeIt] : ways) {
        SCOPED_TRACE(name);
        ownPuzzle(true);
        QPointer<AutoWnd> opened = open();
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->StaticText4->text(), kIntroduction);
        closeIt(opened);

        EXPECT_EQ(shown(), nullptr);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_TRUE(dialogs.fileDialogs().empty());
        expectOwnPuzzle();
        EXPECT_EQ(Globals.worksheet, PuzzleKind::WordScramble);
        EXPECT_TRUE(Globals.gsavecrossword);
        testsupport::flushDeletes();
        EXPECT_TRUE(opened.isNull()) << "a closed window is deleted";
    }
}

} // namespace
