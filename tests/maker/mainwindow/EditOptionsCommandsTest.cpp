// The Edit and Options menus' commands, chosen through the menu bar as the user chooses them:
// regeneration orders with their check marks, removing and relocating the last word, the
// shape, the grid lines, the unused words, the picture, and the windows they open.
#include "support/MenuFixture.h"

#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/ManualWnd.h"
#include "maker/mainwindow/SetSizeWnd.h"
#include "platform/widgets/TabPanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using formats::PuzzleKind;
using maker::Globals;
using maker::MainWindow1;
using maker::Menu;

namespace {

class EditOptionsCommandsTest : public menutest::MenuFixture
{
protected:
    QStringList enteredWords() const
    {
        QStringList words;
        for (int k = 1; k <= Globals.wcnt; ++k)
            words << Globals.words(k);
        return words;
    }

    // Every placed word's letters stand in the grid where the word says.
    void expectPlacedWordsInGrid() const
    {
        for (int k = 1; k <= Globals.totalwords; ++k) {
            const QString word = Globals.list(k);
            for (int i = 0; i < word.length(); ++i) {
                const int x = Globals.listx(k) + (Globals.listd(k) == 2 ? i : 0);
                const int y = Globals.listy(k) + (Globals.listd(k) == 1 ? i : 0);
                EXPECT_EQ(Globals.letter(x, y).compare(word.at(i), Qt::CaseInsensitive), 0)
                    << word.toStdString() << " letter " << i;
            }
        }
    }

    // Shown and active, so that the focus can be checked.
    void activateWindow()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const auto &spec : dialogs.messages())
            texts << spec.message;
        return texts;
    }
};

TEST_F(EditOptionsCommandsTest, EachOrderTicksItselfStoresTheMenuNumberingAndRebuilds)
{
    struct Case
    {
        const char *item;
        bool alphabetical, random, length;
        int wordplacement;
        QStringList order; // empty: any order of the same words
    };
    const QStringList words = {QStringLiteral("HORSE"), QStringLiteral("SEAL"), QStringLiteral("ELEPHANT"),
                               QStringLiteral("HEN")};
    const Case cases[] = {
        {"AlphabeticalOrderAZ", true, false, false, 2, {"ELEPHANT", "HEN", "HORSE", "SEAL"}},
        {"AlphabeticalOrderZA", true, false, false, 2, {"SEAL", "HORSE", "HEN", "ELEPHANT"}},
        {"WordLengthOrderBS", false, false, true, 1, {"ELEPHANT", "HORSE", "SEAL", "HEN"}},
        {"WordLengthOrderSB", false, false, true, 1, {"HEN", "SEAL", "HORSE", "ELEPHANT"}},
        {"RegeneratePuzzleRandomOrder", false, true, false, 0, {}},
    };
    enterWords(words);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        Globals.gsavecrossword = false;
        Globals.wordplacement = -1;

        ASSERT_TRUE(choose(Menu::instance()->item(QString::fromLatin1(c.item))));

        EXPECT_EQ(window->RegeneratePuzzleAlphabeticalOrder()->isChecked(), c.alphabetical);
        EXPECT_EQ(window->RegeneratePuzzleRandomOrder()->isChecked(), c.random);
        EXPECT_EQ(window->RegeneratePuzzleWordLengthOrder()->isChecked(), c.length);
        EXPECT_EQ(Globals.wordplacement, c.wordplacement);
        if (c.order.isEmpty()) {
            QStringList sorted = enteredWords();
            sorted.sort();
            EXPECT_EQ(sorted, (QStringList{"ELEPHANT", "HEN", "HORSE", "SEAL"}));
        } else {
            EXPECT_EQ(enteredWords(), c.order);
        }
        EXPECT_TRUE(Globals.gsavecrossword);
        EXPECT_GT(Globals.totalwords, 0);
        EXPECT_EQ(Globals.pick, Globals.totalwords);
        EXPECT_EQ(window->CurrentClueEF->text(), Globals.clist(Globals.totalwords));
        expectPlacedWordsInGrid();
    }
}

