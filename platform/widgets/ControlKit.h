#pragma once
// The one small kit the windows and dialogs build their controls with, so that every dialog
// sizes its text and behaves alike. The old text unit was one point, which the window layouts
// treat as one pixel: the fonts are sized in pixels.

#include <QFont>
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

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

} // namespace platform::kit
