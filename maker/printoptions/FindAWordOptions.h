#pragma once
// What the three find-a-word print-options windows add to the family: the "Word Direction"
// group (words running in 2, 4 or 8 directions) with its hint after the instructions, and the
// place of the group that says how the words are given. A direction button shows the
// instructions Open set followed by the hint of its direction, whatever was typed meanwhile
// (and whatever another window stored as instructions since).

#include "maker/model/Globals.h"
#include "maker/printoptions/WordPuzzleOptions.h"

#include <array>

class QRadioButton;

namespace maker {

class FindAWordOptions : public WordPuzzleOptions
{
    Q_OBJECT

public:
    // The letter-case menu: the sheet's case (see chooseLetterCase).
    void PopupMenu1_Change();

    // The direction buttons: 2, 4 and 8 directions.
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();

    // The find-a-word's and the circle's "Wordlist" box and "Plain" button.
    QCheckBox *CheckBox3 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    // How the words are given: anagrams and missing letters in every member.
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton5 = nullptr;
    QRadioButton *RadioButton6 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;

protected:
    using WordPuzzleOptions::WordPuzzleOptions;

    // A button of the group of how the words are given: its name, caption and width.
    struct ListButton
    {
        const char *name;
        const char *caption;
        int width;
    };
    // The group of how the words are given, captioned, with its three buttons one below the
    // other, the first chosen as laid out; then the direction group. Each group's buttons are
    // one exclusive group.
    std::array<QRadioButton *, 3> createWordGroups(const QString &listCaption,
                                                   const std::array<ListButton, 3> &buttons);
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

    // The controls, the direction shown among them.
    void loadControls() override;
    // The kind's default title and instructions, the latter kept for the direction buttons.
    void openDefaults() override;
    // The instructions followed by the hint of the draft's direction.
    QString openingInstructions() const override;

private:
    void chooseDirection(int setting);

    QString instructionsAtOpen_;
    // The direction the instructions field shows the hint of; none before the opening.
    int directionShown_ = -1;
};

} // namespace maker
