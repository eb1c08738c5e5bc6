// The dialogs' text field serves Edit > Select All while it has the focus.
#include "maker/app/Menu.h"
#include "maker/mainwindow/SelectAllField.h"
#include "support/MakerTest.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using maker::Menu;
using maker::SelectAllField;

namespace {

class SelectAllFieldTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        dialog.resize(200, 100);
        first = new SelectAllField(&dialog);
        first->setGeometry(10, 10, 100, 22);
        second = new SelectAllField(&dialog);
        second->setGeometry(10, 40, 100, 22);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Brings the menus up to date as opening the Edit menu does.
    static bool selectAllEnabled()
    {
        Menu::instance()->EnableMenuItems();
        return Menu::instance()->item(QStringLiteral("EditSelectAll"))->isEnabled();
    }

    void focus(SelectAllField *field)
    {
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
    }

    QWidget dialog;
    SelectAllField *first = nullptr;
    SelectAllField *second = nullptr;
};

TEST_F(SelectAllFieldTest, SelectAllIsEnabledExactlyWhileTheFocusedFieldHoldsText)
{
    second->setText(QStringLiteral("full"));
    focus(first);
    EXPECT_FALSE(selectAllEnabled());

    QTest::keyClicks(first, QStringLiteral("x"));
    EXPECT_TRUE(selectAllEnabled());

    first->clear();
    EXPECT_FALSE(selectAllEnabled());
    focus(second);
    EXPECT_TRUE(selectAllEnabled());
}

TEST_F(SelectAllFieldTest, SelectAllSelectsTheWholeTextWhateverWasSelected)
{
    focus(first);
    first->setText(QStringLiteral("CROSSWORD"));
    second->setText(QStringLiteral("untouched"));

    first->setSelection(2, 3);
    ASSERT_TRUE(selectAllEnabled());
    Menu::instance()->item(QStringLiteral("EditSelectAll"))->trigger();
    EXPECT_EQ(first->selectedText(), QStringLiteral("CROSSWORD"));
    EXPECT_FALSE(second->hasSelectedText());

    // Straight to the handler: it answers false, the command not marked handled.
    first->deselect();
    first->setCursorPosition(4);
    EXPECT_FALSE(first->_EditSelectAll_Action());
    EXPECT_EQ(first->selectionStart(), 0);
    EXPECT_EQ(first->selectedText(), QStringLiteral("CROSSWORD"));
}

} // namespace