TEST_F(EditOptionsCommandsTest, AnOrderWithNoWordsOnlyMovesTheTick)
{
    ASSERT_TRUE(choose(window->AlphabeticalOrderAZ()));
    EXPECT_TRUE(window->RegeneratePuzzleAlphabeticalOrder()->isChecked());
    EXPECT_FALSE(window->RegeneratePuzzleRandomOrder()->isChecked());
    EXPECT_EQ(Globals.wordplacement, 2);
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_FALSE(Globals.gsavecrossword);
}

TEST_F(EditOptionsCommandsTest, RemoveLastWordSelectsTheNewLastWord)
{
    enterSomeWords();
    ASSERT_EQ(Globals.totalwords, 3);
    const QString second = Globals.list(2);
    activateWindow();

    ASSERT_TRUE(choose(window->EditRemoveWord()));

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.totalwords, 2);
    EXPECT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(Globals.pick, 2);
    EXPECT_EQ(window->CurrentClueEF->text(), Globals.clist(2));
    EXPECT_EQ(window->ListBox1->count(), 2);
    EXPECT_EQ(window->ListBox1->currentRow(), 1);
    EXPECT_EQ(window->ListBox1->currentItem()->text(), second);
    EXPECT_TRUE(window->EFHelp->hasFocus());
    expectPlacedWordsInGrid();
}

TEST_F(EditOptionsCommandsTest, RemoveLastWordRefusesTheOnlyWordAndStillSelectsIt)
{
    enterWords({QStringLiteral("HOUSE")});
    window->ListBox1->clearSelection();

    ASSERT_TRUE(choose(window->EditRemoveWord()));

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Deletion Error")});
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.pick, 1);
    EXPECT_EQ(window->CurrentClueEF->text(), QStringLiteral("Clue of HOUSE"));
    EXPECT_EQ(window->ListBox1->currentRow(), 0);
}

TEST_F(EditOptionsCommandsTest, RemoveLastWordWithNoWordEmptiesTheClueField)
{
    window->CurrentClueEF->setText(QStringLiteral("left over"));

    ASSERT_TRUE(choose(window->EditRemoveWord()));

    EXPECT_EQ(messages(), QStringList{QStringLiteral("Deletion Error")});
    EXPECT_EQ(Globals.pick, 0);
    EXPECT_TRUE(window->CurrentClueEF->text().isEmpty());
    EXPECT_EQ(window->ListBox1->currentRow(), -1);
}

TEST_F(EditOptionsCommandsTest, RelocateRefusesTheOnlyWord)
{
    enterWords({QStringLiteral("HOUSE")});
    const int x = Globals.listx(1), y = Globals.listy(1), d = Globals.listd(1);

    ASSERT_TRUE(choose(window->EditRelocateWord()));

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Relocation Error"));
    EXPECT_EQ(dialogs.messages()[0].explanation,
              QStringLiteral("You can't relocate the first word of the puzzle. Select NEW and start again."));
    EXPECT_EQ(dialogs.messages()[0].icon, platform::MessageDialogSpec::Note);
    EXPECT_EQ(Globals.totalwords, 1);
    EXPECT_EQ(Globals.listx(1), x);
    EXPECT_EQ(Globals.listy(1), y);
    EXPECT_EQ(Globals.listd(1), d);
}

