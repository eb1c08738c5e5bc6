// The options windows' frame: its fixed size and boxes, Escape pressing Cancel, the close box
// only closing, the closed flag, and the modal show returning once the window has closed.
#include "platform/widgets/OptionsFrame.h"

#include "support/TestSupport.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Frame : public platform::OptionsFrame
{
public:
    explicit Frame(CloseBox box = CloseBox::Shown, QWidget *parent = nullptr)
        : OptionsFrame(QStringLiteral("Options"), 300, 200, box, parent)
    {
    }

    void CancelBtn_Action() override
    {
        ++cancels;
        OptionsFrame::CancelBtn_Action();
    }

    int cancels = 0;
};

class OptionsFrameTest : public ::testing::Test
{
protected:
    ~OptionsFrameTest() override
    {
        delete frame.data();
        testsupport::flushDeletes();
    }

    QPointer<Frame> frame;
};

TEST_F(OptionsFrameTest, AFixedSizeDialogWithOrWithoutItsCloseBox)
{
    for (const auto box : {platform::OptionsFrame::CloseBox::Shown, platform::OptionsFrame::CloseBox::None}) {
        Frame window(box);
        EXPECT_EQ(window.windowTitle(), "Options");
        EXPECT_EQ(window.size(), QSize(300, 200));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(window.windowFlags() & Qt::WindowCloseButtonHint),
                  box == platform::OptionsFrame::CloseBox::Shown);
        EXPECT_FALSE(window.isClosed());
    }
}

TEST_F(OptionsFrameTest, EscapePressesCancelAndTheCloseBoxOnlyCloses)
{
    frame = new Frame;
    frame->show();
    QTest::keyClick(frame, Qt::Key_Escape);
    EXPECT_EQ(frame->cancels, 1);
    EXPECT_TRUE(frame->isClosed());
    EXPECT_FALSE(frame->isVisible());
    testsupport::flushDeletes();
    EXPECT_TRUE(frame.isNull()) << "a closed window is deleted";

    frame = new Frame;
    frame->show();
    // Escape with a modifier is no Escape for Cancel.
    QTest::keyClick(frame, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(frame->cancels, 0);
    frame->close();
    EXPECT_EQ(frame->cancels, 0);
    EXPECT_TRUE(frame->isClosed());
}

TEST_F(OptionsFrameTest, TheModalShowIsWithinItsParentAndReturnsOnceClosed)
{
    QWidget parent;
    parent.show();
    struct Case
    {
        QWidget *parent;
        Qt::WindowModality modality;
    };
    for (const Case &c : {Case{&parent, Qt::WindowModal}, Case{nullptr, Qt::ApplicationModal}}) {
        frame = new Frame(platform::OptionsFrame::CloseBox::Shown);
        Qt::WindowModality seen = Qt::NonModal;
        QWidget *seenParent = nullptr;
        bool shown = false;
        QTimer::singleShot(0, frame, [&] {
            seen = frame->windowModality();
            seenParent = frame->parentWidget();
            shown = frame->isVisible();
            frame->accept();
        });
        frame->ShowModal(c.parent);
        EXPECT_TRUE(shown);
        EXPECT_EQ(seen, c.modality);
        EXPECT_EQ(seenParent, c.parent);
        EXPECT_TRUE(frame.isNull() || (frame->isClosed() && frame->cancels == 0));
        testsupport::flushDeletes();
        EXPECT_TRUE(frame.isNull());
    }
}

} // namespace
