// The main window's toolbar: its items and icons, a press dispatched to the command named by the
// tool, the tools that differ from their menu items, the size tool's tip, the tools' enabled
// states and the hidden "Break" button.
#include "support/MenuFixture.h"

#include "maker/mainwindow/Toolbar12.h"
#include "platform/widgets/HelpViewer.h"
#include "platform/Random.h"

#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

using formats::PuzzleKind;
using maker::Globals;
using maker::MainWindow1;
using maker::Toolbar12;

namespace {

class ToolbarTest : public menutest::MenuFixture
{
protected:
    Toolbar12 *toolbar() const { return window->Toolbar11; }

    // A fresh window and state for the next case of a table.
    void restart()
    {
        testsupport::resetMaker();
        SetUp();
        dialogs.clear();
    }

    // Clicks the tool's button as the user does: a disabled tool does nothing.
    void click(QAction *tool)
    {
        QTest::mouseClick(toolbar()->widgetForAction(tool), Qt::LeftButton);
    }

    // Presses the tool as the toolbar does, enabled or not.
    void press(const char *name)
    {
        QAction *tool = toolbar()->item(QLatin1String(name));
        ASSERT_NE(tool, nullptr) << name;
        window->Toolbar11_Action(tool);
    }

    QStringList messages() const
    {
        QStringList out;
        for (const auto &spec : dialogs.messages())
            out << spec.message;
        return out;
    }

    QStringList fileDialogTitles() const
    {
        QStringList out;
        for (const auto &spec : dialogs.fileDialogs())
            out << spec.title;
        return out;
    }

    QStringList enteredWordList() const
    {
        QStringList out;
        for (int i = 1; i <= Globals.wcnt; ++i)
            out << Globals.words(i);
        return out;
    }
};

enum class Kind { Push, Separator, Toggle };

struct ItemRow
{
    QAction *Toolbar12::*property;
    const char *name;
    Kind kind;
    const char *caption;
    const char *helpTag;
};

const ItemRow kItems[] = {
    {&Toolbar12::Newtool, "Newtool", Kind::Push, "New", "New"},
    {&Toolbar12::opentool, "opentool", Kind::Push, "Open", "Open..."},
    {&Toolbar12::savetool, "savetool", Kind::Push, "Save", "Save"},
    {&Toolbar12::printtool, "printtool", Kind::Push, "Print", "Print..."},
    {&Toolbar12::ToolItem6, "ToolItem6", Kind::Separator, "Untitled", ""},
    {&Toolbar12::autotool, "autotool", Kind::Push, "Auto", "Auto Create..."},
    {&Toolbar12::edittool, "edittool", Kind::Push, "Edit", "Edit Wordlist"},
    {&Toolbar12::sizetool, "sizetool", Kind::Push, "Size", "Puzzle Size..."},
    {&Toolbar12::regeneratetool, "regeneratetool", Kind::Push, "Regenerate", "Regenerate Puzzle"},
    {&Toolbar12::cluetool, "cluetool", Kind::Push, "Clues", "Edit Clues..."},
    {&Toolbar12::ToolItem1, "ToolItem1", Kind::Separator, "Untitled", ""},
    {&Toolbar12::graphictool, "graphictool", Kind::Toggle, "Graphic", "Add Graphic"},
    {&Toolbar12::nographictool, "nographictool", Kind::Push, "No Graphic", "Remove Graphic"},
    {&Toolbar12::relocatetool, "relocatetool", Kind::Push, "Relocate", "Relocate Last Word"},
    {&Toolbar12::removewtool, "removewtool", Kind::Push, "Remove", "Remove Last Word"},
    {&Toolbar12::manualtool, "manualtool", Kind::Push, "Manual", "Manual Mode..."},
    {&Toolbar12::ToolItem3, "ToolItem3", Kind::Separator, "Untitled", ""},
    {&Toolbar12::shapetool, "shapetool", Kind::Push, "Shape", "Add Shape"},
    {&Toolbar12::ExtraPuzzlesTool, "ExtraPuzzlesTool", Kind::Push, "Puzzles", "Extra Puzzles"},
    {&Toolbar12::ToolItem2, "ToolItem2", Kind::Separator, "Untitled", ""},
    {&Toolbar12::helptool, "helptool", Kind::Push, "Help", "Help"},
};

} // namespace

