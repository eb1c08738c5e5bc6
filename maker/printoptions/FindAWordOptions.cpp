#include "maker/printoptions/FindAWordOptions.h"

#include "maker/model/EditorView.h"
#include "maker/model/WordDirections.h"
#include "platform/widgets/ControlKit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace maker {

QString FindAWordOptions::directionHint()
{
    // The fill reads a setting outside 0..2 as two directions, so the hint names those.
    return QStringLiteral("(Hint: ") + editorView().directionstring(directionSetting(Globals.direction))
           + QStringLiteral(" directions)");
}

void FindAWordOptions::createWordGroups(const QString &listCaption)
{
    using namespace platform::kit;
    GroupBox2 = groupBox(this, "GroupBox2", listCaption, QRect(204, 175, 154, 121), controlFont(true));
    GroupBox1 = groupBox(this, "GroupBox1", QStringLiteral("Word Direction"), QRect(388, 176, 154, 121),
                         controlFont(true));
    RadioButton1 = radioButton(GroupBox1, "RadioButton1", QStringLiteral("2 Directions"),
                               inGroup(GroupBox1, QRect(408, 201, 89, 20)), controlFont());
    RadioButton2 = radioButton(GroupBox1, "RadioButton2", QStringLiteral("4 Directions"),
                               inGroup(GroupBox1, QRect(408, 233, 107, 20)), controlFont());
    RadioButton3 = radioButton(GroupBox1, "RadioButton3", QStringLiteral("8 Directions"),
                               inGroup(GroupBox1, QRect(408, 265, 94, 20)), controlFont());
}

QRadioButton *FindAWordOptions::listButton(const char *name, const QString &caption, const QRect &place)
{
    return platform::kit::radioButton(GroupBox2, name, caption, inGroup(GroupBox2, place), controlFont());
}

void FindAWordOptions::createWordlistControls(const QRect &wordlistBox)
{
    CheckBox3 = platform::kit::checkBox(GroupBox3, "CheckBox3", QStringLiteral("Wordlist"),
                                        inGroup(GroupBox3, wordlistBox), controlFont());
    createWordGroups(QStringLiteral("Wordlist"));
    RadioButton4 = listButton("RadioButton4", QStringLiteral("Plain"), QRect(225, 201, 103, 20));
    RadioButton5 = listButton("RadioButton5", QStringLiteral("Anagrams"), QRect(225, 233, 104, 20));
    RadioButton6 = listButton("RadioButton6", QStringLiteral("Mystery"), QRect(225, 265, 104, 20));
    RadioButton4->setChecked(true);
    groupButtons();
}

void FindAWordOptions::groupButtons()
{
    options::radioGroup(GroupBox2);
    options::radioGroup(GroupBox1);
}

QString FindAWordOptions::openingInstructions() const
{
    return Globals.instructions + directionHint();
}

void FindAWordOptions::chooseDirection(int setting)
{
    Globals.direction = setting;
    EditField2->setPlainText(Globals.instructions + directionHint());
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
