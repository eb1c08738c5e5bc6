#pragma once
// What the puzzle-type chooser shows of each puzzle kind, one row per kind: the kind's button
// (its name, caption and help tag), the title, the preview picture and the description. The
// standard crossword is what the chooser returns to and the word scramble is reached by no
// menu, so their rows have no button and nothing to show.
#include "formats/PuzzleKind.h"

#include <QString>

#include <optional>
#include <span>

namespace maker {

using formats::PuzzleKind;

// A description as its paragraphs, plain ASCII. Each is followed by two carriage returns, so
// that a blank line parts them; the last one only where closingBreak says so.
struct ChooserDescription
{
    std::span<const char *const> paragraphs;
    bool closingBreak = false;
};

struct ChooserKindRow
{
    PuzzleKind kind = PuzzleKind::None;
    const char *button = nullptr; // the button's object name; null where the kind has no button
    const char *caption = "";
    const char *helpTag = "";
    const char *title = "";
    const char *preview = ""; // the built-in picture of a printed sheet of the kind
    ChooserDescription description;
    // The chooser opening on the kind may tell more than its button; without paragraphs it
    // tells the same.
    ChooserDescription openingDescription;
};

// Every row, one per kind, those with a button in the window's order (groups from top to
// bottom, buttons from left to right).
std::span<const ChooserKindRow> chooserKindRows();

// The row of the kind, or null where it has none (no kind chosen yet).
const ChooserKindRow *chooserKindOf(PuzzleKind kind);

// The description's text: paragraphs joined by two carriage returns, closing blanks kept.
QString descriptionText(const ChooserDescription &description);

// What the chooser shows for a kind.
struct ChooserDisplay
{
    QString title;
    QString preview; // the name of the built-in picture
    QString description;
};

// What a click on the kind's button shows; nothing for a kind without a button.
std::optional<ChooserDisplay> buttonDisplay(PuzzleKind kind);

// What the chooser shows as it opens on the kind; nothing for a kind without a button, which
// leaves the display as it was made.
std::optional<ChooserDisplay> openingDisplay(PuzzleKind kind);

} // namespace maker
