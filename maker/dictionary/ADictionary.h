#pragma once
// The word/definition dictionary: each word (in capitals) with its definition, the words in file
// order, and a first-letter index into them so that a pattern led by a letter searches only that
// letter's words.
//
// The dictionary file is a run of records "WORD : definition", one a line. A line ends at a
// carriage return, a line feed, or both together (a file saved on this desktop loads as well as
// one that ends its lines in carriage returns only); the last may end at the end of the file.
// The reader drops the one character before the line's first colon and skips the one after it,
// whatever they are. A line without a colon holds no record: it is skipped and counted, so the
// user can be told. The first record of a word wins. The words are put in letter order as they
// load (the index needs each letter's words together), each letter's words in file order. The
// bytes are read as UTF-8 where they are valid UTF-8, else as Mac Roman.

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace maker {

class ADictionary
{
public:
    // The largest dictionary file read; a larger one fails to load.
    static constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;

    // Loads the dictionary file at path. Throws platform::NilObjectError when the file is
    // missing, unreadable or too large, or holds a record whose word is empty or does not begin
    // with a letter; nothing of a failed load remains. Words are upper-cased letter by letter
    // (platform::upperMacRoman), so a word keeps its length.
    explicit ADictionary(const QString &path);
    // An empty dictionary that keeps its words sorted as they are added.
    ADictionary();

    // The same load from the file's bytes (the constructor reads the file and calls this).
    static ADictionary fromBytes(const QByteArray &bytes);

    // The work a search may take: the matcher's units of work (its match limit) on each word
    // times the word's length, summed over the words. A search that would take more stops
    // within about a second.
    static constexpr qint64 kSearchWork = 1'000'000'000;

    // Empties results and fills it with the words matching "^" + pattern + "\b", ignoring case,
    // each word matched on its own, in the dictionary's order; true when any matched. A pattern
    // led by a letter searches only that letter's words, even one whose letter may be absent
    // ("s*", "f*.*q"); any other first character searches them all. Throws platform::RegexError
    // for an empty pattern, one holding a character other than letters, digits and "{}.,*" or a
    // brace outside a count ("{3,6}"), and one the matcher refuses. Throws
    // platform::SearchCostError when the search would take more work than workBudget. Results
    // stay empty on a failure, never a part of the words.
    bool FindInDictionary(const QString &pattern, QStringList &results, qint64 workBudget = kSearchWork) const;

    // The definition of the word (any case), else the word followed by " is not in this
    // Dictionary".
    QString GetDefinition(const QString &word) const;

    // Adds the word (upper-cased) in its letter's run in alphabetical order; false, changing
    // nothing, when it does not begin with a letter, holds a colon or is there already.
    bool AddToDictionary(const QString &word, const QString &definition);
    // Removes the word; false when it is not there.
    bool RemoveFromDictionary(const QString &word);
    // rename false: gives the word the definition text. rename true: renames the word to text,
    // keeping its definition; a rename that cannot add the new word puts the old entry back.
    // False when nothing changed.
    bool EditDictionaryEntry(const QString &word, const QString &text, bool rename);
    // When the entries changed since loading or the last save, writes them as a dictionary file
    // (UTF-8, records ended by carriage returns) through a save file, so a failed write leaves
    // the old file. Throws platform::NilObjectError when the file cannot be written.
    void SaveCustomDictionary(const QString &path);

    bool DictionaryChanged = false;

    // The words in order, and the index: slot L (1..26) is the number of words whose first
    // letter is the L-th letter of the alphabet or an earlier one; slot 0 is always 0.
    const QStringList &words() const { return wordList; }
    const std::array<int, 27> &index() const { return wordIndex; }
    int count() const { return int(wordList.size()); }
    // The lines the load skipped for holding no colon (blank lines are not counted).
    int skippedLines() const { return skippedLines_; }

protected:
    QHash<QString, QString> ourDict;
    QStringList wordList;
    std::array<int, 27> wordIndex{};
    bool NeedsSorted = false;

private:
    void load(const QByteArray &bytes);

    int skippedLines_ = 0;
};

} // namespace maker
