// The preference file: its 49 lines, the built-in defaults without it, and damaged files.
#include "DocumentTestSupport.h"

#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/Prefs.h"

#include "platform/Dialogs.h"
#include "support/MakerTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>

using formats::PuzzleKind;
using maker::Globals;
using platform::Colour;

namespace {

class PrefsTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        // Never the user's own preference file.
        QStandardPaths::setTestModeEnabled(true);
        path = maker::preferenceFilePath();
        ASSERT_FALSE(path.isEmpty());
        removePrefs();
        maker::resetGlobals();
    }
    void TearDown() override
    {
        removePrefs();
        maker::resetGlobals();
    }

    void removePrefs()
    {
        QFileInfo info(path);
        if (info.isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }

    void writePrefs(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QList<QByteArray> readPrefsLines()
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        EXPECT_EQ(lines.takeLast(), QByteArray()) << "the file ends with a line terminator";
        return lines;
    }

    void loadPrefs() { maker::DocumentOps::LoadPrefs(); }

    // A complete file of the given colour parts and settings, line by line.
    static QByteArray fileOf(const QStringList &lines) { return lines.join('\n').toUtf8() + '\n'; }

    QString path;
};

QStringList fullFileLines()
{
    QStringList lines;
    for (int k = 1; k <= 24; ++k)
        lines << QString::number(k * 10);
    lines << "1" << "0" << "1" << "0" << "1" << "1";
    lines << "Across" << "Down";
    lines << "2" << "3" << "1" << "2" << "14" << "9" << "1" << "2";
    lines << "Times" << "Courier";
    lines << "1" << "4" << "3" << "28";
    lines << "My footer" << "secret" << "Long";
    return lines;
}

void expectDefaults()
{
    EXPECT_EQ(Globals.ColourPit(1), (Colour{169, 9, 56}));
    EXPECT_EQ(Globals.ColourPit(2), (Colour{0, 171, 0}));
    EXPECT_EQ(Globals.ColourPit(8), (Colour{39, 95, 212}));
    EXPECT_EQ(Globals.ColourPit(9), (Colour{200, 200, 200}));
    EXPECT_EQ(Globals.ColourPit(0), (Colour{255, 255, 255}));
    EXPECT_EQ(Globals.ColourPit(10), (Colour{0, 0, 0}));
    // The title colour is not entry 1 of the table; the other seven are.
    EXPECT_EQ(Globals.HeaderColour, (Colour{43, 34, 168}));
    EXPECT_EQ(Globals.InstructionColour, (Colour{0, 171, 0}));
    EXPECT_EQ(Globals.PuzzleColour, (Colour{27, 64, 143}));
    EXPECT_EQ(Globals.WordlistHeadingColour, (Colour{191, 29, 49}));
    EXPECT_EQ(Globals.WordlistColour, (Colour{136, 130, 66}));
    EXPECT_EQ(Globals.BorderColour, (Colour{90, 90, 90}));
    EXPECT_EQ(Globals.FooterColour, (Colour{170, 163, 83}));
    EXPECT_EQ(Globals.BoxfillColour, (Colour{39, 95, 212}));
    EXPECT_EQ(Globals.solution, 1);
    EXPECT_TRUE(Globals.printborder);
    EXPECT_TRUE(Globals.printpuzzle);
    EXPECT_TRUE(Globals.printclues);
    EXPECT_TRUE(Globals.printcolour);
    EXPECT_FALSE(Globals.printpuzzcolour);
    EXPECT_TRUE(Globals.printsolution);
    EXPECT_EQ(Globals.acrosstitle, "Across Clues");
    EXPECT_EQ(Globals.downtitle, "Down Clues");
    EXPECT_EQ(Globals.startpos, 0);
    EXPECT_EQ(Globals.gposition, 6);
    EXPECT_EQ(Globals.hints, 0);
    EXPECT_EQ(Globals.cluesize, 12);
    EXPECT_EQ(Globals.wordlisttype, 1);
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.numbersize, 8);
    EXPECT_EQ(Globals.cluecolumns, 2);
    EXPECT_EQ(Globals.solutiontype, 1);
    EXPECT_EQ(Globals.cluefont, "Arial");
    EXPECT_EQ(Globals.titlefont, "Arial");
    EXPECT_EQ(Globals.scaletofit, 0);
    EXPECT_EQ(Globals.borderthickness, 2);
    EXPECT_EQ(Globals.headingtype, 0);
    EXPECT_EQ(Globals.titlesize, 32);
    EXPECT_TRUE(Globals.footer.contains("Crossword Zantor"));
    EXPECT_FALSE(Globals.footer.contains('\n'));
    EXPECT_EQ(Globals.Playerpassword, "plomek");
    EXPECT_EQ(Globals.searchtime, 2);
    EXPECT_EQ(Globals.Puzzletitle, "Crossword Puzzle");
    EXPECT_EQ(Globals.instructions, "Instructions: Fill in each answer by using the clues below.");
}

} // namespace

