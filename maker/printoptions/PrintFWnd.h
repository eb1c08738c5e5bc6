#pragma once
// The "Find-A-Word Printing Options" window of the find-a-word: the family's controls, the word
// list printed or not and how its words are given (plain, anagrams, letters missing), the
// directions the words run in and the grid's width and height. Every opening shows a 20 x 20
// grid; OK builds the grid of the size shown and prints it.

#include "maker/printoptions/FindAWordOptions.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace maker {

class PrintFWnd : public FindAWordOptions
{
    Q_OBJECT

public:
    // The open window, or a new one made and loaded from Globals. Its openers make the
    // find-a-word the kind and fill the second grid's word list first.
    static PrintFWnd *instance();

    // The grid-size menus' first item: the narrowest and lowest grid.
    static constexpr int kSmallestSide = 6;

    static const options::Bindings<PrintFWnd> &bindings();

    QLabel *StaticText4 = nullptr;
    QComboBox *HorzPopupMenu2 = nullptr;
    QLabel *StaticText5 = nullptr;
    QComboBox *VertPopupMenu2 = nullptr;

protected:
    PrintFWnd();
};

} // namespace maker