TEST_F(EditOptionsCommandsTest, RelocateMovesTheLastWordToItsNextCrossing)
{
    // The first word across the middle row: a layout in which HORSE has more than one crossing.
    Globals.startpos = 2;
    enterSomeWords();
    ASSERT_EQ(Globals.totalwords, 3);
    const QString last = Globals.list(3);
    const QString clue = Globals.clist(3);
    const int x = Globals.listx(3), y = Globals.listy(3), d = Globals.listd(3);
    activateWindow();

    ASSERT_TRUE(choose(window->EditRelocateWord()));

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(Globals.list(3), last);
    EXPECT_EQ(Globals.clist(3), clue);
    EXPECT_EQ(Globals.wcnt, 3);
    EXPECT_TRUE(Globals.listx(3) != x || Globals.listy(3) != y || Globals.listd(3) != d);
    EXPECT_EQ(Globals.search, 0);
    EXPECT_EQ(window->ListBox1->count(), 3);
    EXPECT_EQ(window->ListBox1->currentRow(), 2);
    EXPECT_TRUE(window->EFHelp->hasFocus());
    expectPlacedWordsInGrid();
}

TEST_F(EditOptionsCommandsTest, ManualModeHintsBeforeTheFirstWordThenOpensTheWindow)
{
    ASSERT_TRUE(choose(window->EditManualMode()));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Design Suggestion")});
    EXPECT_EQ(dialogs.messages()[0].explanation,
              QStringLiteral("Place your first word in a location that allows easy branching, not too close to the "
                             "edges."));
    EXPECT_TRUE(maker::ManualWnd::instance()->isVisible());
    maker::ManualWnd::instance()->close();
    testsupport::flushDeletes();

    dialogs.clear();
    enterSomeWords();
    ASSERT_TRUE(choose(window->EditManualMode()));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(maker::ManualWnd::instance()->isVisible());
}

TEST_F(EditOptionsCommandsTest, PuzzleSizeOpensTheSizeWindowForEveryPuzzleKind)
{
    for (PuzzleKind kind : {PuzzleKind::Crossword, PuzzleKind::FindAWord, PuzzleKind::CodeWords,
                            PuzzleKind::Communicative}) {
        SCOPED_TRACE(formats::storedNumber(kind));
        Globals.worksheet = kind;
        ASSERT_TRUE(choose(window->EditSize()));
        EXPECT_TRUE(maker::SetSizeWnd::instance()->isVisible());
        EXPECT_TRUE(dialogs.messages().empty());
        maker::SetSizeWnd::instance()->close();
        testsupport::flushDeletes();
    }
}

TEST_F(EditOptionsCommandsTest, RemoveShapeClearsTheShapeAndRebuildsOnTheWholeGrid)
{
    enterSomeWords();
    Globals.applyshape = 1;
    Globals.grid(1, 1) = 1;
    Globals.grid(25, 20) = 2;
    Globals.shapegrid(20, 25) = 2;
    Globals.shapegrid(0, 0) = 1;
    Globals.gsavecrossword = false;
    Globals.cansave = false;

    ASSERT_TRUE(choose(window->OptionsRemoveShape()));

    EXPECT_EQ(Globals.applyshape, 0);
    for (int column = 0; column <= 25; ++column) {
        for (int row = 0; row <= 20; ++row) {
            ASSERT_EQ(Globals.grid(column, row), 0) << column << "," << row;
            ASSERT_EQ(Globals.shapegrid(row, column), 0) << row << "," << column;
        }
    }
    EXPECT_EQ(Globals.totalwords, 3);
    EXPECT_EQ(Globals.relnum, 3);
    EXPECT_EQ(Globals.pick, 3);
    EXPECT_TRUE(Globals.cansave);
    // Removing the shape is not counted as a change of its own.
    EXPECT_FALSE(Globals.gsavecrossword);
    expectPlacedWordsInGrid();
}

TEST_F(EditOptionsCommandsTest, RemoveShapeDoesNothingWithoutAShapeOrWithoutWords)
{
    // No word entered, shape applied.
    Globals.applyshape = 1;
    Globals.grid(3, 3) = 2;
    ASSERT_TRUE(choose(window->OptionsRemoveShape()));
    EXPECT_EQ(Globals.applyshape, 1);
    EXPECT_EQ(Globals.grid(3, 3), 2);

    // Words, no shape: the cell states (a picture's reserved cells) stay.
    Globals.applyshape = 0;
    Globals.grid(3, 3) = 0;
    enterSomeWords();
    Globals.grid(3, 3) = 1;
    const QString first = Globals.list(1);
    ASSERT_TRUE(choose(window->OptionsRemoveShape()));
    EXPECT_EQ(Globals.grid(3, 3), 1);
    EXPECT_EQ(Globals.list(1), first);
}

