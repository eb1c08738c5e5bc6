#include "maker/printoptions/PrintCFWnd.h"

#include "maker/model/Globals.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QRadioButton>

namespace maker {

PrintCFWnd *PrintCFWnd::instance()
{
    return platform::SingleInstance<PrintCFWnd>::get([] { return new PrintCFWnd; });
}

PrintCFWnd::PrintCFWnd() : FindAWordOptions(QStringLiteral("Clue Find-A-Word Printing Options"), 562, 357)
{
    createSharedControls({QRect(20, 174, 154, 155), QRect(42, 201, 116, 20), QRect(44, 233, 80, 20),
                          QRect(44, 265, 80, 20), QRect(44, 297, 65, 20), QRect(296, 315, 80, 24),
                          QRect(392, 315, 69, 24), QRect(473, 315, 69, 24)});
    const auto made = createWordGroups(QStringLiteral("Clues"), {{{"RadioButton7", "Crossword Clues", 126},
                                                                  {"RadioButton5", "Anagram Wordlist", 126},
                                                                  {"RadioButton6", "Mystery Wordlist", 126}}});
    RadioButton7 = made[0];
    RadioButton5 = made[1];
    RadioButton6 = made[2];

    bindControls(bindings());
    Event_Open();
}

const options::Bindings<PrintCFWnd> &PrintCFWnd::bindings()
{
    // The clue type stored follows the button shown from the opening on: a type the group
    // does not offer opens at the crossword clues.
    static const options::Bindings<PrintCFWnd> table = [] {
        options::Bindings<PrintCFWnd> rows;
        rows.bindMenu("PopupMenu1", &GlobalsModule::flettercase, &FindAWordOptions::PopupMenu1_Change)
            .shownFrom(&GlobalsModule::lettercase)
            .bindRadio("RadioButton7", &GlobalsModule::wordlisttype, 4)
            .orElse()
            .bindRadio("RadioButton5", &GlobalsModule::wordlisttype, 2)
            .bindRadio("RadioButton6", &GlobalsModule::wordlisttype, 3);
        bindDirections(rows);
        rows.bindCheck("CheckBox1", &GlobalsModule::printborder)
            .bindCheck("ColourBtn", &GlobalsModule::printpuzzcolour);
        bindSolution(rows);
        bindTexts(rows);
        rows.commits(&GlobalsModule::misscnt).commits(&GlobalsModule::fxzone).commits(&GlobalsModule::fyzone);
        return rows;
    }();
    return table;
}

QString PrintCFWnd::openingInstructions() const
{
    // The hint comes once a direction is chosen.
    return WordPuzzleOptions::openingInstructions();
}

void PrintCFWnd::storeOwnOptions()
{
    // Counted over the window's words, which the grid is about to be built from; a clue of
    // blanks is a clue.
    GlobalsModule &g = draft();
    g.misscnt = 0;
    for (int i = 1; i <= g.fwcnt; ++i) {
        if (g.fclues(i).isEmpty())
            ++g.misscnt;
    }
}

bool PrintCFWnd::goOnPrinting()
{
    const int missing = draft().misscnt;
    if (missing == 0)
        return true;
    const QString count = QString::number(missing);
    const QString explanation =
        missing == 1 ? count + QStringLiteral(" clue is missing. Do you want to continue printing?")
                             : count + QStringLiteral(" clue(s) are missing. Do you want to continue printing?");
    return Globals.MessageSelect(QStringLiteral("The is a Clue Error!"), explanation, QString(),
                                 QStringLiteral("Continue"), QString(), QStringLiteral("Cancel"))
           == platform::MessageAction;
}

bool PrintCFWnd::buildPuzzle()
{
    draft().fxzone = kGridSide;
    draft().fyzone = kGridSide;
    return FindAWordOptions::buildPuzzle();
}

} // namespace maker
