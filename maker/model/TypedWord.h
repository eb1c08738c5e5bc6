#pragma once
// What becomes of a word the user hands over for the word list: it enters upper-cased and
// trimmed, at least two characters long, no longer than the grid is wide or high, with no
// space, no cut-out marker, no control character and nothing the puzzle files cannot store, and
// while the list has room; a word already in the list is added only when the user says so. The
// word entry field asks this rule and only shows its answer, so every road a word comes in by
// can ask it too.

#include <QString>

namespace maker {

struct GlobalsModule;

// Why a word is not taken; each has its message.
enum class WordRefusal { None, OneCharacter, TooBig, Spaces, Characters, ListFull };

struct TypedWord
{
    enum class Outcome {
        Nothing,      // nothing to add and nothing to say (an empty field, the placeholder)
        Add,          // add word
        AskDuplicate, // word is in the list already: ask before adding it again
        Refuse,       // show refusal's message, add nothing
    };
    Outcome outcome = Outcome::Nothing;
    QString word; // the word as it enters the list
    WordRefusal refusal = WordRefusal::None;
};

// The decision on text typed for the word list of g.
TypedWord judgeTypedWord(const GlobalsModule &g, const QString &text);

// Whether word, as it would enter (trimmed), may stand in the word list of g at all, whatever
// the list holds: None, or the last of its faults. Words that come in from a list are held to
// this part of the rule.
WordRefusal refusalOfWord(const GlobalsModule &g, const QString &word);
// The same for a grid of columns by rows, such as the one a puzzle about to be replaced will have.
WordRefusal refusalOfWord(int columns, int rows, const QString &word);

// The message a refused word is shown with, as the program words it.
QString wordRefusalMessage(WordRefusal refusal);

} // namespace maker
