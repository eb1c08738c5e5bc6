#include "maker/prefs/PreferenceWnd.h"

#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/prefs/cFontPopup.h"
#include "maker/printoptions/OptionsDialog.h" // the grid-style menu the print options share
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ControlKit.h"
#include "platform/widgets/RoundRectangle.h"
#include "platform/widgets/TabPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace maker {

namespace {

using platform::kit::arialFont;

// The window's size and where the tab panel stands in it.
constexpr int kWidth = 493;
constexpr int kHeight = 435;
const QRect kPanelPlace(20, 14, 453, 354);

// The swatch of each working colour, in the order of the working colours, with its label and
// the prompt of its picker. Places are in the window's coordinates.
struct SwatchRow
{
    const char *swatch;
    QPoint place;
    const char *label;
    QRect labelPlace;
    const char *caption;
    const char *prompt;
};

constexpr int kColours = 8;

const SwatchRow kSwatchRows[kColours] = {
    {"Rectangle9", {58, 111}, "StaticText11", {96, 112, 164, 20}, "Puzzle Title", "Select a Color for your puzzle TITLE"},
    {"Rectangle10", {58, 143}, "StaticText12", {96, 144, 164, 20}, "Instructions",
     "Select a Color for your puzzle INSTRUCTIONS"},
    {"Rectangle11", {58, 175}, "StaticText14", {96, 176, 70, 20}, "Box Outline", "Select a Color for your Box Outlines"},
    {"Rectangle12", {58, 207}, "StaticText15", {96, 208, 164, 20}, "Across/Down",
     "Select a Color for your puzzle WORDLIST HEADING"},
    {"Rectangle13", {58, 239}, "StaticText16", {96, 240, 164, 20}, "Clues", "Select a Color for your puzzle WORDLIST"},
    {"Rectangle14", {58, 271}, "StaticText17", {96, 272, 164, 20}, "Border", "Select a Color for your puzzle BORDER"},
    {"Rectangle15", {58, 303}, "StaticText18", {96, 304, 164, 20}, "Footer: Author Details",
     "Select a Color for your puzzle FOOTER"},
    {"Rectangle1", {176, 175}, "StaticText6", {208, 176, 45, 20}, "Box Fill", "Select a Color for your Box Fill"},
};

// Sets a control without running its handlers: what the window's own code puts into a control.
template <typename Control, typename Set>
void quietly(Control *control, Set set)
{
    const QSignalBlocker quiet(control);
    set();
}

// The ink of a preview element: a text's colour, or a box's edges.
void paintInk(QWidget *element, const platform::Colour &ink)
{
    if (auto *text = qobject_cast<QLabel *>(element)) {
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, ink.toQColor());
        text->setPalette(palette);
    } else if (auto *box = qobject_cast<platform::RoundRectangle *>(element)) {
        box->setBorderColour(ink.toQColor());
    }
}

QComboBox *menu(QWidget *parent, const char *name, const QRect &place, const QStringList &rows)
{
    auto *menu = new QComboBox(parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setGeometry(place);
    menu->setFont(arialFont(12));
    menu->addItems(rows);
    return menu;
}

SelectAllField *textField(QWidget *parent, const char *name, const QRect &place)
{
    auto *field = new SelectAllField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(place);
    field->setFont(arialFont(12));
    return field;
}

} // namespace

PreferenceWnd *PreferenceWnd::instance()
{
    return platform::SingleInstance<PreferenceWnd>::get([] { return new PreferenceWnd; });
}

PreferenceWnd::PreferenceWnd() : platform::OptionsFrame(QStringLiteral("Crossword Preferences"), kWidth, kHeight)
{
    CreateControls();
    Event_Open();
}

void PreferenceWnd::ShowOver(QWidget *parent)
{
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    show();
    raise();
    activateWindow();
}

