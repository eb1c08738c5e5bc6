#include "player/printwindows/PPrintWnd.h"

#include "player/model/Globals.h"
#include "player/printwindows/SelectAllField.h"

#include "platform/widgets/ControlKit.h"
#include "platform/SingleInstance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace player {

namespace {

QFont arial(bool bold = false)
{
    return platform::kit::arialFont(12, bold);
}

} // namespace

PPrintWnd *PPrintWnd::instance()
{
    return platform::SingleInstance<PPrintWnd>::get([] { return new PPrintWnd; });
}

// A sheet over the solving window, left only through its buttons.
PPrintWnd::PPrintWnd() : OptionsFrame(QStringLiteral("Printing Options"), 564, 358, CloseBox::None)
{
    CreateControls();
    Event_Open();
}

void PPrintWnd::CreateControls()
{
    _CreateControls0();
}

void PPrintWnd::_CreateControls0()
{
    using namespace platform::kit;

    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Make your selections clicking the buttons below and then click OK. "),
                        QRect(27, 17, 510, 32), arial(true), Qt::AlignHCenter | Qt::AlignTop, true);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Enter a Title for your Puzzle."), QRect(22, 53, 442, 16),
                        arial(true));
    EditField1 = new SelectAllField(this, "EditField1", kTitleLimit);
    EditField1->setGeometry(20, 71, 523, 22);
    StaticText3 = label(this, "StaticText3", QStringLiteral("Enter your Name below."), QRect(22, 100, 442, 16),
                        arial(true));
    EditField2 = new SelectAllField(this, "EditField2", kNameLimit);
    EditField2->setGeometry(20, 118, 523, 44);

    GroupBox3 = groupBox(this, "GroupBox3", QStringLiteral("Puzzle"), QRect(21, 178, 154, 121), arial(true));
    PopupMenu1 = new QComboBox(GroupBox3);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(22, 18, 116, 20);
    PopupMenu1->setFont(arial());
    PopupMenu1->addItems({QStringLiteral("Drop Shadow"), QStringLiteral("Blackouts"), QStringLiteral("Plain Grid")});
    // The two boxes stand in the "Puzzle" group by their place on the window.
    CheckBox3 = checkBox(this, "CheckBox3", QStringLiteral("Clues"), QRect(43, 222, 80, 20), arial());
    CheckBox3->setChecked(true);
    CheckBox1 = checkBox(this, "CheckBox1", QStringLiteral("Border"), QRect(43, 248, 80, 20), arial());

    GroupBox1 = groupBox(this, "GroupBox1", QStringLiteral("Answer Hints"), QRect(374, 178, 168, 121), arial(true));
    RadioButton1 = radioButton(GroupBox1, "RadioButton1", QStringLiteral("Show First Letter"), QRect(20, 22, 122, 21),
                               arial());
    RadioButton2 = radioButton(GroupBox1, "RadioButton2", QStringLiteral("Show Vowels"), QRect(20, 45, 100, 20),
                               arial());
    RadioButton14 = radioButton(GroupBox1, "RadioButton14", QStringLiteral("No Hints"), QRect(20, 93, 80, 20),
                                arial());
    RadioButton14->setChecked(true);

    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(392, 319, 69, 22), arial());
    OKBtn = button(this, "OKBtn", QStringLiteral("OK"), QRect(473, 319, 69, 22), arial());
    OKBtn->setDefault(true);

    bindings().connect(this, Globals);
    connect(CancelBtn, &QPushButton::clicked, this, &PPrintWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PPrintWnd::OKBtn_Action);
}

const platform::BindingTable<GlobalsModule, PPrintWnd> &PPrintWnd::bindings()
{
    static const auto table = platform::BindingTable<GlobalsModule, PPrintWnd>()
                                  .bindMenu("PopupMenu1", &GlobalsModule::blackouts)
                                  .bindCheck("CheckBox3", &GlobalsModule::printwordlist)
                                  .bindCheck("CheckBox1", &GlobalsModule::printborder)
                                  .bindRadio("RadioButton1", &GlobalsModule::phints, 1)
                                  .bindRadio("RadioButton2", &GlobalsModule::phints, 2)
                                  .bindRadio("RadioButton14", &GlobalsModule::phints, 0)
                                  .orElse()
                                  .bindText("EditField1", &GlobalsModule::Puzzletitle)
                                  // The student's name, stored as the instructions; it opens empty.
                                  .bindText("EditField2", &GlobalsModule::instructions)
                                  .storeOnly();
    return table;
}

void PPrintWnd::Event_Open()
{
    GlobalsModule &g = Globals;
    g.worksheet = PuzzleKind::Crossword;
    // Both page boxes open as the layout has them, and the options they stand for with them:
    // no border, and the clues.
    g.printborder = false;
    g.printwordlist = true;
    bindings().load(this, g);
}

void PPrintWnd::OKBtn_Action()
{
    GlobalsModule &g = Globals;
    g.ButtonPressed.clear();
    bindings().storeTexts(this, g);
    accept();
}

void PPrintWnd::CancelBtn_Action()
{
    Globals.ButtonPressed = QStringLiteral("Cancel");
    QDialog::reject();
}

void PPrintWnd::reject()
{
    CancelBtn_Action();
}

} // namespace player
