// The word-list editor on the real main window: its two modes, the list operations, reading
// and saving word-list files, Apply rebuilding the crossword, and the ways the main window
// opens it.
#include "maker/app/Menu.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "support/MenuFixture.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/Toolbar12.h"
#include "platform/widgets/TabPanel.h"
#include "maker/model/Globals.h"
#include "maker/model/TypedWord.h"
#include "maker/wordlists/CreateWnd.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <set>
#include <utility>
#include <gtest/gtest.h>

using maker::CreateWnd;
using maker::Globals;

namespace {

// The menu tests' set-up: the main window as start-up leaves it, a dialog script and a
// temporary folder.
class CreateWndTest : public menutest::MenuFixture
{
protected:
    void TearDown() override
    {
        if (CreateWnd *editor = CreateWnd::openInstance())
            editor->close();
        MenuFixture::TearDown();
    }

    // Enters the words, with clues, without placing them.
    static void enterWords(const QStringList &words)
    {
        for (const QString &word : words) {
            ++Globals.wcnt;
            Globals.words(Globals.wcnt) = word;
            Globals.clues(Globals.wcnt) = QStringLiteral("Clue of ") + word;
        }
    }

    // Opens the editor as its callers do: the mode first, then the accessor and Display.
    static CreateWnd *open(bool editMode)
    {
        Globals.editlistbox = editMode;
        CreateWnd *editor = CreateWnd::instance();
        editor->Display();
        return editor;
    }

    static void add(CreateWnd *editor, const QString &text)
    {
        editor->myEditField->setText(text);
        QTest::keyClick(editor->myEditField, Qt::Key_Return);
    }

    static QStringList rows(const CreateWnd *editor)
    {
        QStringList texts;
        for (int row = 0; row < editor->myListbox->count(); ++row)
            texts << editor->myListbox->item(row)->text();
        return texts;
    }

