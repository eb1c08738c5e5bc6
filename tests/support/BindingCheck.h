#pragma once
// Checks an options window against its own binding table, row by row: a field set before the
// window opens shows in its control once it has opened (compared with the field as it then
// stands where the window works, since an opening may settle a field first), and a change of
// the control shows in that field at once; a text shows in its field of the state once OK has
// stored it. A window that works on a draft of the state names it (workedOn); the others work
// on the state itself.

#include "platform/widgets/OptionsBindings.h"
#include "support/TestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

template <typename State, typename Window>
class BindingCheck
{
public:
    using Table = platform::BindingTable<State, Window>;
    using Row = typename Table::Row;

    // open makes and shows the window as its command would; ok presses its OK; workedOn gives
    // the state the window's controls work on (none: state).
    BindingCheck(const Table &table, State &state, std::function<Window *()> open, std::function<void(Window &)> ok,
                 std::function<State &(Window &)> workedOn = {})
        : table_(table), state_(state), open_(std::move(open)), ok_(std::move(ok)), workedOn_(std::move(workedOn))
    {
    }

    void run()
    {
        for (const Row &row : table_.rows()) {
            SCOPED_TRACE(row.control);
            if (row.loaded)
                checkLoad(row);
            checkStore(row);
        }
    }

private:
    template <typename Control>
    static Control *control(Window *window, const Row &row)
    {
        return Table::template control<Control>(window, row);
    }

    State &workedOn(Window *window) { return workedOn_ ? workedOn_(*window) : state_; }

    void close(QPointer<Window> &window)
    {
        if (window)
            window->close();
        flushDeletes();
    }

    void checkLoad(const Row &row)
    {
        switch (row.kind) {
        case Row::Kind::Check:
            for (const bool ticked : {true, false}) {
                state_.*row.flag = ticked;
                QPointer<Window> window = open_();
                EXPECT_EQ(control<QCheckBox>(window, row)->isChecked(), workedOn(window).*row.flag) << "set " << ticked;
                close(window);
            }
            break;
        case Row::Kind::Radio: {
            state_.*row.number = row.value;
            QPointer<Window> window = open_();
            EXPECT_EQ(control<QRadioButton>(window, row)->isChecked(), workedOn(window).*row.number == row.value);
            close(window);
            break;
        }
        case Row::Kind::Menu:
            for (int item = 0; item < 3; ++item) {
                state_.*row.shownNumber() = row.first + item;
                QPointer<Window> window = open_();
                auto *menu = control<QComboBox>(window, row);
                // A number the menu lacks opens at its first item.
                const int expected = item < menu->count() ? workedOn(window).*row.shownNumber() : row.first;
                EXPECT_EQ(row.first + menu->currentIndex(), expected) << "set " << item;
                close(window);
            }
            break;
        case Row::Kind::Text: {
            state_.*row.text = QStringLiteral("Bound text");
            QPointer<Window> window = open_();
            EXPECT_EQ(Table::textOf(control<QWidget>(window, row)), workedOn(window).*row.text);
            close(window);
            break;
        }
        }
    }

    void checkStore(const Row &row)
    {
        QPointer<Window> window = open_();
        switch (row.kind) {
        case Row::Kind::Check: {
            auto *box = control<QCheckBox>(window, row);
            for (int change = 0; change < 2; ++change) {
                box->setChecked(!box->isChecked());
                EXPECT_EQ(workedOn(window).*row.flag, box->isChecked());
            }
            break;
        }
        case Row::Kind::Radio: {
            auto *button = control<QRadioButton>(window, row);
            // Another button of the group first, so that this one becomes the chosen one.
            for (const Row &other : table_.rows()) {
                if (other.kind == Row::Kind::Radio && other.number == row.number && other.control != row.control) {
                    control<QRadioButton>(window, other)->setChecked(true);
                    break;
                }
            }
            workedOn(window).*row.number = row.value + 100;
            button->setChecked(true);
            EXPECT_EQ(workedOn(window).*row.number, row.value);
            break;
        }
        case Row::Kind::Menu: {
            auto *menu = control<QComboBox>(window, row);
            // A menu left as laid out may open at its last item, which would then be no change.
            if (menu->currentIndex() == menu->count() - 1)
                menu->setCurrentIndex(0);
            for (int item = menu->count() - 1; item >= 0; --item) {
                menu->setCurrentIndex(item);
                EXPECT_EQ(workedOn(window).*row.number, row.first + item);
            }
            break;
        }
        case Row::Kind::Text: {
            QWidget *field = control<QWidget>(window, row);
            const QString typed = QStringLiteral("Typed");
            if (auto *line = qobject_cast<QLineEdit *>(field))
                line->setText(typed);
            else if (auto *area = qobject_cast<QPlainTextEdit *>(field))
                area->setPlainText(typed);
            state_.*row.text = QStringLiteral("before OK");
            ok_(*window);
            EXPECT_EQ(state_.*row.text, row.storedAs ? row.storedAs(typed) : typed);
            break;
        }
        }
        close(window);
    }

    const Table &table_;
    State &state_;
    std::function<Window *()> open_;
    std::function<void(Window &)> ok_;
    std::function<State &(Window &)> workedOn_;
};

} // namespace testsupport
