#include "maker/printoptions/PrintClipWnd.h"

#include "maker/model/Globals.h"
#include "maker/render/ClipboardPictures.h"
#include "platform/widgets/ControlKit.h"
#include "platform/SingleInstance.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace maker {

namespace {

QFont arialFont(bool bold = false)
{
    return platform::kit::arialFont(12, bold);
}

} // namespace

PrintClipWnd *PrintClipWnd::instance()
{
    return platform::SingleInstance<PrintClipWnd>::get([] { return new PrintClipWnd; });
}

PrintClipWnd::PrintClipWnd() : OptionsDialog(QStringLiteral("Printing Options"), 402, 283)
{
    CreateControls();
    Event_Open();
}

void PrintClipWnd::CreateControls()
{
    _CreateControls0();
}

void PrintClipWnd::_CreateControls0()
{
    using namespace platform::kit;

    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Make your Clipboard selections clicking the buttons below and then click COPY."),
                        QRect(25, 23, 355, 32), arialFont(true), Qt::AlignLeft | Qt::AlignTop, true);

    PuzzleGBox = groupBox(this, "PuzzleGBox", QStringLiteral("Puzzle"), QRect(25, 67, 154, 99), arialFont(true));
    PopupMenu1 = options::gridStyleMenu(PuzzleGBox, QRect(11, 31, 127, 20), arialFont());
    ColourBtn = checkBox(PuzzleGBox, "ColourBtn", QStringLiteral("Colour"), QRect(11, 63, 65, 20), arialFont());

    GroupBox2 = groupBox(this, "GroupBox2", QStringLiteral("Size"), QRect(25, 180, 154, 56), arialFont(true));
    SizeBtn1 = radioButton(GroupBox2, "SizeBtn1", QStringLiteral("x1"), QRect(11, 22, 43, 21), arialFont());
    SizeBtn2 = radioButton(GroupBox2, "SizeBtn2", QStringLiteral("x2"), QRect(56, 23, 43, 20), arialFont());
    SizeBtn3 = radioButton(GroupBox2, "SizeBtn3", QStringLiteral("x3"), QRect(103, 22, 43, 20), arialFont());
    SizeBtn3->setChecked(true);

    AnswerGBox = groupBox(this, "AnswerGBox", QStringLiteral("Answer Hints"), QRect(212, 67, 168, 125),
                          arialFont(true));
    RadioButton1 = radioButton(AnswerGBox, "RadioButton1", QStringLiteral("Show First Letter"), QRect(20, 22, 122, 21),
                               arialFont());
    RadioButton2 = radioButton(AnswerGBox, "RadioButton2", QStringLiteral("Show Vowels"), QRect(20, 45, 100, 20),
                               arialFont());
    RadioButton3 = radioButton(AnswerGBox, "RadioButton3", QStringLiteral("Show Consonants"), QRect(20, 69, 121, 20),
                               arialFont());
    RadioButton14 = radioButton(AnswerGBox, "RadioButton14", QStringLiteral("No Hints"), QRect(20, 93, 80, 20),
                                arialFont());

    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(230, 239, 69, 24), arialFont());
    OKBtn = button(this, "OKBtn", QStringLiteral("Copy"), QRect(311, 239, 69, 24), arialFont());
    OKBtn->setDefault(true);

    bindControls(bindings());
    connect(CancelBtn, &QPushButton::clicked, this, &PrintClipWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintClipWnd::OKBtn_Action);
}

const options::Bindings<PrintClipWnd> &PrintClipWnd::bindings()
{
    static const auto table = options::Bindings<PrintClipWnd>()
                                  .bindRadio("SizeBtn1", &GlobalsModule::ScaleCrossClip, 1, &PrintClipWnd::SizeBtn1_Action)
                                  .bindRadio("SizeBtn2", &GlobalsModule::ScaleCrossClip, 2, &PrintClipWnd::SizeBtn2_Action)
                                  .bindRadio("SizeBtn3", &GlobalsModule::ScaleCrossClip, 3, &PrintClipWnd::SizeBtn3_Action)
                                  .orElse()
                                  .bindMenu("PopupMenu1", &GlobalsModule::blackouts)
                                  // The clueless puzzle's own hints stay until a button is chosen.
                                  .bindRadio("RadioButton14", &GlobalsModule::hints, 0)
                                  .bindRadio("RadioButton1", &GlobalsModule::hints, 1)
                                  .bindRadio("RadioButton2", &GlobalsModule::hints, 2)
                                  .bindRadio("RadioButton3", &GlobalsModule::hints, 3)
                                  .bindCheck("ColourBtn", &GlobalsModule::printpuzzcolour)
                                  .commits(&GlobalsModule::cliptemp);
    return table;
}

void PrintClipWnd::Event_Open()
{
    takeDraft();
    GlobalsModule &g = draft();
    // The copy's clue numbers, whatever size the sheets print them in.
    g.numbersize = kNumberSize;

    // The solution always opens at its smallest size. The puzzle opens at the size chosen
    // last; a factor no puzzle button gives (none yet, or the solution's largest) opens at x3.
    if (solutionMode())
        g.ScaleCrossClip = 1;

    // A puzzle with a picture is copied with drop shadows, in the colours it has.
    const bool picture = g.newbmp == 1;
    if (picture)
        g.blackouts = 0;
    ColourBtn->setEnabled(!picture);

    loadBoundControls();

    // The solution has no hints, grid style or colour: only its size is chosen.
    AnswerGBox->setEnabled(!solutionMode());
    PuzzleGBox->setEnabled(!solutionMode());
}

bool PrintClipWnd::solutionMode() const
{
    return draft().solution != 0;
}

int PrintClipWnd::sizeFactor(int button) const
{
    return solutionMode() ? button + 1 : button;
}

void PrintClipWnd::SizeBtn1_Action()
{
    draft().ScaleCrossClip = sizeFactor(1);
}

void PrintClipWnd::SizeBtn2_Action()
{
    draft().ScaleCrossClip = sizeFactor(2);
}

void PrintClipWnd::SizeBtn3_Action()
{
    draft().ScaleCrossClip = sizeFactor(3);
}

void PrintClipWnd::OKBtn_Action()
{
    // A picture that could not be made leaves the clipboard as it was, without a word.
    GlobalsModule &g = draft();
    g.cliptemp = ClipboardPictures::CrosswordClipPicture(g);
    if (!g.cliptemp.isNull())
        QGuiApplication::clipboard()->setImage(g.cliptemp);
    done(QDialog::Accepted);
    commitDraft();
}

void PrintClipWnd::CancelBtn_Action()
{
    Globals.worksheet = PuzzleKind::Crossword;
    done(QDialog::Rejected);
}

} // namespace maker
