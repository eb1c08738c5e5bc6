#pragma once
// The print options of the three two-column word games, one window retitled by kind as it
// opens: the clue word scramble with its hint letters and the "Solution Clue" box, the word
// match, and the word definitions with its writing lines under each word. The openers have
// made the word list; OK builds nothing and prints when the editor's crossword or the word
// list has words. The letter case opens at the crossword's and sets the sheets'.

#include "maker/printoptions/WordPuzzleOptions.h"

class QRadioButton;

namespace maker {

class PrintScramWnd : public WordPuzzleOptions
{
    Q_OBJECT

public:
    // The open window, or a new one made and loaded from Globals for the kind current now.
    static PrintScramWnd *instance();

    static const options::Bindings<PrintScramWnd> &bindings();

    QCheckBox *CheckBox6 = nullptr;
    QGroupBox *HintsGroupBox = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QLabel *LinesST = nullptr;
    QComboBox *LinesPopupMenu = nullptr;

protected:
    PrintScramWnd();

    void loadControls() override;
    bool buildPuzzle() override;
    QString noPuzzleExplanation() const override;
};

} // namespace maker