TEST_F(ToolbarTest, ItemsAreBuiltInOrderWithTheirCaptionsAndTips)
{
    const QList<QAction *> actions = toolbar()->actions();
    ASSERT_EQ(actions.size(), std::size(kItems));
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        const ItemRow &row = kItems[i];
        QAction *item = actions[int(i)];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(item->objectName(), QLatin1String(row.name));
        EXPECT_EQ(toolbar()->*row.property, item);
        EXPECT_EQ(toolbar()->item(QLatin1String(row.name)), item);
        EXPECT_EQ(item->isSeparator(), row.kind == Kind::Separator);
        EXPECT_EQ(item->isCheckable(), row.kind == Kind::Toggle);
        EXPECT_EQ(item->text(), QLatin1String(row.caption));
        if (row.kind != Kind::Separator) {
            EXPECT_EQ(item->toolTip(), QLatin1String(row.helpTag));
            EXPECT_FALSE(item->icon().isNull());
        } else {
            EXPECT_TRUE(item->icon().isNull());
        }
    }
    EXPECT_EQ(toolbar()->item(QStringLiteral("newtool")), nullptr) << "item() takes the exact name";
    EXPECT_EQ(toolbar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

TEST_F(ToolbarTest, EachToolHasAPictureOfItsOwnWithTransparency)
{
    QSet<QByteArray> pictures;
    int tools = 0;
    for (QAction *item : toolbar()->actions()) {
        if (item->isSeparator())
            continue;
        ++tools;
        SCOPED_TRACE(item->objectName().toStdString());
        const QImage image = item->icon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32));
        int clear = 0;
        int solid = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                clear += alpha == 0;
                solid += alpha == 255;
            }
        }
        EXPECT_GT(clear, 0) << "the picture has no transparent background";
        EXPECT_GT(solid, 100) << "the picture is (nearly) empty";
        // A sharp copy for double-density screens comes with every picture.
        const QImage sharp = item->icon().pixmap(QSize(32, 32), 2.0).toImage();
        EXPECT_EQ(sharp.size(), QSize(64, 64));
        pictures.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())));
    }
    EXPECT_EQ(tools, 17);
    EXPECT_EQ(pictures.size(), 17) << "two tools share a picture";
}

// Each tool reaches its command, seen by the message or dialog that command shows first.
TEST_F(ToolbarTest, APressRunsTheCommandNamedByTheTool)
{
    struct Case
    {
        const char *tool;
        std::function<void(ToolbarTest &)> setUp;
        QStringList messages;
        QStringList fileDialogs;
    };
    const auto oneWord = [](ToolbarTest &t) { t.enterWords({QStringLiteral("HOUSE")}); };
    const auto noWords = [](ToolbarTest &) {};
    const Case cases[] = {
        {"opentool", noWords, {}, {"Open Puzzle"}},
        {"savetool", noWords, {"Save Message"}, {}},
        {"graphictool", noWords, {}, {"Open Graphic File"}},
        {"nographictool", noWords, {"There is no graphic to remove."}, {}},
        {"relocatetool", oneWord, {"Relocation Error"}, {}},
        {"removewtool", oneWord, {"Deletion Error"}, {}},
        {"manualtool", noWords, {"Design Suggestion"}, {}},
        // A separator, or any name the dispatch does not know, does nothing.
        {"ToolItem6", oneWord, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tool);
        restart();
        c.setUp(*this);
        dialogs.clear();
        press(c.tool);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(fileDialogTitles(), c.fileDialogs);
    }
}

TEST_F(ToolbarTest, HelpOpensTheHelpFolderBesideTheProgram)
{
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help"));
    press("helptool");
    if (QFileInfo(folder).isDir()) {
        ASSERT_NE(platform::HelpViewer::current(), nullptr);
        EXPECT_EQ(platform::HelpViewer::current()->windowTitle(), QStringLiteral("Crossword Zantor Help"));
    } else {
        // No help pages beside the test program: the viewer says which folder it looked in.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_TRUE(dialogs.messages()[0].explanation.contains(QDir::toNativeSeparators(folder)));
    }
}

