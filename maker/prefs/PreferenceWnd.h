#pragma once
// "Crossword Preferences": the print colours with a preview of a printed sheet, the print flags
// and answer hints, the clue headings, the layout numbers and fonts, the player password and the
// search time. Print flags, layout, fonts, first word and search time change at once; colours,
// hints and texts wait for OK or Make Default, and Cancel gives back the four print flags. The
// rules are window-free (maker/model/PreferenceEdits.h); the window maps its controls to them.
// Values the window puts into its controls itself run no handler. A settings window, not an
// options window: it binds to Globals itself and takes no draft, since its changes hold at once.

#include "maker/model/Globals.h"
#include "maker/model/PreferenceEdits.h"

#include "platform/widgets/OptionsBindings.h"
#include "platform/widgets/OptionsFrame.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class ColourSwatch;
class RoundRectangle;
class TabPanel;
} // namespace platform

namespace maker {

class SelectAllField;
class cFontPopup;

class PreferenceWnd : public platform::OptionsFrame
{
    Q_OBJECT

public:
    // The open window, or a new one made and loaded from Globals (a closed one is discarded).
    static PreferenceWnd *instance();
    // Shows the window plainly over the parent (the editor window); an open window only comes
    // to the front, reloading nothing.
    void ShowOver(QWidget *parent);

    // The controls that only store their value in a field of Globals.
    static const platform::BindingTable<GlobalsModule, PreferenceWnd> &bindings();

    void CheckBox5_Action();
    void CheckBox6_Action();
    void ScaleCheckBox_Action();
    // Swatch k (1 to 8, numbered as the working colours) clicked.
    void Swatch_MouseDown(int k);
    void PopupMenu10_Change();
    void CancelBtn_Action() override;
    void DefaultBtn_Action();
    void ContinueBtn_Action();
    void ResetBtn_Action();
    void Event_Open();
    // The working colours from Globals.ColourPit, shown in colour.
    void resetpuzzcolours();

    // TempP1 to TempP8, temphints, tempgposition, tempstartpos and the print flags at opening.
    PreferenceWorkingCopy working;

    platform::TabPanel *TabPanel1 = nullptr;

    // Page 1, "Crossword Colours".
    QLabel *StaticText10 = nullptr;
    // The swatch of working colour k is swatches[k - 1]: Rectangle9, Rectangle10, Rectangle11,
    // Rectangle12, Rectangle13, Rectangle14, Rectangle15, Rectangle1.
    std::array<platform::ColourSwatch *, 8> swatches{};
    QCheckBox *CheckBox6 = nullptr;
    platform::RoundRectangle *RoundRectangle1 = nullptr;
    QLabel *STheader = nullptr;
    QLabel *STInstructions = nullptr;
    QLabel *STPuzzle = nullptr;
    QLabel *STWLHeading = nullptr;
    QLabel *StaticText19 = nullptr;
    QLabel *STWordlist = nullptr;
    platform::RoundRectangle *FooterRect = nullptr;
    QLabel *STFooter = nullptr;

    // Page 2, "Printing Options".
    QGroupBox *GroupBox4 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton14 = nullptr;
    SelectAllField *AcrossEF = nullptr;
    SelectAllField *DownEF = nullptr;
    SelectAllField *FooterEF = nullptr;

    // Page 3, "Layout".
    QGroupBox *GroupBox5 = nullptr;
    QRadioButton *RadioButton20 = nullptr;
    QRadioButton *RadioButton15 = nullptr;
    QGroupBox *GroupBox6 = nullptr;
    QRadioButton *RadioButton17 = nullptr;
    QRadioButton *RadioButton18 = nullptr;
    QRadioButton *RadioButton19 = nullptr;
    QCheckBox *ScaleCheckBox = nullptr;
    QLabel *StaticText22 = nullptr;
    QComboBox *PopupMenu6 = nullptr;
    QGroupBox *GroupBox7 = nullptr;
    QRadioButton *RadioButton11 = nullptr;
    QRadioButton *RadioButton12 = nullptr;
    QRadioButton *RadioButton13 = nullptr;
    QComboBox *PopupMenu7 = nullptr;
    cFontPopup *PopupMenu4 = nullptr;
    QComboBox *PopupMenu2 = nullptr;
    cFontPopup *PopupMenu5 = nullptr;
    QComboBox *PopupMenu3 = nullptr;
    QComboBox *PopupMenu8 = nullptr;

    // Page 4, "Misc.".
    SelectAllField *PlayerPasswordEF = nullptr;
    QFrame *Separator1 = nullptr;
    QComboBox *PopupMenu10 = nullptr;

    QPushButton *ResetBtn = nullptr;
    QPushButton *DefaultBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *ContinueBtn = nullptr;

protected:
    PreferenceWnd();

    void CreateControls();

private:
    void createColoursPage(QWidget *page);
    void createPrintingPage(QWidget *page);
    void createLayoutPage(QWidget *page);
    void createMiscPage(QWidget *page);
    void createButtons();
    void connectHandlers();

    // A size menu: its rows from the preference file's choices; a row chosen stores its number.
    QComboBox *numberMenu(QWidget *page, const char *name, const QRect &place, int GlobalsModule::*setting);
    // A group of radio buttons that each do more than store: the handler takes the button's value.
    void onChosen(QRadioButton *button, int value, void (PreferenceWnd::*handler)(int));
    void chooseHints(int hints);
    void chooseStartpos(int startpos);

    // The swatches and the preview as the display shows the working colours.
    void showColours(ColoursDisplay display);
    // The texts of the four fields.
    PreferenceTexts texts() const;
    // A place given in the window's coordinates, as the parent's child.
    QRect in(const QWidget *parent, int left, int top, int width, int height) const;
};

} // namespace maker
