#pragma once
// What the print-option windows share: the options frame (Escape presses Cancel, the close box
// only closes); the window's draft, a copy of Globals taken as it opens, which its binding
// table, handlers, checks and default texts read and write, and whose fields OK commits to
// Globals (Cancel drops it: nothing a window does before OK reaches Globals); the title's room
// by its point size and OK's check of it; the instructions kept on one line; a text area's
// typing limit; and the grid-style menu (a style the menu does not offer opens at its first
// item, as every bound menu does).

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

// A window's binding table: which control stands for which field of the state.
template <typename Window>
using Bindings = platform::BindingTable<GlobalsModule, Window>;

} // namespace options

class OptionsDialog : public platform::OptionsFrame
{
    Q_OBJECT

public:
    // The window's draft: what it shows, checks and prints until OK commits it.
    GlobalsModule &draft() { return draft_; }
    const GlobalsModule &draft() const { return draft_; }

protected:
    // A dialog with that title and fixed size and a close box.
    OptionsDialog(const QString &title, int width, int height);

    // Binds the window's controls to the draft through its table; the window's constructor
    // calls it once its controls are made. The steps below then work on that table.
    template <typename Window>
    void bindControls(const options::Bindings<Window> &table)
    {
        Window *window = static_cast<Window *>(this);
        table.connect(window, draft_);
        loadBound_ = [&table, window, this] { table.load(window, draft_); };
        storeBound_ = [&table, window, this] { table.store(window, draft_); };
        storeTexts_ = [&table, window, this] { table.storeTexts(window, draft_); };
        commitBound_ = [&table, window, this] { table.commit(window, draft_, Globals); };
    }

    // Opening (and opening again for a new request): the draft becomes a copy of Globals as it
    // stands now, whatever an earlier opening did to it.
    void takeDraft();
    // Loads every bound control from the draft.
    void loadBoundControls();
    // OK: every control the window shows stored again in the draft (so that a control the
    // opening did not load stores what it shows), and the texts.
    void storeBoundControls();
    // OK: the texts alone stored in the draft (the controls store as they change).
    void storeBoundTexts();
    // OK, once the draft has printed: what the table names goes from the draft to Globals.
    void commitDraft();
    // A field beyond the table that OK commits in this case only.
    template <typename T>
    void commitField(T GlobalsModule::*field)
    {
        Globals.*field = draft_.*field;
    }

private:
    GlobalsModule draft_;
    std::function<void()> loadBound_;
    std::function<void()> storeBound_;
    std::function<void()> storeTexts_;
    std::function<void()> commitBound_;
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
// The title field takes as many characters as the state's title size gives room for.
void limitTitleTyping(QLineEdit *field, const GlobalsModule &g);
// OK's check of the stored title against the title size: true when it fits; otherwise the
// "Title Size Error" message is shown and OK goes no further.
bool titleFits(const GlobalsModule &g);

// The "Solution" box: an answer sheet comes after its puzzle, so asking for one asks for the
// puzzle too; either way the sheets print the puzzle's grid, not its solution.
void setAnswerSheet(GlobalsModule &g, bool ticked);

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
