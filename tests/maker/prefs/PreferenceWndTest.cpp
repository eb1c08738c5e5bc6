// "Crossword Preferences", headless: its pages, what opening shows, the controls that change
// their settings at once as a user works them, the four buttons, the colours page with the
// picker, and Edit > Preferences... opening the one window.
#include "maker/prefs/PreferenceWnd.h"

#include "maker/app/Menu.h"
#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/Prefs.h"
#include "maker/prefs/cFontPopup.h"
#include "platform/Dialogs.h"
#include "platform/widgets/ControlKit.h"
#include "platform/widgets/RoundRectangle.h"
#include "platform/widgets/TabPanel.h"

#include "support/BindingCheck.h"
#include "support/MakerTest.h"
#include "support/MenuFixture.h"
#include "support/RecordingView.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using maker::Globals;
using maker::PreferenceWnd;
using platform::Colour;

namespace {

const Colour kBlack{0, 0, 0};
const Colour kGrey{100, 100, 100};

class PreferenceWndTest : public testsupport::MakerTest
{
protected:
    // The settings of a start without the preference file.
    void SetUp() override { maker::DocumentOps::LoadPrefs(); }

    PreferenceWnd *open()
    {
        window = PreferenceWnd::instance();
        window->ShowOver(nullptr);
        return window;
    }

    void closeWindow()
    {
        if (window)
            window->close();
        testsupport::flushDeletes();
    }

    bool closed() const { return !window || !window->isVisible(); }

    // A control of a tab panel's page is worked with its page in front, as the user sees it.
    static void showPageOf(QWidget *control)
    {
        for (QWidget *up = control; up; up = up->parentWidget()) {
            if (auto *panel = qobject_cast<platform::TabPanel *>(up)) {
                for (int tab = 0; tab < panel->count(); ++tab) {
                    if (panel->page(tab)->isAncestorOf(control))
                        panel->setCurrentIndex(tab);
                }
                return;
            }
        }
    }

    static void click(QWidget *control)
    {
        showPageOf(control);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, 8));
    }

    // Picks the row as a user does with the keyboard, one row at a time.
    static void choose(QComboBox *menu, const QString &row)
    {
        showPageOf(menu);
        const int target = menu->findText(row);
        ASSERT_GE(target, 0) << row.toStdString();
        while (menu->currentIndex() > target)
            QTest::keyClick(menu, Qt::Key_Up);
        while (menu->currentIndex() < target)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->currentIndex(), target);
    }

    static QColor ink(const QLabel *text) { return text->palette().color(QPalette::WindowText); }

    // The swatch of working colour k.
    platform::ColourSwatch *swatch(int k) const { return window->swatches[k - 1]; }

    testsupport::RecordingView view;
    QPointer<PreferenceWnd> window;
};

} // namespace