    static QStringList wordList()
    {
        QStringList texts;
        for (int i = 1; i <= Globals.wcnt; ++i)
            texts << Globals.words(i);
        return texts;
    }


    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

};

TEST_F(CreateWndTest, OpensEmptyOnAnEmptyPuzzle)
{
    CreateWnd *editor = open(false);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Create/Edit Wordlist"));
    EXPECT_EQ(editor->size(), QSize(378, 435));
    EXPECT_TRUE(editor->isModal());
    EXPECT_EQ(editor->myListbox->count(), 0);
    EXPECT_TRUE(editor->myListbox->selectedItems().isEmpty());
    EXPECT_TRUE(editor->myEditField->text().isEmpty());
    EXPECT_FALSE(editor->removeBtn->isEnabled());
    EXPECT_FALSE(editor->changeBtn->isEnabled());
    EXPECT_FALSE(editor->ClearBtn->isEnabled());
    EXPECT_EQ(editor->AppendBtn->text(), QStringLiteral("Open"));
    // The timer does nothing in new-list mode.
    editor->Timer1_Action();
    EXPECT_FALSE(editor->removeBtn->isEnabled());
}

TEST_F(CreateWndTest, EditModeListsTheWordsAndSelectsTheLast)
{
    enterWords({"PEAR", "APPLE", "PLUM"});
    Globals.resetwords();
    CreateWnd *editor = open(true);
    EXPECT_EQ(rows(editor), QStringList({"PEAR", "APPLE", "PLUM"}));
    EXPECT_EQ(editor->myListbox->currentRow(), 2);
    EXPECT_TRUE(editor->removeBtn->isEnabled());
    EXPECT_TRUE(editor->ClearBtn->isEnabled());
    EXPECT_TRUE(editor->myEditField->text().isEmpty()); // Display empties it after the selection
    EXPECT_EQ(editor->AppendBtn->text(), QStringLiteral("Append"));
    EXPECT_EQ(editor->cpick(), 3);

    editor->Timer1_Action();
    EXPECT_EQ(editor->myEditField->text(), QStringLiteral("PLUM"));

    editor->myListbox->setCurrentRow(0);
    EXPECT_EQ(editor->myEditField->text(), QStringLiteral("PEAR"));
}

TEST_F(CreateWndTest, AddInNewListModeKeepsRowsUniqueAndUpperCase)
{
    CreateWnd *editor = open(false);
    add(editor, QStringLiteral("pear"));
    EXPECT_EQ(rows(editor), QStringList({"PEAR"}));
    EXPECT_EQ(editor->myListbox->currentRow(), 0);
    EXPECT_TRUE(editor->myEditField->text().isEmpty());
    EXPECT_TRUE(editor->ClearBtn->isEnabled());

    add(editor, QStringLiteral("Pear"));
    add(editor, QString());
    add(editor, QString());
    EXPECT_EQ(rows(editor), QStringList({"PEAR", ""}));
    EXPECT_TRUE(editor->myEditField->text().isEmpty());
    EXPECT_EQ(Globals.wcnt, 0); // the word list waits for Apply
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(CreateWndTest, AddInEditModeWritesTheTrimmedWordIntoTheWordList)
{
    enterWords({"PEAR"});
    CreateWnd *editor = open(true);
    add(editor, QStringLiteral(" fig "));
    EXPECT_EQ(rows(editor), QStringList({"PEAR", " FIG "}));
    EXPECT_EQ(wordList(), QStringList({"PEAR", "FIG"}));
    EXPECT_EQ(editor->cpick(), 2);

    add(editor, QStringLiteral("pear")); // already a word
    add(editor, QString());              // equal to the empty entry 0
    EXPECT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(editor->myListbox->count(), 2);
}

TEST_F(CreateWndTest, AddInEditModeStopsAtTheStoreCapacity)
{
    for (int i = 1; i <= 200; ++i)
        enterWords({QStringLiteral("W%1").arg(i)});
    CreateWnd *editor = open(true);
    add(editor, QStringLiteral("extra"));
    EXPECT_EQ(Globals.wcnt, 200);
    EXPECT_EQ(editor->myListbox->count(), 200);
    // The user is told, and the word waits in the field.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages().front().explanation.contains(QStringLiteral("at most 200")));
    EXPECT_EQ(editor->myEditField->text(), QStringLiteral("extra"));
}

// More words than a puzzle takes: the first 200 (in file order for the word list read in edit
// mode, alphabetically for the rows Apply takes), and one message that also counts the word the
// word rule refused.
TEST_F(CreateWndTest, AListOfMoreThan200WordsGives200AndOneMessage)
{
    QByteArray file = "ABCDEFGHIJKLMNOPQRSTUVWXYZA\n";
    QStringList inFileOrder;
    for (int i = 0; i < 250; ++i) {
        const QString word = QString(QChar(u'Z' - i / 26)) + QChar(u'Z' - i % 26);
        file += word.toLatin1() + '\n';
        inFileOrder << word;
    }
    QStringList alphabetical = inFileOrder;
    alphabetical.sort();
    const QString path = files.write(QStringLiteral("many.txt"), file);

    for (const bool editMode : {false, true}) {
        SCOPED_TRACE(editMode);
        window->newkv();
        dialogs.clear();
        CreateWnd *editor = open(editMode);
        dialogs.answerFile(path);
        editor->AppendBtn->click();
        editor->ApplyBtn->click();
        settle();

        EXPECT_EQ(wordList(), (editMode ? inFileOrder : alphabetical).mid(0, 200));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const QString told = dialogs.messages().front().explanation;
        EXPECT_TRUE(told.startsWith(QStringLiteral("1 word of the list was left out."))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("250 words"))) << told.toStdString();
        EXPECT_EQ(told.contains(QStringLiteral("alphabetical")), !editMode) << told.toStdString();
    }
}

TEST_F(CreateWndTest, WordsWithTheCutOutMarkerOrAControlCharacterAreRefusedSilently)
{
    const QString path = files.write(QStringLiteral("words.txt"), "a~b\nowl\nc\x01t\n");
    for (const bool editMode : {true, false}) {
        SCOPED_TRACE(editMode);
        maker::resetGlobals();
        window->newkv(); // the empty 25 x 20 puzzle, whose words may be 20 letters long
        enterWords({"PEAR"});
        CreateWnd *editor = open(editMode);
        add(editor, QStringLiteral("a~b"));
        add(editor, QStringLiteral("ab\tcd"));
        EXPECT_EQ(rows(editor), QStringList({"PEAR"}));

        editor->myListbox->setCurrentRow(0);
        editor->myEditField->setText(QStringLiteral("f~g"));
        editor->changeBtn->click();
        EXPECT_EQ(rows(editor), QStringList({"PEAR"}));

        dialogs.answerFile(path);
        editor->AppendBtn->click();
        EXPECT_EQ(rows(editor), QStringList({"PEAR", "OWL"}));
        EXPECT_EQ(wordList(), editMode ? QStringList({"PEAR", "OWL"}) : QStringList({"PEAR"}));
        editor->close();
        settle();
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(CreateWndTest, AddAndChangeUpperCaseWithinMacRoman)
{
    // Pi keeps its small letter, whose capital a document cannot hold; the sharp s stays one.
    enterWords({"PEAR"});
    CreateWnd *editor = open(true);
    add(editor, QStringLiteral("ab\u03C0"));
    EXPECT_EQ(wordList(), QStringList({"PEAR", "AB\u03C0"}));
    editor->myListbox->setCurrentRow(0);
    editor->myEditField->setText(QStringLiteral("\u00DFa"));
    editor->changeBtn->click();
    EXPECT_EQ(wordList(), QStringList({"\u00DFA", "AB\u03C0"}));
}

TEST_F(CreateWndTest, RemoveTakesTheWordAndItsClueOutAndEmptiesThePlacedWords)
{
    enterWords({"PEAR", "APPLE", "PLUM"});
    Globals.resetwords();
    ASSERT_GT(Globals.totalwords, 0);
    CreateWnd *editor = open(true);
    editor->myListbox->setCurrentRow(1);
    editor->removeBtn->click();
    EXPECT_EQ(rows(editor), QStringList({"PEAR", "PLUM"}));
    EXPECT_EQ(wordList(), QStringList({"PEAR", "PLUM"}));
    EXPECT_EQ(Globals.clues(2), QStringLiteral("Clue of PLUM"));
    EXPECT_TRUE(Globals.words(3).isEmpty());
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_TRUE(editor->myEditField->text().isEmpty());
}

TEST_F(CreateWndTest, RemoveOfARowNotInTheWordListStillEmptiesThePlacedWords)
{
    enterWords({"PEAR", "APPLE"});
    Globals.resetwords();
    CreateWnd *editor = open(false);
    add(editor, QStringLiteral("kiwi"));
    editor->removeBtn->click();
    EXPECT_EQ(wordList(), QStringList({"PEAR", "APPLE"}));
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(rows(editor), QStringList({"PEAR", "APPLE"}));
}

TEST_F(CreateWndTest, ChangeFollowsTheLetterCase)
{
    for (const int lettercase : {1, 0}) {
        SCOPED_TRACE(lettercase);
        maker::resetGlobals();
        window->newkv(); // the empty 25 x 20 puzzle, whose words may be 20 letters long
        enterWords({"PEAR", "APPLE", "PEAR"});
        Globals.lettercase = lettercase;
        for (const bool editMode : {true, false}) {
            SCOPED_TRACE(editMode);
            CreateWnd *editor = open(editMode);
            editor->myListbox->setCurrentRow(0);
            editor->myEditField->setText(QStringLiteral("Fig"));
            editor->changeBtn->click();
            const QString expected = lettercase == 1 ? QStringLiteral("FIG") : QStringLiteral("fig");
            EXPECT_EQ(editor->myListbox->item(0)->text(), expected);
            EXPECT_EQ(editor->myEditField->text(), QStringLiteral("Fig"));
            if (editMode)
                EXPECT_EQ(wordList(), QStringList({expected, "APPLE", expected}));
            else
                EXPECT_EQ(wordList().at(1), QStringLiteral("APPLE"));
            editor->close();
            settle();
        }
    }
}

TEST_F(CreateWndTest, ChangeAndRemoveWithoutASelectionDoNothing)
{
    enterWords({"PEAR"});
    Globals.resetwords();
    const int placed = Globals.totalwords;
    CreateWnd *editor = open(false);
    editor->myListbox->clearSelection();
    editor->myEditField->setText(QStringLiteral("fig"));
    editor->changeBtn->click();
    editor->removeBtn_Action();
    editor->changeBtn_Action();
    EXPECT_EQ(rows(editor), QStringList({"PEAR"}));
    EXPECT_EQ(wordList(), QStringList({"PEAR"}));
    EXPECT_EQ(Globals.totalwords, placed);
}

TEST_F(CreateWndTest, ClearAllInEditModeAlsoEmptiesTheWordList)
{
    enterWords({"PEAR", "APPLE"});
    CreateWnd *editor = open(true);
    editor->ClearBtn->click();
    EXPECT_EQ(editor->myListbox->count(), 0);
    EXPECT_FALSE(editor->ClearBtn->isEnabled());
    EXPECT_EQ(Globals.wcnt, 0);
    // Words entered afterwards are the whole list.
    add(editor, QStringLiteral("pear"));
    EXPECT_EQ(wordList(), QStringList({"PEAR"}));
}

TEST_F(CreateWndTest, CancelAndTheCloseBoxEndEditModeWithoutUndoing)
{
    enterWords({"PEAR"});
    Globals.resetwords();
    const int placed = Globals.totalwords;
    CreateWnd *editor = open(true);
    add(editor, QStringLiteral("fig"));
    editor->CancelBtn->click();
    settle();
    EXPECT_EQ(CreateWnd::openInstance(), nullptr);
    EXPECT_FALSE(Globals.editlistbox);
    EXPECT_EQ(wordList(), QStringList({"PEAR", "FIG"}));
    EXPECT_EQ(Globals.totalwords, placed); // not rebuilt

    editor = open(true);
    EXPECT_EQ(rows(editor), QStringList({"PEAR", "FIG"})); // a fresh window
    editor->close();
    settle();
    EXPECT_FALSE(Globals.editlistbox);
    EXPECT_EQ(CreateWnd::openInstance(), nullptr);
}

// An edit that reached the word list, closed without Apply, leaves the puzzle marked changed,
// so quitting asks about it; an edit of the scratch rows of a new list does not.
TEST_F(CreateWndTest, AnEditOfTheWordListClosedWithoutApplyMarksThePuzzleChanged)
{
    struct Edit
    {
        const char *name;
        bool editMode;
        std::function<void(CreateWnd *)> make;
        bool marks;
    };
    const Edit edits[] = {
        {"add", true, [](CreateWnd *e) { add(e, QStringLiteral("fig")); }, true},
        {"change", true,
         [](CreateWnd *e) {
             e->myListbox->setCurrentRow(0);
             e->myEditField->setText(QStringLiteral("fig"));
             e->changeBtn->click();
         },
         true},
        {"append", true,
         [this](CreateWnd *e) {
             dialogs.answerFile(files.write(QStringLiteral("more.txt"), "kiwi\n"));
             e->AppendBtn->click();
         },
         true},
        {"remove", false,
         [](CreateWnd *e) {
             e->myListbox->setCurrentRow(0);
             e->removeBtn->click();
         },
         true},
        {"clear all", true, [](CreateWnd *e) { e->ClearBtn->click(); }, true},
        {"nothing", true, [](CreateWnd *) {}, false},
        {"add to a new list", false, [](CreateWnd *e) { add(e, QStringLiteral("fig")); }, false},
    };
    for (const Edit &edit : edits) {
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(testing::Message() << edit.name << (closeBox ? ", close box" : ", Cancel"));
            window->newkv();
            enterWords({"PEAR", "APPLE"});
            Globals.resetwords();
            Globals.gsavecrossword = false;
            Globals.cansave = false;
            Globals.saveaction = 0;

            CreateWnd *editor = open(edit.editMode);
            edit.make(editor);
            if (closeBox)
                editor->close();
            else
                editor->CancelBtn->click();
            settle();

            EXPECT_EQ(Globals.gsavecrossword, edit.marks);
            EXPECT_EQ(Globals.cansave, edit.marks);
            EXPECT_EQ(Globals.saveaction, edit.marks ? 2 : 0);
        }
    }
}

// Remove and Clear All empty the placed words; closed without Apply, the editor builds the
// crossword again from the word list, so the count, the lists, their captions and the grid agree.
TEST_F(CreateWndTest, RemoveOrClearAllClosedWithoutApplyRebuildsTheCrossword)
{
    struct Edit
    {
        const char *name;
        bool editMode;
        bool clearAll;
        QStringList left;
    };
    const Edit edits[] = {
        {"remove in a new list", false, false, {"APPLE", "GRAPE"}},
        {"remove in edit mode", true, false, {"APPLE", "GRAPE"}},
        {"clear all in edit mode", true, true, {}},
    };
    for (const Edit &edit : edits) {
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(testing::Message() << edit.name << (closeBox ? ", close box" : ", Cancel"));
            window->newkv();
            enterWords({"PEAR", "APPLE", "GRAPE"});
            Globals.resetwords();
            ASSERT_GT(Globals.totalwords, 1);

            CreateWnd *editor = open(edit.editMode);
            if (edit.clearAll) {
                editor->ClearBtn->click();
            } else {
                editor->myListbox->setCurrentRow(0);
                editor->removeBtn->click();
            }
            if (closeBox)
                editor->close();
            else
                editor->CancelBtn->click();
            settle();

            EXPECT_EQ(wordList(), edit.left);
            // Built again: every word placed or listed as unused.
            EXPECT_EQ(Globals.totalwords > 0, !edit.left.isEmpty());
            EXPECT_EQ(window->ListBox1->count(), Globals.totalwords);
            EXPECT_EQ(Globals.totalwords + window->ListBox2->count(), edit.left.size());
            EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Current (%1)").arg(Globals.totalwords));
            // Every letter in the grid belongs to a placed word.
            std::set<std::pair<int, int>> covered;
            for (int k = 1; k <= Globals.totalwords; ++k) {
                EXPECT_TRUE(edit.left.contains(Globals.list(k))) << Globals.list(k).toStdString();
                for (int i = 0; i < Globals.list(k).size(); ++i) {
                    const bool down = Globals.listd(k) == 1;
                    covered.insert({Globals.listx(k) + (down ? 0 : i), Globals.listy(k) + (down ? i : 0)});
                }
            }
            for (int x = 1; x <= Globals.xzone; ++x) {
                for (int y = 1; y <= Globals.yzone; ++y) {
                    if (!Globals.letter(x, y).isEmpty()) {
                        EXPECT_TRUE(covered.count({x, y})) << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(CreateWndTest, OpenReadsTheFirstWordOfEachLine)
{
    const QString path = files.write(QStringLiteral("words.txt"),
                                   "pear tree\r\n   plum\n\nMiXeD\r" + QByteArray(30, 'a') + "\nCaf\x8e\n");
    CreateWnd *editor = open(false);
    dialogs.answerFile(path);
    editor->AppendBtn->click();
    const QStringList expected = {"PEAR", "MIXED", QString(30, QLatin1Char('A')), "CAFE"};
    EXPECT_EQ(rows(editor), expected);
    EXPECT_EQ(editor->AppendBtn->text(), QStringLiteral("Append"));
    EXPECT_TRUE(dialogs.fileDialogs().back().filter.contains(QStringLiteral("*.txt")));

    // The same file again adds nothing.
    dialogs.answerFile(path);
    editor->AppendBtn->click();
    EXPECT_EQ(rows(editor), expected);
    EXPECT_EQ(Globals.wcnt, 0);

    // A list saved as UTF-8 reads as written.
    dialogs.answerFile(files.write(QStringLiteral("utf8.txt"), "na\xC3\xAFve\n"));
    editor->AppendBtn->click();
    EXPECT_EQ(rows(editor), expected + QStringList{"NAIVE"});
}

TEST_F(CreateWndTest, OpenSkipsRowsEqualIgnoringCaseAndKeepsTheFileOrderOfALongList)
{
    // A row in small letters after a Change still counts, and so does a word read just before.
    Globals.lettercase = 0;
    CreateWnd *editor = open(false);
    add(editor, QStringLiteral("pear"));
    editor->myListbox->setCurrentRow(0);
    editor->myEditField->setText(QStringLiteral("Fig"));
    editor->changeBtn->click();
    dialogs.answerFile(files.write(QStringLiteral("words.txt"), "FIG\nkiwi\nfig\nKiwi\npear\n"));
    editor->AppendBtn->click();
    EXPECT_EQ(rows(editor), QStringList({"fig", "KIWI", "PEAR"}));

    // 8,000 different words come in file order, once.
    editor->ClearBtn_Action();
    for (int pass = 0; pass < 2; ++pass) {
        dialogs.answerFile(QStringLiteral(FIXTURES_DIR "/editor-8k-distinct-words.txt"));
        editor->AppendBtn->click();
        ASSERT_EQ(editor->myListbox->count(), 8000);
        EXPECT_EQ(editor->myListbox->item(0)->text(), QStringLiteral("AAAA"));
        EXPECT_EQ(editor->myListbox->item(7999)->text(), QStringLiteral("ALVR"));
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(CreateWndTest, WordsTheWordRuleRefusesAreLeftOutWithOneMessage)
{
    // The list's first word has 27 letters, more than the grid's 25 columns and 20 rows.
    const QString longWord = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZA");
    for (const bool editMode : {false, true}) {
        SCOPED_TRACE(editMode);
        window->newkv();
        dialogs.clear();
        CreateWnd *editor = open(editMode);
        // In new-list mode the rows wait for Apply, which holds a typed row to the same rule.
        if (!editMode)
            add(editor, QStringLiteral("ice cream"));
        dialogs.answerFile(QStringLiteral(FIXTURES_DIR "/editor-word-longer-than-25.txt"));
        editor->AppendBtn->click();
        editor->ApplyBtn->click();
        settle();

        EXPECT_EQ(wordList(), QStringList({"CAT", "DOG"}));
        for (int k = 1; k <= Globals.totalwords; ++k)
            EXPECT_NE(Globals.list(k), longWord);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().message, QStringLiteral("Word List Error"));
        EXPECT_TRUE(dialogs.messages().front().explanation.startsWith(
            editMode ? QStringLiteral("1 word of the list was left out.")
                     : QStringLiteral("2 words of the list were left out.")));
    }
}

// Edit mode writes a typed word into the word list at once: Add and Change hold it to the word
// rule there, with the word entry field's message, and the word list keeps what it had.
TEST_F(CreateWndTest, AddAndChangeInEditModeRefuseWhatTheWordRuleRefuses)
{
    const QString longWord = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZA");
    const struct
    {
        const char *name;
        QString typed;
        maker::WordRefusal refusal;
    } cases[] = {
        {"longer than the grid", longWord, maker::WordRefusal::TooBig},
        {"one character", QStringLiteral("x"), maker::WordRefusal::OneCharacter},
        {"a space inside", QStringLiteral("ice cream"), maker::WordRefusal::Spaces},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool change : {false, true}) {
            SCOPED_TRACE(change ? "Change" : "Add");
            maker::resetGlobals();
            window->newkv();
            enterWords({"PEAR"});
            dialogs.clear();
            CreateWnd *editor = open(true);
            if (change)
                editor->myListbox->setCurrentRow(0);
            editor->myEditField->setText(c.typed);
            (change ? editor->changeBtn : editor->addBtn)->click();

            EXPECT_EQ(wordList(), QStringList({"PEAR"}));
            EXPECT_EQ(rows(editor), QStringList({"PEAR"}));
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages().front().message, maker::wordRefusalMessage(c.refusal));
            editor->close();
            settle();
        }
    }
}

TEST_F(CreateWndTest, AppendInEditModeSkipsWordsAlreadyInTheList)
{
    enterWords({"PEAR"});
    const QString path = files.write(QStringLiteral("words.txt"), "fig\npear\nkiwi\n");
    CreateWnd *editor = open(true);
    dialogs.answerFile(path);
    editor->AppendBtn->click();
    EXPECT_EQ(rows(editor), QStringList({"PEAR", "FIG", "KIWI"}));
    EXPECT_EQ(wordList(), QStringList({"PEAR", "FIG", "KIWI"}));
}

TEST_F(CreateWndTest, OpenCancelledOrFailingAddsNothing)
{
    CreateWnd *editor = open(false);
    editor->myEditField->setText(QStringLiteral("typed"));
    editor->AppendBtn->click(); // unscripted: cancelled
    EXPECT_EQ(editor->AppendBtn->text(), QStringLiteral("Open"));
    EXPECT_TRUE(editor->myEditField->text().isEmpty());

    dialogs.answerFile(files.path(QStringLiteral("missing.txt")));
    editor->AppendBtn->click();
    EXPECT_EQ(editor->myListbox->count(), 0);
    EXPECT_EQ(editor->AppendBtn->text(), QStringLiteral("Append"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().message, QStringLiteral("File Error"));
}

TEST_F(CreateWndTest, SaveWritesTheRowsInListOrder)
{
    CreateWnd *editor = open(false);
    const QString empty = files.path(QStringLiteral("empty.txt"));
    dialogs.answerFile(empty);
    editor->SaveBtn->click();
    EXPECT_EQ(readFile(empty), QByteArray());
    EXPECT_EQ(dialogs.fileDialogs().back().suggestedName, QStringLiteral("Untitled.txt"));

    add(editor, QStringLiteral("pear"));
    add(editor, QStringLiteral(" fig"));
    add(editor, QStringLiteral("apple"));
    const QString path = files.path(QStringLiteral("list.txt"));
    dialogs.answerFile(path);
    editor->SaveBtn->click();
    EXPECT_EQ(readFile(path), QByteArray("PEAR\n FIG\nAPPLE\n"));
    EXPECT_EQ(CreateWnd::openInstance(), editor);
    EXPECT_EQ(Globals.wcnt, 0);

    // A file that cannot be written is reported.
    dialogs.answerFile(files.path(QStringLiteral("no/such/folder/list.txt")));
    editor->SaveBtn->click();
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().message, QStringLiteral("File Error"));
}

// The editor's files are word-list exports like any other, in UTF-8: an accented word saved
// by the editor comes back as typed through the crossword's reader, and folded to plain letters
// through the editor's own Open.
TEST_F(CreateWndTest, AnAccentedWordSavedComesBackAsTyped)
{
    CreateWnd *editor = open(false);
    add(editor, QStringLiteral("caf\u00E9"));
    const QString path = files.path(QStringLiteral("accented.txt"));
    dialogs.answerFile(path);
    editor->SaveBtn->click();
    EXPECT_EQ(readFile(path), QByteArray("CAF\xC3\x89\n"));

    editor->ClearBtn->click();
    dialogs.answerFile(path);
    editor->AppendBtn->click();
    EXPECT_EQ(rows(editor), QStringList({"CAFE"}));
    editor->close();
    settle();

    Globals.gsavecrossword = false;
    dialogs.answerFile(path);
    EXPECT_TRUE(window->Loadlist());
    EXPECT_EQ(wordList(), QStringList({QStringLiteral("CAF\u00C9")}));
}

TEST_F(CreateWndTest, ApplyInNewListModeMakesTheSortedRowsTheWordList)
{
    CreateWnd *editor = open(false);
    add(editor, QStringLiteral("pear"));
    add(editor, QStringLiteral("apple"));
    editor->ApplyBtn->click();
    settle();
    EXPECT_EQ(CreateWnd::openInstance(), nullptr);
    EXPECT_FALSE(Globals.editlistbox);
    EXPECT_EQ(wordList(), QStringList({"APPLE", "PEAR"}));
    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_TRUE(window->nohtmlselected);
    EXPECT_TRUE(window->noexportselected);
    EXPECT_EQ(window->ListBox1->count(), 2);
}

TEST_F(CreateWndTest, ApplyKeepsEachCluesWithItsWordAndSkipsBlankRows)
{
    enterWords({"PEAR", "PLUM", "APPLE"});
    CreateWnd *editor = open(false);
    editor->myListbox->setCurrentRow(1);
    editor->removeBtn->click(); // PLUM
    add(editor, QString());
    add(editor, QStringLiteral("fig"));
    editor->ApplyBtn->click();
    settle();
    EXPECT_EQ(wordList(), QStringList({"APPLE", "FIG", "PEAR"}));
    EXPECT_EQ(Globals.clues(1), QStringLiteral("Clue of APPLE"));
    EXPECT_TRUE(Globals.clues(2).isEmpty());
    EXPECT_EQ(Globals.clues(3), QStringLiteral("Clue of PEAR"));
}

TEST_F(CreateWndTest, ApplyInEditModeRebuildsFromTheWordListAlone)
{
    enterWords({"PEAR", "APPLE"});
    Globals.resetwords();
    Globals.gsavecrossword = false;
    CreateWnd *editor = open(true);
    add(editor, QStringLiteral("plum"));
    editor->ApplyBtn->click();
    settle();
    EXPECT_EQ(wordList(), QStringList({"PEAR", "APPLE", "PLUM"}));
    EXPECT_EQ(Globals.pick, Globals.totalwords);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(window->EFHelp->text().isEmpty());
}

TEST_F(CreateWndTest, TheMainWindowOpensTheEditorInItsMode)
{
    enterWords({"PEAR", "APPLE"});
    Globals.resetwords();

    // Edit Wordlist leaves the mode as it is.
    window->_OptionsEditWordlist_Action();
    ASSERT_NE(CreateWnd::openInstance(), nullptr);
    EXPECT_EQ(CreateWnd::openInstance()->AppendBtn->text(), QStringLiteral("Open"));
    CreateWnd::openInstance()->close();
    settle();

    // The toolbar's Edit tool and a double-click on a placed word choose edit mode.
    window->EnableToolbarItems();
    ASSERT_TRUE(window->Toolbar11->edittool->isEnabled());
    window->Toolbar11_Action(window->Toolbar11->edittool);
    ASSERT_NE(CreateWnd::openInstance(), nullptr);
    EXPECT_TRUE(Globals.editlistbox);
    EXPECT_EQ(rows(CreateWnd::openInstance()), QStringList({"PEAR", "APPLE"}));
    CreateWnd::openInstance()->close();
    settle();

    window->ListBox1->setCurrentRow(0);
    window->ListBox1_DoubleClick();
    EXPECT_TRUE(Globals.editlistbox);
    EXPECT_EQ(Globals.pick, 1);
    ASSERT_NE(CreateWnd::openInstance(), nullptr);
    CreateWnd::openInstance()->close();
    settle();
}

TEST_F(CreateWndTest, CreateWordlistAsksAboutUnsavedChangesFirst)
{
    enterWords({"PEAR", "APPLE"});
    Globals.resetwords();
    Globals.gsavecrossword = true;
    dialogs.answerMessage(platform::MessageCancel);
    window->_OptionsCreateWordlist_Action();
    EXPECT_EQ(CreateWnd::openInstance(), nullptr);

    dialogs.answerMessage(platform::MessageAlternate);
    window->_OptionsCreateWordlist_Action();
    ASSERT_NE(CreateWnd::openInstance(), nullptr);
    EXPECT_EQ(rows(CreateWnd::openInstance()), QStringList({"PEAR", "APPLE"}));

    CreateWnd::openInstance()->close();
    settle();

    // Both menu items are bound.
    Globals.gsavecrossword = false;
    for (QAction *item : {window->OptionsCreateWordlist(), window->OptionsEditWordlist()}) {
        maker::Menu::instance()->EnableMenuItems();
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
        ASSERT_NE(CreateWnd::openInstance(), nullptr);
        CreateWnd::openInstance()->close();
        settle();
    }
}

} // namespace
