#include "maker/printoptions/PrintHTMLWnd.h"

#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/web/WebOptions.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ControlKit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace maker {

namespace {

// Offers the picker for one colour at its working colour; a pick becomes the working colour and
// stores its hex digits in the draft at once.
void pickColour(GlobalsModule &draft, web::PageColour which, platform::Colour &working)
{
    const std::optional<platform::Colour> picked = platform::Dialogs::getColour(web::colourPrompt(which), working);
    if (!picked)
        return;
    working = *picked;
    web::storePickedColour(draft, which, working);
}

} // namespace

PrintHTMLWnd *PrintHTMLWnd::instance()
{
    return platform::SingleInstance<PrintHTMLWnd>::get([] { return new PrintHTMLWnd; });
}

PrintHTMLWnd::PrintHTMLWnd() : OptionsDialog(QStringLiteral("Web Page Options"), 564, 397)
{
    CreateControls();
    Event_Open();
}

void PrintHTMLWnd::CreateControls()
{
    _CreateControls0();
}

void PrintHTMLWnd::_CreateControls0()
{
    using namespace platform::kit;
    const QFont arial = arialFont(12);
    const QFont arialBold = arialFont(12, true);

    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Make your selections clicking the buttons below and then click OK. These "
                                       "options can be saved as a defaults in the Preference Window."),
                        QRect(27, 19, 510, 32), arialBold, Qt::AlignHCenter | Qt::AlignTop, true);
    StaticText2 = label(this, "StaticText2",
                        QStringLiteral("Enter a Title for your Puzzle.  [NB:Don't use single quotes ' in these boxes!]"),
                        QRect(22, 63, 442, 16), arialBold);

    EditField1 = new SelectAllField(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(20, 81, 523, 22);
    EditField1->setFont(arial);
    options::limitTyping(EditField1, kTitleLimit);

    StaticText3 = label(this, "StaticText3",
                        QStringLiteral("Enter the instructions you wish to appear at the top of your Puzzle."),
                        QRect(22, 110, 442, 16), arialBold);
    EditField2 = options::textArea(this, "EditField2", QRect(20, 128, 523, 44), arial);
    EditField2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    options::limitTyping(EditField2, options::kInstructionsLimit);

    // The group boxes' controls are placed in their box's coordinates.
    GroupBox2 = groupBox(this, "GroupBox2", QStringLiteral("Options"), QRect(20, 188, 180, 152), arialBold);
    RadioButton4 = radioButton(GroupBox2, "RadioButton4", QStringLiteral("Standard Clues"), QRect(25, 22, 103, 20),
                               arial);
    RadioButton5 = radioButton(GroupBox2, "RadioButton5", QStringLiteral("Anagram Clues"), QRect(25, 45, 104, 20),
                               arial);
    RadioButton6 = radioButton(GroupBox2, "RadioButton6", QStringLiteral("Mystery Clues"), QRect(25, 69, 104, 20),
                               arial);
    RadioButton4->setChecked(true);
    AnswerLenBox = checkBox(GroupBox2, "AnswerLenBox", QStringLiteral("Append Answer Length"),
                            QRect(25, 98, 144, 20), arial);
    AnswerLenBox->setChecked(true);
    PrintHTMLSolCB = checkBox(GroupBox2, "PrintHTMLSolCB", QStringLiteral("Print Solution"), QRect(25, 127, 144, 20),
                              arial);
    PrintHTMLSolCB->setChecked(true);

    // The preview: the page in small, with its title bar above and its bottom bar below.
    Rectangle3 = swatch(this, "Rectangle3", QRect(232, 202, 100, 18));
    Rectangle5 = swatch(this, "Rectangle5", QRect(232, 218, 100, 78));
    StaticText7 = label(Rectangle5, "StaticText7", QStringLiteral("A B C D E F G\nA B C D E F G\nA B C D E F G\n"
                                                                  "A B C D E F G\nA B C D E F G"),
                        QRect(8, 14, 84, 57), arialFont(10), Qt::AlignHCenter | Qt::AlignTop, true);
    Rectangle4 = swatch(this, "Rectangle4", QRect(232, 295, 100, 18));

    GroupBox1 = groupBox(this, "GroupBox1", QStringLiteral("Colours"), QRect(362, 188, 180, 147), arialBold);
    StaticText8 = label(GroupBox1, "StaticText8", QStringLiteral("Click box to change colour"),
                        QRect(12, 19, 163, 20), arial);
    Rectangle9 = swatch(GroupBox1, "Rectangle9", QRect(28, 49, 20, 20));
    StaticText4 = label(GroupBox1, "StaticText4", QStringLiteral("Title Bar"), QRect(62, 50, 100, 20), arial);
    Rectangle1 = swatch(GroupBox1, "Rectangle1", QRect(28, 81, 20, 20));
    StaticText5 = label(GroupBox1, "StaticText5", QStringLiteral("Background"), QRect(62, 82, 100, 20), arial);
    Rectangle2 = swatch(GroupBox1, "Rectangle2", QRect(28, 113, 20, 20));
    StaticText6 = label(GroupBox1, "StaticText6", QStringLiteral("Text"), QRect(62, 114, 100, 20), arial);

    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(393, 355, 69, 24), arial);
    OKBtn = button(this, "OKBtn", QStringLiteral("OK"), QRect(474, 355, 69, 24), arial);
    // Return presses OK, also from the title field.
    OKBtn->setDefault(true);

    bindControls(bindings());
    connect(Rectangle9, &platform::ColourSwatch::clicked, this, &PrintHTMLWnd::Rectangle9_MouseDown);
    connect(Rectangle1, &platform::ColourSwatch::clicked, this, &PrintHTMLWnd::Rectangle1_MouseDown);
    connect(Rectangle2, &platform::ColourSwatch::clicked, this, &PrintHTMLWnd::Rectangle2_MouseDown);
    connect(CancelBtn, &QPushButton::clicked, this, &PrintHTMLWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintHTMLWnd::OKBtn_Action);
}

