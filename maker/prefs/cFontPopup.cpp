#include "maker/prefs/cFontPopup.h"

#include <QFontDatabase>
#include <QShowEvent>

namespace maker {

cFontPopup::cFontPopup(QWidget *parent) : QComboBox(parent)
{
    // Only the user's choice: a selection made by the program raises nothing.
    connect(this, &QComboBox::activated, this, &cFontPopup::Event_Change);
}

QStringList cFontPopup::installedFonts() const
{
    return QFontDatabase::families();
}

void cFontPopup::Event_Open()
{
    if (opened_)
        return;
    opened_ = true;
    const QStringList installed = installedFonts();
    for (const QString &name : installed) {
        fonts.append(name);
        addItem(name);
    }
    // Qt selects the first row added; a font not listed (such as one fontconfig only
    // substitutes) must show no row.
    setCurrentIndex(-1);
    emit Open();
}

void cFontPopup::Event_Change(int row)
{
    emit FontSelected(fonts.value(row + 1));
}

bool cFontPopup::fontAvailable(const QString &name) const
{
    return fonts.contains(name, Qt::CaseInsensitive);
}

int cFontPopup::fontIndex(const QString &name) const
{
    for (int i = 0; i < fonts.size(); ++i) {
        if (fonts[i].compare(name, Qt::CaseInsensitive) == 0)
            return i - 1;
    }
    return -1;
}

void cFontPopup::setToFont(const QString &name)
{
    if (fontAvailable(name))
        setCurrentIndex(fontIndex(name));
}

void cFontPopup::showEvent(QShowEvent *event)
{
    Event_Open();
    QComboBox::showEvent(event);
}

} // namespace maker
