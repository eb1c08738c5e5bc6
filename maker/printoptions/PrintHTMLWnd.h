#pragma once
// The "Web Page Options" window, the way into the web pages: the title and instructions, the
// clue style, the answer lengths, whether a solution page follows, and the three colours of the
// page with a small preview. Open takes the window's draft; the clue style and the two boxes
// store in it at once, a picked colour stores its hex digits in it at once; OK stores the rest
// in the draft, closes, runs the page writers on the draft and then commits it. Cancel drops the
// draft. The rules are window-free (maker/web/WebOptions.h); the window maps its controls to
// them.

#include "maker/printoptions/OptionsDialog.h"
#include "platform/Colour.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class ColourSwatch;
}

namespace maker {

class SelectAllField;

class PrintHTMLWnd : public OptionsDialog
{
    Q_OBJECT

public:
    // The open window, or a new one made and opened (a closed one is discarded).
    static PrintHTMLWnd *instance();
    // Shows the window modal within the parent (the main window), so the puzzle cannot change
    // under it; an open window comes to the front.
    void ShowWithin(QWidget *parent);

    // The title field takes at most this many typed characters.
    static constexpr int kTitleLimit = 32;

    // Which control stands for which option of Globals.
    static const options::Bindings<PrintHTMLWnd> &bindings();

    void Rectangle9_MouseDown();
    void Rectangle1_MouseDown();
    void Rectangle2_MouseDown();
    void CancelBtn_Action() override;
    void OKBtn_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void Event_Open();

    // The working colours: title bar, background and text.
    platform::Colour TempP1;
    platform::Colour TempP2;
    platform::Colour TempP3;

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    SelectAllField *EditField1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPlainTextEdit *EditField2 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton5 = nullptr;
    QRadioButton *RadioButton6 = nullptr;
    QCheckBox *AnswerLenBox = nullptr;
    QCheckBox *PrintHTMLSolCB = nullptr;
    platform::ColourSwatch *Rectangle3 = nullptr;
    platform::ColourSwatch *Rectangle5 = nullptr;
    QLabel *StaticText7 = nullptr;
    platform::ColourSwatch *Rectangle4 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *StaticText8 = nullptr;
    platform::ColourSwatch *Rectangle9 = nullptr;
    QLabel *StaticText4 = nullptr;
    platform::ColourSwatch *Rectangle1 = nullptr;
    QLabel *StaticText5 = nullptr;
    platform::ColourSwatch *Rectangle2 = nullptr;
    QLabel *StaticText6 = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *OKBtn = nullptr;

protected:
    PrintHTMLWnd();

    void CreateControls();
    void _CreateControls0();

private:
    // The clue style chosen: 1 standard, 2 anagram, 3 mystery.
    int chosenClueStyle() const;
    // Anagram and mystery clues carry no answer length.
    void chooseHintClues(int style);
    // The swatches and the preview in the working colours.
    void showColours();
};

} // namespace maker
