#include "platform/widgets/ControlKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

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

} // namespace platform::kit