TEST_F(PreferenceWndTest, TheWindowHasFourPagesOfNamedControlsInPlace)
{
    PreferenceWnd *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Crossword Preferences"));
    EXPECT_EQ(w->size(), QSize(493, 435));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    ASSERT_EQ(w->TabPanel1->count(), 4);
    EXPECT_EQ(w->TabPanel1->currentIndex(), 0);
    const QStringList captions{"Crossword Colours", "Printing Options", "Layout", "Misc."};
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(w->TabPanel1->tabText(tab), captions[tab]);

    // Places are the window's, whatever parent a control has.
    const auto place = [w](const char *name) {
        auto *control = w->findChild<QWidget *>(QString::fromLatin1(name));
        return control ? QRect(control->mapTo(w, QPoint(0, 0)), control->size()) : QRect();
    };
    EXPECT_EQ(place("Rectangle9"), QRect(58, 111, 20, 20));
    EXPECT_EQ(place("Rectangle1"), QRect(176, 175, 20, 20));
    EXPECT_EQ(place("STWLHeading"), QRect(311, 244, 41, 16));
    EXPECT_EQ(w->STWLHeading->parentWidget(), w->RoundRectangle1) << "the samples sit on the preview page";
    EXPECT_EQ(place("RadioButton1"), QRect(285, 128, 122, 21));
    EXPECT_EQ(place("PopupMenu5"), QRect(327, 275, 132, 20));
    EXPECT_EQ(place("PlayerPasswordEF"), QRect(163, 111, 150, 22));
    EXPECT_EQ(place("ContinueBtn"), QRect(404, 389, 69, 24));
    EXPECT_TRUE(w->ContinueBtn->isDefault());

    EXPECT_EQ(w->CheckBox6->text(), QStringLiteral("Black && White Printing")) << "shown with one ampersand";
    for (QWidget *hidden : {static_cast<QWidget *>(w->ScaleCheckBox), w->findChild<QWidget *>("StaticText22")}) {
        EXPECT_TRUE(hidden->isHidden());
        EXPECT_FALSE(hidden->isEnabled());
    }

    // The headings take 30 characters, the footer is only shown, the password any length,
    // masked.
    showPageOf(w->AcrossEF);
    w->AcrossEF->clear();
    QTest::keyClicks(w->AcrossEF, QString(31, QLatin1Char('a')));
    EXPECT_EQ(w->AcrossEF->text().size(), 30);
    EXPECT_TRUE(w->FooterEF->isReadOnly());
    showPageOf(w->PlayerPasswordEF);
    w->PlayerPasswordEF->clear();
    QTest::keyClicks(w->PlayerPasswordEF, QString(300, QLatin1Char('p')));
    EXPECT_EQ(w->PlayerPasswordEF->text().size(), 300);
    EXPECT_EQ(w->PlayerPasswordEF->echoMode(), QLineEdit::Password);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w->PlayerPasswordEF);
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->state().passwordEdit);

    // Radio groups are independent of each other.
    click(w->RadioButton2);
    click(w->RadioButton11);
    EXPECT_TRUE(w->RadioButton2->isChecked());
    EXPECT_TRUE(w->RadioButton11->isChecked());
    closeWindow();
}

