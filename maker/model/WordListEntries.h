#pragma once
// The 1-based word lists of the shared state (entered words and clues, unused words): finding
// an entry by its text and taking one out. Several commands remove words, and they must all
// keep each clue with its word.

#include "platform/CheckedArray.h"

#include <QString>

namespace maker {

// The first entry 1..count equal to text, letter case ignored (the last one when last is set);
// 0 when there is none.
int findEntry(const platform::Array<QString> &entries, int count, const QString &text, bool last = false);

// Takes entry k out of a list of count entries, and the same entry out of its partner list
// when one is given: later entries move down one place and the old last entry is emptied.
// The caller lowers its count.
void takeOutEntry(platform::Array<QString> &entries, platform::Array<QString> *partner, int k, int count);

} // namespace maker
