// The word entry field on the real window: words typed and taken with Return or Enter are
// placed (lists, tab captions, grid letters), each refusal shows its message, duplicates ask,
// the word list stops at 200, and every paste into the field is screened.
#include "WordEntryFixture.h"

#include "maker/app/Menu.h"
#include "maker/model/TypedWord.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

using maker::Globals;
using namespace wordentrytest;

namespace {

class WordEntryTest : public EditorTest
{
protected:
    // Types text into the emptied field and takes it with Return (or the keypad's Enter).
    void typeWord(const QString &text, bool keypadEnter = false)
    {
        window->EFHelp->clear();
        QTest::keyClicks(window->EFHelp, text);
        if (keypadEnter)
            QTest::keyClick(window->EFHelp, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(window->EFHelp, Qt::Key_Return);
    }

    // Every placed word's letters stand in the grid at its place.
    static void expectPlacedLettersInGrid()
    {
        for (int i = 1; i <= Globals.totalwords; ++i) {
            const QString word = Globals.list(i);
            for (int k = 0; k < word.length(); ++k) {
                const int x = Globals.listd(i) == 1 ? Globals.listx(i) : Globals.listx(i) + k;
                const int y = Globals.listd(i) == 1 ? Globals.listy(i) + k : Globals.listy(i);
                EXPECT_EQ(Globals.letter(x, y), word.mid(k, 1)) << word.toStdString() << " letter " << k;
            }
        }
    }

    // Shows the window and puts the keyboard focus into the entry field, so that the menu bar's
    // commands reach it as they would under the user's hands.
    void focusEntryField()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->EFHelp->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), window->EFHelp);
    }
};