TEST_F(ToolbarTest, NewAsksFirstAndObeysTheAnswer)
{
    enterSomeWords();
    const QString title = window->windowTitle();
    const int placed = Globals.totalwords;

    // "Newtool" is matched by the dispatch's "newtool": letter case does not count.
    dialogs.answerMessage(QStringLiteral("Cancel"));
    press("Newtool");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(Globals.totalwords, placed);
    EXPECT_TRUE(Globals.currentfile.isEmpty());
    EXPECT_EQ(window->windowTitle(), title);

    dialogs.answerMessage(QStringLiteral("Don't Save"));
    press("Newtool");
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(Globals.currentfile, QStringLiteral("Untitled.qz5"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor V5 - Untitled.qz5"));
}

TEST_F(ToolbarTest, ClickingAToolButtonRunsItsCommandOnlyWhileEnabled)
{
    window->show();
    enterSomeWords();
    Globals.gsavecrossword = false;
    window->EnableToolbarItems();
    toolbar()->shapetool->setEnabled(false);

    QTest::mouseClick(toolbar()->widgetForAction(toolbar()->shapetool), Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages().empty()) << "a disabled tool ran";

    QTest::mouseClick(toolbar()->widgetForAction(toolbar()->Newtool), Qt::LeftButton);
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Crossword Zantor V5 - Untitled.qz5"));
}

TEST_F(ToolbarTest, SaveWritesAtOnceOnlyWhenPlacedWordsHaveChanges)
{
    enterSomeWords();
    const QString path = files.path(QStringLiteral("puzzle.qz5"));
    Globals.savevolfile = path;

    press("savetool");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(dialogs.messages().empty()) << "the tool saves without a prompt";
    EXPECT_FALSE(Globals.gsavecrossword);

    // Nothing changed since: nothing is written and nothing is said.
    ASSERT_TRUE(QFile::remove(path));
    press("savetool");
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ToolbarTest, SizeOpensTheSizeWindowOnlyForTheCrosswordKinds)
{
    const auto sizeWindowShown = [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("maker::SetSizeWnd") && w->isVisible())
                return true;
        }
        return false;
    };
    for (PuzzleKind kind : formats::kAllPuzzleKinds) {
        SCOPED_TRACE(formats::storedNumber(kind));
        restart();
        Globals.worksheet = kind;
        press("sizetool");
        const bool crossword = kind == PuzzleKind::Crossword || kind == PuzzleKind::Communicative;
        EXPECT_EQ(sizeWindowShown(), crossword);
        const QStringList refusal{"The Size of this Puzzle type cannot be changed."};
        EXPECT_EQ(messages(), crossword ? QStringList() : refusal);
    }
}