void PreferenceWnd::CreateControls()
{
    TabPanel1 = new platform::TabPanel(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setFont(arialFont(12));
    TabPanel1->setGeometry(kPanelPlace);
    for (const char *caption : {"Crossword Colours", "Printing Options", "Layout", "Misc."})
        TabPanel1->addTab(QString::fromLatin1(caption));
    TabPanel1->setCurrentIndex(0);

    createColoursPage(TabPanel1->page(0));
    createPrintingPage(TabPanel1->page(1));
    createLayoutPage(TabPanel1->page(2));
    createMiscPage(TabPanel1->page(3));
    createButtons();
    connectHandlers();
}

QRect PreferenceWnd::in(const QWidget *parent, int left, int top, int width, int height) const
{
    return QRect(left, top, width, height).translated(-parent->mapTo(this, QPoint(0, 0)));
}

void PreferenceWnd::createColoursPage(QWidget *page)
{
    using namespace platform::kit;
    StaticText10 = label(page, "StaticText10",
                         QStringLiteral("Make your colour choices for each of the puzzle components. The Make Default "
                                        "button will save these choices for all puzzles."),
                         in(page, 25, 54, 448, 40), arialFont(12, true), Qt::AlignHCenter | Qt::AlignTop, true);

    for (int k = 1; k <= kColours; ++k) {
        const SwatchRow &row = kSwatchRows[k - 1];
        swatches[k - 1] = swatch(page, row.swatch, in(page, row.place.x(), row.place.y(), 20, 20));
        const QRect &at = row.labelPlace;
        label(page, row.label, QString::fromLatin1(row.caption), in(page, at.x(), at.y(), at.width(), at.height()),
              arialFont(12));
    }

    CheckBox6 = checkBox(page, "CheckBox6", QStringLiteral("Black && White Printing"), in(page, 58, 336, 160, 20),
                         systemFont(12));

    // The preview: a printed sheet in small, its footer bar just below it.
    RoundRectangle1 = new platform::RoundRectangle(page);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setGeometry(in(page, 281, 116, 162, 213));
    QWidget *sheet = RoundRectangle1;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    STheader = label(sheet, "STheader", QStringLiteral("Puzzle Title"), in(sheet, 311, 121, 100, 20),
                     arialFont(12, true), centred, true);
    STInstructions = label(sheet, "STInstructions",
                           QStringLiteral("Instructions: These instructions can be customised for each puzzle in the "
                                          "Header Menu Option."),
                           in(sheet, 291, 139, 148, 15), arialFont(6), left, true);
    const QString letters = QStringLiteral("A B C D E F G H I J K ");
    STPuzzle = label(sheet, "STPuzzle", QStringList(6, letters).join(QLatin1Char('\n')), in(sheet, 311, 161, 109, 83),
                     arialFont(10), left, true);
    STWLHeading = label(sheet, "STWLHeading", QStringLiteral("Across"), in(sheet, 311, 244, 41, 16), arialFont(10),
                        centred, true);
    StaticText19 = label(sheet, "StaticText19", QStringLiteral("Down"), in(sheet, 369, 245, 41, 16), arialFont(10),
                         centred, true);
    STWordlist = label(sheet, "STWordlist",
                       QStringLiteral("1.Word    Word   1. Word  Word\n2.Word    Word    2.Word  Word\n"
                                      "3.Word    Word    3.Word  Word\n4.Word    Word    4.Word  Word\n"),
                       in(sheet, 298, 263, 128, 49), arialFont(8), left, true);
    FooterRect = new platform::RoundRectangle(page);
    FooterRect->setObjectName(QStringLiteral("FooterRect"));
    FooterRect->setCornerSize(QSize(0, 0));
    FooterRect->setGeometry(in(page, 301, 329, 120, 12));
    STFooter = label(page, "STFooter", QStringLiteral("Footer: Author Details"), in(page, 299, 331, 123, 10),
                     arialFont(6), centred, true);
}

void PreferenceWnd::createPrintingPage(QWidget *page)
{
    using namespace platform::kit;
    const QFont arial = arialFont(12);
    const QFont bold = arialFont(12, true);
    label(page, "StaticText1",
          QStringLiteral("Make your selections clicking the buttons below and then click OK. These options can be saved "
                         "as a defaults by clicking the Make Default button."),
          in(page, 46, 53, 399, 43), bold, Qt::AlignHCenter | Qt::AlignTop, true);

    GroupBox4 = groupBox(page, "GroupBox4", QStringLiteral("Puzzle"), in(page, 55, 107, 168, 121), bold);
    // Inside the group's frame, but controls of the page.
    PopupMenu1 = options::gridStyleMenu(page, in(page, 77, 133, 110, 20), arial);
    CheckBox1 = checkBox(page, "CheckBox1", QStringLiteral("Border"), in(page, 77, 166, 70, 20), arial);
    CheckBox3 = checkBox(page, "CheckBox3", QStringLiteral("Clues"), in(page, 151, 166, 70, 20), arial);
    CheckBox5 = checkBox(page, "CheckBox5", QStringLiteral("Solution"), in(page, 77, 193, 70, 20), arial);
    CheckBox2 = checkBox(GroupBox4, "CheckBox2", QStringLiteral("Footer"), in(GroupBox4, 151, 193, 65, 20), arial);

    GroupBox1 = groupBox(page, "GroupBox1", QStringLiteral("Answer Hints"), in(page, 268, 107, 168, 121), bold);
    RadioButton1 = radioButton(GroupBox1, "RadioButton1", QStringLiteral("Show First Letter"),
                               in(GroupBox1, 285, 128, 122, 21), arial);
    RadioButton2 = radioButton(GroupBox1, "RadioButton2", QStringLiteral("Show Vowels"),
                               in(GroupBox1, 285, 152, 122, 20), arial);
    RadioButton3 = radioButton(GroupBox1, "RadioButton3", QStringLiteral("Show Consonants"),
                               in(GroupBox1, 285, 176, 122, 20), arial);
    RadioButton14 = radioButton(GroupBox1, "RadioButton14", QStringLiteral("No Hints"), in(GroupBox1, 285, 201, 122, 20),
                                arial);

    label(page, "StaticText2", QStringLiteral("Customize your Across and Down headers for clue printouts below."),
          in(page, 55, 238, 387, 34), bold, Qt::AlignHCenter | Qt::AlignTop, true);
    label(page, "StaticText3", QStringLiteral("Across:"), in(page, 66, 255, 100, 20), arial);
    AcrossEF = textField(page, "AcrossEF", in(page, 60, 278, 166, 22));
    AcrossEF->setMaxLength(30);
    label(page, "StaticText4", QStringLiteral("Down:"), in(page, 271, 255, 100, 20), arial);
    DownEF = textField(page, "DownEF", in(page, 267, 278, 166, 22));
    DownEF->setMaxLength(30);
    label(page, "StaticText5", QStringLiteral("Footer Details:"), in(page, 66, 309, 100, 20), arial);
    // Shown here, edited nowhere in this window. No length limit: nobody types into it, and a
    // limit would cut the footer OK stores back.
    FooterEF = textField(page, "FooterEF", in(page, 60, 333, 373, 23));
    FooterEF->setReadOnly(true);
}

void PreferenceWnd::createLayoutPage(QWidget *page)
{
    using namespace platform::kit;
    const QFont arial = arialFont(12);
    const QFont bold = arialFont(12, true);
    label(page, "StaticText7",
          QStringLiteral("You can print Crosswords with the following layout options. Some layouts impose restrictions "
                         "on the length of the clues. "),
          in(page, 46, 55, 401, 40), bold, Qt::AlignHCenter | Qt::AlignTop, true);

    GroupBox5 = groupBox(page, "GroupBox5", QStringLiteral("Clue Columns"), in(page, 52, 95, 119, 100), bold);
    RadioButton20 = radioButton(GroupBox5, "RadioButton20", QStringLiteral("1"), in(GroupBox5, 75, 125, 32, 20), arial);
    RadioButton15 = radioButton(GroupBox5, "RadioButton15", QStringLiteral("2"), in(GroupBox5, 75, 153, 32, 19), arial);

    GroupBox6 = groupBox(page, "GroupBox6", QStringLiteral("Solution"), in(page, 200, 95, 100, 100), bold);
    RadioButton17 = radioButton(GroupBox6, "RadioButton17", QStringLiteral("Full Page"),
                                in(GroupBox6, 209, 116, 80, 20), arial);
    RadioButton18 = radioButton(GroupBox6, "RadioButton18", QStringLiteral("Small"), in(GroupBox6, 209, 143, 80, 20),
                                arial);
    RadioButton19 = radioButton(GroupBox6, "RadioButton19", QStringLiteral("Text Only"),
                                in(GroupBox6, 209, 170, 80, 20), arial);

    // Scaling printed grids is not offered: the box stays hidden and disabled for good.
    ScaleCheckBox = checkBox(page, "ScaleCheckBox", QStringLiteral("Scale Crosswords"), in(page, 328, 100, 138, 25),
                             arial);
    ScaleCheckBox->setVisible(false);
    ScaleCheckBox->setEnabled(false);
    StaticText22 = label(page, "StaticText22", QStringLiteral("To Fit Area"), in(page, 349, 125, 77, 20), arial);
    StaticText22->setVisible(false);
    StaticText22->setEnabled(false);

    label(page, "StaticText21", QStringLiteral("Puzzle Title Style"), in(page, 331, 153, 100, 20), arial);
    PopupMenu6 = menu(page, "PopupMenu6", in(page, 327, 172, 132, 20),
                      {QStringLiteral("Bold/Underline"), QStringLiteral("Bold"), QStringLiteral("Plain/Underline"),
                       QStringLiteral("Plain")});

    GroupBox7 = groupBox(page, "GroupBox7", QStringLiteral("First Word"), in(page, 52, 217, 119, 117), bold);
    RadioButton11 = radioButton(GroupBox7, "RadioButton11", QStringLiteral("Vertical"), in(GroupBox7, 74, 240, 80, 20),
                                arial);
    RadioButton12 = radioButton(GroupBox7, "RadioButton12", QStringLiteral("Horizontal"),
                                in(GroupBox7, 74, 269, 80, 20), arial);
    RadioButton13 = radioButton(GroupBox7, "RadioButton13", QStringLiteral("Random"), in(GroupBox7, 74, 298, 80, 20),
                                arial);

    label(page, "StaticText23", QStringLiteral("Puzzle Title Size"), in(page, 202, 207, 100, 20), arial);
    PopupMenu7 = numberMenu(page, "PopupMenu7", in(page, 206, 226, 80, 20), &GlobalsModule::titlesize);
    label(page, "StaticText13", QStringLiteral("Puzzle Title Font"), in(page, 331, 207, 100, 20), arial);
    PopupMenu4 = new cFontPopup(page);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    PopupMenu4->setGeometry(in(page, 327, 226, 132, 20));
    PopupMenu4->setFont(arial);

    label(page, "StaticText8", QStringLiteral("Clue Font Size"), in(page, 202, 256, 100, 20), arial);
    PopupMenu2 = numberMenu(page, "PopupMenu2", in(page, 206, 275, 80, 20), &GlobalsModule::cluesize);
    label(page, "StaticText20", QStringLiteral("Clue Font"), in(page, 331, 256, 100, 20), arial);
    PopupMenu5 = new cFontPopup(page);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    PopupMenu5->setGeometry(in(page, 327, 275, 132, 20));
    PopupMenu5->setFont(arial);

    label(page, "StaticText9", QStringLiteral("Puzzle No. Size"), in(page, 202, 306, 94, 19), arial,
          Qt::AlignLeft | Qt::AlignTop, true);
    PopupMenu3 = numberMenu(page, "PopupMenu3", in(page, 206, 323, 80, 20), &GlobalsModule::numbersize);
    label(page, "StaticText24", QStringLiteral("Border Thickness"), in(page, 331, 306, 94, 19), arial,
          Qt::AlignLeft | Qt::AlignTop, true);
    PopupMenu8 = numberMenu(page, "PopupMenu8", in(page, 327, 323, 132, 20), &GlobalsModule::borderthickness);
}

void PreferenceWnd::createMiscPage(QWidget *page)
{
    using namespace platform::kit;
    const QFont bold = arialFont(12, true);
    label(page, "StaticText26",
          QStringLiteral("The password below is used by the Crossword Zantor Player to allow students to access the "
                         "answers to a crossword puzzle."),
          in(page, 52, 69, 389, 35), bold, Qt::AlignLeft | Qt::AlignTop, true);
    label(page, "StaticText25", QStringLiteral("Enter a password:"), in(page, 52, 114, 111, 20), bold);
    // Masked, as any password field: it opens every answer in the player.
    PlayerPasswordEF = textField(page, "PlayerPasswordEF", in(page, 163, 111, 150, 22));
    PlayerPasswordEF->setEchoMode(QLineEdit::Password);

    Separator1 = new QFrame(page);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setGeometry(in(page, 57, 156, 376, 4));

    label(page, "StaticText28",
          QStringLiteral("You can set the amount of time Crossword Zantor will try to place the words from the "
                         "wordlist. Quick will stop after 2 attempts, Medium will take the best fit of 10 attempts "
                         "and Long you may as well go make a cup of coffee."),
          in(page, 52, 172, 389, 62), bold, Qt::AlignLeft | Qt::AlignTop, true);
    label(page, "StaticText27", QStringLiteral("Searching Time:"), in(page, 52, 246, 100, 20), bold);
    PopupMenu10 = menu(page, "PopupMenu10", in(page, 163, 246, 80, 20), searchTimeRows());
}

void PreferenceWnd::createButtons()
{
    using platform::kit::button;
    const QFont system = platform::kit::systemFont(12);
    ResetBtn = button(this, "ResetBtn", QStringLiteral("Preset Colours"), QRect(82, 389, 120, 24), system);
    DefaultBtn = button(this, "DefaultBtn", QStringLiteral("Make Default"), QRect(213, 389, 100, 24), system);
    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(323, 389, 69, 24), system);
    ContinueBtn = button(this, "ContinueBtn", QStringLiteral("OK"), QRect(404, 389, 69, 24), system);
    ContinueBtn->setDefault(true);
}

