#include "maker/generator/RegenerateLists.h"

#include "maker/generator/PlacementSupport.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/mainwindow/EditFieldCentred.h"
#include "platform/Canvas.h"

namespace maker::regenerate {

QString placementProblem(const QString &code)
{
    return QStringLiteral("There has been a problem trying to place the words in the puzzle. "
                          "Try clicking the REGENERATE button.")
           + code;
}

void showWordLists(bool sortUnused)
{
    MainWindow1 *window = MainWindow1::instance();

    // Built off-list and added in one go: a long list then costs one update, not one per row.
    QStringList placed;
    placed.reserve(Globals.totalwords);
    for (int i = 1; i <= Globals.totalwords; ++i)
        placed.append(Globals.list(i));
    window->ListBox1->clear();
    window->ListBox1->addItems(placed);

    QStringList unused;
    unused.reserve(Globals.ucnt);
    for (int i = 1; i <= Globals.ucnt; ++i)
        unused.append(Globals.ulist(i));
    window->ListBox2->clear();
    window->ListBox2->addItems(unused);
    if (sortUnused)
        window->ListBox2->sortItems();

    placement::setUnusedCaption(Globals.ucnt);
    placement::setPlacedCaption(QStringLiteral("Current"), Globals.totalwords);
}

void finishRebuild(GlobalsModule &g, bool sortUnused)
{
    showWordLists(sortUnused);
    g.cansave = true;
    g.cansaveas = true;
    MainWindow1 *window = MainWindow1::instance();
    window->Canvas1->update();
    window->EFHelp->setFocus();
}

} // namespace maker::regenerate
