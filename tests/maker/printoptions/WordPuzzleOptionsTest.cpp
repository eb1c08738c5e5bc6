// What the word-game print-options windows share, tried on each of them, headless and opened as
// the request window and the dictionary open them: the layout's look, the title's room, the
// Solution box drawing the puzzle first, OK printing the kind the window was opened for while
// the editor window comes to the front between the steps, the instructions on one line, the
// "Printing Error" when nothing was placed, Cancel and the close box.
#include "WordPuzzleWindows.h"

#include "maker/model/Prefs.h"
#include "maker/printoptions/PrintCFWnd.h"
#include "maker/printoptions/PrintCircleWnd.h"
#include "maker/printoptions/PrintFWnd.h"
#include "support/BindingCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using wordpuzzletest::Member;
using wordpuzzletest::WordPuzzleWindowsTest;

TEST_F(WordPuzzleWindowsTest, EachOpensAsLaidOutOverTheEditorWindowWithoutWaiting)
{
    for (const Member &m : wordpuzzletest::family()) {
        SCOPED_TRACE(m.name);
        maker::WordPuzzleOptions *w = open(m);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->parentWidget(), window.data());
        EXPECT_EQ(w->windowTitle(), QLatin1String(m.windowTitle));
        EXPECT_EQ(w->size(), m.size);
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);

        EXPECT_EQ(w->EditField1->text(), QLatin1String(m.defaultTitle));
        EXPECT_EQ(w->draft().Puzzletitle, QLatin1String(m.defaultTitle));
        EXPECT_EQ(w->StaticText1->text(),
                  QStringLiteral("Make your selections clicking the buttons below and then click OK. "));
        EXPECT_TRUE(w->GroupBox3->font().bold());
        for (QWidget *control : std::initializer_list<QWidget *>{w->EditField1, w->EditField2, w->PopupMenu1,
                                                                 w->CheckBox1, w->CheckBox5, w->ColourBtn,
                                                                 w->PushButton1, w->PushButton2}) {
            EXPECT_EQ(control->font().family(), QStringLiteral("Arial")) << control->objectName().toStdString();
            EXPECT_EQ(control->font().pixelSize(), 12);
        }
        EXPECT_EQ(w->PopupMenu1->itemText(0), QStringLiteral("Lowercase"));
        EXPECT_EQ(w->PopupMenu1->itemText(1), QStringLiteral("Uppercase"));
        EXPECT_TRUE(w->PushButton1->isDefault());
        EXPECT_FALSE(w->PreviewBtn->isVisible());
        EXPECT_FALSE(w->PreviewBtn->isEnabled());
        closeAndDelete(w);

        // The title takes more characters the smaller it prints; OK takes any length.
        for (const auto &[size, typing] : {std::pair{16, 52}, {24, 40}, {12, 32}}) {
            maker::Globals.titlesize = size;
            EXPECT_EQ(open(m)->EditField1->maxLength(), typing) << size;
            closeAndDelete(instance(m));
        }
    }
}

TEST_F(WordPuzzleWindowsTest, EachBoundControlShowsItsOptionAndStoresItsChange)
{
    for (const Member &m : wordpuzzletest::family()) {
        SCOPED_TRACE(m.name);
        m.checkBindings(*this, m);
    }
}

// The default preferences leave the answer sheet's switch on; opening draws the puzzle first.
TEST_F(WordPuzzleWindowsTest, TheFirstPrintWithDefaultPreferencesIsThePuzzle)
{
    for (const Member &m : wordpuzzletest::family()) {
        SCOPED_TRACE(m.name);
        maker::setDefaultPreferences(maker::Globals);
        maker::Globals.printsolution = false;
        ASSERT_EQ(maker::Globals.solution, 1);
        maker::WordPuzzleOptions *w = open(m);
        EXPECT_EQ(w->draft().solution, 0);
        int solutionWhilePrinting = -1;
        dialogs.whileNextPrintDialog([&] { solutionWhilePrinting = w->draft().solution; });
        const QStringList pages = okToPdf(w);
        EXPECT_EQ(solutionWhilePrinting, 0);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QLatin1String(m.defaultTitle))) << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains(QLatin1String("Solution")));
    }
}

// The editor window makes the crossword the kind whenever it comes to the front: after the
// window opened, and as the print dialog closes. The job still prints the kind it was opened
// for, not the crossword (whose clue columns would show).
TEST_F(WordPuzzleWindowsTest, OkPrintsTheKindItWasOpenedForWhateverCameToTheFront)
{
    for (const Member &m : wordpuzzletest::family()) {
        SCOPED_TRACE(m.name);
        maker::WordPuzzleOptions *w = open(m);
        w->EditField1->setText(QStringLiteral("Hidden Animals"));
        w->EditField2->clear();
        QTest::keyClicks(w->EditField2, QStringLiteral("Look"));
        QTest::keyClick(w->EditField2, Qt::Key_Return);
        QTest::keyClicks(w->EditField2, QStringLiteral("for"));
        QTest::keyClick(w->EditField2, Qt::Key_Return);
        QTest::keyClicks(w->EditField2, QStringLiteral("them"));
        window->Event_Activate();
        ASSERT_EQ(maker::Globals.worksheet, formats::PuzzleKind::Crossword);
        w->draft().preview = 1;

        dialogs.whileNextPrintDialog([this] { window->Event_Activate(); });
        const QStringList pages = okToPdf(w);
        EXPECT_TRUE(closed());
        EXPECT_EQ(maker::Globals.worksheet, m.kind);
        EXPECT_EQ(maker::Globals.Puzzletitle, QStringLiteral("Hidden Animals"));
        EXPECT_EQ(maker::Globals.instructions, QStringLiteral("Look for them"));
        EXPECT_GT(maker::Globals.ftotalwords, 0);
        EXPECT_TRUE(dialogs.messages().empty());
        ASSERT_FALSE(pages.isEmpty());
        for (const char *text : {"Hidden Animals", "Look for them"})
            EXPECT_TRUE(pages[0].contains(QLatin1String(text))) << text << "\n" << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains(QLatin1String("Across Clues"))) << pages[0].toStdString();
    }
}