TEST_F(PrefsTest, MissingFileGivesTheDefaultsAndWritesNothing)
{
    // Not touched by the defaults: they keep what they held.
    Globals.blackouts = 2;
    Globals.tempsearchtime = "kept";
    loadPrefs();

    expectDefaults();
    EXPECT_EQ(Globals.blackouts, 2);
    EXPECT_EQ(Globals.tempsearchtime, "kept");
    EXPECT_FALSE(Globals.printfooter) << "the default footer does not switch the footer on";
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(PrefsTest, UnreadableFileIsTreatedAsMissing)
{
    // A folder where the file should be cannot be read as one.
    ASSERT_TRUE(QDir().mkpath(path));
    loadPrefs();
    expectDefaults();
}

TEST_F(PrefsTest, WritesFortyNineLinesAndReadsThemBack)
{
    for (int k = 1; k <= 8; ++k)
        Globals.ColourPit(k) = Colour{k, 100 + k, 255 - k};
    Globals.printborder = false;
    Globals.printpuzzle = true;
    Globals.printclues = false;
    Globals.printcolour = true;
    Globals.printpuzzcolour = true;
    Globals.printsolution = false;
    Globals.acrosstitle = "Ácross";
    Globals.downtitle = "Down";
    Globals.startpos = 2;
    Globals.gposition = 3;
    Globals.hints = 1;
    Globals.blackouts = 2;
    Globals.cluesize = 14;
    Globals.numbersize = 10;
    Globals.cluecolumns = 1;
    Globals.solutiontype = 2;
    Globals.cluefont = "Liberation Serif";
    Globals.titlefont = "Courier";
    Globals.scaletofit = 1;
    Globals.borderthickness = 4;
    Globals.headingtype = 3;
    Globals.titlesize = 28;
    Globals.footer = "Class 4B";
    Globals.Playerpassword = "s3cret";
    Globals.tempsearchtime = "Medium";

    ASSERT_TRUE(Globals.Saveprefs());
    const QList<QByteArray> lines = readPrefsLines();
    ASSERT_EQ(lines.size(), 49);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "101");
    EXPECT_EQ(lines[2], "254");
    EXPECT_EQ(lines[23], "247");
    EXPECT_EQ(lines.mid(24, 6), (QList<QByteArray>{"0", "1", "0", "1", "1", "0"}));
    EXPECT_EQ(lines[30], QString("Ácross").toUtf8());
    EXPECT_EQ(lines[37], "10");
    EXPECT_EQ(lines[46], "Class 4B");
    EXPECT_EQ(lines[47], "s3cret");
    EXPECT_EQ(lines[48], "Medium");

    const maker::GlobalsModule written = Globals;
    maker::resetGlobals();
    loadPrefs();
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(Globals.ColourPit(k), written.ColourPit(k)) << k;
    EXPECT_EQ(Globals.HeaderColour, written.ColourPit(1));
    EXPECT_EQ(Globals.InstructionColour, written.ColourPit(2));
    EXPECT_EQ(Globals.PuzzleColour, written.ColourPit(3));
    EXPECT_EQ(Globals.WordlistHeadingColour, written.ColourPit(4));
    EXPECT_EQ(Globals.WordlistColour, written.ColourPit(5));
    EXPECT_EQ(Globals.BorderColour, written.ColourPit(6));
    EXPECT_EQ(Globals.FooterColour, written.ColourPit(7));
    EXPECT_EQ(Globals.BoxfillColour, written.ColourPit(8));
    // Entries 0, 9 and 10 are not in the file.
    EXPECT_EQ(Globals.ColourPit(0), Colour{});
    EXPECT_EQ(Globals.ColourPit(9), Colour{});
    EXPECT_EQ(Globals.ColourPit(10), Colour{});
    EXPECT_EQ(Globals.printborder, written.printborder);
    EXPECT_EQ(Globals.printpuzzle, written.printpuzzle);
    EXPECT_EQ(Globals.printclues, written.printclues);
    EXPECT_EQ(Globals.printcolour, written.printcolour);
    EXPECT_EQ(Globals.printpuzzcolour, written.printpuzzcolour);
    EXPECT_EQ(Globals.printsolution, written.printsolution);
    EXPECT_EQ(Globals.solution, 0);
    EXPECT_EQ(Globals.acrosstitle, written.acrosstitle);
    EXPECT_EQ(Globals.downtitle, written.downtitle);
    EXPECT_EQ(Globals.startpos, written.startpos);
    EXPECT_EQ(Globals.gposition, written.gposition);
    EXPECT_EQ(Globals.hints, written.hints);
    EXPECT_EQ(Globals.blackouts, written.blackouts);
    EXPECT_EQ(Globals.cluesize, written.cluesize);
    EXPECT_EQ(Globals.numbersize, written.numbersize);
    EXPECT_EQ(Globals.cluecolumns, written.cluecolumns);
    EXPECT_EQ(Globals.solutiontype, written.solutiontype);
    EXPECT_EQ(Globals.cluefont, written.cluefont);
    EXPECT_EQ(Globals.titlefont, written.titlefont);
    EXPECT_EQ(Globals.scaletofit, written.scaletofit);
    EXPECT_EQ(Globals.borderthickness, written.borderthickness);
    EXPECT_EQ(Globals.headingtype, written.headingtype);
    EXPECT_EQ(Globals.titlesize, written.titlesize);
    EXPECT_EQ(Globals.footer, written.footer);
    EXPECT_TRUE(Globals.printfooter);
    EXPECT_EQ(Globals.Playerpassword, written.Playerpassword);
    EXPECT_EQ(Globals.tempsearchtime, "Medium");
    EXPECT_EQ(Globals.searchtime, 20);
}

