// The player's shared state: what ClearWords empties before a file is read, the error report
// and the message box.
#include "ModelTest.h"

#include "platform/CheckedArray.h"

#include <new>
#include <optional>
#include <regex>
#include <stdexcept>
#include <typeinfo>

using formats::PuzzleKind;
using player::Globals;
using namespace playertest;

namespace {

class GlobalsTest : public ModelTest
{
};

TEST_F(GlobalsTest, ClearWordsEmptiesTheLoadedAnswersAndTheCellStatesOfOtherKinds)
{
    for (PuzzleKind worksheet : {PuzzleKind::Crossword, PuzzleKind::FindAWord}) {
        SCOPED_TRACE(formats::storedNumber(worksheet));
        player::resetGlobals();
        Globals.worksheet = worksheet;
        Globals.grid.fill(2);
        Globals.letter.fill(QStringLiteral("A"));
        Globals.totalwords = 3;
        for (int i = 0; i <= 5; ++i) {
            Globals.list(i) = QStringLiteral("WORD");
            Globals.clist(i) = QStringLiteral("clue");
            Globals.listd(i) = 2;
            Globals.listx(i) = 4;
            Globals.listy(i) = 5;
        }

        Globals.ClearWords();

        EXPECT_EQ(Globals.letter, platform::Grid<QString>(25, 20));
        // A crossword keeps its cell states; any other kind starts from free cells.
        EXPECT_EQ(Globals.grid(0, 0), worksheet == PuzzleKind::Crossword ? 2 : 0);
        EXPECT_EQ(Globals.grid(25, 20), worksheet == PuzzleKind::Crossword ? 2 : 0);
        for (int i = 0; i <= 3; ++i) {
            EXPECT_TRUE(Globals.list(i).isEmpty());
            EXPECT_TRUE(Globals.clist(i).isEmpty());
            EXPECT_EQ(Globals.listd(i) + Globals.listx(i) + Globals.listy(i), 0);
        }
        // Only the loaded puzzle's entries: beyond its count they stay, and so does the count.
        EXPECT_EQ(Globals.clist(5), "clue");
        EXPECT_EQ(Globals.totalwords, 3);
    }
}

TEST_F(GlobalsTest, ErrorReportNamesKindModuleAndMessage)
{
    struct Case
    {
        const char *name;
        std::exception_ptr error;
        QString kind;
        QString message;
    };
    const Case cases[] = {
        {"index", std::make_exception_ptr(platform::IndexError(QStringLiteral("index 101 outside 0..100"))),
         "Out Of Bounds Exception", "index 101 outside 0..100"},
        {"memory", std::make_exception_ptr(std::bad_alloc()), "Out Of Memory Exception", "std::bad_alloc"},
        {"cast", std::make_exception_ptr(std::bad_cast()), "Illegal Cast Exception", "std::bad_cast"},
        {"absent", std::make_exception_ptr(std::bad_optional_access()), "Nil Object Exception", "bad optional access"},
        {"bad pattern", std::make_exception_ptr(std::regex_error(std::regex_constants::error_brack)),
         "RegEx Search Pattern Exception", QString::fromUtf8(std::regex_error(std::regex_constants::error_brack).what())},
        {"search too deep", std::make_exception_ptr(std::regex_error(std::regex_constants::error_stack)), "RegEx Exception",
         QString::fromUtf8(std::regex_error(std::regex_constants::error_stack).what())},
        {"runtime", std::make_exception_ptr(std::runtime_error("broken")), "Runtime Exception", "broken"},
        {"empty message", std::make_exception_ptr(std::runtime_error("")), "Runtime Exception", ""},
        {"not an exception", std::make_exception_ptr(42), "Unknown Exception", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        Globals.rsModule = QStringLiteral("pclunumn");
        Globals.HandleMyError(c.error);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        // Lines end in LF, at which the message box breaks them: four lines and an empty one.
        EXPECT_EQ(dialogs.messages().front().message, "An error occurred.\n\nType: " + c.kind + "\nModule: pclunumn\nMessage: "
                                                          + c.message + "\n");
    }

    // Before any routine named itself, the module line is empty.
    dialogs.clear();
    player::resetGlobals();
    Globals.HandleMyError(std::make_exception_ptr(std::runtime_error("x")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages().front().message.contains("\nModule: \n"));
}

TEST_F(GlobalsTest, MessageOkCancelShowsCancelWheneverItsThirdTextIsNotEmpty)
{
    const struct
    {
        const char *cancel;
        bool shown;
    } cases[] = {{"", false}, {" ", true}, {"Stop", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cancel);
        dialogs.clear();
        // Cancel pressed or not, the call returns alike: the answer is not told.
        dialogs.answerMessage(QStringLiteral("Cancel"));
        player::PuzzleOps::MessageOkCancel("File Loading Error", "Problem loading crossword.", c.cancel);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const platform::MessageDialogSpec &shown = dialogs.messages().front();
        EXPECT_EQ(shown.message, "File Loading Error");
        EXPECT_EQ(shown.explanation, "Problem loading crossword.");
        EXPECT_EQ(shown.icon, platform::MessageDialogSpec::Note);
        EXPECT_EQ(shown.actionCaption, "OK");
        EXPECT_EQ(shown.cancelVisible, c.shown);
        if (c.shown) {
            EXPECT_EQ(shown.cancelCaption, "Cancel");
        }
    }
}

} // namespace
