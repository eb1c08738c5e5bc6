#pragma once
// Answers a window that a command shows modally (exec): once the window of that class is
// shown, the answer runs on it, and a window the answer left open is cancelled, so no test
// ever waits. The answer is tried while the answer object lives, never in a later test.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace playertest {

template <typename Window>
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(Window &)> answer) : answer_(std::move(answer))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tryAnswer(); });
        timer_.start();
    }

    bool answered() const { return answered_; }

private:
    void tryAnswer()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<Window *>(widget);
            if (!window || !window->isVisible() || !window->isModal())
                continue;
            timer_.stop();
            answered_ = true;
            answer_(*window);
            if (window->isVisible())
                static_cast<QDialog *>(window)->reject();
            return;
        }
    }

    std::function<void(Window &)> answer_;
    QTimer timer_;
    bool answered_ = false;
};

} // namespace playertest
