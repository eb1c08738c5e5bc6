#include "platform/ControlKit.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace platform::kit {

namespace {
QFont sized(QFont font, int points, bool bold)
{
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}
} // namespace

QFont systemFont(int points, bool bold)
{
    return sized(QApplication::font(), points, bold);
}

QFont arialFont(int points, bool bold)
{
    return sized(QFont(QStringLiteral("Arial")), points, bold);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &place, const QFont &font,
              Qt::Alignment alignment, bool wrap)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                    const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

} // namespace platform::kit
