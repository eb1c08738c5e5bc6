#pragma once
// The one small kit the windows and dialogs build their controls with, so that every dialog
// sizes its text and behaves alike. The old text unit was one point, which the window layouts
// treat as one pixel: the fonts are sized in pixels.

#include "platform/Colour.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {

// A colour swatch: a small rectangle filled with its colour inside a one-pixel black edge,
// white until given a colour. A press in it is a click, which a window answers by offering the
// colour picker; a swatch nobody listens to is a plain preview of its colour.
class ColourSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget *parent = nullptr);

    Colour colour() const { return colour_; }
    void setColour(const Colour &colour);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Colour colour_{255, 255, 255};
};

} // namespace platform

namespace platform::kit {

// The desktop's own font at the given size.
QFont systemFont(int points, bool bold = false);
// Arial (through fontconfig: its metric twin) at the given size.
QFont arialFont(int points, bool bold = false);

// A static text, found by name, in black whatever the theme, placed as given.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &place, const QFont &font,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool wrap = false);

// A push button, found by name, placed as given. It never becomes the default button by
// taking the focus: Return presses the button each dialog makes its default, or none.
QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                    const QFont &font);

// A check box, found by name, placed as given (in its parent's coordinates), unticked.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                    const QFont &font);

// A group box, found by name, placed as given; its radio buttons form one group.
QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                    const QFont &font);

// A radio button, found by name, placed as given; buttons with the same parent form one group.
QRadioButton *radioButton(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                          const QFont &font);

// A colour swatch, found by name, placed as given (20 x 20 for the ones a user clicks).
ColourSwatch *swatch(QWidget *parent, const char *name, const QRect &place);

} // namespace platform::kit
