#include "maker/printoptions/PrintCircleWnd.h"

#include "maker/model/Globals.h"
#include "maker/wordgames/CircleSheet.h"
#include "platform/SingleInstance.h"

#include <QCheckBox>
#include <QComboBox>

namespace maker {

PrintCircleWnd *PrintCircleWnd::instance()
{
    return platform::SingleInstance<PrintCircleWnd>::get([] { return new PrintCircleWnd; });
}

PrintCircleWnd::PrintCircleWnd() : FindAWordOptions(QStringLiteral("Find-A-Word Printing Options"), 562, 392)
{
    createSharedControls({QRect(20, 174, 154, 161), QRect(42, 196, 116, 20), QRect(44, 253, 80, 20),
                          QRect(44, 279, 80, 20), QRect(44, 306, 65, 20), QRect(36, 347, 80, 24),
                          QRect(393, 347, 69, 24), QRect(474, 347, 69, 24)});
    createWordlistControls(QRect(44, 227, 80, 20));
    bindControls(bindings());
    Event_Open();
}

const options::Bindings<PrintCircleWnd> &PrintCircleWnd::bindings()
{
    static const options::Bindings<PrintCircleWnd> table = [] {
        options::Bindings<PrintCircleWnd> rows;
        rows.bindMenu("PopupMenu1", &GlobalsModule::flettercase, &FindAWordOptions::PopupMenu1_Change)
            .shownFrom(&GlobalsModule::lettercase);
        bindWordlistTypes(rows);
        bindDirections(rows);
        rows.bindCheck("CheckBox3", &GlobalsModule::printclues)
            .bindCheck("CheckBox1", &GlobalsModule::printborder, &PrintCircleWnd::CheckBox1_Action)
            .alsoStores(&GlobalsModule::printfooter);
        bindSolution(rows);
        rows.bindCheck("ColourBtn", &GlobalsModule::printcolour);
        bindTexts(rows);
        rows.commits(&GlobalsModule::fxzone).commits(&GlobalsModule::fyzone);
        return rows;
    }();
    return table;
}

void PrintCircleWnd::CheckBox1_Action()
{
    draft().printborder = CheckBox1->isChecked();
    draft().printfooter = CheckBox1->isChecked();
}

void PrintCircleWnd::storeOwnOptions()
{
    draft().fxzone = kCirclePositions;
    draft().fyzone = kCircleRings;
}

QString PrintCircleWnd::noPuzzleExplanation() const
{
    return QStringLiteral("There is no Puzzle to Print yet OR no words could fit into the grid.");
}

} // namespace maker
