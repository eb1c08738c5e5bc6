#include "maker/printoptions/FindAWordOptions.h"

#include "maker/model/WordDirections.h"
#include "maker/wordgames/DirectionHint.h"
#include "platform/widgets/ControlKit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace maker {

std::array<QRadioButton *, 3> FindAWordOptions::createWordGroups(const QString &listCaption,
                                                                const std::array<ListButton, 3> &buttons)
{
    using namespace platform::kit;
    GroupBox2 = groupBox(this, "GroupBox2", listCaption, QRect(204, 175, 154, 121), controlFont(true));
    std::array<QRadioButton *, 3> made{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const QRect place(225, 201 + 32 * static_cast<int>(i), buttons[i].width, 20);
        made[i] = radioButton(GroupBox2, buttons[i].name, QString::fromLatin1(buttons[i].caption),
                              inGroup(GroupBox2, place), controlFont());
    }
    made[0]->setChecked(true);
    options::radioGroup(GroupBox2);

    GroupBox1 = groupBox(this, "GroupBox1", QStringLiteral("Word Direction"), QRect(388, 176, 154, 121),
                         controlFont(true));
    RadioButton1 = radioButton(GroupBox1, "RadioButton1", QStringLiteral("2 Directions"),
                               inGroup(GroupBox1, QRect(408, 201, 89, 20)), controlFont());
    RadioButton2 = radioButton(GroupBox1, "RadioButton2", QStringLiteral("4 Directions"),
                               inGroup(GroupBox1, QRect(408, 233, 107, 20)), controlFont());
    RadioButton3 = radioButton(GroupBox1, "RadioButton3", QStringLiteral("8 Directions"),
                               inGroup(GroupBox1, QRect(408, 265, 94, 20)), controlFont());
    options::radioGroup(GroupBox1);
    return made;
}

void FindAWordOptions::createWordlistControls(const QRect &wordlistBox)
{
    CheckBox3 = platform::kit::checkBox(GroupBox3, "CheckBox3", QStringLiteral("Wordlist"),
                                        inGroup(GroupBox3, wordlistBox), controlFont());
    const auto made = createWordGroups(QStringLiteral("Wordlist"), {{{"RadioButton4", "Plain", 103},
                                                                     {"RadioButton5", "Anagrams", 104},
                                                                     {"RadioButton6", "Mystery", 104}}});
    RadioButton4 = made[0];
    RadioButton5 = made[1];
    RadioButton6 = made[2];
}

void FindAWordOptions::loadControls()
{
    directionShown_ = -1;
    WordPuzzleOptions::loadControls();
}

void FindAWordOptions::openDefaults()
{
    WordPuzzleOptions::openDefaults();
    instructionsAtOpen_ = draft().instructions;
}

QString FindAWordOptions::openingInstructions() const
{
    return instructionsAtOpen_ + directionHint(draft());
}

void FindAWordOptions::PopupMenu1_Change()
{
    chooseLetterCase(PopupMenu1->currentIndex());
}

void FindAWordOptions::chooseDirection(int setting)
{
    draft().direction = setting;
    // OK stores the chosen direction again; only a new choice rewrites what was typed.
    if (setting == directionShown_)
        return;
    directionShown_ = setting;
    EditField2->setPlainText(instructionsAtOpen_ + directionHint(draft()));
}

void FindAWordOptions::RadioButton1_Action()
{
    chooseDirection(0);
}

void FindAWordOptions::RadioButton2_Action()
{
    chooseDirection(1);
}

void FindAWordOptions::RadioButton3_Action()
{
    chooseDirection(2);
}

} // namespace maker
