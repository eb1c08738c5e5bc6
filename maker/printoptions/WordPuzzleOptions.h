#pragma once
// The family of the word-game print-options windows: the title, the instructions and the
// "Puzzle" group (letter case, border, answer sheet, colour) they all have, and the steps they
// share. Open takes the window's draft, with the kind and the word list its opener left,
// loads every control from it through the window's binding table and then gives the kind's
// default title and instructions for what the controls show. OK stores every control again and
// the texts in the draft, closes the window, builds the puzzle from the draft's list and prints
// the draft as its kind, then commits what the table names, the list and the kind: a window
// prints what it shows, whatever other windows did meanwhile. Cancel drops the draft and makes
// the crossword the kind again. The jumble windows keep the title as it stands and may refuse
// OK with the window left open. The close box only closes. The windows are shown over the
// editor window and not modal: their opener's handler ends, and everything after happens in the
// window's own handlers; a window asked for again while open opens afresh for the new request.

#include "formats/PuzzleKind.h"
#include "maker/printoptions/OptionsDialog.h"

#include <QRect>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace maker {

class SelectAllField;

class WordPuzzleOptions : public OptionsDialog
{
    Q_OBJECT

public:
    // Shows the window over parent (none: on its own) and returns at once. A window already
    // shown opens again for the kind and list requested now (a sibling kind sharing it, too).
    void ShowOver(QWidget *parent);

    // OK and Cancel; Escape presses Cancel.
    void PushButton1_Action();
    void PushButton2_Action();
    void CancelBtn_Action() override;
    // The Solution box asks for the answer sheet (and so the puzzle) and draws the puzzle first.
    void CheckBox5_Action();

    // The kind the window was opened for, which OK prints.
    formats::PuzzleKind kindAtOpen() const { return draft().worksheet; }

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    SelectAllField *EditField1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPlainTextEdit *EditField2 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *ColourBtn = nullptr;
    QPushButton *PreviewBtn = nullptr;
    QPushButton *PushButton2 = nullptr;
    QPushButton *PushButton1 = nullptr;

protected:
    // Where a member places the shared controls, in window coordinates; the controls of the
    // "Puzzle" group are made inside it.
    struct SharedPlaces
    {
        QRect puzzleGroup;
        QRect letterCase;
        QRect border;
        QRect solution;
        QRect colour;
        QRect preview;
        QRect cancel;
        QRect ok;
        // The top of the title's label; the title field, the instructions' label and field
        // keep their distances below it.
        int titleLabelTop = 56;
    };

    WordPuzzleOptions(const QString &title, int width, int height);

    // Makes the texts, the title and instructions fields, the "Puzzle" group and the buttons.
    void createSharedControls(const SharedPlaces &places);
    // A control of a group box placed by its window coordinates.
    static QRect inGroup(const QGroupBox *box, const QRect &place);
    static QFont controlFont(bool bold = false);

    // The Solution row of every member's binding table: the box's handler asks for the puzzle
    // too.
    template <typename Window>
    static void bindSolution(options::Bindings<Window> &table)
    {
        table.bindCheck("CheckBox5", &GlobalsModule::printsolution, &Window::CheckBox5_Action)
            .alsoStores(&GlobalsModule::printpuzzle)
            .alsoStores(&GlobalsModule::solution);
    }

    // The rows that end every member's binding table: the title and the instructions, stored by
    // OK with the instructions on one line; Open fills the instructions field itself.
    template <typename Window>
    static void bindTexts(options::Bindings<Window> &table)
    {
        table.bindText("EditField1", &GlobalsModule::Puzzletitle)
            .bindText("EditField2", &GlobalsModule::instructions, options::onOneLine)
            .storeOnly();
    }

    // The letter case of a find-a-word kind: its grid is drawn, and its words placed, in
    // Globals.lettercase, which is the crossword's own case. The window's choice stands for the
    // whole sheet in its draft, and OK commits it as the word games' case (flettercase) only,
    // so the crossword and the kinds without a case of their own keep theirs.
    void chooseLetterCase(int letterCase);

    // Open's steps; a member's constructor runs it once its controls are made and bound.
    void Event_Open();

    // Open, once the controls show the draft: the kind's default title and instructions.
    virtual void openDefaults();

    // Open: every control loaded from the draft (a member adds what it shows of its own).
    virtual void loadControls();
    // The instructions field as Open shows it.
    virtual QString openingInstructions() const;
    // What OK sets in the draft beyond the controls, before the window closes.
    virtual void storeOwnOptions() {}
    // Asked once OK has stored the controls: false refuses OK and leaves the window open.
    virtual bool acceptsOk() { return true; }
    // Asked before the window closes: false drops the print (the window closes all the same).
    virtual bool goOnPrinting() { return true; }
    // Builds the puzzle once the window has closed: true when there is something to print.
    virtual bool buildPuzzle();
    // The explanation of the "Printing Error" when nothing was built.
    virtual QString noPuzzleExplanation() const;
    // What OK sets just before the print job: the sheets drawn for the printer.
    virtual void readyToPrint();

private:
    bool shown_ = false;
};

} // namespace maker