TEST_F(WordEntryTest, TypedWordsArePlacedListedCaptionedAndMarkTheChange)
{
    typeWord(QStringLiteral("  cat "));
    // The keypad's Enter takes a word as Return does.
    typeWord(QStringLiteral("tab"), true);

    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "TAB"}));
    ASSERT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(rows(window->ListBox1), (QStringList{"CAT", "TAB"}));
    expectPlacedLettersInGrid();
    EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Used (2)"));
    EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Unused (0)"));

    // The last placed word is selected, with its (empty) clue.
    EXPECT_EQ(window->ListBox1->selectedItems().size(), 1);
    EXPECT_EQ(window->ListBox1->currentRow(), 1);
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_EQ(window->CurrentClueEF->text(), QString());

    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_TRUE(Globals.cansaveas);
    EXPECT_TRUE(window->nohtmlselected);
    EXPECT_TRUE(window->noexportselected);
    EXPECT_TRUE(window->EFHelp->text().isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(WordEntryTest, FirstWordOfAnEmptyPuzzleBecomesTheSelectedRow)
{
    typeWord(QStringLiteral("dog"));
    ASSERT_EQ(window->ListBox1->count(), 1);
    EXPECT_TRUE(window->ListBox1->item(0)->isSelected());
    EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Used (1)"));
}

struct RefusalCase
{
    const char *name;
    const char *typed;
    QStringList listed;  // the word list before
    int width, height;   // grid size
    QString message;     // empty: no message
    bool added;
};

class WordEntryRefusalTest : public WordEntryTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(WordEntryRefusalTest, ChecksTheWordInOrder)
{
    const RefusalCase &c = GetParam();
    Globals.xzone = c.width;
    Globals.yzone = c.height;
    for (const QString &word : c.listed)
        enterWord(word);

    typeWord(QString::fromLatin1(c.typed));

    const QStringList expectedMessages = c.message.isEmpty() ? QStringList() : QStringList{c.message};
    EXPECT_EQ(shownMessages(dialogs), expectedMessages);
    EXPECT_EQ(Globals.wcnt, c.listed.size() + (c.added ? 1 : 0));
    EXPECT_EQ(Globals.gsavecrossword, c.added);
    EXPECT_TRUE(window->EFHelp->text().isEmpty());
}

const QString kOne = maker::wordRefusalMessage(maker::WordRefusal::OneCharacter);
const QString kBig = maker::wordRefusalMessage(maker::WordRefusal::TooBig);
const QString kSpaces = maker::wordRefusalMessage(maker::WordRefusal::Spaces);
const QString kCharacters = maker::wordRefusalMessage(maker::WordRefusal::Characters);

INSTANTIATE_TEST_SUITE_P(
    Cases, WordEntryRefusalTest,
    ::testing::Values(RefusalCase{"Empty", "", {}, 25, 20, QString(), false},
                      RefusalCase{"Placeholder", "  enter Words HERE ", {}, 25, 20, QString(), false},
                      RefusalCase{"OneLetter", "a", {}, 25, 20, kOne, false},
                      RefusalCase{"OneLetterDuplicate", "a", {"A"}, 25, 20, kOne, false},
                      RefusalCase{"Spaces", "ab cd", {}, 25, 20, kSpaces, false},
                      RefusalCase{"SpacesDuplicate", "ab cd", {"AB CD"}, 25, 20, kSpaces, false},
                      RefusalCase{"SpacesLongerThanGrid", "abcdefghij klmnopqrstuv", {}, 25, 20, kSpaces, false},
                      RefusalCase{"TallerThanGrid", "abcdefghijklmnopqrstu", {}, 25, 20, kBig, false},
                      RefusalCase{"AsTallAsGrid", "abcdefghijklmnopqrst", {}, 25, 20, QString(), true},
                      RefusalCase{"AsWideAsSquareGrid", "abcdefghijklmno", {}, 15, 15, QString(), true},
                      RefusalCase{"WiderThanSquareGrid", "abcdefghijklmnop", {}, 15, 15, kBig, false},
                      // "~" is the grid's cut-out marker: refused whatever else is wrong.
                      RefusalCase{"CutOutMarker", "a~b", {}, 25, 20, kCharacters, false},
                      RefusalCase{"CutOutMarkerDuplicate", "a~b", {"A~B"}, 25, 20, kCharacters, false},
                      RefusalCase{"CutOutMarkerAndSpaces", "a~ b", {}, 25, 20, kCharacters, false}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

TEST_F(WordEntryTest, TypedWordsStayWithinMacRomanAndHoldNoControlCharacter)
{
    // Pi and mu keep their small letters, whose capitals a document cannot hold; the sharp s
    // stays one letter.
    window->EFHelp->setText(QStringLiteral("ab\u03C0\u00B5\u00DF"));
    QTest::keyClick(window->EFHelp, Qt::Key_Return);
    EXPECT_EQ(entries(Globals.words, Globals.wcnt), QStringList({"AB\u03C0\u00B5\u00DF"}));

    // A TAB (pasted, say) is a control character, no letter.
    window->EFHelp->setText(QStringLiteral("ab\tcd"));
    QTest::keyClick(window->EFHelp, Qt::Key_Return);
    EXPECT_EQ(shownMessages(dialogs), QStringList{kCharacters});
    EXPECT_EQ(Globals.wcnt, 1);
}

TEST_F(WordEntryTest, DuplicateAsksAndCancelAddsNothing)
{
    placeWord(QStringLiteral("CAT"), 13, 9, 1, QStringLiteral("feline"));
    dialogs.answerMessage(QStringLiteral("Cancel"));

    typeWord(QStringLiteral("cAt"));

    ASSERT_EQ(dialogs.messages().size(), 1u);
    const platform::MessageDialogSpec &question = dialogs.messages().front();
    EXPECT_EQ(question.message, QStringLiteral("Double entry warning."));
    EXPECT_EQ(question.explanation, QStringLiteral("This word already exists, do you want to add it anyway?"));
    EXPECT_EQ(question.actionCaption, QStringLiteral("OK"));
    EXPECT_TRUE(question.cancelVisible);
    EXPECT_EQ(question.cancelCaption, QStringLiteral("Cancel"));
    EXPECT_EQ(Globals.wcnt, 1);
    EXPECT_FALSE(Globals.gsavecrossword);
}

TEST_F(WordEntryTest, ConfirmedDuplicateIsAddedWithTheShortSequence)
{
    placeWord(QStringLiteral("CAT"), 13, 9, 1, QStringLiteral("feline"));
    window->CurrentClueEF->setText(QStringLiteral("shown before"));
    dialogs.answerMessage(QStringLiteral("OK"));

    typeWord(QStringLiteral("cat"));

    EXPECT_EQ(entries(Globals.words, Globals.wcnt), (QStringList{"CAT", "CAT"}));
    EXPECT_EQ(Globals.clist(1), QStringLiteral("feline"));
    EXPECT_EQ(Globals.pick, Globals.totalwords);
    // Clue field, selection and export flags are left as they were.
    EXPECT_EQ(window->CurrentClueEF->text(), QStringLiteral("shown before"));
    EXPECT_TRUE(window->ListBox1->selectedItems().isEmpty());
    EXPECT_FALSE(window->nohtmlselected);
    EXPECT_FALSE(window->noexportselected);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_TRUE(Globals.cansaveas);
}

TEST_F(WordEntryTest, OnlyThePlacedNewWordLosesItsClue)
{
    placeWord(QStringLiteral("CAT"), 13, 9, 1, QStringLiteral("feline"));
    // Whatever the generator last worked with must not become anybody's clue.
    Globals.currentclue = QStringLiteral("left over");

    typeWord(QStringLiteral("xyz")); // crosses nothing: goes unused
    EXPECT_EQ(Globals.clist(1), QStringLiteral("feline"));
    EXPECT_EQ(entries(Globals.ulist, Globals.ucnt), QStringList{"XYZ"});
    EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Unused (1)"));
    EXPECT_EQ(Globals.pick, 1);
    EXPECT_EQ(window->CurrentClueEF->text(), QStringLiteral("feline"));

    typeWord(QStringLiteral("tab"));
    ASSERT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.list(2), QStringLiteral("TAB"));
    EXPECT_EQ(Globals.clist(2), QString());
    EXPECT_EQ(Globals.clist(1), QStringLiteral("feline"));
}

TEST_F(WordEntryTest, TheTwoHundredAndFirstWordIsRefused)
{
    for (int i = 1; i <= maker::kMaxWords; ++i)
        enterWord(QStringLiteral("W%1").arg(i));

    typeWord(QStringLiteral("fresh"));
    // A duplicate is refused the same way, without the question first.
    typeWord(QStringLiteral("w7"));

    EXPECT_EQ(shownMessages(dialogs), (QStringList{maker::wordRefusalMessage(maker::WordRefusal::ListFull),
                                          maker::wordRefusalMessage(maker::WordRefusal::ListFull)}));
    EXPECT_EQ(Globals.wcnt, maker::kMaxWords);
    EXPECT_EQ(Globals.words(maker::kMaxWords), QStringLiteral("W200"));
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_FALSE(Globals.gsavecrossword);
}

TEST_F(WordEntryTest, ControlKeysWithTheSameCharactersTakeNoWord)
{
    window->EFHelp->setText(QStringLiteral("dog"));
    window->EFHelp->selectAll();
    // As the desktop delivers them: with the control characters 3 and 13 as their text.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    QKeyEvent ctrlM(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier, QString(QChar(13)));
    QApplication::sendEvent(window->EFHelp, &copy);
    QApplication::sendEvent(window->EFHelp, &ctrlM);
    EXPECT_EQ(Globals.wcnt, 0);
    EXPECT_EQ(window->EFHelp->text(), QStringLiteral("dog"));
}

TEST_F(WordEntryTest, FieldTakesAtMostTwentyFiveCharacters)
{
    window->EFHelp->clear();
    QTest::keyClicks(window->EFHelp, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(window->EFHelp->text(), QStringLiteral("abcdefghijklmnopqrstuvwxy"));
}

TEST_F(WordEntryTest, PasteRefusesLineBreaksAndEnter)
{
    struct Case
    {
        QString clipboard;
        bool refused;
    };
    const Case cases[] = {
        {QStringLiteral("AB\rCD"), true},
        {QStringLiteral("AB\nCD"), true},
        {QStringLiteral("AB") + QChar(3), true},
        {QStringLiteral("ABCD"), false},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        QGuiApplication::clipboard()->setText(c.clipboard);
        EXPECT_EQ(window->EFHelp->_EditPaste_Action(), c.refused) << c.clipboard.toStdString();
        EXPECT_EQ(dialogs.beeps(), c.refused ? 1 : 0);
    }
}

TEST_F(WordEntryTest, TheFieldsOwnPasteShortcutIsScreened)
{
    window->EFHelp->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("DOG\nCAT"));
    QTest::keySequence(window->EFHelp, QKeySequence::Paste);
    EXPECT_EQ(window->EFHelp->text(), QString());
    EXPECT_EQ(dialogs.beeps(), 1);

    QGuiApplication::clipboard()->setText(QStringLiteral("DOG"));
    QTest::keySequence(window->EFHelp, QKeySequence::Paste);
    EXPECT_EQ(window->EFHelp->text(), QStringLiteral("DOG"));
}

TEST_F(WordEntryTest, TheContextMenusPasteIsScreened)
{
    window->EFHelp->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("DOG\rCAT"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window->EFHelp->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window->EFHelp, &event);

    QAction *paste = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible()) {
            for (QAction *action : menu->actions()) {
                if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
                    paste = action;
            }
            menu->close();
        }
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    EXPECT_EQ(window->EFHelp->text(), QString());
    EXPECT_EQ(dialogs.beeps(), 1);
}

TEST_F(WordEntryTest, EditMenuPasteAndSelectAllReachTheField)
{
    focusEntryField();
    maker::Menu *menu = maker::Menu::instance();

    // Chosen as the user chooses: the menus are brought up to date as they open.
    auto choose = [menu](const char *name) {
        menu->EnableMenuItems();
        QAction *item = menu->item(QString::fromLatin1(name));
        EXPECT_TRUE(item->isEnabled()) << name;
        item->trigger();
    };

    window->EFHelp->clear();
    menu->EnableMenuItems();
    EXPECT_FALSE(menu->item(QStringLiteral("EditSelectAll"))->isEnabled());

    QGuiApplication::clipboard()->setText(QStringLiteral("AB\rCD"));
    choose("EditPaste");
    EXPECT_EQ(window->EFHelp->text(), QString());
    EXPECT_EQ(dialogs.beeps(), 1);

    QGuiApplication::clipboard()->setText(QStringLiteral("owl"));
    choose("EditPaste");
    EXPECT_EQ(window->EFHelp->text(), QStringLiteral("owl"));

    window->EFHelp->setCursorPosition(1);
    choose("EditSelectAll");
    EXPECT_EQ(window->EFHelp->selectedText(), QStringLiteral("owl"));
}

TEST_F(WordEntryTest, SelectAllAnswersFalse)
{
    window->EFHelp->setText(QStringLiteral("heron"));
    EXPECT_FALSE(window->EFHelp->_EditSelectAll_Action());
    EXPECT_EQ(window->EFHelp->selectedText(), QStringLiteral("heron"));
}

} // namespace
