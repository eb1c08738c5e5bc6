#pragma once
// The "Clue Find-A-Word Printing Options" window of the clue find-a-word: the family's
// controls, how the hidden words are given (their crossword clues, anagrams or letters missing)
// and the directions they run in. The instructions open without the direction hint, which a
// direction button adds. OK warns when words have no clue, then builds the 18 x 18 grid and
// prints it.

#include "maker/printoptions/FindAWordOptions.h"

class QRadioButton;

namespace maker {

class PrintCFWnd : public FindAWordOptions
{
    Q_OBJECT

public:
    // The open window, or a new one made and loaded from Globals. Its openers make the clue
    // find-a-word the kind and fill the second grid's word list with its clues first.
    static PrintCFWnd *instance();

    // The side of the clue find-a-word's square grid.
    static constexpr int kGridSide = 18;

    static const options::Bindings<PrintCFWnd> &bindings();

    // The "Clues" group's crossword clues, above its anagram and mystery word lists
    // (RadioButton5, RadioButton6).
    QRadioButton *RadioButton7 = nullptr;

protected:
    PrintCFWnd();

    QString openingInstructions() const override;
    void storeOwnOptions() override;
    bool goOnPrinting() override;
    bool buildPuzzle() override;
};

} // namespace maker
