#pragma once
// Telling the user once what a reading of words did not take, whichever road the words came by
// (a word-list file, the clipboard, a dictionary search).

namespace maker {

// Which words a reading kept of a source that held more than a puzzle takes.
enum class WordsKept {
    FirstInSource,       // the first 200 in the source's order
    FirstAlphabetically, // the first 200 once sorted
};

// Tells the user once what a reading did not take: the words the word rule left out, and, when
// the source held more words than a puzzle takes, which of them were used. One message for
// both; none when all were taken.
void tellWordsNotTaken(int leftOut, int held, WordsKept kept);

} // namespace maker
