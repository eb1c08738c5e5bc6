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

namespace maker {

namespace {

const QString kPrefsFileName = QStringLiteral("QZW5Prefs");

// The eight sheet colours in the file's order, which is also the order of ColourPit(1..8).
platform::Colour &namedColour(GlobalsModule &g, int k)
{
    switch (k) {
    case 1:
        return g.HeaderColour;
    case 2:
        return g.InstructionColour;
    case 3:
        return g.PuzzleColour;
    case 4:
        return g.WordlistHeadingColour;
    case 5:
        return g.WordlistColour;
    case 6:
        return g.BorderColour;
    case 7:
        return g.FooterColour;
    default:
        return g.BoxfillColour;
    }
}

QString flagLine(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

void setDefaultPreferences(GlobalsModule &g)
{
    const platform::Colour table[8] = {{169, 9, 56},   {0, 171, 0},   {27, 64, 143}, {191, 29, 49},
                                       {136, 130, 66}, {90, 90, 90},  {170, 163, 83}, {39, 95, 212}};
    for (int k = 1; k <= 8; ++k)
        g.ColourPit(k) = table[k - 1];
    g.ColourPit(9) = platform::Colour{200, 200, 200};
    g.ColourPit(0) = platform::Colour{255, 255, 255};
    g.ColourPit(10) = platform::Colour{0, 0, 0};

    // The title colour differs from entry 1 of the table; the other seven equal entries 2..8.
    g.HeaderColour = platform::Colour{43, 34, 168};
    for (int k = 2; k <= 8; ++k)
        namedColour(g, k) = table[k - 1];

    g.solution = 1;
    g.printborder = true;
    g.printpuzzle = true;
    g.printclues = true;
    g.printcolour = true;
    g.printpuzzcolour = false;
    g.printsolution = true;
    g.acrosstitle = QStringLiteral("Across Clues");
    g.downtitle = QStringLiteral("Down Clues");
    g.startpos = 0;
    g.gposition = 6;
    g.hints = 0;
    g.cluesize = 12;
    g.wordlisttype = 1;
    g.worksheet = PuzzleKind::Crossword;
    g.numbersize = 8;
    g.cluecolumns = 2;
    g.solutiontype = 1;
    g.cluefont = QStringLiteral("Arial");
    g.titlefont = QStringLiteral("Arial");
    g.scaletofit = 0;
    g.borderthickness = 2;
    g.headingtype = 0;
    g.titlesize = 32;
    g.footer = QStringLiteral("Made with Crossword Zantor, (c) the Crossword Zantor developers. All rights reserved.");
    g.Playerpassword = QStringLiteral("plomek");
    g.searchtime = 2;
}

// The preference file's lines in order. A file cut short keeps the built-in default of every
// setting whose line is missing, so an empty file gives the same settings as no file.
class PrefsLines
{
public:
    explicit PrefsLines(platform::TextFileReader &in) : in_(in) {}

    void text(QString &setting, const QString &fallback)
    {
        const std::optional<QString> line = next();
        setting = line ? *line : fallback;
    }
    void number(int &setting, int fallback)
    {
        const std::optional<QString> line = next();
        setting = line ? platform::leadingInt(*line) : fallback;
    }
    void flag(bool &setting, bool fallback)
    {
        const std::optional<QString> line = next();
        setting = line ? platform::leadingInt(*line) != 0 : fallback;
    }
    // The writer never produces parts outside 0-255; a hand-edited file is brought into range.
    void colourPart(int &part, int fallback)
    {
        number(part, fallback);
        part = std::clamp(part, 0, 255);
    }
    // nullopt when the line is missing.
    std::optional<QString> next()
    {
        QString line = in_.readLine();
        if (in_.pastEnd())
            return std::nullopt;
        return line;
    }

private:
    platform::TextFileReader &in_;
};

void reportPrefsNotSaved()
{
    Globals.MessageOkCancel(QStringLiteral("Preferences Saving Error"),
                            QStringLiteral("Problem saving the preferences. The folder may be missing or "
                                           "permissions may be incorrect. The preferences hold until the program quits."),
                            QString());
}

} // namespace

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

    GlobalsModule defaults = Globals;
    setDefaultPreferences(defaults);
    GlobalsModule &g = Globals;
    PrefsLines lines(in);

