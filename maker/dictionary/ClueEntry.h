#pragma once
// The clue-entry rules, apart from the window that shows them: one placed word at a time, its
// clue typed or looked up in the shared dictionary, one word or all at once. A placed word's clue
// lives in Globals.clist; every entered word with the same letters (letter case aside: placed
// words may be held in lower case) takes it as well, so the clues follow the words when the grid
// is rebuilt.
//
// Whatever stores a changed clue marks the puzzle changed, so a clue never goes unsaved.

#include <QString>

namespace maker {

struct GlobalsModule;

// A clue as it is stored: every line break (CR, LF or CR LF) one blank; nothing else changes.
QString storedClue(const QString &text);

class ClueEntry
{
public:
    // Starts at the first placed word.
    explicit ClueEntry(GlobalsModule &g);

    // The position shown, 1 to totalwords.
    int position() const { return cluecnt; }
    // What the window shows for it: the answer, its stored clue, and "3 of 12".
    QString answer() const;
    QString clue() const;
    QString positionText() const;

    // Next and Previous: take the typed clue, then go one word on or back, wrapping around.
    void next(const QString &typed);
    void previous(const QString &typed);
    // OK: marks the puzzle changed, takes the typed clue and gives every entered word the clue
    // of the placed word it matches (the last such placed word's, when several match).
    void confirm(const QString &typed);
    // Empties the clues of the placed words and of the entered words that match them. Nothing
    // happens with no placed word.
    void clearAll();

    // The text ResultST shows after a look-up.
    struct LookUp
    {
        bool searched = false; // false: no dictionary, the user was told and nothing changed
        QString result;
    };
    // Looks the shown word up and stores its definition as its clue; a word the dictionary
    // lacks keeps its clue and its answer is the result. Tries the default dictionary first
    // (once per run).
    LookUp search();
    // Looks every placed word up; found words take their definitions, the result counts the
    // others ("3 clues not found!").
    LookUp searchAll();

    // Marks the puzzle changed as typing in the clue field does.
    void typed();

private:
    // Stores the typed clue for the shown word, in clist and the matching entered words.
    void take(const QString &typed);
    void store(int placed, const QString &clue);
    void markChanged();
    bool dictionaryReady();

    GlobalsModule &g;
    int cluecnt = 1;
};

} // namespace maker
