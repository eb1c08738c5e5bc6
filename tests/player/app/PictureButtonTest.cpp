// The picture push button: its counter, its pictures and when it raises Action.
#include "player/app/PlayerButtonControl.h"

#include "player/support/PlayerTest.h"

#include <QSignalSpy>
#include <QTest>

using player::PlayerButtonControl;
using namespace playertest;

namespace {

QImage filled(const QColor &colour)
{
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

class PictureButtonTest : public PlayerTest
{
protected:
    PictureButtonTest()
    {
        button.resize(20, 10);
        button.NormalImage = filled(Qt::green);
        button.OverImage = filled(Qt::blue);
        button.DownImage = filled(Qt::red);
    }

    // The colour the button shows; transparent when it shows no picture.
    QColor shown() const { return button.shown().pixelColor(5, 5); }

    PlayerButtonControl button;
    QSignalSpy actions{&button, &PlayerButtonControl::Action};
};

TEST_F(PictureButtonTest, PointerAndPressSequences)
{
    enum Step { Enter, Exit, Down, Drag, Up };
    struct Event
    {
        Step step;
        int x = 5;
        int y = 5;
    };
    struct Case
    {
        const char *name;
        std::vector<Event> events;
        std::vector<int> states; // ButtonState after each event
        int actions;
    };
    const Case cases[] = {
        {"click", {{Enter}, {Down}, {Up}, {Exit}}, {1, 3, 1, 0}, 1},
        {"drag out, release outside", {{Enter}, {Down}, {Drag, 30, 5}, {Up, 30, 5}, {Exit}}, {1, 3, 1, 1, 0}, 0},
        {"drag out and back in", {{Enter}, {Down}, {Drag, 5, 20}, {Drag, 6, 6}, {Up}, {Exit}}, {1, 3, 1, 3, 1, 0}, 1},
        {"release on the left column", {{Enter}, {Down}, {Up, 0, 5}, {Exit}}, {1, 3, 1, 0}, 0},
        {"release on the top row", {{Enter}, {Down}, {Up, 5, 0}, {Exit}}, {1, 3, 1, 0}, 0},
        {"release at the width", {{Enter}, {Down}, {Up, 20, 5}, {Exit}}, {1, 3, 1, 0}, 0},
        {"press without an enter", {{Down}, {Up}}, {2, 0}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        button.ButtonState = 0;
        button.IsDown = false;
        actions.clear();
        for (size_t i = 0; i < c.events.size(); ++i) {
            const Event &e = c.events[i];
            switch (e.step) {
            case Enter: button.MouseEnter(); break;
            case Exit: button.MouseExit(); break;
            case Down: button.MouseDown(e.x, e.y); break;
            case Drag: button.MouseDrag(e.x, e.y); break;
            case Up: button.MouseUp(e.x, e.y); break;
            }
            EXPECT_EQ(button.ButtonState, c.states[i]) << "after event " << i;
        }
        EXPECT_EQ(actions.count(), c.actions);
        EXPECT_FALSE(button.IsDown);
    }
}

TEST_F(PictureButtonTest, EachStateShowsItsPictureAndTheOthersNone)
{
    button.Redraw();
    EXPECT_EQ(shown(), QColor(Qt::green));
    button.MouseEnter();
    EXPECT_EQ(shown(), QColor(Qt::blue));
    button.MouseDown(5, 5);
    EXPECT_EQ(shown(), QColor(Qt::red));
    button.MouseExit();
    EXPECT_EQ(button.ButtonState, 2);
    EXPECT_EQ(shown().alpha(), 0);
}

TEST_F(PictureButtonTest, ThePressedPictureStaysWhileTheCommandRuns)
{
    QColor during;
    QObject::connect(&button, &PlayerButtonControl::Action, [&] { during = shown(); });
    button.MouseEnter();
    button.MouseDown(5, 5);
    button.MouseUp(5, 5);
    EXPECT_EQ(during, QColor(Qt::red));
    EXPECT_EQ(shown(), QColor(Qt::blue));
}

TEST_F(PictureButtonTest, AMouseClickPressesItAndKeysNever)
{
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(actions.count(), 1);
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(actions.count(), 1);
}

} // namespace