QComboBox *PreferenceWnd::numberMenu(QWidget *page, const char *name, const QRect &place,
                                     int GlobalsModule::*setting)
{
    QComboBox *sizes = menu(page, name, place, numberMenuRows(setting));
    connect(sizes, &QComboBox::currentIndexChanged, this, [sizes, setting](int row) {
        if (row >= 0)
            chooseNumberRow(Globals, setting, sizes->itemText(row));
    });
    return sizes;
}

void PreferenceWnd::onChosen(QRadioButton *button, int value, void (PreferenceWnd::*handler)(int))
{
    connect(button, &QRadioButton::toggled, this, [this, value, handler](bool on) {
        if (on)
            (this->*handler)(value);
    });
}

const platform::BindingTable<GlobalsModule, PreferenceWnd> &PreferenceWnd::bindings()
{
    static const auto table = platform::BindingTable<GlobalsModule, PreferenceWnd>()
                                  .bindCheck("CheckBox1", &GlobalsModule::printborder)
                                  .bindCheck("CheckBox3", &GlobalsModule::printclues)
                                  .bindCheck("CheckBox2", &GlobalsModule::printfooter)
                                  .bindRadio("RadioButton20", &GlobalsModule::cluecolumns, 1)
                                  .bindRadio("RadioButton15", &GlobalsModule::cluecolumns, 2)
                                  .bindRadio("RadioButton17", &GlobalsModule::solutiontype, 0)
                                  .bindRadio("RadioButton18", &GlobalsModule::solutiontype, 1)
                                  .bindRadio("RadioButton19", &GlobalsModule::solutiontype, 2)
                                  // A look or style the menu lacks opens with no row and stays
                                  // as it is, so the window loads these two itself.
                                  .bindMenu("PopupMenu1", &GlobalsModule::blackouts)
                                  .storeOnly()
                                  .bindMenu("PopupMenu6", &GlobalsModule::headingtype)
                                  .storeOnly();
    return table;
}

