#pragma once
// The static web page "WebPage.html": the title row, the empty grid with its clue numbers, the
// Across and Down clue tables and the maker link row. Its solution page follows in
// SolutionPages.h, which lists the answers in the same numbered rows.

#include "maker/model/Globals.h"

#include <QString>
#include <QStringList>

namespace maker::web {

// The page's lines from the state as the writer leaves it: clues numbered, hint forms made.
// fileName (the chosen file's name with its extension) heads the browser's title.
QStringList staticPageLines(const GlobalsModule &g, const QString &fileName);

// A list's heading ("Across Clues:", "Down Answers:") in the page's text colour.
QString listHeading(const GlobalsModule &g, const QString &heading);
// One numbered row of a list: its number and its text (as stored; escaped here), in three
// lines. The number cell and the text cell leave their FONT elements open, as they always have.
QStringList numberedRow(const GlobalsModule &g, int number, const QString &text);

} // namespace maker::web