TEST_F(PrefsTest, LineBreaksInsideASettingDoNotShiftTheLines)
{
    Globals.footer = "line one\nline two\r\nthree";
    ASSERT_TRUE(Globals.Saveprefs());
    const QList<QByteArray> lines = readPrefsLines();
    ASSERT_EQ(lines.size(), 49);
    EXPECT_EQ(lines[46], "line one line two three");
}

TEST_F(PrefsTest, EmptySearchTimeIsWrittenAndLeavesTheEffortAlone)
{
    // Right after a start without the file no search time has been chosen.
    loadPrefs();
    ASSERT_TRUE(Globals.Saveprefs());
    EXPECT_EQ(readPrefsLines().at(48), "");

    Globals.searchtime = 77;
    loadPrefs();
    EXPECT_EQ(Globals.searchtime, 77);
}

TEST_F(PrefsTest, SingleLinesAreReadAsTheyStand)
{
    struct Case
    {
        int line; // 1-based
        QString text;
        std::function<void()> check;
    };
    const Case cases[] = {
        {25, "2", [] { EXPECT_TRUE(Globals.printborder); }},
        {25, "yes", [] { EXPECT_FALSE(Globals.printborder); }},
        {30, "0",
         [] {
             EXPECT_FALSE(Globals.printsolution);
             EXPECT_EQ(Globals.solution, 0);
         }},
        {47, "",
         [] {
             EXPECT_EQ(Globals.footer, "");
             EXPECT_FALSE(Globals.printfooter) << "an empty footer leaves the switch alone";
         }},
        {49, "Quick", [] { EXPECT_EQ(Globals.searchtime, 2); }},
        {49, "Long", [] { EXPECT_EQ(Globals.searchtime, 100); }},
        {49, "quick", [] { EXPECT_EQ(Globals.searchtime, 5); }},
        {1, "300", [] { EXPECT_EQ(Globals.HeaderColour.r, 255); }},
        {2, "-4", [] { EXPECT_EQ(Globals.HeaderColour.g, 0); }},
        {33, "2.7", [] { EXPECT_EQ(Globals.startpos, 2); }},
        // Numbers the preferences window does not offer are not taken; those it offers are.
        {33, "3", [] { EXPECT_NE(Globals.startpos, 3); }},
        {37, "13", [] { EXPECT_NE(Globals.cluesize, 13); }},
        {37, "16", [] { EXPECT_EQ(Globals.cluesize, 16); }},
        {46, "0", [] { EXPECT_NE(Globals.titlesize, 0); }},
        {44, "0", [] { EXPECT_NE(Globals.borderthickness, 0); }},
        {35, "4", [] { EXPECT_EQ(Globals.hints, 4); }},
        {35, "5", [] { EXPECT_NE(Globals.hints, 5); }},
        {34, "6", [] { EXPECT_EQ(Globals.gposition, 6); }},
        {34, "0", [] { EXPECT_EQ(Globals.gposition, 0); }},
        // A position no document can hold is not taken.
        {34, "7", [] { EXPECT_NE(Globals.gposition, 7); }},
        {34, "-1", [] { EXPECT_NE(Globals.gposition, -1); }},
    };
    for (const Case &c : cases) {
        maker::resetGlobals();
        Globals.searchtime = 5;
        QStringList lines = fullFileLines();
        lines[c.line - 1] = c.text;
        writePrefs(fileOf(lines));
        loadPrefs();
        SCOPED_TRACE("line " + std::to_string(c.line) + " \"" + c.text.toStdString() + "\"");
        c.check();
    }
}

