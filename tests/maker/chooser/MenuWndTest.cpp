// The puzzle-type chooser: its kind buttons, what it shows as it opens and after a click, the
// Puzzles items and tool that open it, Create, Cancel, the close box and the current-file line.
#include "maker/model/BuiltInPictures.h"
#include "maker/chooser/CurrentWnd.h"
#include "maker/chooser/MenuWnd.h"
#include "maker/mainwindow/Toolbar12.h"
#include "maker/model/ChooserKinds.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/Canvas.h"

#include "support/MenuFixture.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using formats::PuzzleKind;
using maker::Globals;
using maker::MenuWnd;

namespace {

// The description as the text area shows it: a line break for each carriage return.
QString shownText(const QString &description)
{
    QString text = description;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

class MenuWndTest : public menutest::MenuFixture
{
protected:
    // The chooser as the Puzzles tool opens it.
    MenuWnd *openFromTool()
    {
        window->Toolbar11_Action(window->Toolbar11->ExtraPuzzlesTool);
        return MenuWnd::instance();
    }

    static std::vector<PuzzleKind> pressedKinds(const MenuWnd &chooser)
    {
        std::vector<PuzzleKind> pressed;
        for (PuzzleKind kind : formats::kAllPuzzleKinds) {
            if (QToolButton *button = chooser.kindButton(kind); button && button->isChecked())
                pressed.push_back(kind);
        }
        return pressed;
    }

    // The chooser shows the kind: the title, the preview picture, the description and its button
    // alone pressed.
    static void expectShows(const MenuWnd &chooser, PuzzleKind kind, const maker::ChooserDisplay &display)
    {
        EXPECT_EQ(chooser.TitleEF->text(), display.title);
        EXPECT_EQ(chooser.previewBackdrop(), maker::BuiltInPicture(display.preview));
        EXPECT_EQ(chooser.DescriptionEF->toPlainText(), shownText(display.description));
        EXPECT_EQ(pressedKinds(chooser), std::vector<PuzzleKind>{kind});
    }

    static void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(MenuWndTest, TheWindowIsAFixedPlainWindowNamedForThePuzzles)
{
    MenuWnd *chooser = openFromTool();
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Crossword Zantor Puzzles"));
    EXPECT_EQ(chooser->size(), QSize(800, 512));
    EXPECT_EQ(chooser->minimumSize(), chooser->maximumSize());
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(chooser->isModal());
    EXPECT_FALSE(chooser->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(MenuWnd::instance(), chooser);

    // Assistive technology finds a window by that title, not a bare pane.
    EXPECT_TRUE(chooser->isWindow());
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(chooser);
    ASSERT_TRUE(access);
    EXPECT_TRUE(access->role() == QAccessible::Dialog || access->role() == QAccessible::Window)
        << "role " << access->role();
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Crossword Zantor Puzzles"));
}

// Each kind button: caption, help tag and the kind it makes pending, in its group; a click shows
// the kind as its button describes it and presses it alone, leaving the current kind alone.
TEST_F(MenuWndTest, EachKindButtonMakesItsKindPendingAndShowsIt)
{
    struct Row
    {
        const char *button;
        const char *group;
        const char *caption;
        const char *helpTag;
        int code;
        const char *title;
    };
    const Row rows[] = {
        {"BevelButton14", "Crosswords", "Comm", "Communicative Crossword", 14, "Communicative Crossword"},
        {"BevelButton4", "Crosswords", "Clueless", "Clueless Crossword", 4, "Clueless Crossword"},
        {"BevelButton12", "Crosswords", "No Peeky", "No Peeky Crossword", 12, "No Peeky Crossword"},
        {"BevelButton2", "Find-A-Word", "Standard", "Standard Find-A-Word", 2, "Standard Find-A-Word"},
        {"BevelButton3", "Find-A-Word", "Clue", "Clue Find-A-Word", 3, "Clue Find-A-Word"},
        {"BevelButton13", "Find-A-Word", "Circle", "Circle Find-A-Word", 13, "Circle Find-A-Word"},
        {"BevelButton9", "Jumble", "Word", "Word Jumble", 9, "Word Jumble"},
        {"BevelButton10", "Jumble", "Clue", "Clue Jumble", 10, "Clue Jumble"},
        {"BevelButton11", "Jumble", "Cartoon", "Cartoon Jumble", 11, "Cartoon Jumble"},
        {"BevelButton6", "Miscellaneous", "Match", "Word Match", 6, "Word Match"},
        {"BevelButton7", "Miscellaneous", "Code", "Code Word", 7, "Code Words"},
        {"BevelButton8", "Miscellaneous", "Defn", "Word Definitions", 8, "Word Definitions"},
    };
    MenuWnd *chooser = openFromTool();
    const QImage extra = maker::BuiltInPicture(QStringLiteral("Extra"));
    ASSERT_FALSE(extra.isNull());
    EXPECT_EQ(chooser->findChildren<QToolButton *>().size(), std::size(rows));
    Globals.worksheet = PuzzleKind::Crossword;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        auto *button = chooser->findChild<QToolButton *>(QLatin1String(row.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(qobject_cast<QGroupBox *>(button->parentWidget())->title(), QLatin1String(row.group));
        EXPECT_EQ(button->text(), QLatin1String(row.caption));
        EXPECT_EQ(button->toolTip(), QLatin1String(row.helpTag));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(button->size(), QSize(54, 61));
        EXPECT_EQ(button->icon().pixmap(extra.size()).toImage().convertToFormat(extra.format()), extra);

        QTest::mouseClick(button, Qt::LeftButton);
        const PuzzleKind kind = *formats::kindFromStored(row.code);
        EXPECT_EQ(Globals.Pworksheet, kind);
        EXPECT_EQ(chooser->TitleEF->text(), QLatin1String(row.title));
        expectShows(*chooser, kind, *maker::buttonDisplay(kind));
        EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    }
}

// After start-up the tool opens on the communicative crossword with its own four paragraphs; a
// click on Comm, already pressed, keeps it pressed and tells the button's three.
TEST_F(MenuWndTest, TheToolOpensOnTheCommunicativeCrosswordAsItOpens)
{
    ASSERT_EQ(Globals.Pworksheet, PuzzleKind::Communicative);
    MenuWnd *chooser = openFromTool();
    EXPECT_TRUE(chooser->isVisible());
    expectShows(*chooser, PuzzleKind::Communicative, *maker::openingDisplay(PuzzleKind::Communicative));
    const QString opening = chooser->DescriptionEF->toPlainText();
    EXPECT_TRUE(opening.startsWith(QStringLiteral("This crossword was suggested by Orrin a language teacher")));
    EXPECT_TRUE(opening.endsWith(QStringLiteral("\n\nThe crossword type could also be used for lower ability "
                                                "students by giving them half the words.")));

    QToolButton *comm = chooser->kindButton(PuzzleKind::Communicative);
    QTest::mouseClick(comm, Qt::LeftButton);
    EXPECT_TRUE(comm->isChecked());
    expectShows(*chooser, PuzzleKind::Communicative, *maker::buttonDisplay(PuzzleKind::Communicative));
    EXPECT_TRUE(chooser->DescriptionEF->toPlainText().endsWith(QStringLiteral("to their partner.\n\n")));
}

// The tool leaves the pending kind as it is, and never Puzzleshape.
TEST_F(MenuWndTest, TheToolReopensOnTheKindPendingFromEarlier)
{
    MenuWnd *chooser = openFromTool();
    QTest::mouseClick(chooser->kindButton(PuzzleKind::WordJumble), Qt::LeftButton);
    chooser->close();
    deleteClosedWindows();
    Globals.Puzzleshape = 1;

    chooser = openFromTool();
    expectShows(*chooser, PuzzleKind::WordJumble, *maker::openingDisplay(PuzzleKind::WordJumble));
    EXPECT_EQ(Globals.Puzzleshape, 1);
}

// Each bound Puzzles item: its kind pending with no grid shape, and the chooser showing it,
// whether it was closed or already open on another kind (Create makes what is shown).
TEST_F(MenuWndTest, EachBoundPuzzlesItemShowsItsKind)
{
    const std::pair<QAction *, PuzzleKind> items[] = {
        {window->AppkExtraPuzzlesCommunicativeCrossword(), PuzzleKind::Communicative},
        {window->PuzzlesClueless(), PuzzleKind::Clueless},
        {window->ExtraPuzzlesNoPeekyCrossword(), PuzzleKind::NoPeeky},
        {window->PuzzlesStandard(), PuzzleKind::FindAWord},
        {window->PuzzlesClue(), PuzzleKind::ClueFindAWord},
        {window->PuzzlesCircle(), PuzzleKind::CircleFindAWord},
        {window->PuzzlesJumblewords(), PuzzleKind::WordJumble},
        {window->PuzzlesJumbleClues(), PuzzleKind::ClueJumble},
        {window->PuzzlesCartoonJumble(), PuzzleKind::CartoonJumble},
        {window->PuzzlesWordmatch(), PuzzleKind::WordMatch},
        {window->PuzzlesCodeWords(), PuzzleKind::CodeWords},
        {window->PuzzlesWordDefinitions(), PuzzleKind::WordDefinitions},
    };
    for (const auto &[item, kind] : items) {
        SCOPED_TRACE(item->objectName().toStdString());
        for (const bool alreadyOpen : {false, true}) {
            Globals.Puzzleshape = 1;
            if (alreadyOpen) {
                MenuWnd *chooser = MenuWnd::instance();
                QTest::mouseClick(chooser->kindButton(PuzzleKind::CodeWords), Qt::LeftButton);
            } else if (MenuWnd *open = platform::SingleInstance<MenuWnd>::existing()) {
                open->close();
                deleteClosedWindows();
            }
            ASSERT_TRUE(choose(item));
            EXPECT_EQ(Globals.Pworksheet, kind);
            EXPECT_EQ(Globals.Puzzleshape, 0);
            MenuWnd *chooser = MenuWnd::instance();
            EXPECT_TRUE(chooser->isVisible());
            expectShows(*chooser, kind, *maker::openingDisplay(kind));
        }
    }
}

// Create makes the pending kind current, with no grid shape, and shows the request window over
// the chooser, which stays; again after another click, it makes the new kind.
TEST_F(MenuWndTest, CreateMakesThePendingKindAndShowsTheRequestWindow)
{
    MenuWnd *chooser = openFromTool();
    QTest::mouseClick(chooser->kindButton(PuzzleKind::FindAWord), Qt::LeftButton);
    QTest::mouseClick(chooser->kindButton(PuzzleKind::NoPeeky), Qt::LeftButton);
    Globals.Puzzleshape = 1;
    ASSERT_TRUE(chooser->CreateBBtn->isEnabled());
    QTest::mouseClick(chooser->CreateBBtn, Qt::LeftButton);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::NoPeeky);
    EXPECT_EQ(Globals.Puzzleshape, 0);
    EXPECT_TRUE(maker::CurrentWnd::instance()->isVisible());
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(MenuWnd::instance(), chooser);
    expectShows(*chooser, PuzzleKind::NoPeeky, *maker::buttonDisplay(PuzzleKind::NoPeeky));

    QTest::mouseClick(chooser->kindButton(PuzzleKind::Clueless), Qt::LeftButton);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::NoPeeky) << "a click changes the pending kind only";
    QTest::mouseClick(chooser->CreateBBtn, Qt::LeftButton);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Clueless);
}

// Create waits for a kind with print options; every kind with a button has them now.
TEST_F(MenuWndTest, EveryKindWithAButtonHasPrintOptionsToCreate)
{
    MenuWnd *chooser = openFromTool();
    for (QToolButton *button : chooser->findChildren<QToolButton *>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(chooser->CreateBBtn->isEnabled());
    }
}

// Cancel returns to the standard crossword and closes the chooser, leaving the pending kind and
// the grid shape; the close box closes it and leaves the current kind.
TEST_F(MenuWndTest, CancelReturnsToTheCrosswordAndTheCloseBoxLeavesTheKind)
{
    QPointer<MenuWnd> chooser = openFromTool();
    QTest::mouseClick(chooser->kindButton(PuzzleKind::Clueless), Qt::LeftButton);
    QTest::mouseClick(chooser->CreateBBtn, Qt::LeftButton);
    Globals.Puzzleshape = 1;
    QTest::mouseClick(chooser->CancelBBtn, Qt::LeftButton);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.Pworksheet, PuzzleKind::Clueless);
    EXPECT_EQ(Globals.Puzzleshape, 1);
    EXPECT_TRUE(chooser->isClosed());
    EXPECT_TRUE(maker::CurrentWnd::instance()->isVisible()) << "Cancel closes only the chooser";
    deleteClosedWindows();
    EXPECT_TRUE(chooser.isNull());

    chooser = openFromTool();
    QTest::mouseClick(chooser->CreateBBtn, Qt::LeftButton);
    ASSERT_EQ(Globals.worksheet, PuzzleKind::Clueless);
    EXPECT_TRUE(chooser->close());
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Clueless);
    deleteClosedWindows();
    EXPECT_TRUE(chooser.isNull());
}

