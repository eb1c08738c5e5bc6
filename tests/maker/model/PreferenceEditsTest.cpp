// The preferences window's rules without the window: opening, the settings that change at once,
// the colours page and the four buttons.
#include "maker/model/PreferenceEdits.h"

#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/Prefs.h"

#include "support/MakerTest.h"
#include "support/RecordingView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using maker::ColoursDisplay;
using maker::Globals;
using maker::GlobalsModule;
using maker::PreferenceTexts;
using maker::PreferenceWorkingCopy;
using platform::Colour;

namespace {

class PreferenceEditsTest : public testsupport::MakerTest
{
protected:
    // The settings of a start without the preference file.
    void SetUp() override { maker::DocumentOps::LoadPrefs(); }

    testsupport::RecordingView view;
};

// The row a size menu shows at opening, as its text; "" for none.
QString rowShownFor(int GlobalsModule::*setting)
{
    const QStringList rows = maker::numberMenuRows(setting);
    const int row = maker::rowShowing(rows, Globals.*setting);
    return row < 0 ? QString() : rows[row];
}

} // namespace

TEST_F(PreferenceEditsTest, OpeningAFreshStartShowsItsDefaultsAndChangesNothing)
{
    Globals.ColourPit(3) = Colour{1, 2, 3};
    const PreferenceWorkingCopy copy = maker::openPreferences(Globals);

    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(copy.TempP(k), Globals.ColourPit(k)) << k;
    EXPECT_EQ(copy.TempP(3), (Colour{1, 2, 3}));
    EXPECT_EQ(Globals.acrosstitle, "Across Clues");
    EXPECT_EQ(Globals.downtitle, "Down Clues");
    EXPECT_EQ(Globals.footer, maker::kDefaultFooter);
    EXPECT_EQ(rowShownFor(&GlobalsModule::cluesize), "12");
    EXPECT_EQ(rowShownFor(&GlobalsModule::numbersize), "8");
    EXPECT_EQ(rowShownFor(&GlobalsModule::titlesize), "32");
    EXPECT_EQ(rowShownFor(&GlobalsModule::borderthickness), "2");
    // No search time chosen yet: the menu shows the effort in use and stores nothing.
    EXPECT_EQ(maker::searchTimeRow(Globals, maker::searchTimeRows()), 0);
    EXPECT_EQ(Globals.tempsearchtime, "");
    EXPECT_EQ(Globals.searchtime, 2);
    EXPECT_EQ(maker::coloursDisplayAtOpening(Globals), ColoursDisplay::BlackAndWhite);
}

TEST_F(PreferenceEditsTest, OpeningCopiesTheHeldBackSettingsAndStoresEmptyTextsAtOnce)
{
    Globals.hints = 4; // left by other print options: no hint button stands for it
    Globals.gposition = 3;
    Globals.startpos = 2;
    Globals.printpuzzle = false;
    Globals.printborder = true;
    Globals.printclues = false;
    Globals.printsolution = true;
    Globals.acrosstitle.clear();
    Globals.downtitle = "Downward";
    Globals.footer.clear();
    Globals.printpuzzcolour = true;

    const PreferenceWorkingCopy copy = maker::openPreferences(Globals);
    EXPECT_EQ(copy.temphints, 4);
    EXPECT_EQ(copy.tempgposition, 3);
    EXPECT_EQ(copy.tempstartpos, 2);
    EXPECT_FALSE(copy.oldx);
    EXPECT_TRUE(copy.oldy);
    EXPECT_FALSE(copy.oldz);
    EXPECT_TRUE(copy.olds);
    EXPECT_EQ(Globals.acrosstitle, "Across Clues");
    EXPECT_EQ(Globals.downtitle, "Downward");
    EXPECT_EQ(Globals.footer, maker::kDefaultFooter);
    EXPECT_EQ(maker::coloursDisplayAtOpening(Globals), ColoursDisplay::Colour);

    // The stored heading stays after Cancel; OK with the fields untouched keeps hints 4.
    maker::cancelPreferences(Globals, copy);
    EXPECT_EQ(Globals.acrosstitle, "Across Clues");
    maker::commitPreferences(Globals, copy, {Globals.acrosstitle, Globals.downtitle, Globals.footer, ""});
    EXPECT_EQ(Globals.hints, 4);
}

