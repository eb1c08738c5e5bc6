// The preference file: 49 lines, one value each, read once at start-up and written only by the
// preferences window's Make Default. The lines are UTF-8 text, as the program holds its strings.
#include "maker/model/Prefs.h"

#include "maker/model/DocumentFiles.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace maker {

namespace {

const QString kPrefsFileName = QStringLiteral("QZW5Prefs");

QString flagLine(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

PrefsField colourField(platform::Colour GlobalsModule::*setting, int pit, platform::Colour fallback,
                       platform::Colour pitFallback)
{
    return {PrefsKind::Colour, setting, fallback, pit, pitFallback, {}};
}

PrefsField colourField(platform::Colour GlobalsModule::*setting, int pit, platform::Colour fallback)
{
    return colourField(setting, pit, fallback, fallback);
}

PrefsField flagField(bool GlobalsModule::*setting, bool fallback)
{
    return {PrefsKind::Flag, setting, fallback, 0, {}, {}};
}

PrefsField textField(QString GlobalsModule::*setting, const QString &fallback, PrefsKind kind = PrefsKind::Text)
{
    return {kind, setting, fallback, 0, {}, {}};
}

PrefsField numberField(int GlobalsModule::*setting, std::optional<int> fallback, std::vector<int> choices,
                       PrefsKind kind = PrefsKind::Number)
{
    PrefsField field{kind, setting, std::monostate{}, 0, {}, std::move(choices)};
    if (fallback)
        field.fallback = *fallback;
    return field;
}

// The whole numbers low..high, for a setting whose choices run without a gap.
std::vector<int> from(int low, int high)
{
    std::vector<int> numbers;
    for (int n = low; n <= high; ++n)
        numbers.push_back(n);
    return numbers;
}

// The preference file's lines in order. A file cut short keeps the built-in default of every
// setting whose line is missing, so an empty file gives the same settings as no file.
class PrefsLines
{
public:
    explicit PrefsLines(platform::TextFileReader &in) : in_(in) {}

    // nullopt when the line is missing.
    std::optional<QString> next()
    {
        QString line = in_.readLine();
        if (in_.pastEnd())
            return std::nullopt;
        return line;
    }
    std::optional<int> number()
    {
        const std::optional<QString> line = next();
        return line ? std::optional<int>(platform::leadingInt(*line)) : std::nullopt;
    }

private:
    platform::TextFileReader &in_;
};

template<typename T>
T &member(GlobalsModule &g, const PrefsField &field)
{
    return g.*std::get<T GlobalsModule::*>(field.setting);
}

template<typename T>
const T &member(const GlobalsModule &g, const PrefsField &field)
{
    return g.*std::get<T GlobalsModule::*>(field.setting);
}

// Gives the setting its default; one without a default keeps what it holds.
void setDefault(GlobalsModule &g, const PrefsField &field)
{
    std::visit(
        [&](const auto &fallback) {
            using T = std::decay_t<decltype(fallback)>;
            if constexpr (!std::is_same_v<T, std::monostate>)
                member<T>(g, field) = fallback;
        },
        field.fallback);
}

void readField(GlobalsModule &g, const PrefsField &field, PrefsLines &lines)
{
    switch (field.kind) {
    case PrefsKind::Colour: {
        // The writer never produces parts outside 0-255; a hand-edited file is brought into range.
        const platform::Colour &fallback = std::get<platform::Colour>(field.fallback);
        platform::Colour colour;
        for (auto [part, partFallback] : {std::pair{&colour.r, fallback.r}, std::pair{&colour.g, fallback.g},
                                          std::pair{&colour.b, fallback.b}})
            *part = std::clamp(lines.number().value_or(partFallback), 0, 255);
        member<platform::Colour>(g, field) = colour;
        g.ColourPit(field.pit) = colour;
        break;
    }
    case PrefsKind::Flag:
        if (const std::optional<int> line = lines.number())
            member<bool>(g, field) = *line != 0;
        else
            setDefault(g, field);
        break;
    case PrefsKind::Number: {
        // The windows set only the numbers they offer; a hand-edited or damaged file may hold
        // any, and a size of 0 or a start position no placement knows would otherwise reach the
        // printing and the generator as it stands.
        const std::optional<int> line = lines.number();
        const bool offered = line && (field.choices.empty() || std::find(field.choices.begin(), field.choices.end(),
                                                                         *line) != field.choices.end());
        if (offered)
            member<int>(g, field) = *line;
        else
            setDefault(g, field);
        break;
    }
    case PrefsKind::Text:
    case PrefsKind::Footer:
        if (const std::optional<QString> line = lines.next()) {
            member<QString>(g, field) = *line;
            // The footer switch follows a footer of the file only, as without the file.
            if (field.kind == PrefsKind::Footer && !line->isEmpty())
                g.printfooter = true;
        } else {
            setDefault(g, field);
        }
        break;
    case PrefsKind::SearchTime:
        if (const std::optional<QString> line = lines.next()) {
            g.tempsearchtime = *line;
            // Any other text is kept for the next save and leaves the effort alone.
            if (const std::optional<int> effort = searchEffortOf(g.tempsearchtime))
                member<int>(g, field) = *effort;
        } else {
            setDefault(g, field);
        }
        break;
    }
}

void writeField(const GlobalsModule &g, const PrefsField &field, platform::TextFileWriter &out)
{
    switch (field.kind) {
    case PrefsKind::Colour: {
        const platform::Colour c = g.ColourPit(field.pit);
        out.writeLine(QString::number(c.r));
        out.writeLine(QString::number(c.g));
        out.writeLine(QString::number(c.b));
        break;
    }
    case PrefsKind::Flag:
        out.writeLine(flagLine(member<bool>(g, field)));
        break;
    case PrefsKind::Number:
        out.writeLine(QString::number(member<int>(g, field)));
        break;
    case PrefsKind::Text:
    case PrefsKind::Footer:
        out.writeLine(oneLine(member<QString>(g, field)));
        break;
    case PrefsKind::SearchTime:
        out.writeLine(oneLine(g.tempsearchtime));
        break;
    }
}

void reportPrefsNotSaved()
{
    Globals.MessageOkCancel(QStringLiteral("Preferences Saving Error"),
                            QStringLiteral("Problem saving the preferences. The folder may be missing or "
                                           "permissions may be incorrect. The preferences hold until the program quits."),
                            QString());
}

} // namespace

std::optional<int> searchEffortOf(const QString &name)
{
    for (const SearchTime &time : kSearchTimes) {
        if (name == time.name)
            return time.effort;
    }
    return std::nullopt;
}

const std::vector<PrefsField> &preferenceFields()
{
    using G = GlobalsModule;
    static const std::vector<PrefsField> fields = {
        // The title colour's entry of the colour table starts as a red of its own.
        colourField(&G::HeaderColour, 1, {43, 34, 168}, {169, 9, 56}),
        colourField(&G::InstructionColour, 2, {0, 171, 0}),
        colourField(&G::PuzzleColour, 3, {27, 64, 143}),
        colourField(&G::WordlistHeadingColour, 4, {191, 29, 49}),
        colourField(&G::WordlistColour, 5, {136, 130, 66}),
        colourField(&G::BorderColour, 6, {90, 90, 90}),
        colourField(&G::FooterColour, 7, {170, 163, 83}),
        colourField(&G::BoxfillColour, 8, {39, 95, 212}),
        flagField(&G::printborder, true),
        flagField(&G::printpuzzle, true),
        flagField(&G::printclues, true),
        flagField(&G::printcolour, true),
        flagField(&G::printpuzzcolour, false),
        flagField(&G::printsolution, true),
        textField(&G::acrosstitle, QStringLiteral("Across Clues")),
        textField(&G::downtitle, QStringLiteral("Down Clues")),
        // First word: random, down the middle column, across the middle row.
        numberField(&G::startpos, 0, from(0, 2)),
        // Documents take the position from here, and their readers refuse any other.
        numberField(&G::gposition, 6, from(0, kMaxPicturePosition)),
        // The four hint buttons, and 4, which the clueless puzzle leaves (its sheets show first
        // letters) and Make Default then stores.
        numberField(&G::hints, 0, from(0, 4)),
        // The grid's look has no default of its own: it keeps what it holds.
        numberField(&G::blackouts, std::nullopt, from(0, 2)),
        // The rows of the size menus.
        numberField(&G::cluesize, 12, {16, 14, 12, 11, 10, 9, 8, 7, 6}),
        numberField(&G::numbersize, 8, {10, 8, 6}),
        numberField(&G::cluecolumns, 2, from(1, 2)),
        // Answer sheet: full page, small, text only.
        numberField(&G::solutiontype, 1, from(0, 2)),
        textField(&G::cluefont, QStringLiteral("Arial")),
        textField(&G::titlefont, QStringLiteral("Arial")),
        // A check box.
        numberField(&G::scaletofit, 0, from(0, 1)),
        numberField(&G::borderthickness, 2, from(1, 4)),
        // Title style: the four rows of its menu.
        numberField(&G::headingtype, 0, from(0, 3)),
        numberField(&G::titlesize, 32, {32, 28, 24, 20, 18, 16}),
        textField(&G::footer, kDefaultFooter.toString(), PrefsKind::Footer),
        textField(&G::Playerpassword, QStringLiteral("plomek")),
        numberField(&G::searchtime, 2, {}, PrefsKind::SearchTime),
    };
    return fields;
}

void setDefaultPreferences(GlobalsModule &g)
{
    for (const PrefsField &field : preferenceFields()) {
        setDefault(g, field);
        if (field.kind == PrefsKind::Colour)
            g.ColourPit(field.pit) = field.pitFallback;
    }
    g.ColourPit(9) = platform::Colour{200, 200, 200};
    g.ColourPit(0) = platform::Colour{255, 255, 255};
    g.ColourPit(10) = platform::Colour{0, 0, 0};
    g.solution = 1;
    g.wordlisttype = 1;
    g.worksheet = PuzzleKind::Crossword;
}

QString preferenceFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(kPrefsFileName);
}

void DocumentOps::LoadPrefs()
{
    // A file that is missing, not a file or cannot be read gives the built-in defaults, so
    // that start-up always goes on.
    const QString path = preferenceFilePath();
    platform::TextFileReader in;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !in.open(path, platform::TextEncoding::Utf8)) {
        setDefaultPreferences(Globals);
        Instruct();
        return;
    }

    GlobalsModule &g = Globals;
    PrefsLines lines(in);
    for (const PrefsField &field : preferenceFields())
        readField(g, field, lines);
    g.solution = g.printsolution ? 1 : 0;
}

bool GlobalsModule::Saveprefs()
{
    const QString path = preferenceFilePath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        reportPrefsNotSaved();
        return false;
    }

    // Line 48 holds the player password in clear: the file is its owner's alone.
    platform::TextFileWriter out(path, platform::TextEncoding::Utf8, platform::FileAccess::OwnerOnly);
    for (const PrefsField &field : preferenceFields())
        writeField(*this, field, out);

    // The old file stays in place unless the whole new one was written.
    if (!out.commit()) {
        reportPrefsNotSaved();
        return false;
    }
    return true;
}

} // namespace maker
