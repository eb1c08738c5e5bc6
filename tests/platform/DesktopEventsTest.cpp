// Events delivered with an escaping error reported, one report at a time, and files the desktop
// hands over while the program runs.
#include "platform/widgets/DesktopEvents.h"

#include <QEvent>
#include <QFileOpenEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Throwing : public QObject
{
protected:
    bool event(QEvent *) override { throw std::runtime_error("broken handler"); }
};

int reports = 0;

// A report whose own loop delivers the failing event again, as a repaint behind a message box
// would.
void reportAndRedeliver(std::exception_ptr)
{
    ++reports;
    Throwing again;
    QEvent event(QEvent::User);
    EXPECT_TRUE(platform::deliverEvent(&again, &event, &reportAndRedeliver));
}

TEST(DesktopEvents, AnEscapingErrorIsReportedOnceWhileItsReportIsUp)
{
    reports = 0;
    Throwing receiver;
    QEvent event(QEvent::User);
    EXPECT_TRUE(platform::deliverEvent(&receiver, &event, &reportAndRedeliver));
    EXPECT_EQ(reports, 1);

    // The next error, once the report has gone, is reported again.
    EXPECT_TRUE(platform::deliverEvent(&receiver, &event, &reportAndRedeliver));
    EXPECT_EQ(reports, 2);
}

QString opened;

TEST(DesktopEvents, OnlyAFileOpenEventWithAFileIsTaken)
{
    opened.clear();
    auto open = [](const QString &path) { opened = path; };
    QFileOpenEvent withFile(QStringLiteral("/tmp/puzzle.qzp"));
    QFileOpenEvent withoutFile(QString{});
    QEvent other(QEvent::User);

    EXPECT_FALSE(platform::takeOpenedFile(&other, open));
    EXPECT_FALSE(platform::takeOpenedFile(&withoutFile, open));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(platform::takeOpenedFile(&withFile, open));
    EXPECT_EQ(opened, "/tmp/puzzle.qzp");
}

} // namespace
