#pragma once
// The playable page's own script blocks: its variables, message texts and HTML templates, the
// functions that draw the grid and take answers, and start-up, checking and the two functions
// the frames call. The pieces other exercise pages share live in ScriptUtilities.h. Each
// function gives its block's lines, a statement a line, unindented; PlayablePage.cpp puts them
// in the page's order.
//
// In the script x is always a row index and y a column index, both counted from 0.

#include "maker/model/Globals.h"

#include <QStringList>

namespace maker::web {

// The variables from BoxSize to GetAnswerCloser. The instructions and the title are written
// as HTML inside script strings, the two colours as six hex digits.
QStringList playableVariableLines(const GlobalsModule &g);
// GoBack, BuildExercise, WriteFeedback, DisplayExercise, BuildClue, ShowClue, EnterAnswer and
// ShowHint; the feedback row takes the title colour.
QStringList playableDisplayLines(const GlobalsModule &g);
// StartUp: grid, instructions, bottom frame.
QStringList startUpLines();
// CheckAnswers, DoNothing and Blank.
QStringList checkingLines();

} // namespace maker::web
