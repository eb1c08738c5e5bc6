#include "player/printwindows/PPrintWnd.h"

#include "player/model/Globals.h"
#include "player/printwindows/SelectAllField.h"

#include "platform/widgets/ControlKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace player {

namespace {

QPointer<PPrintWnd> &current()
{
    static QPointer<PPrintWnd> window;
    return window;
}

QFont arial(bool bold = false)
{
    return platform::kit::arialFont(12, bold);
}

} // namespace

PPrintWnd *PPrintWnd::instance()
{
    QPointer<PPrintWnd> &window = current();
    if (!window || window->closed_)
        window = new PPrintWnd;
    return window;
}

PPrintWnd::PPrintWnd()
{
    // Deleted later, never at once: OK and Cancel close the window from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
}

void PPrintWnd::Layout()
{
    setWindowTitle(QStringLiteral("Printing Options"));
    // A sheet over the solving window: nothing to minimise, maximise or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(564, 358);
    setSizeGripEnabled(false);
}

void PPrintWnd::CreateControls()
{
    _CreateControls0();
}

void PPrintWnd::_CreateControls0()
{
    using namespace platform::kit;

    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Make your selections clicking the buttons below and then click Continue. "),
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

    // A hint button's handler runs when it becomes the chosen one, a box's whenever it changes.
    const auto onChosen = [this](QRadioButton *radio, void (PPrintWnd::*handler)()) {
        connect(radio, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onChosen(RadioButton1, &PPrintWnd::RadioButton1_Action);
    onChosen(RadioButton2, &PPrintWnd::RadioButton2_Action);
    onChosen(RadioButton14, &PPrintWnd::RadioButton14_Action);
    connect(CheckBox3, &QCheckBox::toggled, this, &PPrintWnd::CheckBox3_Action);
    connect(CheckBox1, &QCheckBox::toggled, this, &PPrintWnd::CheckBox1_Action);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &PPrintWnd::PopupMenu1_Change);
    connect(CancelBtn, &QPushButton::clicked, this, &PPrintWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PPrintWnd::OKBtn_Action);
}

void PPrintWnd::Event_Open()
{
    GlobalsModule &g = Globals;
    g.worksheet = PuzzleKind::Crossword;
    {
        const QSignalBlocker quiet(PopupMenu1);
        PopupMenu1->setCurrentIndex(g.blackouts);
    }
    // Both page boxes open as the layout has them, and the options they stand for with them:
    // no border, and the clues.
    g.printborder = false;
    g.printwordlist = true;
    QRadioButton *hint = g.phints == 1 ? RadioButton1 : g.phints == 2 ? RadioButton2 : RadioButton14;
    {
        const QSignalBlocker quiet(hint);
        hint->setChecked(true);
    }
    EditField1->setText(g.Puzzletitle);
}

void PPrintWnd::ShowModalWithin(QWidget *parent)
{
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    exec();
}

void PPrintWnd::PopupMenu1_Change()
{
    Globals.blackouts = PopupMenu1->currentIndex();
}

void PPrintWnd::CheckBox3_Action()
{
    Globals.printwordlist = CheckBox3->isChecked();
}

void PPrintWnd::CheckBox1_Action()
{
    Globals.printborder = CheckBox1->isChecked();
}

void PPrintWnd::RadioButton1_Action()
{
    Globals.phints = 1;
}

void PPrintWnd::RadioButton2_Action()
{
    Globals.phints = 2;
}

void PPrintWnd::RadioButton14_Action()
{
    Globals.phints = 0;
}

void PPrintWnd::OKBtn_Action()
{
    GlobalsModule &g = Globals;
    g.ButtonPressed.clear();
    g.Puzzletitle = EditField1->text();
    g.instructions = EditField2->text();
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

void PPrintWnd::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

} // namespace player