TEST_F(EditOptionsCommandsTest, GridGraphicsOffAndOnMoveTheTickAndTheSetting)
{
    ASSERT_TRUE(window->GridOn()->isChecked());

    ASSERT_TRUE(choose(window->GridOff()));
    EXPECT_TRUE(window->GridOff()->isChecked());
    EXPECT_FALSE(window->GridOn()->isChecked());
    EXPECT_FALSE(Globals.showgrid);

    ASSERT_TRUE(choose(window->GridOn()));
    EXPECT_FALSE(window->GridOff()->isChecked());
    EXPECT_TRUE(window->GridOn()->isChecked());
    EXPECT_TRUE(Globals.showgrid);
}

TEST_F(EditOptionsCommandsTest, ClearUnusedWordsDropsThemFromTheWordList)
{
    // "ZIP" shares no letter with the others, so it cannot cross them.
    enterWords({QStringLiteral("HOUSE"), QStringLiteral("SHOE"), QStringLiteral("ZIP")});
    ASSERT_EQ(Globals.ucnt, 1);
    ASSERT_EQ(Globals.wcnt, 3);

    ASSERT_TRUE(choose(window->OptionsClearUnusedlist()));

    EXPECT_EQ(Globals.ucnt, 0);
    EXPECT_EQ(Globals.wcnt, 2);
    EXPECT_FALSE(enteredWords().contains(QStringLiteral("ZIP")));
    EXPECT_EQ(window->ListBox2->count(), 0);
    EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Unused (0)"));
    EXPECT_EQ(Globals.totalwords, 2);
}

TEST_F(EditOptionsCommandsTest, GraphicCommandsHandOverToThePictureCode)
{
    // Without a picture the removal says so (its menu item is disabled then; the tool is not).
    window->_OptionsRemoveGraphic_Action();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("There is no graphic to remove.")});

    // A cancelled picture dialog changes nothing.
    ASSERT_TRUE(choose(window->OptionsAddGraphics()));
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(Globals.newbmp, 0);
    EXPECT_FALSE(window->nographicselected);
}

TEST_F(EditOptionsCommandsTest, CopyCluesPutsTheClueListsOnTheClipboardOnceAWordIsPlaced)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("kept"));
    // Nothing placed: nothing to copy, and nothing said.
    ASSERT_TRUE(choose(Menu::instance()->item(QStringLiteral("EditCopyClues"))));
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
    EXPECT_TRUE(messages().isEmpty());

    enterSomeWords();
    ASSERT_GT(Globals.totalwords, 0);
    ASSERT_TRUE(choose(Menu::instance()->item(QStringLiteral("EditCopyClues"))));
    const QString text = clipboard->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("ACROSS CLUES\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DOWN CLUES\n\n")));
    // Each placed word's entry, as lines.
    for (int k = 1; k <= Globals.totalwords; ++k) {
        const QString entry = QStringLiteral(".  ") + Globals.clist(k) + QStringLiteral(" (")
                              + QString::number(Globals.list(k).size()) + QStringLiteral(")\n");
        EXPECT_TRUE(text.contains(entry)) << entry.toStdString();
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(EditOptionsCommandsTest, PreferencesIsBoundAndEnabled)
{
    enterSomeWords();
    Menu::instance()->EnableMenuItems();
    for (const char *name : {"Preferences"}) {
        EXPECT_TRUE(Menu::instance()->item(QString::fromLatin1(name))->isEnabled()) << name;
    }
}

} // namespace
