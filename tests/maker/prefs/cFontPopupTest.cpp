// The font menu: its rows from the installed fonts, its opening, setToFont and the user's choice.
#include "maker/prefs/cFontPopup.h"

#include "support/MakerTest.h"

#include <QFontDatabase>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using maker::cFontPopup;

namespace {

// A font menu over a list of its own, so that no case depends on the machine's fonts.
class ListedFonts : public cFontPopup
{
public:
    explicit ListedFonts(QStringList listed) : listed_(std::move(listed)) {}

    using cFontPopup::fontAvailable;
    using cFontPopup::fontIndex;
    using cFontPopup::fonts;

protected:
    QStringList installedFonts() const override { return listed_; }

private:
    QStringList listed_;
};

QStringList rowsOf(const QComboBox &menu)
{
    QStringList rows;
    for (int row = 0; row < menu.count(); ++row)
        rows << menu.itemText(row);
    return rows;
}

using FontPopupTest = testsupport::MakerTest;

} // namespace

TEST_F(FontPopupTest, OpeningListsTheInstalledFontsOnceAndSelectsNoRow)
{
    cFontPopup menu;
    QSignalSpy opened(&menu, &cFontPopup::Open);
    EXPECT_EQ(menu.count(), 0) << "no rows until it opens";

    menu.Event_Open();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(rowsOf(menu), QFontDatabase::families());
    EXPECT_GT(menu.count(), 0) << "the build machine has fonts";
    EXPECT_EQ(menu.currentIndex(), -1);

    menu.Event_Open();
    menu.show();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(rowsOf(menu), QFontDatabase::families());
}

TEST_F(FontPopupTest, AMenuNotYetOpenedOpensWhenFirstShown)
{
    ListedFonts menu({"A", "B", "C"});
    QSignalSpy opened(&menu, &cFontPopup::Open);
    menu.show();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(rowsOf(menu), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(menu.fonts, (QStringList{"", "A", "B", "C"}));
}

TEST_F(FontPopupTest, SetToFontSelectsTheFirstRowOfTheNameLetterCaseAside)
{
    const struct
    {
        const char *name;
        int rowBefore;
        int rowAfter;
    } cases[] = {
        {"Beta", -1, 1},
        {"gAMMA", 0, 2},
        {"Delta", -1, 3}, // the last font, like any other
        {"Unknown", 2, 2},
        {"", 2, -1}, // the sentinel: available, in no row
        {"Twice", -1, 4},
    };
    ListedFonts menu({"Alpha", "Beta", "Gamma", "Delta", "Twice", "Epsilon", "Twice"});
    menu.Event_Open();
    QSignalSpy selected(&menu, &cFontPopup::FontSelected);
    for (const auto &c : cases) {
        menu.setCurrentIndex(c.rowBefore);
        menu.setToFont(c.name);
        EXPECT_EQ(menu.currentIndex(), c.rowAfter) << c.name;
    }
    EXPECT_EQ(selected.count(), 0);
    EXPECT_TRUE(menu.fontAvailable(""));
    EXPECT_EQ(menu.fontIndex(""), -1);
    EXPECT_FALSE(menu.fontAvailable("Unknown"));
    EXPECT_EQ(menu.fontIndex("Unknown"), -1);
}

TEST_F(FontPopupTest, WithNoFontsTheMenuStaysEmptyAndStillOpens)
{
    ListedFonts menu({});
    QSignalSpy opened(&menu, &cFontPopup::Open);
    menu.Event_Open();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(menu.count(), 0);
    menu.setToFont("Arial");
    EXPECT_EQ(menu.currentIndex(), -1);
}

TEST_F(FontPopupTest, TheUsersChoiceIsReportedAsTheRowSpellsIt)
{
    ListedFonts menu({"Alpha", "Beta", "Gamma"});
    menu.Event_Open();
    QSignalSpy selected(&menu, &cFontPopup::FontSelected);
    menu.setToFont("alpha");
    QTest::keyClick(&menu, Qt::Key_Down);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), "Beta");
    EXPECT_EQ(menu.currentIndex(), 1);
}
