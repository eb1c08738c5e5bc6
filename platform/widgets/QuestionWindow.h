#pragma once
// A question with three answers: an icon, the question (and a note under it, where a program
// has one) and three buttons, left to right the alternate, Cancel and the action, all laid out
// as the program gives them. It has no close box; Return presses the action whichever button
// has the focus, Escape answers Cancel. Each program's window says what an answer does.

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QPainter;
class QPushButton;

namespace platform {

class Canvas;

class QuestionWindow : public QDialog
{
    Q_OBJECT

public:
    enum class Answer { None, Alternate, Cancel, Action };

    struct Text
    {
        QString text;
        QRect place;
        QFont font;
    };

    struct Button
    {
        const char *name;
        QString caption;
        QRect place;
        QFont font;
    };

    struct Layout
    {
        // Qt::Dialog, or Qt::Sheet for a sheet on its window.
        Qt::WindowType kind = Qt::Dialog;
        QSize size;
        // The icon's canvas ("Canvas1") and its drawing.
        QRect iconPlace;
        std::function<void(QPainter &, QWidget &canvas)> drawIcon;
        // The question ("StaticText1") and the note ("StaticText2"; none when its text is empty).
        Text question;
        Text note;
        Button alternate;
        Button cancel;
        Button action;
    };

    // Shows the question modal within parent and returns once it was answered. While a
    // platform::DialogScript is active the script answers instead, as for a message dialog with
    // the same question and captions; a script that presses no button answers None.
    void ShowModalWithin(QWidget *parent);

    Canvas *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;

protected:
    explicit QuestionWindow(const Layout &layout);

    QPushButton *button(Answer answer) const;

    // Runs what the answer does; every button, Escape and the script end here.
    virtual void answered(Answer answer) = 0;

    // Escape answers Cancel.
    void reject() override;

private:
    Layout layout_;
    QPushButton *alternate_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *action_ = nullptr;
};

} // namespace platform