TEST_F(WordPuzzleWindowsTest, TheInstructionsStopAt180Characters)
{
    for (const Member &m : wordpuzzletest::family()) {
        SCOPED_TRACE(m.name);
        maker::WordPuzzleOptions *w = open(m);
        w->EditField2->clear();
        QTest::keyClicks(w->EditField2, QString(200, u'x'));
        EXPECT_EQ(w->EditField2->toPlainText().size(), 180);
        closeAndDelete(w);
    }
}

TEST_F(WordPuzzleWindowsTest, WithNoWordPlacedTheWindowClosesAndSaysSo)
{
    for (const Member &m : wordpuzzletest::family()) {
        SCOPED_TRACE(m.name);
        dialogs.clear();
        maker::Globals.fwcnt = 0;
        maker::Globals.totalwords = 0; // nor a crossword, which the two-column word games would print
        maker::Globals.preview = 1;
        maker::WordPuzzleOptions *w = open(m);
        w->EditField1->setText(QStringLiteral("Kept"));
        pressOk(w);
        EXPECT_TRUE(closed());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Printing Error"));
        EXPECT_EQ(dialogs.messages()[0].explanation, QLatin1String(m.noPuzzle));
        EXPECT_FALSE(dialogs.messages()[0].cancelVisible);
        EXPECT_EQ(dialogs.printDialogs(), 0);
        EXPECT_EQ(maker::Globals.preview, 1);
        EXPECT_EQ(maker::Globals.Puzzletitle, QStringLiteral("Kept"));
        EXPECT_EQ(maker::Globals.worksheet, m.kind);
        testsupport::flushDeletes();
    }
}

// Cancel (its button or Escape) drops the draft, so the state stays as the window found it (the
// print flags, the colour, the letter case, the title), and makes the crossword the kind.
TEST_F(WordPuzzleWindowsTest, CancelGivesBackWhatTheWindowChangedAndMakesTheCrosswordTheKind)
{
    for (const Member &m : wordpuzzletest::family()) {
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(testing::Message() << m.name << (escape ? " Escape" : " Cancel"));
            dialogs.clear();
            auto &g = maker::Globals;
            g.printpuzzle = false;
            g.printborder = true;
            g.printclues = false;
            g.printsolution = false;
            g.printpuzzcolour = false;
            g.printcolour = false;
            g.solution = 1;
            g.ButtonPressed = QStringLiteral("Save");
            g.lettercase = 0;
            g.flettercase = 0;
            g.Puzzletitle = QStringLiteral("Kept title");
            maker::WordPuzzleOptions *w = open(m);
            ASSERT_EQ(w->EditField1->text(), QLatin1String(m.defaultTitle));
            w->CheckBox5->click();
            w->CheckBox1->click();
            if (auto *wordlist = w->findChild<QCheckBox *>(QStringLiteral("CheckBox3")))
                wordlist->click();
            ASSERT_TRUE(w->draft().printpuzzle);
            w->CheckBox5->click();
            EXPECT_TRUE(w->draft().printpuzzle) << "clearing Solution leaves the puzzle asked for";
            w->ColourBtn->click();
            w->PopupMenu1->setCurrentIndex(1);
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                QTest::mouseClick(w->PushButton2, Qt::LeftButton);

            EXPECT_TRUE(closed());
            EXPECT_FALSE(g.printpuzzle);
            EXPECT_TRUE(g.printborder);
            EXPECT_FALSE(g.printclues);
            EXPECT_FALSE(g.printsolution);
            EXPECT_EQ(g.solution, 1);
            EXPECT_EQ(g.ButtonPressed, QStringLiteral("Save"));
            EXPECT_EQ(g.worksheet, formats::PuzzleKind::Crossword);
            EXPECT_FALSE(g.printpuzzcolour || g.printcolour);
            EXPECT_EQ(m.letterCase(), 0);
            EXPECT_EQ(g.Puzzletitle, QStringLiteral("Kept title"));
            EXPECT_EQ(dialogs.printDialogs(), 0);
            testsupport::flushDeletes();
        }
    }
}

TEST_F(WordPuzzleWindowsTest, TheCloseBoxOnlyCloses)
{
    for (const Member &m : wordpuzzletest::family()) {
        SCOPED_TRACE(m.name);
        auto &g = maker::Globals;
        g.printborder = false;
        g.printsolution = false;
        g.ButtonPressed = QStringLiteral("Save");
        maker::WordPuzzleOptions *w = open(m);
        w->CheckBox1->click();
        w->CheckBox5->click();
        w->close();
        EXPECT_TRUE(closed());
        EXPECT_EQ(g.worksheet, m.kind);
        EXPECT_EQ(g.ButtonPressed, QStringLiteral("Save"));
        EXPECT_FALSE(g.printborder) << "nothing reaches the state before OK";
        EXPECT_FALSE(g.printsolution);
        EXPECT_EQ(dialogs.printDialogs(), 0);
        testsupport::flushDeletes();
        // The next opening is a new window, as laid out and loaded afresh.
        g.printborder = false;
        EXPECT_FALSE(open(m)->CheckBox1->isChecked());
        closeAndDelete(instance(m));
    }
}
