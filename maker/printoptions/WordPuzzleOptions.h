#pragma once
// The family of the word-game print-options windows: the title, the instructions and the
// "Puzzle" group (letter case, border, answer sheet, colour) they all have, and the steps they
// share. Open gives the kind's default title and instructions, keeps the print flags for Cancel
// and the puzzle kind for OK, and loads every control through the window's binding table. OK
// stores the texts, closes the window, builds the puzzle and prints it as the kind it was opened
// for; Cancel gives back the print flags and makes the crossword the kind again. The jumble
// windows keep the title and flags as they stand and may refuse OK with the window left open.
// The close box only closes. The windows are shown over the editor window and not modal: their opener's
// handler ends, and everything after happens in the window's own handlers.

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
    // Shows the window over parent (none: on its own) and returns at once.
    void ShowOver(QWidget *parent);

    // OK and Cancel; Escape presses Cancel.
    void PushButton1_Action();
    void PushButton2_Action();
    void CancelBtn_Action() override;
    // The Solution box asks for the answer sheet (and so the puzzle) and draws the puzzle first.
    void CheckBox5_Action();

    // The kind the window was opened for, which OK prints.
    formats::PuzzleKind kindAtOpen() const { return kindAtOpen_; }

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

    // The rows that end every member's binding table: the title and the instructions, stored by
    // OK with the instructions on one line; Open fills the instructions field itself.
    template <typename Window>
    static void bindTexts(options::Bindings<Window> &table)
    {
        table.bindText("EditField1", &GlobalsModule::Puzzletitle)
            .bindText("EditField2", &GlobalsModule::instructions, options::onOneLine)
            .storeOnly();
    }

    // Open's steps; a member's constructor runs it once its controls are made and connected.
    void Event_Open();

    // Open: the kind's default title and instructions, and the print flags kept for Cancel.
    virtual void openDefaults();
    // Cancel: the print flags given back, and "Cancel" as the button pressed.
    virtual void undoOnCancel();

    // The member's binding table: every control loaded from Globals, the texts stored.
    virtual void loadControls() = 0;
    virtual void storeTexts() = 0;
    // The instructions field as Open shows it.
    virtual QString openingInstructions() const;
    // What OK reads from the controls beyond the texts, before the window closes.
    virtual void storeOwnOptions() {}
    // Asked once OK has stored what it reads: false refuses OK and leaves the window open.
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
    formats::PuzzleKind kindAtOpen_ = formats::PuzzleKind::None;
};

} // namespace maker