const options::Bindings<PrintHTMLWnd> &PrintHTMLWnd::bindings()
{
    static const auto table = options::Bindings<PrintHTMLWnd>()
                                  .bindRadio("RadioButton4", &GlobalsModule::wordlisttype, 1)
                                  .orElse()
                                  .bindRadio("RadioButton5", &GlobalsModule::wordlisttype, 2,
                                             &PrintHTMLWnd::RadioButton5_Action)
                                  .bindRadio("RadioButton6", &GlobalsModule::wordlisttype, 3,
                                             &PrintHTMLWnd::RadioButton6_Action)
                                  .bindCheck("AnswerLenBox", &GlobalsModule::answerlength)
                                  // Ticked at every opening, whatever the last export chose.
                                  .bindCheck("PrintHTMLSolCB", &GlobalsModule::printhtmlsol)
                                  .storeOnly()
                                  // What OK's commit of the chosen options and the colour
                                  // picks leave in the draft, which the pages read.
                                  .commits(&GlobalsModule::Puzzletitle)
                                  .commits(&GlobalsModule::instructions)
                                  .commits(&GlobalsModule::HTMLTitleHexColor)
                                  .commits(&GlobalsModule::HTMLBkgndHexColor)
                                  .commits(&GlobalsModule::HTMLTextHexColor)
                                  .commits(&GlobalsModule::HTMLTitleColor)
                                  .commits(&GlobalsModule::HTMLBkgndColor)
                                  .commits(&GlobalsModule::HTMLTextColor);
    return table;
}

void PrintHTMLWnd::Event_Open()
{
    takeDraft();
    const web::OpenedOptions opened = web::openWebOptions(draft());
    loadBoundControls();
    EditField1->setText(opened.title);
    EditField2->setPlainText(opened.instructions);
    TempP1 = opened.colours.titleBar;
    TempP2 = opened.colours.background;
    TempP3 = opened.colours.text;
    showColours();
}

void PrintHTMLWnd::ShowWithin(QWidget *parent)
{
    if (!isVisible())
        makeModalWithin(parent);
    show();
    raise();
    activateWindow();
}

void PrintHTMLWnd::showColours()
{
    for (platform::ColourSwatch *titleBar : {Rectangle9, Rectangle3, Rectangle4})
        titleBar->setColour(TempP1);
    for (platform::ColourSwatch *background : {Rectangle1, Rectangle5})
        background->setColour(TempP2);
    Rectangle2->setColour(TempP3);
    QPalette palette = StaticText7->palette();
    palette.setColor(QPalette::WindowText, TempP3.toQColor());
    StaticText7->setPalette(palette);
}

void PrintHTMLWnd::Rectangle9_MouseDown()
{
    pickColour(draft(), web::PageColour::TitleBar, TempP1);
    showColours();
}

void PrintHTMLWnd::Rectangle1_MouseDown()
{
    pickColour(draft(), web::PageColour::Background, TempP2);
    showColours();
}

void PrintHTMLWnd::Rectangle2_MouseDown()
{
    pickColour(draft(), web::PageColour::Text, TempP3);
    showColours();
}

void PrintHTMLWnd::chooseHintClues(int style)
{
    draft().wordlisttype = style;
    AnswerLenBox->setChecked(false);
}

void PrintHTMLWnd::RadioButton5_Action()
{
    chooseHintClues(2);
}

void PrintHTMLWnd::RadioButton6_Action()
{
    chooseHintClues(3);
}

int PrintHTMLWnd::chosenClueStyle() const
{
    if (RadioButton5->isChecked())
        return 2;
    if (RadioButton6->isChecked())
        return 3;
    return 1;
}

void PrintHTMLWnd::OKBtn_Action()
{
    web::ChosenOptions chosen;
    chosen.colours = {TempP1, TempP2, TempP3};
    chosen.clueStyle = chosenClueStyle();
    chosen.title = EditField1->text();
    chosen.instructions = options::onOneLine(EditField2->toPlainText());
    chosen.solution = PrintHTMLSolCB->isChecked();
    chosen.answerLength = AnswerLenBox->isChecked();
    web::commitWebOptions(draft(), chosen);
    // The kind of page is the menu command's, not an option of the window: the one chosen last,
    // also while the window was open.
    draft().htmltype = Globals.htmltype;
    // The writers' save dialogs come after the window has gone.
    done(QDialog::Accepted);
    web::writeChosenPages(draft());
    commitDraft();
    if (draft().worksheet == PuzzleKind::Crossword)
        commitField(&GlobalsModule::savepuzzletitle);
    // What the writers leave in the draft that the rest of the program reads: the file chosen
    // (where the next document dialog starts) and whether a solution page was written last.
    commitField(&GlobalsModule::currentdir);
    commitField(&GlobalsModule::solution);
}

void PrintHTMLWnd::CancelBtn_Action()
{
    web::cancelWebOptions(Globals);
    done(QDialog::Rejected);
}

} // namespace maker
