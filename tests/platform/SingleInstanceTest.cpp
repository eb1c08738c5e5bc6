// A window's single instance: the same window while it is there, a new one after a close for
// windows that close for good, the hidden window kept for those shown again, and none made by
// asking for the existing one.
#include "platform/SingleInstance.h"

#include "support/TestSupport.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// Closes for good: deleted later, closed at once.
class ClosingWindow : public QDialog
{
public:
    ClosingWindow() { setAttribute(Qt::WA_DeleteOnClose); }
    bool isClosed() const { return closed; }
    void done(int result) override
    {
        closed = true;
        QDialog::done(result);
    }
    bool closed = false;
};

// Hidden and shown again.
class HiddenWindow : public QDialog
{
};

template <typename Window>
Window *made(int &count)
{
    ++count;
    return new Window;
}

TEST(SingleInstance, AClosedWindowIsMadeAnewEvenBeforeItsDeletion)
{
    using Instance = platform::SingleInstance<ClosingWindow>;
    int count = 0;
    const auto make = [&count] { return made<ClosingWindow>(count); };
    EXPECT_EQ(Instance::existing(), nullptr);
    ClosingWindow *first = Instance::get(make);
    EXPECT_EQ(Instance::get(make), first);
    EXPECT_EQ(count, 1);

    first->show();
    first->close();
    EXPECT_EQ(Instance::existing(), first) << "closed, its deletion pending";
    ClosingWindow *second = Instance::get(make);
    EXPECT_NE(second, first);
    EXPECT_EQ(count, 2);

    delete second;
    testsupport::flushDeletes();
    EXPECT_EQ(Instance::existing(), nullptr);
}

TEST(SingleInstance, AHiddenWindowIsKeptUntilItIsGone)
{
    using Instance = platform::SingleInstance<HiddenWindow>;
    int count = 0;
    const auto make = [&count] { return made<HiddenWindow>(count); };
    HiddenWindow *first = Instance::getWhileThere(make);
    first->show();
    first->hide();
    EXPECT_EQ(Instance::getWhileThere(make), first);
    EXPECT_EQ(count, 1);

    delete first;
    EXPECT_EQ(Instance::existing(), nullptr);
    HiddenWindow *second = Instance::getWhileThere(make);
    EXPECT_EQ(count, 2);
    delete second;
}

} // namespace
