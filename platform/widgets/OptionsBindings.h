#pragma once
// An options window's binding table: in one place, which control (found by name) stands for
// which field of the program's state. A window works on a draft of the state, a copy taken as
// it opens: the table loads every control from its field in the draft, stores a control's
// value in the draft the moment the user changes it, and stores the texts when the window's OK
// asks for them. Where a control does more than store its value, the row names the window's
// handler, which then runs in place of the store, both when the user changes the control and
// when opening loads it (loading acts as the user's choice would). OK stores every control it
// shows again and then commits what the table names from the draft to the shared state;
// Cancel drops the draft, so nothing a window does before OK reaches the shared state.

#include "platform/Colour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QString>

#include <stdexcept>
#include <variant>
#include <vector>

namespace platform {

template <typename State, typename Window>
class BindingTable
{
public:
    using Handler = void (Window::*)();
    // A field of the state that OK commits.
    using Field = std::variant<bool State::*, int State::*, QString State::*, QImage State::*, Colour State::*>;

    struct Row
    {
        enum class Kind { Check, Radio, Menu, Text };

        Kind kind = Kind::Check;
        // The control's object name.
        const char *control = nullptr;
        // The field, by kind: a check box's flag, a radio group's or a menu's number, a text.
        bool State::*flag = nullptr;
        int State::*number = nullptr;
        QString State::*text = nullptr;
        // A radio button: the number it stands for; whether it is chosen at opening when no
        // button of its group stands for the number held.
        int value = 0;
        bool otherwise = false;
        // Runs in place of storing the value.
        Handler handler = nullptr;
        // A text as stored (none: as typed).
        QString (*storedAs)(const QString &) = nullptr;
        // Loaded at opening; a row that is not only stores, and the window sets the control.
        bool loaded = true;
        // A menu: the number its first item stands for (the items count up from it).
        int first = 0;
        // A menu: the field it shows at opening when that is not the one it stores in.
        int State::*shown = nullptr;
        // Further fields the row's handler stores in.
        std::vector<Field> also;

        // The field a menu shows at opening.
        int State::*shownNumber() const { return shown ? shown : number; }
    };

    // A check box and its flag.
    BindingTable &bindCheck(const char *control, bool State::*flag, Handler handler = nullptr)
    {
        Row &row = add(Row::Kind::Check, control, handler);
        row.flag = flag;
        return *this;
    }

    // A radio button, which stores value in its group's number when it becomes the chosen one.
    BindingTable &bindRadio(const char *control, int State::*number, int value, Handler handler = nullptr)
    {
        Row &row = add(Row::Kind::Radio, control, handler);
        row.number = number;
        row.value = value;
        return *this;
    }

    // A pop-up menu and the number of its item; a number the menu does not offer opens at the
    // first item.
    BindingTable &bindMenu(const char *control, int State::*number, Handler handler = nullptr)
    {
        Row &row = add(Row::Kind::Menu, control, handler);
        row.number = number;
        return *this;
    }

    // A text field or area and its text, stored only by storeTexts (OK), as storedAs gives it.
    BindingTable &bindText(const char *control, QString State::*text, QString (*storedAs)(const QString &) = nullptr)
    {
        Row &row = add(Row::Kind::Text, control, nullptr);
        row.text = text;
        row.storedAs = storedAs;
        return *this;
    }

    // The radio button bound last is chosen at opening when no button of its group stands for
    // the number held.
    BindingTable &orElse()
    {
        rows_.back().otherwise = true;
        return *this;
    }

    // The menu bound last counts its items from first: item i stands for first + i.
    BindingTable &numberedFrom(int first)
    {
        rows_.back().first = first;
        return *this;
    }

    // The menu bound last opens showing another field than the one its changes store in (as a
    // sheet's letter case opening at the crossword's); opening stores what it shows.
    BindingTable &shownFrom(int State::*number)
    {
        rows_.back().shown = number;
        return *this;
    }

