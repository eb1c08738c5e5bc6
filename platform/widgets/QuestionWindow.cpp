#include "platform/widgets/QuestionWindow.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace platform {

QuestionWindow::QuestionWindow(const Layout &layout) : layout_(layout)
{
    setWindowTitle(QString());
    // No close, minimise or maximise box: the question is answered through its buttons.
    setWindowFlags(layout.kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(layout.size);
    setSizeGripEnabled(false);

    Canvas1 = new Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(layout.iconPlace);
    Canvas1->onPaint = [this](QPainter &painter) {
        if (layout_.drawIcon)
            layout_.drawIcon(painter, *Canvas1);
    };

    const auto text = [this](const char *name, const Text &t) {
        return kit::label(this, name, t.text, t.place, t.font, Qt::AlignLeft | Qt::AlignTop, true);
    };
    StaticText1 = text("StaticText1", layout.question);
    if (!layout.note.text.isEmpty())
        StaticText2 = text("StaticText2", layout.note);

    const auto make = [this](const Button &b, Answer answer) {
        QPushButton *pushButton = kit::button(this, b.name, b.caption, b.place, b.font);
        connect(pushButton, &QPushButton::clicked, this, [this, answer] { answered(answer); });
        return pushButton;
    };
    alternate_ = make(layout.alternate, Answer::Alternate);
    cancel_ = make(layout.cancel, Answer::Cancel);
    action_ = make(layout.action, Answer::Action);
    // Return always presses the action, whichever button has the focus.
    action_->setDefault(true);
    setTabOrder(alternate_, cancel_);
    setTabOrder(cancel_, action_);
}

QPushButton *QuestionWindow::button(Answer answer) const
{
    switch (answer) {
    case Answer::Alternate:
        return alternate_;
    case Answer::Cancel:
        return cancel_;
    case Answer::Action:
        return action_;
    case Answer::None:
        break;
    }
    return nullptr;
}

void QuestionWindow::ShowModalWithin(QWidget *parent)
{
    if (DialogScript *script = DialogScript::active()) {
        MessageDialogSpec spec;
        spec.message = layout_.question.text;
        spec.actionCaption = layout_.action.caption;
        spec.cancelVisible = true;
        spec.cancelCaption = layout_.cancel.caption;
        spec.alternateVisible = true;
        spec.alternateCaption = layout_.alternate.caption;
        switch (script->takeMessageAnswer(spec)) {
        case MessageAction:
            answered(Answer::Action);
            break;
        case MessageCancel:
            answered(Answer::Cancel);
            break;
        case MessageAlternate:
            answered(Answer::Alternate);
            break;
        default:
            answered(Answer::None);
            break;
        }
        return;
    }

    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    // Every answer hides or closes the window, which ends the modal show.
    exec();
}

void QuestionWindow::reject()
{
    answered(Answer::Cancel);
}

} // namespace platform
