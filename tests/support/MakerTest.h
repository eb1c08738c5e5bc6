#pragma once
// The one set-up every maker test builds on. The maker keeps its state in one shared module and
// its windows live on between calls, so a test that left either behind would change the next
// one; each test therefore starts and ends with the maker as a fresh run finds it.

#include "support/TestSupport.h"
#include "platform/Dialogs.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

// Puts the maker back as a fresh run finds it: the shared state, the random source, the file
// types, the clipboard and the preference file as at start, and no window (in the window tests'
// programs; the core's make none and link no window). The puzzle is reset before the windows are
// closed, so that no close is refused by a question about saving. Answers the windows that were
// still open and had to be deleted: each refused its close (still shown, or still there although
// a close deletes it).
QStringList resetMaker();

// A test on a fresh maker, with its own dialog script (every dialog answered, nothing waits).
// The reset runs when the fixture is made and again when it is destroyed, after the derived
// fixture's own TearDown and members, and the test fails when a window refused to close.
class MakerTest : public ::testing::Test
{
protected:
    MakerTest();
    ~MakerTest() override;

    platform::DialogScript dialogs;
};

} // namespace testsupport
