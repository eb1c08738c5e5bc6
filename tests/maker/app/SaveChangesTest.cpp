// The save-changes prompt: its controls, its keys, its answers and its single instance.
#include "maker/app/SaveChanges.h"
#include "maker/model/Globals.h"

#include "platform/widgets/Canvas.h"
#include "platform/Dialogs.h"
#include "support/MakerTest.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using maker::Globals;
using maker::SaveChanges;

namespace {

using testsupport::flushDeletes;

using SaveChangesTest = testsupport::MakerTest;

} // namespace

TEST_F(SaveChangesTest, HasTheQuestionAndThreeButtons)
{
    SaveChanges *prompt = SaveChanges::instance();
    EXPECT_EQ(prompt->size(), QSize(400, 121));
    EXPECT_TRUE(prompt->windowTitle().isEmpty());
    EXPECT_FALSE(prompt->windowFlags() & Qt::WindowCloseButtonHint);

    struct Control
    {
        const char *name;
        QRect geometry;
        QString text;
    };
    const Control controls[] = {
        {"StaticText1", {96, 27, 285, 22}, "Save changes to your Crossword before closing?"},
        {"DontSave", {90, 84, 100, 24}, "Don't Save"},
        {"Cancel", {202, 84, 85, 24}, "Cancel"},
        {"Save", {296, 84, 85, 24}, "Save"},
    };
    for (const Control &c : controls) {
        QWidget *widget = prompt->findChild<QWidget *>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_EQ(label->text(), c.text);
        }
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
    auto *canvas = prompt->findChild<platform::Canvas *>("Canvas1");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->geometry(), QRect(20, 21, 52, 51));
    EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(prompt->Save->isDefault());
}

TEST_F(SaveChangesTest, ReturnAnswersSaveAndEscapeAnswersCancel)
{
    struct Case
    {
        Qt::Key key;
        QWidget *(*focus)(SaveChanges *);
        QString answer;
    };
    const Case cases[] = {
        {Qt::Key_Return, [](SaveChanges *p) -> QWidget * { return p->Save; }, "Save"},
        // Return presses Save even while another button has the focus.
        {Qt::Key_Return, [](SaveChanges *p) -> QWidget * { return p->DontSave; }, "Save"},
        {Qt::Key_Escape, [](SaveChanges *p) -> QWidget * { return p->Save; }, "Cancel"},
    };
    for (const Case &c : cases) {
        Globals.ButtonPressed.clear();
        QPointer<SaveChanges> prompt = SaveChanges::instance();
        prompt->show();
        c.focus(prompt)->setFocus();
        QTest::keyClick(c.focus(prompt), c.key);
        EXPECT_EQ(Globals.ButtonPressed, c.answer);
        EXPECT_FALSE(prompt && prompt->isVisible());
        flushDeletes();
        EXPECT_TRUE(prompt.isNull()) << "a closed prompt is deleted";
    }
}

TEST_F(SaveChangesTest, ScriptedAnswersActLikeTheButtons)
{
    struct Case
    {
        QString caption;
        QString answer;
        bool sameInstanceNextTime;
    };
    const Case cases[] = {{"Save", "Save", false}, {"Cancel", "Cancel", false}, {"Don't Save", "DontSave", true}};
    for (const Case &c : cases) {
        platform::DialogScript script;
        script.answerMessage(c.caption);
        SaveChanges *prompt = SaveChanges::instance();
        prompt->ShowModalWithin(nullptr);
        EXPECT_EQ(Globals.ButtonPressed, c.answer);
        ASSERT_EQ(script.messages().size(), 1u);
        const platform::MessageDialogSpec &spec = script.messages()[0];
        EXPECT_EQ(spec.message, "Save changes to your Crossword before closing?");
        EXPECT_EQ(spec.actionCaption, "Save");
        EXPECT_EQ(spec.cancelCaption, "Cancel");
        EXPECT_EQ(spec.alternateCaption, "Don't Save");
        EXPECT_EQ(SaveChanges::instance() == prompt, c.sameInstanceNextTime) << c.caption.toStdString();
        SaveChanges::closeInstance();
        flushDeletes();
    }
}

TEST_F(SaveChangesTest, DontSaveLeavesAHiddenInstanceThatTheNextCallerUses)
{
    platform::DialogScript script;
    script.answerMessage("Don't Save");
    script.answerMessage("Save");
    QPointer<SaveChanges> first = SaveChanges::instance();
    first->ShowModalWithin(nullptr);
    EXPECT_EQ(Globals.ButtonPressed, "DontSave");

    SaveChanges *second = SaveChanges::instance();
    EXPECT_EQ(second, first.data());
    second->ShowModalWithin(nullptr);
    EXPECT_EQ(Globals.ButtonPressed, "Save");

    // Closing again after Save does nothing; the next prompt is a new one.
    SaveChanges::closeInstance();
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(SaveChanges::instance(), nullptr);
}

TEST_F(SaveChangesTest, ClosedFromOutsideAnswersCancel)
{
    Globals.ButtonPressed = "Save";
    SaveChanges *prompt = SaveChanges::instance();
    prompt->show();
    prompt->close();
    EXPECT_EQ(Globals.ButtonPressed, "Cancel");
}
