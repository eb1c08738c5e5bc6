#pragma once
// The preferences window's font menu: a pop-up menu of the installed fonts, set to a font by its
// name and reporting the font the user picks.
//
// Opening: the control fills itself once, then raises Open, on which its holder sets the
// selection (setToFont). A holder that loads its controls before it is shown, as the
// preferences window does in its own opening, connects Open and then calls Event_Open; a
// control that has not been opened when it is first shown opens itself then.

#include <QComboBox>
#include <QString>
#include <QStringList>

class QShowEvent;

namespace maker {

class cFontPopup : public QComboBox
{
    Q_OBJECT

public:
    explicit cFontPopup(QWidget *parent = nullptr);

    // Fills the rows with the installed fonts in the platform's order (nothing sorted, a name
    // listed twice shows twice), selects no row and raises Open. Only the first call does so.
    void Event_Open();

    // Selects the row of the font, letter case aside; a name not listed leaves the selection,
    // and the empty name selects no row. Raises no FontSelected.
    void setToFont(const QString &name);

signals:
    // The rows are there.
    void Open();
    // The user chose the font of a row, named as the row spells it.
    void FontSelected(const QString &name);

protected:
    // The installed fonts; a test lists its own.
    virtual QStringList installedFonts() const;

    // Whether the name is one of fonts, the empty sentinel included.
    bool fontAvailable(const QString &name) const;
    // The first row showing the name, or -1 (also for the empty name).
    int fontIndex(const QString &name) const;

    void showEvent(QShowEvent *event) override;

    // Element 0 is the empty name, which no row shows; row r shows element r + 1.
    QStringList fonts{QString()};

private:
    void Event_Change(int row);

    bool opened_ = false;
};

} // namespace maker
