#include "platform/widgets/ControlKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace platform {

ColourSwatch::ColourSwatch(QWidget *parent) : QWidget(parent)
{
}

void ColourSwatch::setColour(const Colour &colour)
{
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_.toQColor());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourSwatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}

} // namespace platform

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

namespace {
template <typename Control>
Control *placed(Control *control, const char *name, const QRect &place, const QFont &font)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    control->setFont(font);
    return control;
}
} // namespace

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                    const QFont &font)
{
    return placed(new QCheckBox(caption, parent), name, place, font);
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                    const QFont &font)
{
    return placed(new QGroupBox(caption, parent), name, place, font);
}

QRadioButton *radioButton(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                          const QFont &font)
{
    return placed(new QRadioButton(caption, parent), name, place, font);
}

ColourSwatch *swatch(QWidget *parent, const char *name, const QRect &place)
{
    auto *swatch = new ColourSwatch(parent);
    swatch->setObjectName(QString::fromLatin1(name));
    swatch->setGeometry(place);
    return swatch;
}

} // namespace platform::kit