TEST_F(PrefsTest, NumbersOutsideTheWindowsChoicesReadAsWithoutTheFile)
{
    loadPrefs();
    const maker::GlobalsModule withoutFile = Globals;

    // The file Make Default writes, with start position 7, clue size 0, clue columns 0 and title
    // size -40: each as without the file; the picture position 3 is offered and taken.
    maker::resetGlobals();
    writePrefs(documenttest::readBytes(documenttest::fixture("damaged/F11b-prefs-out-of-range-values")));
    loadPrefs();
    EXPECT_EQ(Globals.startpos, withoutFile.startpos);
    EXPECT_EQ(Globals.cluesize, withoutFile.cluesize);
    EXPECT_EQ(Globals.cluecolumns, withoutFile.cluecolumns);
    EXPECT_EQ(Globals.titlesize, withoutFile.titlesize);
    EXPECT_EQ(Globals.gposition, 3);
    EXPECT_EQ(Globals.Playerpassword, "plomek");
}

TEST_F(PrefsTest, AnyLineEndingIsRead)
{
    const QStringList lines = fullFileLines();
    writePrefs(lines.join("\r\n").toUtf8() + "\r\n");
    loadPrefs();
    EXPECT_EQ(Globals.acrosstitle, "Across");
    EXPECT_EQ(Globals.Playerpassword, "secret");
    EXPECT_EQ(Globals.searchtime, 100);

    writePrefs(lines.join("\r").toUtf8());
    maker::resetGlobals();
    loadPrefs();
    EXPECT_EQ(Globals.titlefont, "Courier");
    EXPECT_EQ(Globals.tempsearchtime, "Long");
}

// The settings the file holds, in its order, each as text.
QStringList fileSettings()
{
    QStringList values;
    for (const Colour &c : {Globals.HeaderColour, Globals.InstructionColour, Globals.PuzzleColour,
                            Globals.WordlistHeadingColour, Globals.WordlistColour, Globals.BorderColour,
                            Globals.FooterColour, Globals.BoxfillColour})
        values << QStringLiteral("%1,%2,%3").arg(c.r).arg(c.g).arg(c.b);
    for (bool flag : {Globals.printborder, Globals.printpuzzle, Globals.printclues, Globals.printcolour,
                      Globals.printpuzzcolour, Globals.printsolution})
        values << QString::number(flag);
    values << Globals.acrosstitle << Globals.downtitle;
    for (int number : {Globals.startpos, Globals.gposition, Globals.hints, Globals.blackouts, Globals.cluesize,
                       Globals.numbersize, Globals.cluecolumns, Globals.solutiontype})
        values << QString::number(number);
    values << Globals.cluefont << Globals.titlefont;
    for (int number : {Globals.scaletofit, Globals.borderthickness, Globals.headingtype, Globals.titlesize})
        values << QString::number(number);
    values << Globals.footer << Globals.Playerpassword << QString::number(Globals.searchtime)
           << QString::number(Globals.solution) << QString::number(Globals.printfooter);
    return values;
}

