#pragma once
// What the three find-a-word print-options windows add to the family: the "Word Direction"
// group (words running in 2, 4 or 8 directions) with its hint after the instructions, and the
// place of the group that says how the words are given. A direction button shows the
// instructions Open set followed by the hint of its direction, whatever was typed meanwhile.

#include "maker/model/Globals.h"
#include "maker/printoptions/WordPuzzleOptions.h"

class QButtonGroup;
class QRadioButton;

namespace maker {

class FindAWordOptions : public WordPuzzleOptions
{
    Q_OBJECT

public:
    // The direction buttons: 2, 4 and 8 directions.
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();

    // "(Hint: 8 directions)": the number of directions of Globals.direction, which follows the
    // instructions directly.
    static QString directionHint();

    QCheckBox *CheckBox3 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton5 = nullptr;
    QRadioButton *RadioButton6 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;

protected:
    using WordPuzzleOptions::WordPuzzleOptions;

    // The group of how the words are given, captioned, for the member's three buttons; then the
    // direction group.
    void createWordGroups(const QString &listCaption);
    // One of the member's three buttons in the list group, placed by window coordinates.
    QRadioButton *listButton(const char *name, const QString &caption, const QRect &place);
    // Both groups' buttons as one exclusive group each; after the member's buttons are made.
    void groupButtons();
    // The "Wordlist" group of the find-a-word and the circle: "Plain" (chosen as laid out),
    // "Anagrams", "Mystery"; and the Puzzle group's "Wordlist" box at place.
    void createWordlistControls(const QRect &wordlistBox);

    // The direction rows of a member's binding table: each button stands for its setting, and
    // a setting outside 0..2 chooses none.
    template <typename Window>
    static void bindDirections(options::Bindings<Window> &table)
    {
        table.bindRadio("RadioButton1", &GlobalsModule::direction, 0, &FindAWordOptions::RadioButton1_Action)
            .bindRadio("RadioButton2", &GlobalsModule::direction, 1, &FindAWordOptions::RadioButton2_Action)
            .bindRadio("RadioButton3", &GlobalsModule::direction, 2, &FindAWordOptions::RadioButton3_Action);
    }

    // The rows of the "Wordlist" group's buttons: word-list types 1, 2 and 3, and "Plain" for a
    // type the group does not offer.
    template <typename Window>
    static void bindWordlistTypes(options::Bindings<Window> &table)
    {
        table.bindRadio("RadioButton4", &GlobalsModule::wordlisttype, 1)
            .orElse()
            .bindRadio("RadioButton5", &GlobalsModule::wordlisttype, 2)
            .bindRadio("RadioButton6", &GlobalsModule::wordlisttype, 3);
    }

    // The instructions followed by the direction hint.
    QString openingInstructions() const override;

private:
    void chooseDirection(int setting);
};

} // namespace maker