// A pending kind with no button keeps the display as made: nothing pressed, the file line set.
TEST_F(MenuWndTest, APendingKindWithoutAButtonShowsNothingPressed)
{
    for (PuzzleKind kind : {PuzzleKind::Crossword, PuzzleKind::WordScramble}) {
        SCOPED_TRACE(formats::storedNumber(kind));
        Globals.Pworksheet = kind;
        MenuWnd *chooser = openFromTool();
        EXPECT_TRUE(chooser->TitleEF->text().isEmpty());
        EXPECT_TRUE(chooser->DescriptionEF->toPlainText().isEmpty());
        EXPECT_EQ(chooser->previewBackdrop(), maker::BuiltInPicture(QStringLiteral("QZPreview14")));
        EXPECT_TRUE(pressedKinds(*chooser).empty());
        EXPECT_EQ(chooser->StaticText3->text(), QStringLiteral("Nil"));
        chooser->close();
        deleteClosedWindows();
    }
}

// The name of the file last opened or saved, as plain text, or "Nil"; set as the chooser opens.
TEST_F(MenuWndTest, TheCurrentFileLineShowsTheNameOrNil)
{
    MenuWnd *chooser = openFromTool();
    EXPECT_EQ(chooser->StaticText3->text(), QStringLiteral("Nil"));
    Globals.currentdir = files.path(QStringLiteral("Week <b>3 & more.qz5"));
    window->Toolbar11_Action(window->Toolbar11->ExtraPuzzlesTool);
    EXPECT_EQ(chooser->StaticText3->text(), QStringLiteral("Nil")) << "not updated while open";
    chooser->close();
    deleteClosedWindows();

    chooser = openFromTool();
    EXPECT_EQ(chooser->StaticText3->text(), QStringLiteral("Week <b>3 & more.qz5"));
    EXPECT_EQ(chooser->StaticText3->textFormat(), Qt::PlainText);
}

// The preview is drawn unscaled from the canvas's top-left corner on the white of the
// rounded rectangle; a missing picture leaves it white.
TEST_F(MenuWndTest, ThePreviewIsDrawnUnscaledAtTheTopLeft)
{
    MenuWnd *chooser = openFromTool();
    QTest::mouseClick(chooser->kindButton(PuzzleKind::CartoonJumble), Qt::LeftButton);
    EXPECT_EQ(chooser->PreviewCanvas->size(), QSize(267, 377));
    EXPECT_EQ(chooser->PreviewCanvas->mapTo(chooser, QPoint(0, 0)), QPoint(267, 68));

    QImage expected(chooser->PreviewCanvas->size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter(&expected).drawImage(0, 0, maker::BuiltInPicture(QStringLiteral("QZPreview11")));
    const QImage shown = chooser->PreviewCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, expected);
}

} // namespace