TEST_F(ToolbarTest, RegenerateFollowsTheOrderCheckedInTheEditMenu)
{
    const QStringList entered{"HOUSE", "SHOE", "HORSE", "EARTHS", "OAR"};
    const QStringList longestFirst{"EARTHS", "HOUSE", "HORSE", "SHOE", "OAR"};
    const QStringList shortestFirst{"OAR", "SHOE", "HOUSE", "HORSE", "EARTHS"};
    const QStringList aToZ{"EARTHS", "HORSE", "HOUSE", "OAR", "SHOE"};
    const QStringList zToA{"SHOE", "OAR", "HOUSE", "HORSE", "EARTHS"};

    // The menu stores 0 for random, 1 for word length and 2 for alphabetical order; the first
    // draw picks the direction of a sorted order (below one half: 1, else 2).
    struct Case
    {
        int wordplacement;
        double direction;
        QStringList expected; // empty: a shuffle, checked separately
    };
    const Case cases[] = {
        {1, 0.2, longestFirst}, {1, 0.7, shortestFirst}, {2, 0.2, aToZ},
        {2, 0.7, zToA},         {0, 0.2, {}},            {7, 0.2, entered},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wordplacement);
        SCOPED_TRACE(c.direction);
        restart();
        enterWords(entered);
        Globals.gsavecrossword = false;
        Globals.wordplacement = c.wordplacement;
        // The later draws feed a shuffle, one per word.
        platform::ScriptedRandom draws({c.direction, 0, 0, 0, 0, 0});
        press("regeneratetool");
        if (c.expected.isEmpty()) {
            QStringList sorted = enteredWordList();
            EXPECT_NE(sorted, longestFirst);
            EXPECT_NE(sorted, aToZ);
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, aToZ) << "a shuffle keeps every word";
            EXPECT_EQ(platform::Random::scriptedRemaining(), 0u) << "no shuffle drew";
        } else {
            EXPECT_EQ(enteredWordList(), c.expected);
        }
        EXPECT_TRUE(Globals.gsavecrossword);
    }

    // With no words there is nothing to reorder, yet the puzzle counts as changed.
    restart();
    Globals.gsavecrossword = false;
    press("regeneratetool");
    EXPECT_EQ(Globals.wcnt, 0);
    EXPECT_TRUE(Globals.gsavecrossword);
}

TEST_F(ToolbarTest, EnteringTheToolbarShowsTheGridSizeInTheSizeTip)
{
    QAction *size = toolbar()->sizetool;
    EXPECT_EQ(size->toolTip(), QStringLiteral("Puzzle Size..."));

    Globals.xzone = 15;
    Globals.yzone = 10;
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(toolbar(), &enter);
    EXPECT_EQ(size->toolTip(), QStringLiteral("15 x 10"));

    // The tip keeps the size of the last entry.
    Globals.xzone = 25;
    EXPECT_EQ(size->toolTip(), QStringLiteral("15 x 10"));
}

TEST_F(ToolbarTest, NoToolFollowsThePuzzle)
{
    struct State
    {
        const char *name;
        std::function<void(ToolbarTest &)> setUp;
    };
    const State states[] = {
        {"empty puzzle", [](ToolbarTest &) {}},
        {"unsaved words", [](ToolbarTest &t) { t.enterSomeWords(); }},
        {"saved words",
         [](ToolbarTest &t) {
             t.enterSomeWords();
             Globals.savevolfile = t.files.path(QStringLiteral("puzzle.qz5"));
             t.window->Toolbar11_Action(t.window->Toolbar11->savetool);
             ASSERT_FALSE(Globals.gsavecrossword);
         }},
        {"picture", [](ToolbarTest &t) { t.window->nographicselected = true; }},
    };
    for (const State &state : states) {
        SCOPED_TRACE(state.name);
        restart();
        state.setUp(*this);
        // Whatever brings the menus up to date leaves the tools as they are.
        maker::Menu::instance()->EnableMenuItems();
        for (QAction *item : toolbar()->actions()) {
            if (item->isSeparator())
                continue;
            EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        }
    }
}

TEST_F(ToolbarTest, SaveAndNoGraphicSayWhyTheyCannotActOnAnEmptyPuzzle)
{
    window->show();

    click(toolbar()->savetool);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("Save Message"));
    EXPECT_EQ(dialogs.messages()[0].explanation,
              QStringLiteral("You have not created a puzzle to SAVE, start adding some words."));
    EXPECT_FALSE(dialogs.messages()[0].cancelVisible);

    dialogs.clear();
    click(toolbar()->nographictool);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("There is no graphic to remove.")});
}

TEST_F(ToolbarTest, TheBreakButtonCannotBePressedAndShowsTitleAndInstructions)
{
    QPushButton *button = window->PushButton1;
    EXPECT_FALSE(button->isVisibleTo(window));
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages().empty());

    Globals.Puzzletitle = QStringLiteral("Title");
    Globals.instructions = QStringLiteral("Do this.");
    Globals.saveinstructions = QStringLiteral("Saved.");
    window->PushButton1_Action();
    EXPECT_EQ(messages(), QStringList{"Title\n\nDo this.\n\nSaved."});
}