void PreferenceWnd::connectHandlers()
{
    bindings().connect(this, Globals);
    connect(CheckBox5, &QCheckBox::toggled, this, &PreferenceWnd::CheckBox5_Action);
    connect(CheckBox6, &QCheckBox::toggled, this, &PreferenceWnd::CheckBox6_Action);
    connect(ScaleCheckBox, &QCheckBox::toggled, this, &PreferenceWnd::ScaleCheckBox_Action);
    for (int k = 1; k <= kColours; ++k)
        connect(swatches[k - 1], &platform::ColourSwatch::clicked, this, [this, k] { Swatch_MouseDown(k); });

    onChosen(RadioButton14, 0, &PreferenceWnd::chooseHints);
    onChosen(RadioButton1, 1, &PreferenceWnd::chooseHints);
    onChosen(RadioButton2, 2, &PreferenceWnd::chooseHints);
    onChosen(RadioButton3, 3, &PreferenceWnd::chooseHints);
    onChosen(RadioButton13, 0, &PreferenceWnd::chooseStartpos);
    onChosen(RadioButton11, 1, &PreferenceWnd::chooseStartpos);
    onChosen(RadioButton12, 2, &PreferenceWnd::chooseStartpos);

    connect(PopupMenu10, &QComboBox::currentIndexChanged, this, &PreferenceWnd::PopupMenu10_Change);
    connect(PopupMenu4, &cFontPopup::Open, this, [this] { PopupMenu4->setToFont(Globals.titlefont); });
    connect(PopupMenu4, &cFontPopup::FontSelected, this, [](const QString &name) { Globals.titlefont = name; });
    connect(PopupMenu5, &cFontPopup::Open, this, [this] { PopupMenu5->setToFont(Globals.cluefont); });
    connect(PopupMenu5, &cFontPopup::FontSelected, this, [](const QString &name) { Globals.cluefont = name; });

    connect(ResetBtn, &QPushButton::clicked, this, &PreferenceWnd::ResetBtn_Action);
    connect(DefaultBtn, &QPushButton::clicked, this, &PreferenceWnd::DefaultBtn_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &PreferenceWnd::CancelBtn_Action);
    connect(ContinueBtn, &QPushButton::clicked, this, &PreferenceWnd::ContinueBtn_Action);
}

