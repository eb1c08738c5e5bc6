#include "maker/printoptions/PrintFWnd.h"

#include "maker/model/Globals.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ControlKit.h"

#include <QComboBox>
#include <QLabel>

namespace maker {

namespace {

// A grid-size menu: sides from the smallest to largest, the 20 chosen.
QComboBox *sideMenu(QWidget *parent, const char *name, const QRect &place, int largest, const QFont &font)
{
    auto *menu = new QComboBox(parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setGeometry(place);
    menu->setFont(font);
    for (int side = PrintFWnd::kSmallestSide; side <= largest; ++side)
        menu->addItem(QString::number(side));
    menu->setCurrentIndex(20 - PrintFWnd::kSmallestSide);
    return menu;
}

} // namespace

PrintFWnd *PrintFWnd::instance()
{
    return platform::SingleInstance<PrintFWnd>::get([] { return new PrintFWnd; });
}

PrintFWnd::PrintFWnd() : FindAWordOptions(QStringLiteral("Find-A-Word Printing Options"), 562, 392)
{
    createSharedControls({QRect(20, 174, 154, 161), QRect(42, 196, 116, 20), QRect(44, 252, 80, 20),
                          QRect(44, 278, 80, 20), QRect(44, 305, 65, 20), QRect(36, 347, 80, 24),
                          QRect(393, 347, 69, 24), QRect(474, 347, 69, 24)});
    createWordlistControls(QRect(44, 226, 80, 20));

    using platform::kit::label;
    StaticText4 = label(this, "StaticText4", QStringLiteral("Horizontal:"), QRect(216, 306, 61, 20), controlFont());
    HorzPopupMenu2 = sideMenu(this, "HorzPopupMenu2", QRect(285, 306, 60, 20), kMaxColumns, controlFont());
    StaticText5 = label(this, "StaticText5", QStringLiteral("Vertical:"), QRect(232, 338, 50, 20), controlFont());
    VertPopupMenu2 = sideMenu(this, "VertPopupMenu2", QRect(285, 338, 60, 20), kMaxRows, controlFont());

    bindControls(bindings());
    Event_Open();
}

const options::Bindings<PrintFWnd> &PrintFWnd::bindings()
{
    static const options::Bindings<PrintFWnd> table = [] {
        options::Bindings<PrintFWnd> rows;
        rows.bindMenu("PopupMenu1", &GlobalsModule::flettercase, &FindAWordOptions::PopupMenu1_Change);
        bindWordlistTypes(rows);
        bindDirections(rows);
        rows.bindCheck("CheckBox3", &GlobalsModule::printclues)
            .bindCheck("CheckBox1", &GlobalsModule::printborder);
        bindSolution(rows);
        rows.bindCheck("ColourBtn", &GlobalsModule::printpuzzcolour)
            // Every opening shows the laid-out 20 x 20, whatever grid was made last; OK stores
            // the size shown, chosen or not.
            .bindMenu("HorzPopupMenu2", &GlobalsModule::fxzone)
            .numberedFrom(kSmallestSide)
            .storeOnly()
            .bindMenu("VertPopupMenu2", &GlobalsModule::fyzone)
            .numberedFrom(kSmallestSide)
            .storeOnly();
        bindTexts(rows);
        return rows;
    }();
    return table;
}

} // namespace maker