TEST_F(PreferenceWndTest, OpeningShowsTheSettingsOnEachPageAndRunsNoHandler)
{
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        std::function<void(PreferenceWnd &)> check;
    };
    const auto rowText = [](const QComboBox *menu) {
        return menu->currentIndex() < 0 ? QStringLiteral("<none>") : menu->currentText();
    };
    const QString firstFont = QFontDatabase::families().value(0);
    const Case cases[] = {
        {"a fresh start", [] {},
         [&](PreferenceWnd &w) {
             EXPECT_EQ(w.AcrossEF->text(), QStringLiteral("Across Clues"));
             EXPECT_EQ(w.DownEF->text(), QStringLiteral("Down Clues"));
             EXPECT_EQ(w.FooterEF->text(), maker::kDefaultFooter.toString());
             EXPECT_EQ(rowText(w.PopupMenu2), QStringLiteral("12"));
             EXPECT_EQ(rowText(w.PopupMenu3), QStringLiteral("8"));
             EXPECT_EQ(rowText(w.PopupMenu7), QStringLiteral("32"));
             EXPECT_EQ(rowText(w.PopupMenu8), QStringLiteral("2"));
             EXPECT_EQ(rowText(w.PopupMenu10), QStringLiteral("Quick")) << "the effort in use";
             EXPECT_EQ(Globals.tempsearchtime, QString()) << "shown, not chosen";
             EXPECT_EQ(rowText(w.PopupMenu1), QStringLiteral("Drop Shadow"));
             EXPECT_EQ(rowText(w.PopupMenu6), QStringLiteral("Bold/Underline"));
             EXPECT_TRUE(w.RadioButton14->isChecked());
             EXPECT_TRUE(w.RadioButton13->isChecked());
             EXPECT_TRUE(w.RadioButton15->isChecked());
             EXPECT_TRUE(w.RadioButton18->isChecked());
             EXPECT_EQ(w.PlayerPasswordEF->text(), Globals.Playerpassword);
             EXPECT_FALSE(w.ScaleCheckBox->isChecked());
         }},
        {"hints 4, which no button stands for",
         [] { Globals.hints = 4; },
         [](PreferenceWnd &w) {
             for (QRadioButton *b : {w.RadioButton14, w.RadioButton1, w.RadioButton2, w.RadioButton3})
                 EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
             EXPECT_EQ(w.working.temphints, 4);
         }},
        {"settings on other rows",
         [] {
             Globals.hints = 3;
             Globals.startpos = 2;
             Globals.cluecolumns = 1;
             Globals.solutiontype = 2;
             Globals.blackouts = 2;
             Globals.headingtype = 3;
             Globals.cluesize = 6;
             Globals.tempsearchtime = QStringLiteral("medium");
             Globals.scaletofit = 1;
             Globals.Playerpassword = QStringLiteral("opens all");
             Globals.acrosstitle = QStringLiteral("Sideways");
         },
         [&](PreferenceWnd &w) {
             EXPECT_TRUE(w.RadioButton3->isChecked());
             EXPECT_TRUE(w.RadioButton12->isChecked());
             EXPECT_TRUE(w.RadioButton20->isChecked());
             EXPECT_TRUE(w.RadioButton19->isChecked());
             EXPECT_EQ(rowText(w.PopupMenu1), QStringLiteral("Plain Grid"));
             EXPECT_EQ(rowText(w.PopupMenu6), QStringLiteral("Plain"));
             EXPECT_EQ(rowText(w.PopupMenu2), QStringLiteral("6"));
             EXPECT_EQ(rowText(w.PopupMenu10), QStringLiteral("Medium")) << "letter case aside";
             EXPECT_EQ(Globals.tempsearchtime, QStringLiteral("medium"));
             EXPECT_TRUE(w.ScaleCheckBox->isChecked());
             EXPECT_EQ(w.PlayerPasswordEF->text(), QStringLiteral("opens all"));
             EXPECT_EQ(w.AcrossEF->text(), QStringLiteral("Sideways"));
         }},
        {"settings no row or button stands for",
         [] {
             Globals.blackouts = 5;
             Globals.headingtype = -1;
             Globals.cluesize = 13;
             Globals.borderthickness = 9;
             Globals.startpos = 7;
             Globals.tempsearchtime = QStringLiteral("Forever");
             Globals.searchtime = 20;
         },
         [&](PreferenceWnd &w) {
             EXPECT_EQ(rowText(w.PopupMenu1), QStringLiteral("<none>"));
             EXPECT_EQ(rowText(w.PopupMenu6), QStringLiteral("<none>"));
             EXPECT_EQ(rowText(w.PopupMenu2), QStringLiteral("<none>"));
             EXPECT_EQ(rowText(w.PopupMenu8), QStringLiteral("<none>"));
             EXPECT_EQ(rowText(w.PopupMenu10), QStringLiteral("<none>"));
             for (QRadioButton *b : {w.RadioButton11, w.RadioButton12, w.RadioButton13})
                 EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
             // Each setting stays as it was.
             EXPECT_EQ(Globals.blackouts, 5);
             EXPECT_EQ(Globals.headingtype, -1);
             EXPECT_EQ(Globals.cluesize, 13);
             EXPECT_EQ(Globals.borderthickness, 9);
             EXPECT_EQ(Globals.startpos, 7);
             EXPECT_EQ(Globals.tempsearchtime, QStringLiteral("Forever"));
             EXPECT_EQ(Globals.searchtime, 20);
         }},
        {"empty headings and footer",
         [] {
             Globals.acrosstitle.clear();
             Globals.downtitle.clear();
             Globals.footer.clear();
         },
         [](PreferenceWnd &w) {
             EXPECT_EQ(w.AcrossEF->text(), QStringLiteral("Across Clues"));
             EXPECT_EQ(Globals.acrosstitle, QStringLiteral("Across Clues")) << "stored at once";
             EXPECT_EQ(Globals.downtitle, QStringLiteral("Down Clues"));
             EXPECT_EQ(Globals.footer, maker::kDefaultFooter.toString());
         }},
        {"Solution ticked, an answer sheet being drawn",
         [] {
             Globals.printsolution = true;
             Globals.printpuzzle = false;
             Globals.solution = 1;
         },
         [](PreferenceWnd &w) {
             EXPECT_TRUE(w.CheckBox5->isChecked());
             // Its handler would have set both.
             EXPECT_FALSE(Globals.printpuzzle);
             EXPECT_EQ(Globals.solution, 1);
         }},
        {"the fonts: one listed, one not",
         [&] {
             Globals.titlefont = firstFont.toUpper();
             Globals.cluefont = QStringLiteral("No Such Font");
         },
         [&](PreferenceWnd &w) {
             EXPECT_EQ(w.PopupMenu4->currentText(), firstFont);
             EXPECT_EQ(w.PopupMenu5->currentIndex(), -1);
             EXPECT_EQ(w.PopupMenu4->count(), QFontDatabase::families().size());
             EXPECT_EQ(Globals.titlefont, firstFont.toUpper());
             EXPECT_EQ(Globals.cluefont, QStringLiteral("No Such Font"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        maker::resetGlobals();
        maker::DocumentOps::LoadPrefs();
        c.arrange();
        c.check(*open());
        closeWindow();
    }
}

TEST_F(PreferenceWndTest, EachBoundControlShowsItsSettingAndStoresItsChange)
{
    testsupport::BindingCheck<maker::GlobalsModule, PreferenceWnd>(
        PreferenceWnd::bindings(), Globals, [this] { return open(); },
        [](PreferenceWnd &w) { QTest::mouseClick(w.ContinueBtn, Qt::LeftButton); })
        .run();
}

TEST_F(PreferenceWndTest, EachLiveControlChangesItsSettingAsTheUserWorksIt)
{
    struct Case
    {
        const char *what;
        std::function<void(PreferenceWnd &)> act;
        std::function<void(PreferenceWnd &)> check;
    };
    const Case cases[] = {
        {"Solution ticked",
         [](PreferenceWnd &w) {
             click(w.CheckBox5);
             ASSERT_FALSE(w.CheckBox5->isChecked());
             Globals.printpuzzle = false;
             Globals.solution = 1;
             click(w.CheckBox5);
         },
         [](PreferenceWnd &) {
             EXPECT_TRUE(Globals.printsolution);
             EXPECT_TRUE(Globals.printpuzzle);
             EXPECT_EQ(Globals.solution, 0);
         }},
        {"Solution unticked",
         [](PreferenceWnd &w) {
             Globals.printpuzzle = false;
             Globals.solution = 1;
             ASSERT_TRUE(w.CheckBox5->isChecked());
             click(w.CheckBox5);
         },
         [](PreferenceWnd &) {
             EXPECT_FALSE(Globals.printsolution);
             EXPECT_FALSE(Globals.printpuzzle) << "left as it was";
             EXPECT_EQ(Globals.solution, 0);
         }},
        {"Border and Footer",
         [](PreferenceWnd &w) {
             click(w.CheckBox1);
             click(w.CheckBox2);
         },
         [](PreferenceWnd &) {
             EXPECT_FALSE(Globals.printborder);
             EXPECT_TRUE(Globals.printfooter);
         }},
        {"the menus",
         [](PreferenceWnd &w) {
             choose(w.PopupMenu1, "Plain Grid");
             choose(w.PopupMenu6, "Bold");
             choose(w.PopupMenu2, "16");
             choose(w.PopupMenu3, "6");
             choose(w.PopupMenu7, "20");
             choose(w.PopupMenu8, "4");
         },
         [](PreferenceWnd &) {
             EXPECT_EQ(Globals.blackouts, 2);
             EXPECT_EQ(Globals.headingtype, 1);
             EXPECT_EQ(Globals.cluesize, 16);
             EXPECT_EQ(Globals.numbersize, 6);
             EXPECT_EQ(Globals.titlesize, 20);
             EXPECT_EQ(Globals.borderthickness, 4);
         }},
        {"Medium",
         [](PreferenceWnd &w) { choose(w.PopupMenu10, "Medium"); },
         [](PreferenceWnd &) {
             EXPECT_EQ(Globals.tempsearchtime, QStringLiteral("Medium"));
             EXPECT_EQ(Globals.searchtime, 20);
         }},
        {"the fonts",
         [](PreferenceWnd &w) {
             ASSERT_GE(w.PopupMenu4->count(), 2);
             choose(w.PopupMenu4, w.PopupMenu4->itemText(1));
             choose(w.PopupMenu5, w.PopupMenu5->itemText(0));
         },
         [](PreferenceWnd &w) {
             EXPECT_EQ(Globals.titlefont, w.PopupMenu4->itemText(1));
             EXPECT_EQ(Globals.cluefont, w.PopupMenu5->itemText(0));
         }},
        {"first word and hints",
         [](PreferenceWnd &w) {
             click(w.RadioButton11);
             click(w.RadioButton2);
         },
         [](PreferenceWnd &w) {
             EXPECT_EQ(Globals.startpos, 1);
             EXPECT_EQ(w.working.tempstartpos, 1);
             EXPECT_EQ(w.working.temphints, 2);
             EXPECT_EQ(Globals.hints, 0) << "hints wait for OK";
         }},
        {"clue columns and solution page",
         [](PreferenceWnd &w) {
             click(w.RadioButton20);
             click(w.RadioButton17);
         },
         [](PreferenceWnd &) {
             EXPECT_EQ(Globals.cluecolumns, 1);
             EXPECT_EQ(Globals.solutiontype, 0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        maker::resetGlobals();
        maker::DocumentOps::LoadPrefs();
        PreferenceWnd *w = open();
        c.act(*w);
        c.check(*w);
        closeWindow();
    }
}

TEST_F(PreferenceWndTest, TheButtonsCommitTheirPartOfTheWindow)
{
    const Colour picked{10, 20, 30};
    enum class Press { OK, Return, MakeDefault, Cancel, Escape, PresetColours, CloseBox };
    struct Case
    {
        const char *what;
        Press press;
        bool colours;    // named colours and colour table
        bool table;      // colour table
        bool held;       // hints, headings
        bool password;
        bool flagsBack;  // the print flags of opening
        bool closes;
        int repaints;
    };
    const Case cases[] = {
        {"OK", Press::OK, true, true, true, false, false, true, 0},
        {"Return", Press::Return, true, true, true, false, false, true, 0},
        {"Make Default", Press::MakeDefault, false, true, true, true, false, true, 1},
        {"Cancel", Press::Cancel, false, false, false, false, true, true, 1},
        {"Escape", Press::Escape, false, false, false, false, true, true, 1},
        {"Preset Colours", Press::PresetColours, false, false, false, false, false, false, 0},
        {"the close box", Press::CloseBox, false, false, false, false, false, true, 0},
    };
    const QString prefsFile = maker::preferenceFilePath();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(prefsFile);
        maker::resetGlobals();
        maker::DocumentOps::LoadPrefs();
        Globals.printcolour = false;
        Globals.printpuzzcolour = true;
        const Colour oldTitle = Globals.HeaderColour;
        const Colour oldTableTitle = Globals.ColourPit(1);
        const QString oldPassword = Globals.Playerpassword;
        view.forget();

        PreferenceWnd *w = open();
        dialogs.answerColour(picked);
        click(swatch(1));
        click(w->RadioButton1);
        click(w->CheckBox1);
        click(w->CheckBox5);
        choose(w->PopupMenu2, "9");
        w->AcrossEF->clear();
        w->DownEF->setText(QStringLiteral("Downs"));
        w->PlayerPasswordEF->setText(QStringLiteral("new secret"));
        ASSERT_FALSE(Globals.printborder);
        ASSERT_FALSE(Globals.printsolution);

        switch (c.press) {
        case Press::OK: click(w->ContinueBtn); break;
        case Press::Return: QTest::keyClick(w, Qt::Key_Return); break;
        case Press::MakeDefault: click(w->DefaultBtn); break;
        case Press::Cancel: click(w->CancelBtn); break;
        case Press::Escape: QTest::keyClick(w, Qt::Key_Escape); break;
        case Press::PresetColours: click(w->ResetBtn); break;
        case Press::CloseBox: w->close(); break;
        }

        EXPECT_EQ(Globals.HeaderColour, c.colours ? picked : oldTitle);
        EXPECT_EQ(Globals.ColourPit(1), c.table ? picked : oldTableTitle);
        EXPECT_EQ(Globals.hints, c.held ? 1 : 0);
        EXPECT_EQ(Globals.acrosstitle, QStringLiteral("Across Clues")) << "emptied: its default";
        EXPECT_EQ(Globals.downtitle, c.held ? QStringLiteral("Downs") : QStringLiteral("Down Clues"));
        EXPECT_EQ(Globals.Playerpassword, c.password ? QStringLiteral("new secret") : oldPassword);
        EXPECT_EQ(Globals.printborder, c.flagsBack);
        EXPECT_EQ(Globals.printsolution, c.flagsBack);
        if (c.flagsBack) {
            EXPECT_EQ(Globals.solution, 1);
        }
        EXPECT_EQ(Globals.cluesize, 9) << "a live setting stays";
        EXPECT_EQ(Globals.printcolour, c.press == Press::PresetColours);
        EXPECT_EQ(closed(), c.closes);
        EXPECT_EQ(view.repaints, c.repaints);
        EXPECT_EQ(QFileInfo::exists(prefsFile), c.press == Press::MakeDefault);
        if (c.press == Press::MakeDefault) {
            QFile file(prefsFile);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = file.readAll().split('\n');
            ASSERT_EQ(lines.size(), 50);
            EXPECT_EQ(lines[31], "Downs");
            EXPECT_EQ(lines[47], "new secret");
        }
        if (!c.closes) {
            EXPECT_EQ(swatch(1)->colour(), picked) << "the window shows what it did";
        }
        closeWindow();
    }
}

TEST_F(PreferenceWndTest, AFailedMakeDefaultIsShownAndTheWindowStillCloses)
{
    // A folder in the file's place cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(maker::preferenceFilePath()));
    PreferenceWnd *w = open();
    w->PlayerPasswordEF->setText(QStringLiteral("typed"));
    click(w->DefaultBtn);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().message, QStringLiteral("Preferences Saving Error"));
    EXPECT_EQ(Globals.Playerpassword, QStringLiteral("typed")) << "holds for this run";
    EXPECT_TRUE(closed());
    EXPECT_EQ(view.repaints, 1);
}

TEST_F(PreferenceWndTest, SettingsMadeDefaultOpenTheWindowAfterARestart)
{
    const Colour title{12, 34, 56};
    Globals.printpuzzcolour = true;
    PreferenceWnd *w = open();
    dialogs.answerColour(title);
    click(swatch(1));
    choose(w->PopupMenu10, "Medium");
    click(w->DefaultBtn);
    ASSERT_TRUE(closed());
    testsupport::flushDeletes();

    maker::resetGlobals();
    maker::DocumentOps::LoadPrefs();
    w = open();
    EXPECT_EQ(swatch(1)->colour(), title);
    EXPECT_EQ(ink(w->STheader), title.toQColor());
    EXPECT_EQ(w->PopupMenu10->currentText(), QStringLiteral("Medium"));
    EXPECT_EQ(Globals.searchtime, 20);
    closeWindow();
}

TEST_F(PreferenceWndTest, APickedColourShowsOnItsSwatchAndPreviewAndACancelChangesNothing)
{
    Globals.printpuzzcolour = true;
    PreferenceWnd *w = open();
    const Colour before = swatch(1)->colour();
    dialogs.cancelColour();
    click(swatch(1));
    ASSERT_EQ(dialogs.colourPrompts().size(), 1u);
    EXPECT_EQ(dialogs.colourPrompts()[0], QStringLiteral("Select a Color for your puzzle TITLE"));
    EXPECT_EQ(swatch(1)->colour(), before);
    EXPECT_EQ(w->working.TempP(1), before);
    EXPECT_FALSE(w->CheckBox6->isChecked());

    const Colour headings{0, 128, 0};
    dialogs.answerColour(headings);
    click(swatch(4));
    EXPECT_EQ(dialogs.colourPrompts().back(), QStringLiteral("Select a Color for your puzzle WORDLIST HEADING"));
    EXPECT_EQ(swatch(4)->colour(), headings);
    EXPECT_EQ(ink(w->STWLHeading), headings.toQColor());
    EXPECT_EQ(ink(w->StaticText19), headings.toQColor());
    EXPECT_EQ(w->working.TempP(4), headings);

    const Colour border{200, 0, 0};
    dialogs.answerColour(border);
    click(swatch(6));
    EXPECT_EQ(w->RoundRectangle1->borderColour(), border.toQColor());
    EXPECT_EQ(w->FooterRect->borderColour(), border.toQColor());
    EXPECT_EQ(swatch(4)->colour(), headings) << "the other groups keep theirs";
    closeWindow();
}

TEST_F(PreferenceWndTest, BlackAndWhitePrintingShowsItsDisplayAndUntickingGivesUpPickedColours)
{
    const Colour title{0, 0, 200};
    const Colour fill{250, 250, 0};
    Globals.ColourPit(1) = title;
    Globals.ColourPit(8) = fill;

    // Opened in black and white: every swatch black, the box fill too; the texts black.
    Globals.printpuzzcolour = false;
    PreferenceWnd *w = open();
    EXPECT_TRUE(w->CheckBox6->isChecked());
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(swatch(k)->colour(), kBlack) << k;
    EXPECT_EQ(ink(w->STheader), QColor(Qt::black));
    EXPECT_EQ(w->working.TempP(1), title) << "the display leaves the working colours";

    // Unticked: colour printing, the colours of Globals shown.
    click(w->CheckBox6);
    EXPECT_TRUE(Globals.printpuzzcolour);
    EXPECT_EQ(swatch(1)->colour(), title);
    EXPECT_EQ(swatch(8)->colour(), fill);
    EXPECT_EQ(ink(w->STheader), title.toQColor());

    // A pick, then ticked and unticked again: the pick is given up, and OK commits the table's.
    dialogs.answerColour({1, 2, 3});
    click(swatch(1));
    ASSERT_EQ(swatch(1)->colour(), (Colour{1, 2, 3}));
    click(w->CheckBox6);
    EXPECT_FALSE(Globals.printpuzzcolour);
    EXPECT_EQ(swatch(1)->colour(), kBlack);
    EXPECT_EQ(swatch(8)->colour(), kGrey) << "the box fill turns grey when the user ticks";
    click(w->CheckBox6);
    EXPECT_EQ(swatch(1)->colour(), title);
    EXPECT_EQ(ink(w->STheader), title.toQColor());
    click(w->ContinueBtn);
    EXPECT_EQ(Globals.HeaderColour, title);
    EXPECT_EQ(Globals.ColourPit(1), title);
}

TEST_F(PreferenceWndTest, APickWhileBlackAndWhiteSwitchesColourPrintingOnAndShowsTheColours)
{
    const Colour clues{0, 90, 0};
    Globals.ColourPit(5) = clues;
    Globals.printpuzzcolour = false;
    PreferenceWnd *w = open();

    const Colour title{255, 0, 0};
    dialogs.answerColour(title);
    click(swatch(1));
    EXPECT_TRUE(Globals.printpuzzcolour);
    EXPECT_FALSE(w->CheckBox6->isChecked());
    // Unticked by the window, without its handler, which would have given up the pick.
    EXPECT_EQ(w->working.TempP(1), title);
    EXPECT_EQ(swatch(1)->colour(), title);
    EXPECT_EQ(ink(w->STheader), title.toQColor());
    EXPECT_EQ(swatch(5)->colour(), clues) << "the whole page in colour";
    EXPECT_EQ(ink(w->STWordlist), clues.toQColor());
    closeWindow();
}

namespace {

class PreferencesCommand : public menutest::MenuFixture
{
};

} // namespace

TEST_F(PreferencesCommand, TheMenuItemOpensTheOneWindowAndAgainOnlyBringsItToTheFront)
{
    ASSERT_TRUE(choose(window->Preferences()));
    QPointer<PreferenceWnd> prefs = PreferenceWnd::instance();
    EXPECT_TRUE(prefs->isVisible());
    EXPECT_EQ(prefs->parentWidget(), window.data()) << "over the editor window";
    EXPECT_EQ(prefs->windowModality(), Qt::NonModal);

    // Worked, then chosen again: the same window, nothing loaded again.
    prefs->AcrossEF->setText(QStringLiteral("Typed"));
    Globals.cluesize = 16;
    ASSERT_TRUE(choose(window->Preferences()));
    EXPECT_EQ(PreferenceWnd::instance(), prefs.data());
    EXPECT_EQ(prefs->AcrossEF->text(), QStringLiteral("Typed"));
    EXPECT_EQ(prefs->PopupMenu2->currentText(), QStringLiteral("12"));

    // Select All serves the password field too.
    prefs->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(prefs));
    prefs->TabPanel1->setCurrentIndex(3);
    prefs->PlayerPasswordEF->setText(QStringLiteral("secret"));
    prefs->PlayerPasswordEF->setFocus();
    ASSERT_TRUE(choose(maker::Menu::instance()->item(QStringLiteral("EditSelectAll"))));
    EXPECT_EQ(prefs->PlayerPasswordEF->selectionStart(), 0);
    EXPECT_EQ(prefs->PlayerPasswordEF->selectionLength(), 6);

    // Closed, the next command makes a new window from Globals.
    QTest::mouseClick(prefs->ContinueBtn, Qt::LeftButton);
    testsupport::flushDeletes();
    EXPECT_TRUE(prefs.isNull());
    ASSERT_TRUE(choose(window->Preferences()));
    EXPECT_EQ(PreferenceWnd::instance()->PopupMenu2->currentText(), QStringLiteral("16"));
    EXPECT_EQ(PreferenceWnd::instance()->AcrossEF->text(), QStringLiteral("Typed"));
}
