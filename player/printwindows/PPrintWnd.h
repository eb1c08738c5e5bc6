#pragma once
// The player's "Printing Options": the printed title, the student's name, the grid style,
// whether the clues and a border are printed, and the hint letters. Every choice goes into
// Globals the moment it is made; OK stores the title and the name (as the instructions) and
// leaves "" in Globals.ButtonPressed, Cancel leaves "Cancel" there. The print commands show it
// modal within the solving window and print unless it was cancelled.

#include "player/model/Globals.h"

#include "platform/widgets/OptionsBindings.h"
#include "platform/widgets/OptionsFrame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace player {

class SelectAllField;

class PPrintWnd : public platform::OptionsFrame
{
    Q_OBJECT

public:
    // The open window, or a new one laid out and opened (a closed one is gone).
    static PPrintWnd *instance();
    // Which control stands for which choice of Globals.
    static const platform::BindingTable<GlobalsModule, PPrintWnd> &bindings();

    static constexpr int kTitleLimit = 32;
    static constexpr int kNameLimit = 180;

    void OKBtn_Action();
    void CancelBtn_Action() override;

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    SelectAllField *EditField1 = nullptr;
    QLabel *StaticText3 = nullptr;
    SelectAllField *EditField2 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton14 = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *OKBtn = nullptr;

protected:
    // Escape and a close cancel, as the Cancel button does.
    void reject() override;

private:
    PPrintWnd();
    void CreateControls();
    void _CreateControls0();
    // Sets the controls from Globals, before the window is shown.
    void Event_Open();
};

} // namespace player