    // The control bound last is not loaded at opening: the window sets it, or leaves it as laid
    // out; it still stores.
    BindingTable &storeOnly()
    {
        rows_.back().loaded = false;
        return *this;
    }

    // The handler of the row bound last also stores in this field, which OK commits with it.
    template <typename T>
    BindingTable &alsoStores(T State::*field)
    {
        rows_.back().also.emplace_back(field);
        return *this;
    }

    // A field the window's OK sets beyond its controls (its handlers, its checks, what OK
    // itself stores): committed with the controls' fields.
    template <typename T>
    BindingTable &commits(T State::*field)
    {
        commits_.emplace_back(field);
        return *this;
    }

    const std::vector<Row> &rows() const { return rows_; }

    // Connects every control of the window to its field in state (the window's draft): a box
    // whenever it changes, a radio button when it becomes the chosen one, a menu when its item
    // changes.
    void connect(Window *window, State &state) const
    {
        for (const Row &row : rows_) {
            switch (row.kind) {
            case Row::Kind::Check:
                QObject::connect(control<QCheckBox>(window, row), &QCheckBox::toggled, window,
                                 [row, window, &state] { act(row, window, state); });
                break;
            case Row::Kind::Radio:
                QObject::connect(control<QRadioButton>(window, row), &QRadioButton::toggled, window,
                                 [row, window, &state](bool on) {
                                     if (on)
                                         act(row, window, state);
                                 });
                break;
            case Row::Kind::Menu:
                QObject::connect(control<QComboBox>(window, row), &QComboBox::currentIndexChanged, window,
                                 [row, window, &state] { act(row, window, state); });
                break;
            case Row::Kind::Text:
                // Stored by storeTexts only.
                control<QWidget>(window, row);
                break;
            }
        }
    }

    // Loads the controls from their fields, in the table's order: each is set without a signal,
    // then its value is stored (or its handler runs), changed or not.
    void load(Window *window, State &state) const
    {
        for (size_t i = 0; i < rows_.size(); ++i) {
            const Row &row = rows_[i];
            if (!row.loaded)
                continue;
            switch (row.kind) {
            case Row::Kind::Check: {
                auto *box = control<QCheckBox>(window, row);
                setQuietly(box, [&] { box->setChecked(state.*row.flag); });
                act(row, window, state);
                break;
            }
            case Row::Kind::Radio:
                if (firstOfGroup(i))
                    loadGroup(row.number, window, state);
                break;
            case Row::Kind::Menu: {
                auto *menu = control<QComboBox>(window, row);
                const int held = state.*row.shownNumber() - row.first;
                const int item = held >= 0 && held < menu->count() ? held : 0;
                setQuietly(menu, [&] { menu->setCurrentIndex(item); });
                act(row, window, state);
                break;
            }
            case Row::Kind::Text: {
                QWidget *field = control<QWidget>(window, row);
                if (auto *line = qobject_cast<QLineEdit *>(field))
                    line->setText(state.*row.text);
                else if (auto *area = qobject_cast<QPlainTextEdit *>(field))
                    area->setPlainText(state.*row.text);
                break;
            }
            }
        }
    }

    // Stores every control the window shows, in the table's order, as its user's choice would
    // (a radio group through its chosen button, none chosen: nothing), and the texts. A hidden
    // control holds no choice of the user's and stores nothing.
    void store(Window *window, State &state) const
    {
        for (const Row &row : rows_) {
            QWidget *field = control<QWidget>(window, row);
            if (!field->isVisibleTo(window))
                continue;
            switch (row.kind) {
            case Row::Kind::Radio:
                if (static_cast<QRadioButton *>(field)->isChecked())
                    act(row, window, state);
                break;
            case Row::Kind::Text:
                storeText(row, field, state);
                break;
            case Row::Kind::Check:
            case Row::Kind::Menu:
                act(row, window, state);
                break;
            }
        }
    }

