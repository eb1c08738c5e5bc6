#pragma once
// The playable page's own script blocks: its variables, message texts and HTML templates, the
// functions that draw the grid and take answers, and start-up, checking and the two functions
// the frames call. The pieces other exercise pages share live in ScriptUtilities.h. Each
// function gives its block's lines, a statement a line, unindented; PlayablePage.cpp puts them
// in the page's order.
//
// Two pages run this script: the web export's playable page and the single-file page. What
// tells them apart (texts, colours, spelling) is a PlayableVariant; the script's work is the same.
//
// In the script x is always a row index and y a column index, both counted from 0.

#include "maker/model/Globals.h"
#include "maker/web/ScriptUtilities.h"

#include <QString>
#include <QStringList>

namespace maker::web {

struct PlayableVariant
{
    // The head: the product meta name, the author meta content and the title, as stored.
    QString product;
    QString authorContent;
    QString title;
    // The rest are written as they stand into the page: texts are the insides of single-quoted
    // script strings, escaped already (the instructions, titles and placeholder as HTML).
    QString instructions;
    QString exerciseTitle;
    QString exerciseSubtitle;
    // The check's messages.
    QString correct;
    QString incorrect;
    QString yourScoreIs;
    // Six hex digits each: the title row; the grid row, both Check rows and the feedback row.
    QString titleRowColour;
    QString panelColour;
    // The body of the frames' placeholder document (HTML).
    QString loading;
    // The frameset's rows: the top frame's height, then the rest's.
    QString frameRows;
    // Comment lines between the commented body and the frameset.
    QStringList framesetNote;
    // Whether a standard clue carries its answer's length when the options ask for it.
    bool answerLength = true;
    // A grid without letter cells scores 100 (nothing was wrong) rather than 0 / 0.
    bool emptyGridScoresFull = false;
    Spelling spelling = Spelling::Full;
};

// The web export's playable page: its texts and colours from the options window.
PlayableVariant webExportVariant(const GlobalsModule &g);

// The variables from BoxSize to GetAnswerCloser.
QStringList playableVariableLines(const PlayableVariant &page);
// GoBack, BuildExercise, WriteFeedback, DisplayExercise, BuildClue, ShowClue, EnterAnswer and
// ShowHint.
QStringList playableDisplayLines(const PlayableVariant &page);
// StartUp: grid, instructions, bottom frame.
QStringList startUpLines();
// CheckAnswers, DoNothing and Blank.
QStringList checkingLines(const PlayableVariant &page);

} // namespace maker::web
