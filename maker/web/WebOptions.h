#pragma once
// The rules of the web page options window, without the window: what its opening stores and
// shows, what a colour pick stores at once, what OK and Cancel store, and which page writers OK
// runs. The window only maps its controls to these, on its draft.
//
// Each colour is kept twice: as a colour value, which only the options window reads (it shows
// it at the next opening), and as the six hex digits the pages write. A pick stores the hex
// digits in the draft at once and OK stores the value beside them; the pages are written from
// the draft, so a pick reaches them only through OK, and Cancel drops it with the draft.

#include "maker/model/Globals.h"
#include "platform/Colour.h"

#include <QString>

#include <functional>

namespace maker::web {

// The three colours of a page, as the window edits them.
struct PageColours
{
    platform::Colour titleBar;
    platform::Colour background;
    platform::Colour text;
};

enum class PageColour { TitleBar, Background, Text };

// What the window shows once it has opened.
struct OpenedOptions
{
    QString title;
    QString instructions;
    PageColours colours;
};

// The opening's stores: the standard clue style, the default web instructions, "Web Crossword"
// for an empty title and, while the background colour value is black (never set in this run),
// the six colour defaults. Gives the texts and the working colours the window shows: the title
// is the crossword's own title when it has one, as the pages prefer it.
OpenedOptions openWebOptions(GlobalsModule &g);

// The picker's prompt for a colour.
QString colourPrompt(PageColour which);

// A colour picked in the window: its hex digits are stored at once in the window's draft, for
// OK to commit.
void storePickedColour(GlobalsModule &g, PageColour which, const platform::Colour &colour);

// What OK takes from the window.
struct ChosenOptions
{
    PageColours colours;
    int clueStyle = 1; // 1 standard, 2 anagram, 3 mystery
    QString title;
    // On one line already: the apostrophes are what is left to replace.
    QString instructions;
    bool solution = true;
    bool answerLength = true;
};

// OK's stores: the colour values, the clue style, the title (for the crossword also its own
// title), the instructions with each apostrophe as "-", which the playable page's script
// could not carry, and the two boxes.
void commitWebOptions(GlobalsModule &g, const ChosenOptions &chosen);

// Cancel's stores: the window's draft is dropped; it notes the button and makes the crossword
// the kind.
void cancelWebOptions(GlobalsModule &g);

// The page writers OK runs, each on the state it is handed.
struct PageWriters
{
    std::function<void(GlobalsModule &)> staticPage;
    std::function<bool(GlobalsModule &)> playablePage; // false: nothing written, so no solution page follows
    std::function<void(GlobalsModule &)> playableSolution;
};

// For the life of an instance, OK runs these writers instead of the web pages' own (tests).
class PageWritersInUse
{
public:
    explicit PageWritersInUse(PageWriters writers);
    ~PageWritersInUse();
    PageWritersInUse(const PageWritersInUse &) = delete;
    PageWritersInUse &operator=(const PageWritersInUse &) = delete;

private:
    PageWriters writers_;
    PageWritersInUse *previous_ = nullptr;

    friend void writeChosenPages(GlobalsModule &g);
};

// Runs the writers the state's options ask for, on that state: the static page (which adds its
// own solution page), or the playable page and, when asked for and the page was written, its
// solution page. What the writers change besides the pages (the chosen file, whether a solution
// page was written) is left in the state.
void writeChosenPages(GlobalsModule &g);

} // namespace maker::web