void PreferenceWnd::Event_Open()
{
    GlobalsModule &g = Globals;
    quietly(CheckBox6, [&] { CheckBox6->setChecked(!g.printpuzzcolour); });
    working = openPreferences(g);
    showColours(coloursDisplayAtOpening(g));

    const auto selectRow = [](QComboBox *menu, int row) { quietly(menu, [&] { menu->setCurrentIndex(row); }); };
    const auto rowsOf = [](const QComboBox *menu) {
        QStringList rows;
        for (int row = 0; row < menu->count(); ++row)
            rows << menu->itemText(row);
        return rows;
    };
    selectRow(PopupMenu1, rowNumbered(PopupMenu1->count(), g.blackouts));
    selectRow(PopupMenu2, rowShowing(rowsOf(PopupMenu2), g.cluesize));
    selectRow(PopupMenu3, rowShowing(rowsOf(PopupMenu3), g.numbersize));
    selectRow(PopupMenu6, rowNumbered(PopupMenu6->count(), g.headingtype));
    selectRow(PopupMenu7, rowShowing(rowsOf(PopupMenu7), g.titlesize));
    selectRow(PopupMenu8, rowShowing(rowsOf(PopupMenu8), g.borderthickness));
    quietly(ScaleCheckBox, [&] { ScaleCheckBox->setChecked(g.scaletofit != 0); });

    // Border, Clues, Footer and the clue-column and solution groups store what they show.
    bindings().load(this, g);
    quietly(CheckBox5, [&] { CheckBox5->setChecked(g.printsolution); });
    const auto chooseQuietly = [](std::initializer_list<QRadioButton *> buttons, int value, int first) {
        const int index = value - first;
        if (index >= 0 && index < static_cast<int>(buttons.size()))
            quietly(buttons.begin()[index], [&] { buttons.begin()[index]->setChecked(true); });
    };
    chooseQuietly({RadioButton14, RadioButton1, RadioButton2, RadioButton3}, g.hints, 0);
    chooseQuietly({RadioButton13, RadioButton11, RadioButton12}, g.startpos, 0);

    AcrossEF->setText(g.acrosstitle);
    DownEF->setText(g.downtitle);
    FooterEF->setText(g.footer);
    // A footer longer than the field shows from its start.
    FooterEF->home(false);
    PlayerPasswordEF->setText(g.Playerpassword);
    selectRow(PopupMenu10, searchTimeRow(g, rowsOf(PopupMenu10)));

    PopupMenu4->Event_Open();
    PopupMenu5->Event_Open();
}