TEST_F(PreferenceEditsTest, AMenuShowsTheFirstRowEqualToItsSettingOrNone)
{
    const QStringList fonts{"Arial", "Times", "arial"};
    EXPECT_EQ(maker::rowShowing(fonts, QString("Times")), 1);
    EXPECT_EQ(maker::rowShowing(fonts, QString("ARIAL")), 0);
    EXPECT_EQ(maker::rowShowing(fonts, QString("Helvetica")), -1);
    EXPECT_EQ(maker::rowShowing(fonts, QString()), -1);

    const QStringList sizes = maker::numberMenuRows(&GlobalsModule::cluesize);
    EXPECT_EQ(maker::rowShowing(sizes, 6), sizes.size() - 1);
    EXPECT_EQ(maker::rowShowing(sizes, 13), -1);
    EXPECT_EQ(maker::rowShowing(sizes, 0), -1);

    EXPECT_EQ(maker::rowNumbered(3, 2), 2);
    EXPECT_EQ(maker::rowNumbered(3, 3), -1);
    EXPECT_EQ(maker::rowNumbered(3, -1), -1);

    const struct
    {
        QString chosen;
        int effort;
        int row;
    } searchCases[] = {
        {"", 2, 0}, {"", 20, 1}, {"", 100, 2}, {"", 10, -1},
        // A chosen search time wins over the effort; letter case does not count.
        {"Long", 2, 2}, {"medium", 2, 1}, {"Slow", 20, -1},
    };
    for (const auto &c : searchCases) {
        Globals.tempsearchtime = c.chosen;
        Globals.searchtime = c.effort;
        EXPECT_EQ(maker::searchTimeRow(Globals, maker::searchTimeRows()), c.row)
            << c.chosen.toStdString() << " " << c.effort;
        EXPECT_EQ(Globals.tempsearchtime, c.chosen);
        EXPECT_EQ(Globals.searchtime, c.effort);
    }
}

