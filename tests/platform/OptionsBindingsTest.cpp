// The binding table of the options windows, on a small state and window of its own: loading at
// opening (with the store or handler that follows), what a change stores, radio groups with
// and without an "otherwise" button, menus offered a number they lack, texts stored with their
// conversion, menus numbered from a value or shown from another field, rows the window sets
// itself, a table naming a control the window lacks; OK storing every shown control again, and
// OK's commit from a draft to the shared state.
#include "platform/widgets/OptionsBindings.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

struct State
{
    bool border = false;
    bool answers = false;
    int hints = 0;
    int size = 0;
    int style = 0;
    QString title;
    QString notes;
    int answersHandled = 0;
};

class Window : public QDialog
{
public:
    using Table = platform::BindingTable<State, Window>;

    explicit Window(State &s, const Table &t) : state(s), table(t)
    {
        border = box("Border");
        answers = box("Answers");
        hint1 = radio("Hint1", hintGroup);
        hint2 = radio("Hint2", hintGroup);
        size1 = radio("Size1", sizeGroup);
        size3 = radio("Size3", sizeGroup);
        style = new QComboBox(this);
        style->setObjectName("Style");
        style->addItems({"A", "B", "C"});
        title = new QLineEdit(this);
        title->setObjectName("Title");
        notes = new QPlainTextEdit(this);
        notes->setObjectName("Notes");
        table.connect(this, state);
        table.load(this, state);
    }

    void Answers_Action()
    {
        state.answers = answers->isChecked();
        ++state.answersHandled;
    }

    QCheckBox *box(const char *name)
    {
        auto *b = new QCheckBox(this);
        b->setObjectName(name);
        return b;
    }

    QRadioButton *radio(const char *name, QWidget *&group)
    {
        if (!group)
            group = new QWidget(this);
        auto *r = new QRadioButton(group);
        r->setObjectName(name);
        return r;
    }

    State &state;
    const Table &table;
    QWidget *hintGroup = nullptr;
    QWidget *sizeGroup = nullptr;
    QCheckBox *border, *answers;
    QRadioButton *hint1, *hint2, *size1, *size3;
    QComboBox *style;
    QLineEdit *title;
    QPlainTextEdit *notes;
};

QString shouted(const QString &text)
{
    return text.toUpper();
}

const Window::Table &table()
{
    static const Window::Table rows = Window::Table()
                                          .bindCheck("Border", &State::border)
                                          .bindCheck("Answers", &State::answers, &Window::Answers_Action)
                                          .bindRadio("Hint1", &State::hints, 1)
                                          .bindRadio("Hint2", &State::hints, 2)
                                          .bindRadio("Size1", &State::size, 1)
                                          .bindRadio("Size3", &State::size, 3)
                                          .orElse()
                                          .bindMenu("Style", &State::style)
                                          .bindText("Title", &State::title)
                                          .bindText("Notes", &State::notes, shouted);
    return rows;
}

TEST(OptionsBindings, OpeningLoadsEachControlAndStoresItAsTheUsersChoiceWould)
{
    State state;
    state.border = true;
    state.answers = true;
    state.hints = 2;
    state.size = 1;
    state.style = 2;
    state.title = "Title";
    state.notes = "notes";
    Window w(state, table());
    EXPECT_TRUE(w.border->isChecked());
    EXPECT_TRUE(w.answers->isChecked());
    EXPECT_EQ(state.answersHandled, 1) << "the handler runs once for the load, not again for a signal";
    EXPECT_TRUE(w.hint2->isChecked());
    EXPECT_TRUE(w.size1->isChecked());
    EXPECT_EQ(w.style->currentIndex(), 2);
    EXPECT_EQ(w.title->text(), "Title");
    EXPECT_EQ(w.notes->toPlainText(), "notes");
}

TEST(OptionsBindings, NumbersNoControlStandsFor)
{
    State state;
    state.hints = 7; // no hint button, no "otherwise": the group stays as laid out
    state.size = 5;  // the "otherwise" button is chosen and stores its number
    state.style = 9; // the menu opens at its first item and stores it
    Window w(state, table());
    EXPECT_FALSE(w.hint1->isChecked());
    EXPECT_FALSE(w.hint2->isChecked());
    EXPECT_EQ(state.hints, 7);
    EXPECT_TRUE(w.size3->isChecked());
    EXPECT_EQ(state.size, 3);
    EXPECT_EQ(w.style->currentIndex(), 0);
    EXPECT_EQ(state.style, 0);

    state.style = -1;
    Window again(state, table());
    EXPECT_EQ(again.style->currentIndex(), 0);
}

TEST(OptionsBindings, AChangeStoresAtOnceAndTextsOnlyWhenAskedFor)
{
    State state;
    Window w(state, table());
    const int handled = state.answersHandled;

    w.border->click();
    EXPECT_TRUE(state.border);
    w.answers->click();
    EXPECT_TRUE(state.answers);
    EXPECT_EQ(state.answersHandled, handled + 1) << "the handler stores in place of the table";
    w.hint2->setChecked(true);
    EXPECT_EQ(state.hints, 2);
    w.hint1->setChecked(true);
    EXPECT_EQ(state.hints, 1) << "only the newly chosen button stores";
    w.style->setCurrentIndex(1);
    EXPECT_EQ(state.style, 1);

    w.title->setText("New title");
    w.notes->setPlainText("line");
    EXPECT_TRUE(state.title.isEmpty());
    w.table.storeTexts(&w, state);
    EXPECT_EQ(state.title, "New title");
    EXPECT_EQ(state.notes, "LINE");
}

