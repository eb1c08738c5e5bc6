// The solving window's picture buttons: Mark, Clear, Clear All, Timer On/Off and Print, each
// with its pictures and its command.
#include "player/app/BuiltInPictures.h"
#include "player/app/PlayerButtonControl.h"
#include "player/app/PlayerWnd.h"

namespace player {

namespace {

void setPictures(ButtonPictures &button, const char *normal, const char *down, const char *over)
{
    button.NormalImage = BuiltInPicture(QString::fromLatin1(normal));
    button.DownImage = BuiltInPicture(QString::fromLatin1(down));
    button.OverImage = BuiltInPicture(QString::fromLatin1(over));
}

} // namespace

void PlayerWnd::CreatePictureButtons(QWidget *content)
{
    const auto make = [this, content](const char *name, const QRect &place, const char *tip,
                                      void (PlayerWnd::*open)(ButtonPictures &), void (PlayerWnd::*action)()) {
        auto *button = new PlayerButtonControl(content);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        button->setToolTip(QString::fromLatin1(tip));
        (this->*open)(*button);
        connect(button, &PlayerButtonControl::Action, this, action);
        return button;
    };
    Mark = make("Mark", QRect(534, 508, 54, 49), "Mark Crossword", &PlayerWnd::Mark_Open, &PlayerWnd::Mark_Action);
    Clear = make("Clear", QRect(587, 508, 48, 49), "Clear Word", &PlayerWnd::Clear_Open, &PlayerWnd::Clear_Action);
    Clearall = make("Clearall", QRect(635, 508, 49, 49), "Clear All Words", &PlayerWnd::Clearall_Open,
                    &PlayerWnd::Clearall_Action);
    TimerOnOff = make("TimerOnOff", QRect(684, 508, 49, 49), "Timer On/Off", &PlayerWnd::TimerOnOff_Open,
                      &PlayerWnd::TimerOnOff_Action);
    PrintXword = make("PrintXword", QRect(732, 508, 55, 49), "Print Crossword", &PlayerWnd::PrintXword_Open,
                      &PlayerWnd::PrintXword_Action);
}

void PlayerWnd::Mark_Open(ButtonPictures &Mark)
{
    setPictures(Mark, "Marknormal", "MarkDown", "Markup");
}

void PlayerWnd::Clear_Open(ButtonPictures &Clear)
{
    setPictures(Clear, "ClearWordNormal", "ClearWordDown", "ClearWordUp");
}

void PlayerWnd::Clearall_Open(ButtonPictures &Clearall)
{
    setPictures(Clearall, "ClearAllNormal", "ClearAllDown", "ClearAllUp");
}

void PlayerWnd::TimerOnOff_Open(ButtonPictures &TimerOnOff)
{
    setPictures(TimerOnOff, "TimerOnOffNormal", "TimerOnOffDown", "TimerOnOffUp");
}

} // namespace player