TEST_F(PrefsTest, AnEmptyOrShortFileKeepsTheDefaultOfEveryMissingLine)
{
    Globals.blackouts = 3; // no default: kept
    loadPrefs();
    const QStringList withoutFile = fileSettings();

    // An empty file gives the settings of no file at all.
    maker::resetGlobals();
    Globals.blackouts = 3;
    writePrefs(documenttest::readBytes(documenttest::fixture("damaged/F11-prefs-empty-file")));
    loadPrefs();
    EXPECT_EQ(fileSettings(), withoutFile);
    const Colour named[] = {Globals.HeaderColour,   Globals.InstructionColour, Globals.PuzzleColour,
                            Globals.WordlistHeadingColour, Globals.WordlistColour, Globals.BorderColour,
                            Globals.FooterColour,   Globals.BoxfillColour};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(Globals.ColourPit(k), named[k - 1]) << k;

    // A file of the eight colours only: the colours from the file, every other setting its default.
    maker::resetGlobals();
    Globals.blackouts = 3;
    writePrefs(fileOf(fullFileLines().mid(0, 24)));
    loadPrefs();
    const QStringList shortFile = fileSettings();
    EXPECT_EQ(shortFile[0], "10,20,30");
    EXPECT_EQ(shortFile[7], "220,230,240");
    EXPECT_EQ(Globals.ColourPit(8), (Colour{220, 230, 240}));
    EXPECT_EQ(shortFile.mid(8), withoutFile.mid(8));

    // A line that is there but empty is read as it stands.
    maker::resetGlobals();
    writePrefs(fileOf(fullFileLines().mid(0, 31) << ""));
    loadPrefs();
    EXPECT_EQ(Globals.downtitle, "");
    EXPECT_EQ(Globals.acrosstitle, "Across");
}

TEST_F(PrefsTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    // A folder in the file's place cannot be replaced by the new file.
    ASSERT_TRUE(QDir().mkpath(path));
    platform::DialogScript script;
    EXPECT_FALSE(Globals.Saveprefs());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().front().message, "Preferences Saving Error");
    EXPECT_TRUE(QFileInfo(path).isDir());
}

namespace {

// A state whose every setting in the file differs from its default, and agrees with what
// reading the file back makes of it (the solution follows the flag, the footer switches on,
// the effort follows the search time).
void setKnownState()
{
    const Colour colours[8] = {{1, 2, 3},       {40, 50, 60},  {255, 0, 128}, {7, 77, 177},
                               {200, 201, 202}, {9, 19, 29},   {0, 0, 0},     {250, 240, 230}};
    Colour *named[8] = {&Globals.HeaderColour,  &Globals.InstructionColour, &Globals.PuzzleColour,
                        &Globals.WordlistHeadingColour, &Globals.WordlistColour, &Globals.BorderColour,
                        &Globals.FooterColour,  &Globals.BoxfillColour};
    for (int k = 1; k <= 8; ++k) {
        Globals.ColourPit(k) = colours[k - 1];
        *named[k - 1] = colours[k - 1];
    }
    Globals.printborder = false;
    Globals.printpuzzle = false;
    Globals.printclues = true;
    Globals.printcolour = false;
    Globals.printpuzzcolour = true;
    Globals.printsolution = false;
    Globals.solution = 0;
    Globals.acrosstitle = QStringLiteral("Horizontal \u00C9");
    Globals.downtitle = QString();
    Globals.startpos = 1;
    Globals.gposition = 2;
    Globals.hints = 1;
    Globals.blackouts = 1;
    Globals.cluesize = 10;
    Globals.numbersize = 10;
    Globals.cluecolumns = 1;
    Globals.solutiontype = 2;
    Globals.cluefont = QStringLiteral("Liberation Mono");
    Globals.titlefont = QStringLiteral("DejaVu Sans");
    Globals.scaletofit = 1;
    Globals.borderthickness = 4;
    Globals.headingtype = 2;
    Globals.titlesize = 28;
    Globals.footer = QStringLiteral("School \u00A9 2026");
    Globals.printfooter = true;
    Globals.Playerpassword = QStringLiteral("open sesame");
    Globals.tempsearchtime = QStringLiteral("Medium");
    Globals.searchtime = 20;
}

} // namespace

TEST_F(PrefsTest, AKnownStateIsWrittenAsTheFixtureAndReadBack)
{
    setKnownState();
    const QStringList known = fileSettings();
    ASSERT_TRUE(Globals.Saveprefs());
    EXPECT_EQ(documenttest::readBytes(path), documenttest::readBytes(documenttest::fixture("prefs-known-state")));

    maker::resetGlobals();
    writePrefs(documenttest::readBytes(documenttest::fixture("prefs-known-state")));
    loadPrefs();
    EXPECT_EQ(fileSettings(), known);
}