void PreferenceWnd::showColours(ColoursDisplay display)
{
    // The preview elements of each working colour; the border colour also edges the footer bar.
    const std::array<std::vector<QWidget *>, kColours> previews{{
        {STheader},
        {STInstructions},
        {STPuzzle},
        {STWLHeading, StaticText19},
        {STWordlist},
        {FooterRect},
        {STFooter},
        {},
    }};
    for (int k = 1; k <= kColours; ++k) {
        const ColourGroupLook look = colourGroupLook(working, k, display);
        swatches[k - 1]->setColour(look.swatch);
        for (QWidget *element : previews[k - 1])
            paintInk(element, look.ink);
        if (look.pageBorder)
            RoundRectangle1->setBorderColour(look.pageBorder->toQColor());
    }
}

void PreferenceWnd::resetpuzzcolours()
{
    maker::resetpuzzcolours(Globals, working);
    showColours(ColoursDisplay::Colour);
}

void PreferenceWnd::Swatch_MouseDown(int k)
{
    const SwatchRow &row = kSwatchRows[k - 1];
    const std::optional<platform::Colour> picked =
        platform::Dialogs::getColour(QString::fromLatin1(row.prompt), working.TempP(k));
    if (!picked)
        return;
    if (pickPreferenceColour(Globals, working, k, *picked, CheckBox6->isChecked()))
        quietly(CheckBox6, [this] { CheckBox6->setChecked(false); });
    // Colour printing is on now, so the whole page shows the working colours.
    showColours(ColoursDisplay::Colour);
}

