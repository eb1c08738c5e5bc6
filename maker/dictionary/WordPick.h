#pragma once
// The two rules of a dictionary search that are not the search itself: how many words it keeps,
// and which, when more match than that.

#include <QString>
#include <QStringList>

#include <optional>

namespace maker {

// The most words a search keeps. The label offers 150, but a list of more than 100 is never
// kept: a maximum below 1 or above 100 becomes 100.
constexpr int kMostWordsKept = 100;

// The whole part of the number the text begins with (0 for a text that is no number); nothing
// where that is below 1 or above kMostWordsKept, and the search then keeps kMostWordsKept.
std::optional<int> maximumWords(const QString &text);

// max of the found words at random (platform::Random), each at most once, in the order drawn;
// all of them, in their order, when there are no more than max.
QStringList pickWords(const QStringList &found, int max);

} // namespace maker
