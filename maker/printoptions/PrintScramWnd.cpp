#include "maker/printoptions/PrintScramWnd.h"

#include "maker/model/Globals.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ControlKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <array>

namespace maker {

namespace {

// What the window shows for each of its kinds; the scramble's look for any other.
struct KindLook
{
    PuzzleKind kind;
    const char *title;
    // The hint letters and the "Solution Clue" box.
    bool hints;
    // The writing lines under each definition.
    bool lines;
};

constexpr const char *kLayoutTitle = "Word Scramble Printing Options";

constexpr std::array<KindLook, 3> kLooks{{
    {PuzzleKind::WordScramble, "Clue Scramble Printing Options", true, false},
    {PuzzleKind::WordMatch, "Word Match Printing Options", false, false},
    {PuzzleKind::WordDefinitions, "Word Definition Printing Options", false, true},
}};

KindLook lookOf(PuzzleKind kind)
{
    for (const KindLook &look : kLooks) {
        if (look.kind == kind)
            return look;
    }
    return {kind, kLayoutTitle, true, false};
}

// The definitions sheet opens on two writing lines, whatever was chosen the last time.
constexpr int kOpeningLines = 2;

} // namespace

PrintScramWnd *PrintScramWnd::instance()
{
    return platform::SingleInstance<PrintScramWnd>::get([] { return new PrintScramWnd; });
}

PrintScramWnd::PrintScramWnd() : WordPuzzleOptions(QString::fromLatin1(kLayoutTitle), 562, 350)
{
    using namespace platform::kit;

    createSharedControls({QRect(20, 167, 154, 148), QRect(42, 194, 116, 20), QRect(44, 219, 80, 20),
                          QRect(44, 241, 80, 20), QRect(44, 287, 65, 20), QRect(300, 308, 80, 24),
                          QRect(392, 308, 69, 24), QRect(473, 308, 69, 24), 49});
    CheckBox6 = checkBox(GroupBox3, "CheckBox6", QStringLiteral("Solution Clue"),
                         inGroup(GroupBox3, QRect(44, 264, 114, 20)), controlFont());

    HintsGroupBox = groupBox(this, "HintsGroupBox", QStringLiteral("Hints"), QRect(204, 169, 154, 121),
                             controlFont(true));
    const auto hint = [this](const char *name, const char *caption, const QRect &place) {
        return radioButton(HintsGroupBox, name, QString::fromLatin1(caption), inGroup(HintsGroupBox, place),
                           controlFont());
    };
    RadioButton1 = hint("RadioButton1", "Show First Letter", QRect(224, 190, 121, 20));
    RadioButton2 = hint("RadioButton2", "Show Vowels", QRect(224, 213, 107, 20));
    RadioButton3 = hint("RadioButton3", "Show Consonants", QRect(224, 237, 121, 20));
    RadioButton4 = hint("RadioButton4", "No Hints", QRect(224, 261, 121, 20));
    options::radioGroup(HintsGroupBox);

    LinesST = label(this, "LinesST", QStringLiteral("Lines/Definition"), QRect(415, 167, 101, 20),
                    controlFont(true));
    LinesPopupMenu = new QComboBox(this);
    LinesPopupMenu->setObjectName(QStringLiteral("LinesPopupMenu"));
    LinesPopupMenu->setGeometry(420, 194, 86, 20);
    LinesPopupMenu->setFont(controlFont());
    LinesPopupMenu->addItems({QStringLiteral("1 Line"), QStringLiteral("2 Lines"), QStringLiteral("3 Lines"),
                              QStringLiteral("4 Lines")});
    LinesPopupMenu->setCurrentIndex(kOpeningLines - 1);
    LinesST->setVisible(false);
    LinesPopupMenu->setVisible(false);

    bindControls(bindings());
    Event_Open();
}

const options::Bindings<PrintScramWnd> &PrintScramWnd::bindings()
{
    // The hint buttons choose none for a number they do not stand for, which stays until one is
    // clicked. The lines always open as laid out.
    static const options::Bindings<PrintScramWnd> table = [] {
        options::Bindings<PrintScramWnd> rows;
        rows.bindMenu("PopupMenu1", &GlobalsModule::flettercase)
            .shownFrom(&GlobalsModule::lettercase)
            .bindCheck("CheckBox1", &GlobalsModule::printborder);
        bindSolution(rows);
        rows.bindCheck("ColourBtn", &GlobalsModule::printpuzzcolour)
            .bindCheck("CheckBox6", &GlobalsModule::printjumblesolclue)
            .bindRadio("RadioButton1", &GlobalsModule::hints, 1)
            .bindRadio("RadioButton2", &GlobalsModule::hints, 2)
            .bindRadio("RadioButton3", &GlobalsModule::hints, 3)
            .bindRadio("RadioButton4", &GlobalsModule::hints, 0)
            .bindMenu("LinesPopupMenu", &GlobalsModule::Lines)
            .numberedFrom(1)
            .storeOnly();
        bindTexts(rows);
        return rows;
    }();
    return table;
}

void PrintScramWnd::loadControls()
{
    const KindLook look = lookOf(kindAtOpen());
    CheckBox6->setVisible(look.hints);
    HintsGroupBox->setVisible(look.hints);
    LinesST->setVisible(look.lines);
    LinesPopupMenu->setVisible(look.lines);
    if (look.lines) {
        // Opened again for the definitions, the menu too goes back to its two lines.
        LinesPopupMenu->setCurrentIndex(kOpeningLines - 1);
        draft().Lines = kOpeningLines;
    }
    WordPuzzleOptions::loadControls();
    setWindowTitle(QString::fromLatin1(look.title));
}

bool PrintScramWnd::buildPuzzle()
{
    // The sheets are drawn from the words as they stand: the crossword's or the word list's.
    return draft().totalwords > 0 || draft().ftotalwords > 0;
}

QString PrintScramWnd::noPuzzleExplanation() const
{
    return QStringLiteral("There is no Puzzle to Print yet, you must create a puzzle first.");
}

} // namespace maker
