#pragma once
// The preferences window's rules, apart from the window: what opening stores and hands the
// window, what each control changes at once, and what OK, Make Default, Cancel and Preset
// Colours commit. The window keeps a PreferenceWorkingCopy for as long as it is open, maps its
// controls to these functions and puts into its controls what they answer.
//
// Settings of the preference file are reached through its field table (Prefs.h), so the menu
// rows, the defaults of empty texts and the colour numbering are the file's own.

#include "maker/model/Globals.h"

#include "platform/Colour.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace maker {

// What the window holds back until OK or Make Default, and the print flags that Cancel puts
// back.
struct PreferenceWorkingCopy
{
    // Working colour k (TempP1 to TempP8), numbered as the sheet colours of Globals.ColourPit:
    // 1 title, 2 instructions, 3 box outline, 4 Across/Down headings, 5 clues, 6 border,
    // 7 footer, 8 box fill.
    platform::Colour &TempP(int k) { return colours.at(static_cast<size_t>(k - 1)); }
    const platform::Colour &TempP(int k) const { return colours.at(static_cast<size_t>(k - 1)); }

    std::array<platform::Colour, 8> colours;
    int temphints = 0;
    // No control changes it; OK and Make Default store it back.
    int tempgposition = 0;
    int tempstartpos = 0;
    // printsolution, printpuzzle, printborder and printclues at opening.
    bool olds = false;
    bool oldx = false;
    bool oldy = false;
    bool oldz = false;
};

// Opening: the working copy from Globals, and an empty Across or Down heading or footer given its
// default in Globals at once (it stays whatever button closes the window).
PreferenceWorkingCopy openPreferences(GlobalsModule &g);

// --- The rows a menu shows at opening; -1 selects none and leaves the setting as it is.

// The first row whose text equals the setting, ignoring letter case.
int rowShowing(const QStringList &rows, const QString &setting);
// The first row whose text is the setting's decimal text.
int rowShowing(const QStringList &rows, int setting);
// A menu whose row number is the setting (the grid look, the title style).
int rowNumbered(int rowCount, int setting);
// The search-time menu. Without a search time chosen (every start without a preference file)
// it shows the row of the effort in use, Globals.searchtime.
int searchTimeRow(const GlobalsModule &g, const QStringList &rows);

// The rows of a size menu (clue size, number size, title size, border thickness): the numbers
// the preference file takes for the setting, in the menu's order.
QStringList numberMenuRows(int GlobalsModule::*setting);
// The rows of the search-time menu.
QStringList searchTimeRows();

// --- What the controls change at once.

// A size menu's row chosen: the setting becomes the whole number written on the row.
void chooseNumberRow(GlobalsModule &g, int GlobalsModule::*setting, const QString &row);
// The search-time row chosen: kept as written; a known search time sets the effort, any other
// text leaves it.
void chooseSearchTime(GlobalsModule &g, const QString &row);
// Solution ticked: the answer sheet and the puzzle print; unticked: the answer sheet does not,
// the puzzle flag stays. Either way no answer sheet is being drawn.
void setPrintSolution(GlobalsModule &g, bool ticked);
// A first-word button: at once, and in the working copy that OK stores back.
void chooseFirstWord(GlobalsModule &g, PreferenceWorkingCopy &copy, int startpos);

// --- The colours page.

// How the colours page shows the colours: in colour, or in black and white as opened or as the
// user ticked it (the box fill swatch black at opening, grey after a tick).
enum class ColoursDisplay { Colour, BlackAndWhite, BlackAndWhiteTicked };

ColoursDisplay coloursDisplayAtOpening(const GlobalsModule &g);

// What colour k's group shows: its swatch's fill; the ink of its preview elements (texts, and
// the footer box's edges for the border colour); the preview page's border, which only the
// border colour paints, and in colour only (black and white leaves it as it is).
struct ColourGroupLook
{
    platform::Colour swatch;
    platform::Colour ink;
    std::optional<platform::Colour> pageBorder;
};
ColourGroupLook colourGroupLook(const PreferenceWorkingCopy &copy, int k, ColoursDisplay display);

// Black && White Printing ticked or unticked by the user. Unticking switches colour printing on
// and gives up the colours picked since opening (resetpuzzcolours). Answers the display the
// whole page now shows.
ColoursDisplay setBlackAndWhitePrinting(GlobalsModule &g, PreferenceWorkingCopy &copy, bool ticked);
// The working colours from Globals.ColourPit.
void resetpuzzcolours(const GlobalsModule &g, PreferenceWorkingCopy &copy);
// A colour chosen in the picker for colour k (a cancelled picker changes nothing and calls
// nothing). With Black && White Printing ticked, colour printing goes on: then the answer is
// true, the window unticks the box without its handler and shows the whole page in colour;
// otherwise it repaints colour k's group.
bool pickPreferenceColour(GlobalsModule &g, PreferenceWorkingCopy &copy, int k, platform::Colour chosen,
                          bool blackAndWhiteTicked);

// --- The buttons. The texts of the four fields as they stand.
struct PreferenceTexts
{
    QString across;
    QString down;
    QString footer;
    QString password;
};

// OK: the colours (named colours and colour table), the headings and footer (an empty one by
// its default), hints, picture position and first word. Not the password; no repaint.
void commitPreferences(GlobalsModule &g, const PreferenceWorkingCopy &copy, const PreferenceTexts &texts);
// Make Default: as OK but the colour table only, and the password as typed; then the preference
// file is written and the editor window repainted. Answers whether the file was written: a
// failure has been shown to the user, and the settings hold for this run; the window closes
// all the same.
bool makePreferencesDefault(GlobalsModule &g, const PreferenceWorkingCopy &copy, const PreferenceTexts &texts);
// Cancel: the four print flags as at opening, the solution switch after them, and a repaint.
// Everything changed at once stays.
void cancelPreferences(GlobalsModule &g, const PreferenceWorkingCopy &copy);
// Preset Colours: the circle puzzle prints in colour. The window stays as it is.
void presetPreferenceColours(GlobalsModule &g);

} // namespace maker
