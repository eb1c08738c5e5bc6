#include "maker/model/PreferenceEdits.h"

#include "maker/model/EditorView.h"
#include "maker/model/Prefs.h"

#include "platform/TextFile.h"

#include <stdexcept>
#include <variant>

namespace maker {

namespace {

// Black and white as the colours page shows it; the box fill swatch turns grey when the user
// ticks the box.
constexpr platform::Colour kBlack{0, 0, 0};
constexpr platform::Colour kTickedBoxFill{100, 100, 100};
constexpr int kBorderColour = 6;
constexpr int kBoxFillColour = 8;

// The preference file's field of a setting; a setting the file does not hold is a fault of the
// program.
template<typename T>
const PrefsField &fieldOf(T GlobalsModule::*setting)
{
    for (const PrefsField &field : preferenceFields()) {
        const auto *member = std::get_if<T GlobalsModule::*>(&field.setting);
        if (member && *member == setting)
            return field;
    }
    throw std::logic_error("not a setting of the preference file");
}

// The Across and Down headings and the footer: an empty one takes the default of a start
// without the preference file.
void fillEmptyTexts(GlobalsModule &g)
{
    for (QString GlobalsModule::*text : {&GlobalsModule::acrosstitle, &GlobalsModule::downtitle, &GlobalsModule::footer}) {
        if ((g.*text).isEmpty())
            g.*text = std::get<QString>(fieldOf(text).fallback);
    }
}

// What OK and Make Default both store.
void commitHeldBack(GlobalsModule &g, const PreferenceWorkingCopy &copy, const PreferenceTexts &texts)
{
    for (const PrefsField &field : preferenceFields()) {
        if (field.kind == PrefsKind::Colour)
            g.ColourPit(field.pit) = copy.TempP(field.pit);
    }
    g.acrosstitle = texts.across;
    g.downtitle = texts.down;
    g.footer = texts.footer;
    fillEmptyTexts(g);
    g.hints = copy.temphints;
    g.gposition = copy.tempgposition;
    g.startpos = copy.tempstartpos;
}

} // namespace

PreferenceWorkingCopy openPreferences(GlobalsModule &g)
{
    PreferenceWorkingCopy copy;
    resetpuzzcolours(g, copy);
    copy.temphints = g.hints;
    copy.tempgposition = g.gposition;
    copy.tempstartpos = g.startpos;
    copy.oldx = g.printpuzzle;
    copy.oldy = g.printborder;
    copy.oldz = g.printclues;
    copy.olds = g.printsolution;
    fillEmptyTexts(g);
    return copy;
}

int rowShowing(const QStringList &rows, const QString &setting)
{
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].compare(setting, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

int rowShowing(const QStringList &rows, int setting)
{
    return rowShowing(rows, QString::number(setting));
}

int rowNumbered(int rowCount, int setting)
{
    return setting >= 0 && setting < rowCount ? setting : -1;
}

int searchTimeRow(const GlobalsModule &g, const QStringList &rows)
{
    if (!g.tempsearchtime.isEmpty())
        return rowShowing(rows, g.tempsearchtime);
    for (const SearchTime &time : kSearchTimes) {
        if (time.effort == g.searchtime)
            return rowShowing(rows, time.name.toString());
    }
    return -1;
}

QStringList numberMenuRows(int GlobalsModule::*setting)
{
    QStringList rows;
    for (int number : fieldOf(setting).choices)
        rows << QString::number(number);
    return rows;
}

QStringList searchTimeRows()
{
    QStringList rows;
    for (const SearchTime &time : kSearchTimes)
        rows << time.name.toString();
    return rows;
}

void chooseNumberRow(GlobalsModule &g, int GlobalsModule::*setting, const QString &row)
{
    g.*setting = platform::leadingInt(row);
}

void chooseSearchTime(GlobalsModule &g, const QString &row)
{
    g.tempsearchtime = row;
    if (const std::optional<int> effort = searchEffortOf(row))
        g.searchtime = *effort;
}

void setPrintSolution(GlobalsModule &g, bool ticked)
{
    g.printsolution = ticked;
    if (ticked)
        g.printpuzzle = true;
    g.solution = 0;
}

void chooseFirstWord(GlobalsModule &g, PreferenceWorkingCopy &copy, int startpos)
{
    g.startpos = startpos;
    copy.tempstartpos = startpos;
}

ColoursDisplay coloursDisplayAtOpening(const GlobalsModule &g)
{
    return g.printpuzzcolour ? ColoursDisplay::Colour : ColoursDisplay::BlackAndWhite;
}

ColourGroupLook colourGroupLook(const PreferenceWorkingCopy &copy, int k, ColoursDisplay display)
{
    const platform::Colour colour = copy.TempP(k);
    if (display == ColoursDisplay::Colour)
        return {colour, colour, k == kBorderColour ? std::optional(colour) : std::nullopt};
    const bool tickedBoxFill = k == kBoxFillColour && display == ColoursDisplay::BlackAndWhiteTicked;
    return {tickedBoxFill ? kTickedBoxFill : kBlack, kBlack, std::nullopt};
}

ColoursDisplay setBlackAndWhitePrinting(GlobalsModule &g, PreferenceWorkingCopy &copy, bool ticked)
{
    g.printpuzzcolour = !ticked;
    if (ticked)
        return ColoursDisplay::BlackAndWhiteTicked;
    resetpuzzcolours(g, copy);
    return ColoursDisplay::Colour;
}

void resetpuzzcolours(const GlobalsModule &g, PreferenceWorkingCopy &copy)
{
    for (int k = 1; k <= static_cast<int>(copy.colours.size()); ++k)
        copy.TempP(k) = g.ColourPit(k);
}

bool pickPreferenceColour(GlobalsModule &g, PreferenceWorkingCopy &copy, int k, platform::Colour chosen,
                          bool blackAndWhiteTicked)
{
    copy.TempP(k) = chosen;
    if (!blackAndWhiteTicked)
        return false;
    g.printpuzzcolour = true;
    return true;
}

void commitPreferences(GlobalsModule &g, const PreferenceWorkingCopy &copy, const PreferenceTexts &texts)
{
    // The named colours are the colour table's entries 1 to 8, as the preference file pairs them.
    for (const PrefsField &field : preferenceFields()) {
        if (field.kind == PrefsKind::Colour)
            g.*std::get<platform::Colour GlobalsModule::*>(field.setting) = copy.TempP(field.pit);
    }
    commitHeldBack(g, copy, texts);
}

bool makePreferencesDefault(GlobalsModule &g, const PreferenceWorkingCopy &copy, const PreferenceTexts &texts)
{
    // The named colours wait for an OK or the next start.
    commitHeldBack(g, copy, texts);
    g.Playerpassword = texts.password;
    const bool saved = g.Saveprefs();
    editorView().gridChanged();
    return saved;
}

void cancelPreferences(GlobalsModule &g, const PreferenceWorkingCopy &copy)
{
    g.printpuzzle = copy.oldx;
    g.printborder = copy.oldy;
    g.printclues = copy.oldz;
    g.printsolution = copy.olds;
    g.solution = g.printsolution ? 1 : 0;
    editorView().gridChanged();
}

void presetPreferenceColours(GlobalsModule &g)
{
    g.printcolour = true;
}

} // namespace maker