    // OK's commit: from the draft to the shared state, every field of a control the window
    // shows (what store stores) and every field the table commits besides. A hidden control
    // holds no choice of the user's, and its field stays as the shared state has it.
    void commit(Window *window, const State &draft, State &shared) const
    {
        const auto copy = [&](auto field) { shared.*field = draft.*field; };
        for (const Row &row : rows_) {
            if (control<QWidget>(window, row)->isVisibleTo(window))
                forEachField(row, copy);
        }
        for (const Field &field : commits_)
            std::visit(copy, field);
    }

    // Stores every text in its field.
    void storeTexts(Window *window, State &state) const
    {
        for (const Row &row : rows_) {
            if (row.kind != Row::Kind::Text)
                continue;
            storeText(row, control<QWidget>(window, row), state);
        }
    }

    // The text a bound text control holds.
    static QString textOf(QWidget *field)
    {
        if (auto *line = qobject_cast<QLineEdit *>(field))
            return line->text();
        if (auto *area = qobject_cast<QPlainTextEdit *>(field))
            return area->toPlainText();
        return QString();
    }

    // The control of a row, of the type its kind binds; a table naming a control the window
    // lacks is a fault of the program.
    template <typename Control>
    static Control *control(Window *window, const Row &row)
    {
        auto *found = window->template findChild<Control *>(QString::fromLatin1(row.control));
        if (!found)
            throw std::logic_error(std::string("no bound control ") + row.control);
        return found;
    }

private:
    // A new row of the kind for the control, last in the table.
    Row &add(typename Row::Kind kind, const char *control, Handler handler)
    {
        Row &row = rows_.emplace_back();
        row.kind = kind;
        row.control = control;
        row.handler = handler;
        return row;
    }

    static void act(const Row &row, Window *window, State &state)
    {
        if (row.handler) {
            (window->*row.handler)();
        } else {
            switch (row.kind) {
            case Row::Kind::Check:
                state.*row.flag = control<QCheckBox>(window, row)->isChecked();
                break;
            case Row::Kind::Radio:
                state.*row.number = row.value;
                break;
            case Row::Kind::Menu:
                state.*row.number = row.first + control<QComboBox>(window, row)->currentIndex();
                break;
            case Row::Kind::Text:
                break;
            }
        }
    }

    static void storeText(const Row &row, QWidget *field, State &state)
    {
        const QString typed = textOf(field);
        state.*row.text = row.storedAs ? row.storedAs(typed) : typed;
    }

    // Calls use with each field the row stores in.
    template <typename Use>
    static void forEachField(const Row &row, Use use)
    {
        if (row.flag)
            use(row.flag);
        if (row.number)
            use(row.number);
        if (row.text)
            use(row.text);
        for (const auto &field : row.also)
            std::visit(use, field);
    }

    template <typename Control, typename Set>
    static void setQuietly(Control *c, Set set)
    {
        const QSignalBlocker quiet(c);
        set();
    }

    bool firstOfGroup(size_t index) const
    {
        for (size_t i = 0; i < index; ++i) {
            if (rows_[i].kind == Row::Kind::Radio && rows_[i].number == rows_[index].number)
                return false;
        }
        return true;
    }

    // The button standing for the number held, else the group's "otherwise" button, else none
    // (the group stays as laid out).
    void loadGroup(int State::*number, Window *window, State &state) const
    {
        const Row *chosen = nullptr;
        for (const Row &row : rows_) {
            if (row.kind != Row::Kind::Radio || row.number != number || !row.loaded)
                continue;
            if (row.value == state.*number) {
                chosen = &row;
                break;
            }
            if (row.otherwise && !chosen)
                chosen = &row;
        }
        if (!chosen)
            return;
        auto *button = control<QRadioButton>(window, *chosen);
        setQuietly(button, [&] { button->setChecked(true); });
        act(*chosen, window, state);
    }

    std::vector<Row> rows_;
    std::vector<Field> commits_;
};

} // namespace platform