    for (int k = 1; k <= 8; ++k) {
        platform::Colour colour;
        const platform::Colour &fallback = namedColour(defaults, k);
        lines.colourPart(colour.r, fallback.r);
        lines.colourPart(colour.g, fallback.g);
        lines.colourPart(colour.b, fallback.b);
        namedColour(g, k) = colour;
    }
    for (int k = 1; k <= 8; ++k)
        g.ColourPit(k) = namedColour(g, k);

    lines.flag(g.printborder, defaults.printborder);
    lines.flag(g.printpuzzle, defaults.printpuzzle);
    lines.flag(g.printclues, defaults.printclues);
    lines.flag(g.printcolour, defaults.printcolour);
    lines.flag(g.printpuzzcolour, defaults.printpuzzcolour);
    lines.flag(g.printsolution, defaults.printsolution);
    g.solution = g.printsolution ? 1 : 0;

    lines.text(g.acrosstitle, defaults.acrosstitle);
    lines.text(g.downtitle, defaults.downtitle);
    lines.number(g.startpos, defaults.startpos);
    lines.number(g.gposition, defaults.gposition);
    // Documents take the position from here, and their readers refuse positions outside 0-6.
    if (g.gposition < 0 || g.gposition > kMaxPicturePosition)
        g.gposition = defaults.gposition;
    lines.number(g.hints, defaults.hints);
    lines.number(g.blackouts, defaults.blackouts);
    lines.number(g.cluesize, defaults.cluesize);
    lines.number(g.numbersize, defaults.numbersize);
    lines.number(g.cluecolumns, defaults.cluecolumns);
    lines.number(g.solutiontype, defaults.solutiontype);
    lines.text(g.cluefont, defaults.cluefont);
    lines.text(g.titlefont, defaults.titlefont);
    lines.number(g.scaletofit, defaults.scaletofit);
    lines.number(g.borderthickness, defaults.borderthickness);
    lines.number(g.headingtype, defaults.headingtype);
    lines.number(g.titlesize, defaults.titlesize);

    // The footer switch follows a footer of the file only, as without the file.
    if (const std::optional<QString> footer = lines.next()) {
        g.footer = *footer;
        if (!g.footer.isEmpty())
            g.printfooter = true;
    } else {
        g.footer = defaults.footer;
    }
    lines.text(g.Playerpassword, defaults.Playerpassword);

    if (const std::optional<QString> searchTime = lines.next()) {
        g.tempsearchtime = *searchTime;
        if (g.tempsearchtime == QLatin1String("Quick"))
            g.searchtime = 2;
        else if (g.tempsearchtime == QLatin1String("Medium"))
            g.searchtime = 20;
        else if (g.tempsearchtime == QLatin1String("Long"))
            g.searchtime = 100;
    } else {
        g.searchtime = defaults.searchtime;
    }
}

bool GlobalsModule::Saveprefs()
{
    const QString path = preferenceFilePath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        reportPrefsNotSaved();
        return false;
    }

    platform::TextFileWriter out(path, platform::TextEncoding::Utf8);
    for (int k = 1; k <= 8; ++k) {
        const platform::Colour c = ColourPit(k);
        out.writeLine(QString::number(c.r));
        out.writeLine(QString::number(c.g));
        out.writeLine(QString::number(c.b));
    }
    out.writeLine(flagLine(printborder));
    out.writeLine(flagLine(printpuzzle));
    out.writeLine(flagLine(printclues));
    out.writeLine(flagLine(printcolour));
    out.writeLine(flagLine(printpuzzcolour));
    out.writeLine(flagLine(printsolution));
    out.writeLine(oneLine(acrosstitle));
    out.writeLine(oneLine(downtitle));
    out.writeLine(QString::number(startpos));
    out.writeLine(QString::number(gposition));
    out.writeLine(QString::number(hints));
    out.writeLine(QString::number(blackouts));
    out.writeLine(QString::number(cluesize));
    out.writeLine(QString::number(numbersize));
    out.writeLine(QString::number(cluecolumns));
    out.writeLine(QString::number(solutiontype));
    out.writeLine(oneLine(cluefont));
    out.writeLine(oneLine(titlefont));
    out.writeLine(QString::number(scaletofit));
    out.writeLine(QString::number(borderthickness));
    out.writeLine(QString::number(headingtype));
    out.writeLine(QString::number(titlesize));
    out.writeLine(oneLine(footer));
    out.writeLine(oneLine(Playerpassword));
    out.writeLine(oneLine(tempsearchtime));

    // The old file stays in place unless the whole new one was written.
    if (!out.commit()) {
        reportPrefsNotSaved();
        return false;
    }
    return true;
}

} // namespace maker
