#pragma once
// The print options of the circle find-a-word, in the find-a-word's window title: the family's
// controls, the word list printed or not and how its words are given, and the directions the
// words run in. The circle's own grid is always 20 letters round by 8 rings. Its letter case
// sets the circle's letters and the words around it alike, its Border box switches the footer
// too, and its Colour box is the circle's own colour switch.

#include "maker/printoptions/FindAWordOptions.h"

namespace maker {

class PrintCircleWnd : public FindAWordOptions
{
    Q_OBJECT

public:
    // The open window, or a new one made and loaded from Globals. Its openers make the circle
    // find-a-word the kind and fill the second grid's word list first.
    static PrintCircleWnd *instance();

    static const options::Bindings<PrintCircleWnd> &bindings();

    void CheckBox1_Action();

protected:
    PrintCircleWnd();

    void storeOwnOptions() override;
    QString noPuzzleExplanation() const override;
};

} // namespace maker
