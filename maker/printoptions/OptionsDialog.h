#pragma once
// What the print-option windows share: the options frame (Escape presses Cancel, the close box
// only closes); the binding table of their controls over Globals; the print flags Cancel gives
// back; the title's room by its point size and OK's check of it; the instructions kept on one
// line; a text area's typing limit; and the grid-style menu (a style the menu does not offer
// opens at its first item, as every bound menu does).

#include "maker/model/Globals.h"

#include "platform/widgets/OptionsBindings.h"
#include "platform/widgets/OptionsFrame.h"

#include <QString>

#include <functional>

class QButtonGroup;
class QComboBox;
class QFont;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRect;

namespace maker {

namespace options {

// The four print flags as a window found them at its opening, which its Cancel gives back
// whatever the controls changed meanwhile.
struct PrintFlags
{
    bool puzzle = false;
    bool border = false;
    bool clues = false;
    bool solution = false;

    static PrintFlags save(const GlobalsModule &g);
    void restore(GlobalsModule &g) const;
};

// A window's binding table: which control stands for which field of Globals.
template <typename Window>
using Bindings = platform::BindingTable<GlobalsModule, Window>;

} // namespace options

class OptionsDialog : public platform::OptionsFrame
{
    Q_OBJECT

protected:
    // A dialog with that title and fixed size and a close box.
    OptionsDialog(const QString &title, int width, int height);

    // Binds the window's controls to Globals through its table; the window's constructor calls
    // it once its controls are made. The steps below then work on that table.
    template <typename Window>
    void bindControls(const options::Bindings<Window> &table)
    {
        Window *window = static_cast<Window *>(this);
        table.connect(window, Globals, &changesSinceOpen_);
        watchBound_ = [&table](Changes &changes) { table.watch(changes, Globals); };
        loadBound_ = [&table, window] { table.load(window, Globals); };
        storeBound_ = [&table, window](Changes &changes) { table.store(window, Globals, &changes); };
    }

    // Opening: from here on, whatever the opening and the controls change in the bound fields
    // (and in further fields watched) is the window's to give back on Cancel. A window opened
    // again for a new request starts over, as a new window would.
    void beginOpening();
    // Another field the window's opening or its handlers change, given back on Cancel too.
    template <typename T>
    void watchField(T GlobalsModule::*field)
    {
        changesSinceOpen_.watch(field, Globals);
    }
    // The window's handler has just set the watched field.
    template <typename T>
    void leftField(T GlobalsModule::*field)
    {
        changesSinceOpen_.left(field, Globals);
    }
    // Loads every bound control from Globals.
    void loadBoundControls();
    // The opening is over: the fields stand as the window left them.
    void endOpening();
    // OK: every control the window shows stored again, so that it prints what it shows whatever
    // another window stored meanwhile, and the texts.
    void storeBoundControls();
    // Cancel: each field the window changed that no other window has changed since gets back the
    // value the window found.
    void giveBackChanges();

    // The print flags as they stood at Open, for Cancel.
    options::PrintFlags printFlagsAtOpen;

private:
    using Changes = platform::StateChanges<GlobalsModule>;

    Changes changesSinceOpen_;
    std::function<void(Changes &)> watchBound_;
    std::function<void()> loadBound_;
    std::function<void(Changes &)> storeBound_;
};

namespace options {

// The text areas of the instructions take at most this many characters.
constexpr int kInstructionsLimit = 180;

// The title's room by its point size: how many characters the title field takes, and the
// longest title OK accepts. A size no preference window offers counts as the 32-point row.
struct TitleLimit
{
    int points;
    int typing;
    int accepted;
};
const TitleLimit &titleLimit(int points);
// The title field takes as many characters as the title size gives room for.
void limitTitleTyping(QLineEdit *field);
// OK's check of the stored title against the title size: true when it fits; otherwise the
// "Title Size Error" message is shown and OK goes no further.
bool titleFits();

// The "Solution" box: an answer sheet comes after its puzzle, so asking for one asks for the
// puzzle too; either way the sheets print the puzzle's grid, not its solution.
void setAnswerSheet(bool ticked);

// Instructions print on one line: each line break (LF, CR LF, CR, a line or a paragraph
// separator) becomes one space.
QString onOneLine(const QString &text);

// Keeps the area's text within limit characters as the user types or pastes.
void limitTyping(QPlainTextEdit *area, int limit);
// Keeps what the user types or pastes into the field within limit characters. A longer text the
// window put there stands; the limit holds once the user has brought the text within it.
void limitTyping(QLineEdit *field, int limit);

// A multi-line text area without scroll bars, found by name, placed as given; Tab moves on.
QPlainTextEdit *textArea(QWidget *parent, const char *name, const QRect &place, const QFont &font);

// The grid-style pop-up menu: "Drop Shadow", "Blackouts", "Plain Grid", the first chosen.
QComboBox *gridStyleMenu(QWidget *parent, const QRect &place, const QFont &font);

// The letter-case pop-up menu "PopupMenu1": "Lowercase" (0), "Uppercase" (1), the first chosen.
QComboBox *letterCaseMenu(QWidget *parent, const QRect &place, const QFont &font);

// The radio buttons of a group box as one exclusive group, which may start with none chosen.
QButtonGroup *radioGroup(QGroupBox *box);

} // namespace options

} // namespace maker
