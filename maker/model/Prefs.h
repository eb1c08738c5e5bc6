#pragma once
// The preference file: "QZW5Prefs" in the user's application-data folder. Its 49 lines are
// written by Globals.Saveprefs and read at start-up by DocumentOps::LoadPrefs.
//
// Its settings are declared once, in preferenceFields(): in the file's line order, each with
// its setting, its kind and its built-in default. The defaults, the reading and the writing
// all walk that one table, so a setting cannot drift out of step among them.

#include "maker/model/Globals.h"

#include "platform/Colour.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace maker {

// The page footer of a start without the preference file, and what the preferences window puts
// in place of an empty footer.
inline constexpr QStringView kDefaultFooter =
    u"Made with Crossword Zantor, (c) the Crossword Zantor developers. All rights reserved.";

// The search times the preference file and the preferences window name, in the window's order,
// with the generator's search effort each stands for.
struct SearchTime
{
    QStringView name;
    int effort;
};
inline constexpr std::array<SearchTime, 3> kSearchTimes{{{u"Quick", 2}, {u"Medium", 20}, {u"Long", 100}}};

// The effort of a search time, compared as written; none for any other text.
std::optional<int> searchEffortOf(const QString &name);

// How a setting stands in the file.
enum class PrefsKind {
    Colour,     // three lines (red, green, blue), each 0-255: a sheet colour
    Flag,       // "1" or "0"
    Number,     // a whole number; one outside the setting's choices is not taken
    Text,       // one line
    Footer,     // one line; a footer of the file switches the printed footer on
    SearchTime, // "Quick", "Medium" or "Long": the generator's search effort
};

struct PrefsField
{
    PrefsKind kind;
    // The setting's member of the state: a Colour, a bool for a Flag, a QString for Text and
    // Footer, an int for the others. A search time is the effort (searchtime) it sets; the
    // line itself is kept in tempsearchtime, and written from it.
    std::variant<platform::Colour GlobalsModule::*, bool GlobalsModule::*, QString GlobalsModule::*,
                 int GlobalsModule::*>
        setting;
    // The built-in default, of the setting's type; none where the defaults leave the setting
    // alone (and a missing line then keeps what it holds).
    std::variant<std::monostate, platform::Colour, bool, QString, int> fallback;
    // Colours: the colour table's entry (ColourPit) the file writes and reading sets too, and
    // that entry's own default, which for the title colour is not the title colour's.
    int pit = 0;
    platform::Colour pitFallback;
    // Numbers: the values the setting may take, as the preferences window offers them; empty
    // when any number is taken. A line of any other number reads as the default.
    std::vector<int> choices;
};

// The preference file's settings in the file's line order.
const std::vector<PrefsField> &preferenceFields();

// Gives every setting of the file its built-in default, with the colour table, the solution
// switch, the word-list style and the puzzle kind, which the file does not hold.
void setDefaultPreferences(GlobalsModule &g);

// The preference file's absolute path; empty when the system names no application-data folder.
QString preferenceFilePath();

} // namespace maker