TEST_F(PreferenceEditsTest, EachLiveControlChangesItsSettingAtOnce)
{
    struct Case
    {
        const char *control;
        std::function<void(PreferenceWorkingCopy &)> use;
        std::function<void(const PreferenceWorkingCopy &)> check;
    };
    const Case cases[] = {
        {"Solution ticked", [](auto &) { maker::setPrintSolution(Globals, true); },
         [](auto &) {
             EXPECT_TRUE(Globals.printsolution);
             EXPECT_TRUE(Globals.printpuzzle);
             EXPECT_EQ(Globals.solution, 0);
         }},
        {"Solution unticked", [](auto &) { maker::setPrintSolution(Globals, false); },
         [](auto &) {
             EXPECT_FALSE(Globals.printsolution);
             EXPECT_FALSE(Globals.printpuzzle) << "left as it was";
             EXPECT_EQ(Globals.solution, 0);
         }},
        {"clue size 14", [](auto &) { maker::chooseNumberRow(Globals, &GlobalsModule::cluesize, "14"); },
         [](auto &) { EXPECT_EQ(Globals.cluesize, 14); }},
        {"border thickness 4", [](auto &) { maker::chooseNumberRow(Globals, &GlobalsModule::borderthickness, "4"); },
         [](auto &) { EXPECT_EQ(Globals.borderthickness, 4); }},
        {"Medium", [](auto &) { maker::chooseSearchTime(Globals, "Medium"); },
         [](auto &) {
             EXPECT_EQ(Globals.tempsearchtime, "Medium");
             EXPECT_EQ(Globals.searchtime, 20);
         }},
        {"Long", [](auto &) { maker::chooseSearchTime(Globals, "Long"); },
         [](auto &) { EXPECT_EQ(Globals.searchtime, 100); }},
        {"a row of no search time", [](auto &) { maker::chooseSearchTime(Globals, "Forever"); },
         [](auto &) {
             EXPECT_EQ(Globals.tempsearchtime, "Forever");
             EXPECT_EQ(Globals.searchtime, 7);
         }},
        {"first word Horizontal", [](auto &copy) { maker::chooseFirstWord(Globals, copy, 2); },
         [](auto &copy) {
             EXPECT_EQ(Globals.startpos, 2);
             EXPECT_EQ(copy.tempstartpos, 2);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        maker::DocumentOps::LoadPrefs();
        Globals.printpuzzle = false;
        Globals.searchtime = 7;
        PreferenceWorkingCopy copy = maker::openPreferences(Globals);
        c.use(copy);
        c.check(copy);
    }
}

TEST_F(PreferenceEditsTest, BlackAndWhitePrintingShowsItsDisplayAndUntickingGivesUpPickedColours)
{
    Globals.printpuzzcolour = true;
    PreferenceWorkingCopy copy = maker::openPreferences(Globals);
    const Colour picked{9, 8, 7};
    EXPECT_FALSE(maker::pickPreferenceColour(Globals, copy, 1, picked, false)) << "colour printing was on";
    EXPECT_EQ(copy.TempP(1), picked);

    EXPECT_EQ(maker::setBlackAndWhitePrinting(Globals, copy, true), ColoursDisplay::BlackAndWhiteTicked);
    EXPECT_FALSE(Globals.printpuzzcolour);
    EXPECT_EQ(copy.TempP(1), picked) << "the display leaves the working colours";

    EXPECT_EQ(maker::setBlackAndWhitePrinting(Globals, copy, false), ColoursDisplay::Colour);
    EXPECT_TRUE(Globals.printpuzzcolour);
    EXPECT_EQ(copy.TempP(1), Globals.ColourPit(1));
    maker::commitPreferences(Globals, copy, {"A", "D", "F", ""});
    EXPECT_EQ(Globals.HeaderColour, Globals.ColourPit(1));
    EXPECT_NE(Globals.HeaderColour, picked);
}

TEST_F(PreferenceEditsTest, APickWhileBlackAndWhiteSwitchesColourPrintingOn)
{
    PreferenceWorkingCopy copy = maker::openPreferences(Globals);
    ASSERT_FALSE(Globals.printpuzzcolour);
    const PreferenceWorkingCopy before = copy;
    EXPECT_TRUE(maker::pickPreferenceColour(Globals, copy, 1, Colour{1, 1, 1}, true));
    EXPECT_TRUE(Globals.printpuzzcolour);
    EXPECT_EQ(copy.TempP(1), (Colour{1, 1, 1}));
    for (int k = 2; k <= 8; ++k)
        EXPECT_EQ(copy.TempP(k), before.TempP(k)) << k;
}

TEST_F(PreferenceEditsTest, TheColoursPageShowsEachGroupByItsDisplay)
{
    PreferenceWorkingCopy copy;
    for (int k = 1; k <= 8; ++k)
        copy.TempP(k) = Colour{k, k, k};
    const Colour black{0, 0, 0};
    const Colour grey{100, 100, 100};
    const struct
    {
        int k;
        ColoursDisplay display;
        Colour swatch;
        Colour ink;
        std::optional<Colour> pageBorder;
    } cases[] = {
        {1, ColoursDisplay::Colour, {1, 1, 1}, {1, 1, 1}, std::nullopt},
        {6, ColoursDisplay::Colour, {6, 6, 6}, {6, 6, 6}, Colour{6, 6, 6}},
        {8, ColoursDisplay::Colour, {8, 8, 8}, {8, 8, 8}, std::nullopt},
        {1, ColoursDisplay::BlackAndWhite, black, black, std::nullopt},
        {6, ColoursDisplay::BlackAndWhiteTicked, black, black, std::nullopt},
        {8, ColoursDisplay::BlackAndWhite, black, black, std::nullopt},
        {8, ColoursDisplay::BlackAndWhiteTicked, grey, black, std::nullopt},
        {7, ColoursDisplay::BlackAndWhiteTicked, black, black, std::nullopt},
    };
    for (const auto &c : cases) {
        const maker::ColourGroupLook look = maker::colourGroupLook(copy, c.k, c.display);
        SCOPED_TRACE(testing::Message() << c.k << " " << static_cast<int>(c.display));
        EXPECT_EQ(look.swatch, c.swatch);
        EXPECT_EQ(look.ink, c.ink);
        EXPECT_EQ(look.pageBorder, c.pageBorder);
    }
}

namespace {

// What each button did, against what the window held and the state at opening.
struct ButtonCase
{
    const char *button;
    std::function<void(const PreferenceWorkingCopy &, const PreferenceTexts &)> press;
    bool namedColours;
    bool colourTable;
    bool texts;
    bool password;
    bool heldBack;
    bool flagsRestored;
    bool colourPrinting;
    int repaints;
    bool fileWritten;
};

} // namespace

TEST_F(PreferenceEditsTest, EachButtonCommitsItsPartOfTheWindow)
{
    const ButtonCase cases[] = {
        {"OK", [](auto &copy, auto &texts) { maker::commitPreferences(Globals, copy, texts); },
         true, true, true, false, true, false, false, 0, false},
        {"Make Default",
         [](auto &copy, auto &texts) { EXPECT_TRUE(maker::makePreferencesDefault(Globals, copy, texts)); },
         false, true, true, true, true, false, false, 1, true},
        {"Cancel", [](auto &copy, auto &) { maker::cancelPreferences(Globals, copy); },
         false, false, false, false, false, true, false, 1, false},
        {"Preset Colours", [](auto &, auto &) { maker::presetPreferenceColours(Globals); },
         false, false, false, false, false, false, true, 0, false},
    };
    const Colour picked{12, 34, 56};
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(c.button);
        QFile::remove(maker::preferenceFilePath());
        maker::DocumentOps::LoadPrefs();
        view.forget();
        Globals.printcolour = false;
        Globals.printsolution = false;
        Globals.printborder = true;
        Globals.solution = 1;
        const GlobalsModule atOpening = Globals;

        PreferenceWorkingCopy copy = maker::openPreferences(Globals);
        maker::pickPreferenceColour(Globals, copy, 1, picked, false);
        copy.temphints = 2;
        maker::chooseFirstWord(Globals, copy, 1);
        maker::setPrintSolution(Globals, true);
        Globals.printborder = false;
        Globals.cluesize = 16;
        // The Down heading and the footer emptied, a new password typed.
        const PreferenceTexts texts{"Horizontal", "", "", "new password"};
        c.press(copy, texts);

        EXPECT_EQ(Globals.HeaderColour, c.namedColours ? picked : atOpening.HeaderColour);
        EXPECT_EQ(Globals.ColourPit(1), c.colourTable ? picked : atOpening.ColourPit(1));
        EXPECT_EQ(Globals.acrosstitle, c.texts ? "Horizontal" : atOpening.acrosstitle);
        EXPECT_EQ(Globals.downtitle, "Down Clues");
        EXPECT_EQ(Globals.footer, maker::kDefaultFooter);
        EXPECT_EQ(Globals.Playerpassword, c.password ? "new password" : atOpening.Playerpassword);
        EXPECT_EQ(Globals.hints, c.heldBack ? 2 : atOpening.hints);
        EXPECT_EQ(Globals.startpos, 1) << "changed at once by its button";
        EXPECT_EQ(Globals.printsolution, !c.flagsRestored);
        EXPECT_EQ(Globals.printborder, c.flagsRestored);
        EXPECT_EQ(Globals.printpuzzle, true);
        EXPECT_EQ(Globals.solution, 0) << "Cancel takes it from the restored flag";
        EXPECT_EQ(Globals.cluesize, 16) << "no button takes back what changed at once";
        EXPECT_EQ(Globals.printcolour, c.colourPrinting);
        EXPECT_EQ(view.repaints, c.repaints);
        EXPECT_EQ(QFileInfo::exists(maker::preferenceFilePath()), c.fileWritten);
    }
}

TEST_F(PreferenceEditsTest, CancelSetsTheSolutionSwitchFromTheRestoredFlag)
{
    for (const bool atOpening : {true, false}) {
        Globals.printsolution = atOpening;
        const PreferenceWorkingCopy copy = maker::openPreferences(Globals);
        maker::setPrintSolution(Globals, !atOpening);
        maker::cancelPreferences(Globals, copy);
        EXPECT_EQ(Globals.printsolution, atOpening);
        EXPECT_EQ(Globals.solution, atOpening ? 1 : 0);
    }
}

TEST_F(PreferenceEditsTest, MakeDefaultWritesAPrivateFileThatTheNextStartReads)
{
    // An older file others could read.
    const QString path = maker::preferenceFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("0\n");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);

    PreferenceWorkingCopy copy = maker::openPreferences(Globals);
    const Colour oldTitle = Globals.HeaderColour;
    maker::pickPreferenceColour(Globals, copy, 1, Colour{1, 2, 3}, false);
    copy.temphints = 3;
    maker::chooseSearchTime(Globals, "Medium");
    ASSERT_TRUE(maker::makePreferencesDefault(Globals, copy, {"Across", "Down", "My class", ""}));
    EXPECT_EQ(Globals.HeaderColour, oldTitle) << "named colours wait for OK or the next start";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 50); // 49 and the empty text after the last line end
    EXPECT_EQ(lines.mid(0, 3), (QList<QByteArray>{"1", "2", "3"}));
    EXPECT_EQ(lines[30], "Across");
    EXPECT_EQ(lines[34], "3");
    EXPECT_EQ(lines[46], "My class");
    EXPECT_EQ(lines[47], "") << "an emptied password is written empty";
    EXPECT_EQ(lines[48], "Medium");
    struct stat info{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    maker::resetGlobals();
    maker::DocumentOps::LoadPrefs();
    EXPECT_EQ(Globals.HeaderColour, (Colour{1, 2, 3}));
    EXPECT_EQ(Globals.ColourPit(1), (Colour{1, 2, 3}));
    EXPECT_EQ(Globals.hints, 3);
    EXPECT_EQ(Globals.footer, "My class");
    EXPECT_EQ(Globals.Playerpassword, "");
    EXPECT_EQ(Globals.searchtime, 20);
}

TEST_F(PreferenceEditsTest, AFailedMakeDefaultIsShownAndTheSettingsHoldForThisRun)
{
    // A folder in the file's place cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(maker::preferenceFilePath()));
    const PreferenceWorkingCopy copy = maker::openPreferences(Globals);
    EXPECT_FALSE(maker::makePreferencesDefault(Globals, copy, {"A", "D", "F", "pw"}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().message, "Preferences Saving Error");
    EXPECT_EQ(Globals.Playerpassword, "pw");
    EXPECT_EQ(view.repaints, 1) << "the window closes and repaints as usual";
}