void PreferenceWnd::CheckBox5_Action()
{
    setPrintSolution(Globals, CheckBox5->isChecked());
}

void PreferenceWnd::CheckBox6_Action()
{
    showColours(setBlackAndWhitePrinting(Globals, working, CheckBox6->isChecked()));
}

void PreferenceWnd::ScaleCheckBox_Action()
{
    Globals.scaletofit = ScaleCheckBox->isChecked() ? 1 : 0;
}

void PreferenceWnd::chooseHints(int hints)
{
    working.temphints = hints;
}

void PreferenceWnd::chooseStartpos(int startpos)
{
    chooseFirstWord(Globals, working, startpos);
}

void PreferenceWnd::PopupMenu10_Change()
{
    if (PopupMenu10->currentIndex() >= 0)
        chooseSearchTime(Globals, PopupMenu10->currentText());
}

PreferenceTexts PreferenceWnd::texts() const
{
    return {AcrossEF->text(), DownEF->text(), FooterEF->text(), PlayerPasswordEF->text()};
}

void PreferenceWnd::ContinueBtn_Action()
{
    commitPreferences(Globals, working, texts());
    done(QDialog::Accepted);
}

void PreferenceWnd::DefaultBtn_Action()
{
    // A file that could not be written has been reported; the settings hold for this run.
    makePreferencesDefault(Globals, working, texts());
    done(QDialog::Accepted);
}

void PreferenceWnd::CancelBtn_Action()
{
    cancelPreferences(Globals, working);
    done(QDialog::Rejected);
}

void PreferenceWnd::ResetBtn_Action()
{
    presetPreferenceColours(Globals);
}

} // namespace maker
