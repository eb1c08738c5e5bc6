#pragma once
// Telling the user once what a reading of words did not take, whichever road the words came by
// (a word-list file, the clipboard, a dictionary search).

namespace maker {

// The rule that judged the words, which the message gives as the reason.
enum class WordRule {
    Crossword, // the crossword's word rule (refusalOfWord): fits the grid, no spaces
    WordList,  // the word-list rule (listWord): 2 to 25 characters, spaces allowed
};

// Which words a reading kept of a source that held more than a puzzle takes.
enum class WordsKept {
    FirstInSource,       // the first 200 in the source's order
    FirstAlphabetically, // the first 200 once sorted
};

// Tells the user once what a reading did not take: the words rule left out, with rule's reason,
// and, when the source held more words than a puzzle takes, which of them were used. One
// message for both; none when all were taken.
void tellWordsNotTaken(WordRule rule, int leftOut, int held, WordsKept kept);

} // namespace maker
