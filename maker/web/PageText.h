#pragma once
// The one page-writing layer every web page writer stands on: puzzle texts made safe for the
// place they land in, the "holds a letter" test, the colours as the pages write them, the clue
// texts by clue style, the web page save dialog, and the sink that writes a page's lines.
//
// Every page is pure ASCII with LF line ends. A text without any of the characters an escape
// names passes through unchanged, byte for byte, so an ordinary title or clue reads in the page
// exactly as typed; a hostile one (a quote, "</script>", "<!--", a line break) can neither end
// its string nor make an element. Control characters other than line breaks are dropped by
// every escape, so none reaches a page.

#include "maker/model/Globals.h"
#include "platform/Colour.h"

#include <QString>
#include <QStringList>

namespace maker::web {

// HTML text: "&", "<" and ">" as entities, each line break (LF, CR LF, CR, U+2028, U+2029) as
// "&#10;", other control characters dropped, and every other character beyond ASCII as "&#N;"
// of its code point.
QString html(const QString &text);
// An attribute value: as html, and the quotes as "&quot;" and "&#39;" as well.
QString attribute(const QString &text);
// The inside of a single-quoted script string: "\", "'" and '"' behind a backslash; CR, LF,
// U+2028 and U+2029 as "\r", "\n", "\u2028" and "\u2029"; "<", ">" and "&" as "\x3C", "\x3E"
// and "\x26", so nothing can close the script or its comment; other control characters
// dropped; every other character beyond ASCII as "\uXXXX".
QString scriptString(const QString &text);
// Text that the page's script writes into a frame as HTML: escaped as HTML, then as a script
// string.
QString scriptHtml(const QString &text);

// Whether a grid cell holds a letter: neither empty nor "~" (a cell an applied shape cut out).
bool holdsLetter(const QString &cell);

// A colour as six hexadecimal digits (two each for red, green and blue, upper case), as the
// pages write it after "#".
QString hexText(const platform::Colour &colour);
// A stored hex colour as a page writes it: six hexadecimal digits as they stand; anything else
// (a colour never set) as black, so nothing but a colour ever reaches the attribute.
QString pageColour(const QString &hex);
// The same, but a colour never set stays empty, so its attribute reads "#" alone, as the pages
// that have always written it so keep it.
QString pageColourOrNone(const QString &hex);

// The title a page shows where it prefers the crossword's own: g.savepuzzletitle, else the
// options window's g.Puzzletitle (as stored; escape it for its place).
QString ownOrPageTitle(const GlobalsModule &g);

// Builds the state's hint forms that anagram (2) and mystery (3) clues stand on, drawing new
// anagrams; standard clues need none.
void makeHintForms(GlobalsModule &g);
// What every page writer does before it writes the puzzle: the puzzle, not its solution, is
// being written (g.solution 0), the clues are numbered afresh and the hint forms made.
void numberPuzzleForPage(GlobalsModule &g);
// The text standing for placed word w in a page's clue lists, as stored (escape it for its
// place): the clue for standard clues (followed by " (n)", the answer's length, when
// g.answerlength is set), the hint form for anagram and mystery clues, else nothing.
// A page that never shows lengths passes lengthAllowed false.
QString clueText(const GlobalsModule &g, int w, bool lengthAllowed = true);

// A file name made fit for an address: every character but letters, digits and "-._~"
// percent-encoded (UTF-8), so a space, a quote or "#" cannot cut the address short.
QString addressName(const QString &name);

// The filter of the registered web page type.
QString webPageFilter();
// The web page save dialog: the prompt, the suggested name and the title given, starting at
// initialPath (none: wherever the desktop starts). The chosen path, or empty when cancelled.
QString askForPage(const QString &prompt, const QString &suggestedName, const QString &title,
                   const QString &initialPath);

// The start every page writer shares: the web page save dialog with the usual prompt, the
// suggested name and the title given, starting where the state's last document dialog was. Once
// a file is chosen it is remembered in the state for the next dialog (g.currentdir), the puzzle
// (not its solution) is numbered and the hint forms are made. The chosen path, or empty when
// cancelled (nothing changed).
QString choosePageAndNumber(GlobalsModule &g, const QString &suggestedName, const QString &title);

// Writes a page's lines at path through one atomic save. False, after the "Export Error"
// message, when it could not be written: an older file of that name is left intact.
bool savePage(const QString &path, const QStringList &lines);

} // namespace maker::web
