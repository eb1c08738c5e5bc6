// The three-button question: its layout as given, Return pressing the action from any button,
// Escape and a close answering Cancel, and the script answering in place of the window (no
// button: None).
#include "platform/widgets/QuestionWindow.h"

#include "platform/widgets/Canvas.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Question : public platform::QuestionWindow
{
public:
    explicit Question(const Layout &layout) : QuestionWindow(layout) {}

    using QuestionWindow::button;

    void answered(Answer answer) override
    {
        answers.push_back(answer);
        hide();
    }

    std::vector<Answer> answers;
};

using Answer = platform::QuestionWindow::Answer;

platform::QuestionWindow::Layout layout(const QString &note = QString())
{
    platform::QuestionWindow::Layout l;
    l.size = QSize(300, 120);
    l.iconPlace = QRect(10, 10, 40, 40);
    l.question = {"Keep it?", QRect(60, 10, 200, 20), QFont()};
    l.note = {note, QRect(60, 40, 200, 20), QFont()};
    l.alternate = {"Drop", "Drop it", QRect(10, 80, 80, 24), QFont()};
    l.cancel = {"Cancel", "Cancel", QRect(100, 80, 80, 24), QFont()};
    l.action = {"Keep", "Keep", QRect(200, 80, 80, 24), QFont()};
    return l;
}

TEST(QuestionWindow, IsLaidOutAsGivenWithoutACloseBox)
{
    Question plain(layout());
    EXPECT_EQ(plain.size(), QSize(300, 120));
    EXPECT_EQ(plain.minimumSize(), plain.maximumSize());
    EXPECT_FALSE(plain.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(plain.Canvas1->geometry(), QRect(10, 10, 40, 40));
    EXPECT_EQ(plain.StaticText1->text(), "Keep it?");
    EXPECT_EQ(plain.StaticText2, nullptr) << "no note";
    const struct
    {
        const char *name;
        Answer answer;
        const char *caption;
        QRect place;
    } buttons[] = {{"Drop", Answer::Alternate, "Drop it", {10, 80, 80, 24}},
                   {"Cancel", Answer::Cancel, "Cancel", {100, 80, 80, 24}},
                   {"Keep", Answer::Action, "Keep", {200, 80, 80, 24}}};
    for (const auto &b : buttons) {
        QPushButton *found = plain.findChild<QPushButton *>(b.name);
        ASSERT_EQ(found, plain.button(b.answer)) << b.name;
        EXPECT_EQ(found->text(), b.caption);
        EXPECT_EQ(found->geometry(), b.place);
        EXPECT_EQ(found->isDefault(), b.answer == Answer::Action);
    }

    Question noted(layout("A note."));
    ASSERT_NE(noted.StaticText2, nullptr);
    EXPECT_EQ(noted.StaticText2->text(), "A note.");
    EXPECT_EQ(noted.StaticText2->geometry(), QRect(60, 40, 200, 20));
}

TEST(QuestionWindow, ButtonsAndKeysAnswer)
{
    Question q(layout());
    q.show();
    q.button(Answer::Alternate)->click();
    q.show();
    QTest::keyClick(q.button(Answer::Alternate), Qt::Key_Return);
    q.show();
    QTest::keyClick(q.button(Answer::Action), Qt::Key_Escape);
    q.show();
    q.close();
    EXPECT_EQ(q.answers, (std::vector<Answer>{Answer::Alternate, Answer::Action, Answer::Cancel, Answer::Cancel}));
}

TEST(QuestionWindow, TheScriptAnswersAsAMessageWithTheSameQuestionAndCaptions)
{
    Question q(layout());
    platform::DialogScript script;
    for (const char *caption : {"Keep", "Drop it", "Cancel", "no button"})
        script.answerMessage(QString::fromLatin1(caption));
    for (int i = 0; i < 4; ++i)
        q.ShowModalWithin(nullptr);
    EXPECT_EQ(q.answers, (std::vector<Answer>{Answer::Action, Answer::Alternate, Answer::Cancel, Answer::None}));
    ASSERT_EQ(script.messages().size(), 4u);
    const platform::MessageDialogSpec &spec = script.messages()[0];
    EXPECT_EQ(spec.message, "Keep it?");
    EXPECT_EQ(spec.actionCaption, "Keep");
    EXPECT_EQ(spec.cancelCaption, "Cancel");
    EXPECT_TRUE(spec.cancelVisible);
    EXPECT_EQ(spec.alternateCaption, "Drop it");
    EXPECT_TRUE(spec.alternateVisible);
    EXPECT_FALSE(q.isVisible());
}

} // namespace