TEST(OptionsBindings, AStoreOnlyRowIsLeftToTheWindowAtOpening)
{
    const auto rows = Window::Table()
                          .bindCheck("Border", &State::border)
                          .storeOnly()
                          .bindRadio("Size1", &State::size, 1)
                          .storeOnly()
                          .bindRadio("Size3", &State::size, 3)
                          .storeOnly()
                          .bindText("Title", &State::title)
                          .storeOnly();
    State state;
    state.border = true;
    state.size = 1;
    state.title = "Kept";
    Window w(state, rows);
    EXPECT_FALSE(w.border->isChecked());
    EXPECT_FALSE(w.size1->isChecked());
    EXPECT_TRUE(w.title->text().isEmpty());
    w.border->click();
    w.border->click();
    EXPECT_FALSE(state.border);
    w.size3->setChecked(true);
    EXPECT_EQ(state.size, 3);
    w.table.storeTexts(&w, state);
    EXPECT_TRUE(state.title.isEmpty());
}

TEST(OptionsBindings, AMenuNumberedFromAValueStoresAndLoadsItsItemsFromIt)
{
    const auto rows = Window::Table().bindMenu("Style", &State::size).numberedFrom(6);
    State state;
    state.size = 8;
    Window w(state, rows);
    EXPECT_EQ(w.style->currentIndex(), 2);
    w.style->setCurrentIndex(1);
    EXPECT_EQ(state.size, 7);

    // A number below the first item's opens at the first item, as any number the menu lacks.
    state.size = 2;
    Window low(state, rows);
    EXPECT_EQ(low.style->currentIndex(), 0);
    EXPECT_EQ(state.size, 6);
}

// A menu that opens showing one field and stores in another: opening copies what it shows.
TEST(OptionsBindings, AMenuShownFromAnotherFieldStoresInItsOwn)
{
    const auto rows = Window::Table().bindMenu("Style", &State::style).shownFrom(&State::size);
    State state;
    state.size = 2;
    state.style = 0;
    Window w(state, rows);
    EXPECT_EQ(w.style->currentIndex(), 2);
    EXPECT_EQ(state.style, 2);
    w.style->setCurrentIndex(1);
    EXPECT_EQ(state.style, 1);
    EXPECT_EQ(state.size, 2);
}

// OK stores what each shown control shows, whatever the fields came to hold meanwhile: a check
// box, the chosen button of a group (none chosen: nothing), a menu, the texts; a hidden control
// stores nothing.
TEST(OptionsBindings, StoringStoresEveryShownControlAgain)
{
    State state;
    state.hints = 7; // no hint button stands for it
    Window w(state, table());
    w.border->setChecked(true);
    w.size1->setChecked(true);
    w.style->setCurrentIndex(2);
    w.title->setText("Shown");
    w.notes->setPlainText("notes");
    w.answers->setHidden(true);

    State other;
    other.answers = true;
    other.hints = 4;
    other.size = 3;
    other.style = 1;
    other.title = "Another window's";
    state = other;
    w.table.store(&w, state);
    EXPECT_TRUE(state.border);
    EXPECT_EQ(state.size, 1);
    EXPECT_EQ(state.style, 2);
    EXPECT_EQ(state.title, "Shown");
    EXPECT_EQ(state.notes, "NOTES");
    EXPECT_EQ(state.hints, 4) << "no button chosen";
    EXPECT_TRUE(state.answers) << "a hidden control";
    EXPECT_EQ(state.answersHandled, 0);
}

// OK's commit takes from the draft every field of a control the window shows (through a
// handler, the fields it is declared to store in too) and the fields the table commits besides;
// a hidden control's field and a field the table does not name stay as the shared state has
// them, whatever the draft holds.
TEST(OptionsBindings, CommitTakesTheShownFieldsFromTheDraft)
{
    const auto rows = Window::Table()
                          .bindCheck("Border", &State::border)
                          .bindCheck("Answers", &State::answers, &Window::Answers_Action)
                          .alsoStores(&State::answersHandled)
                          .bindRadio("Size1", &State::size, 1)
                          .bindRadio("Size3", &State::size, 3)
                          .bindMenu("Style", &State::style)
                          .bindText("Title", &State::title)
                          .commits(&State::notes);
    State draft;
    Window w(draft, rows);
    w.size3->setChecked(true);
    w.answers->click();
    w.style->setCurrentIndex(2);
    w.title->setText("Typed");
    w.table.storeTexts(&w, draft);
    draft.notes = "Set by OK";
    draft.hints = 3; // a field the table does not name
    w.border->setVisible(false);
    w.border->setChecked(true);

    State shared;
    shared.border = false;
    shared.hints = 1;
    w.table.commit(&w, draft, shared);
    EXPECT_TRUE(shared.answers);
    EXPECT_EQ(shared.answersHandled, draft.answersHandled);
    EXPECT_EQ(shared.size, 3);
    EXPECT_EQ(shared.style, 2);
    EXPECT_EQ(shared.title, "Typed");
    EXPECT_EQ(shared.notes, "Set by OK");
    EXPECT_FALSE(shared.border) << "a hidden control";
    EXPECT_EQ(shared.hints, 1);
}

TEST(OptionsBindings, AControlTheWindowLacksIsAFault)
{
    const auto rows = Window::Table().bindCheck("Missing", &State::border);
    State state;
    EXPECT_THROW((Window(state, rows)), std::logic_error);
    const auto wrongKind = Window::Table().bindMenu("Border", &State::style);
    EXPECT_THROW((Window(state, wrongKind)), std::logic_error);
}

} // namespace
