// The solving window's background picture, behind its controls.
#include "player/app/BuiltInPictures.h"
#include "player/app/PlayerWnd.h"

#include <QPainter>
#include <QScreen>

namespace player {

namespace {

constexpr int kPictureScreenWidth = 800;

} // namespace

QRect PlayerWnd::BackgroundPlace(int screenWidth, const QSize &picture, const QSize &window)
{
    // The picture was made for a screen of that width, which the window fills.
    if (screenWidth == kPictureScreenWidth)
        return QRect(QPoint(0, 0), picture);
    return QRect(QPoint(0, 0), window);
}

void PlayerWnd::Event_Paint(QPainter &painter)
{
    static const QImage picture = BuiltInPicture(QStringLiteral("PlayerScreen4"));
    const int screenWidth = screen() ? screen()->geometry().width() : 0;
    painter.drawImage(BackgroundPlace(screenWidth, picture.size(), centralWidget()->size()), picture);
}

} // namespace player
