// The preference file: 49 lines, one value each, read once at start-up and written only by the
// preferences window's Make Default. The lines are UTF-8 text, as the program holds its strings.
#include "maker/model/Prefs.h"

#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace maker {

namespace {

const QString kPrefsFileName = QStringLiteral("QZW5Prefs");

// The eight sheet colours in the file's order, which is also the order of ColourPit(1..8).
platform::Colour *namedColour(int k)
{
    switch (k) {
    case 1:
        return &Globals.HeaderColour;
    case 2:
        return &Globals.InstructionColour;
    case 3:
        return &Globals.PuzzleColour;
    case 4:
        return &Globals.WordlistHeadingColour;
    case 5:
        return &Globals.WordlistColour;
    case 6:
        return &Globals.BorderColour;
    case 7:
        return &Globals.FooterColour;
    default:
        return &Globals.BoxfillColour;
    }
}

// The writer never produces parts outside 0-255; a hand-edited file is brought into range.
int colourPart(platform::TextFileReader &in)
{
    return std::clamp(in.readInt(), 0, 255);
}

QString flagLine(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

// A line break inside a setting would shift every later line of the file.
QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

void setDefaultPreferences()
{
    const platform::Colour table[8] = {{169, 9, 56},   {0, 171, 0},   {27, 64, 143}, {191, 29, 49},
                                       {136, 130, 66}, {90, 90, 90},  {170, 163, 83}, {39, 95, 212}};
    for (int k = 1; k <= 8; ++k)
        Globals.ColourPit(k) = table[k - 1];
    Globals.ColourPit(9) = platform::Colour{200, 200, 200};
    Globals.ColourPit(0) = platform::Colour{255, 255, 255};
    Globals.ColourPit(10) = platform::Colour{0, 0, 0};

    // The title colour differs from entry 1 of the table; the other seven equal entries 2..8.
    Globals.HeaderColour = platform::Colour{43, 34, 168};
    for (int k = 2; k <= 8; ++k)
        *namedColour(k) = table[k - 1];

    Globals.solution = 1;
    Globals.printborder = true;
    Globals.printpuzzle = true;
    Globals.printclues = true;
    Globals.printcolour = true;
    Globals.printpuzzcolour = false;
    Globals.printsolution = true;
    Globals.acrosstitle = QStringLiteral("Across Clues");
    Globals.downtitle = QStringLiteral("Down Clues");
    Globals.startpos = 0;
    Globals.gposition = 6;
    Globals.hints = 0;
    Globals.cluesize = 12;
    Globals.wordlisttype = 1;
    Globals.worksheet = 1;
    Globals.numbersize = 8;
    Globals.cluecolumns = 2;
    Globals.solutiontype = 1;
    Globals.cluefont = QStringLiteral("Arial");
    Globals.titlefont = QStringLiteral("Arial");
    Globals.scaletofit = 0;
    Globals.borderthickness = 2;
    Globals.headingtype = 0;
    Globals.titlesize = 32;
    Globals.footer = QStringLiteral("Made with Crossword Zantor, (c) the Crossword Zantor developers. All rights reserved.");
    Globals.Playerpassword = QStringLiteral("plomek");
    Globals.searchtime = 2;
}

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
        setDefaultPreferences();
        Instruct();
        return;
    }

    // Lines past the end of a short file read as empty: 0, False or an empty text.
    for (int k = 1; k <= 8; ++k) {
        const int r = colourPart(in);
        const int g = colourPart(in);
        const int b = colourPart(in);
        *namedColour(k) = platform::Colour{r, g, b};
    }
    for (int k = 1; k <= 8; ++k)
        Globals.ColourPit(k) = *namedColour(k);

    Globals.printborder = in.readInt() != 0;
    Globals.printpuzzle = in.readInt() != 0;
    Globals.printclues = in.readInt() != 0;
    Globals.printcolour = in.readInt() != 0;
    Globals.printpuzzcolour = in.readInt() != 0;
    Globals.printsolution = in.readInt() != 0;
    Globals.solution = Globals.printsolution ? 1 : 0;

    Globals.acrosstitle = in.readLine();
    Globals.downtitle = in.readLine();
    Globals.startpos = in.readInt();
    Globals.gposition = in.readInt();
    Globals.hints = in.readInt();
    Globals.blackouts = in.readInt();
    Globals.cluesize = in.readInt();
    Globals.numbersize = in.readInt();
    Globals.cluecolumns = in.readInt();
    Globals.solutiontype = in.readInt();
    Globals.cluefont = in.readLine();
    Globals.titlefont = in.readLine();
    Globals.scaletofit = in.readInt();
    Globals.borderthickness = in.readInt();
    Globals.headingtype = in.readInt();
    Globals.titlesize = in.readInt();

    Globals.footer = in.readLine();
    // An empty footer leaves the footer switch as it was.
    if (!Globals.footer.isEmpty())
        Globals.printfooter = true;
    Globals.Playerpassword = in.readLine();

    Globals.tempsearchtime = in.readLine();
    if (Globals.tempsearchtime == QLatin1String("Quick"))
        Globals.searchtime = 2;
    else if (Globals.tempsearchtime == QLatin1String("Medium"))
        Globals.searchtime = 20;
    else if (Globals.tempsearchtime == QLatin1String("Long"))
        Globals.searchtime = 100;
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
