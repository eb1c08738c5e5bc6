// The player's shared state: what ClearWords empties before a file is read, and the error
// report.
#include "ModelTest.h"

#include "platform/CheckedArray.h"

#include <new>
#include <stdexcept>

using player::Globals;
using namespace playertest;

namespace {

class GlobalsTest : public ModelTest
{
};

TEST_F(GlobalsTest, ClearWordsEmptiesTheLoadedAnswersAndTheCellStatesOfOtherKinds)
{
    for (int worksheet : {1, 2}) {
        SCOPED_TRACE(worksheet);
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
        EXPECT_EQ(Globals.grid(0, 0), worksheet == 1 ? 2 : 0);
        EXPECT_EQ(Globals.grid(25, 20), worksheet == 1 ? 2 : 0);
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
        {"runtime", std::make_exception_ptr(std::runtime_error("broken")), "Runtime Exception", "broken"},
        {"empty message", std::make_exception_ptr(std::runtime_error("")), "Runtime Exception", ""},
        {"not an exception", std::make_exception_ptr(42), "Unknown Exception", ""},
    };
    const QChar cr(13);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        Globals.rsModule = QStringLiteral("pclunumn");
        Globals.HandleMyError(c.error);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().message, QStringLiteral("An error occurred.") + cr + cr + "Type: " + c.kind
                                                          + cr + "Module: pclunumn" + cr + "Message: " + c.message
                                                          + cr);
    }

    // Before any routine named itself, the module line is empty.
    dialogs.clear();
    player::resetGlobals();
    Globals.HandleMyError(std::make_exception_ptr(std::runtime_error("x")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages().front().message.contains(QStringLiteral("Module: ") + cr));
}

} // namespace
