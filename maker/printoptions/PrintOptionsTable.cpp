#include "maker/printoptions/PrintOptionsTable.h"

#include "formats/KindTable.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/printoptions/CartoonJumbleWnd.h"
#include "maker/printoptions/PrintCFWnd.h"
#include "maker/printoptions/PrintCircleWnd.h"
#include "maker/printoptions/PrintCluelessWnd.h"
#include "maker/printoptions/PrintCommWnd.h"
#include "maker/printoptions/PrintFWnd.h"
#include "maker/printoptions/PrintJumbleWnd.h"
#include "maker/printoptions/PrintScramWnd.h"
#include "maker/printoptions/PrintWnd.h"
#include "platform/SingleInstance.h"

#include <array>

namespace maker {

namespace {

// The standard and the no-peeky crossword share the crossword's window.
void showCrosswordOptions(QWidget *within)
{
    PrintWnd::instance()->ShowModalWithin(within);
}

void showCluelessOptions(QWidget *within)
{
    PrintCluelessWnd::instance()->ShowModal(within);
}

void showCommunicativeOptions(QWidget *within)
{
    PrintCommWnd::instance()->ShowModal(within);
}

// The word-game windows are not modal: shown over the editor window, they go on by themselves.
void showFindAWordOptions(QWidget *within)
{
    PrintFWnd::instance()->ShowOver(within);
}

void showClueFindAWordOptions(QWidget *within)
{
    PrintCFWnd::instance()->ShowOver(within);
}

void showCircleOptions(QWidget *within)
{
    PrintCircleWnd::instance()->ShowOver(within);
}

// The clue scramble, the word match and the word definitions share one window.
void showTwoColumnOptions(QWidget *within)
{
    PrintScramWnd::instance()->ShowOver(within);
}

// The code words and the word and clue jumbles share one window.
void showJumbleOptions(QWidget *within)
{
    PrintJumbleWnd::instance()->ShowOver(within);
}

void showCartoonJumbleOptions(QWidget *within)
{
    CartoonJumbleWnd::instance()->ShowOver(within);
}

using K = PuzzleKind;

constexpr std::array<PrintOptionsRow, 14> kRows{{
    {K::Crossword, &showCrosswordOptions, false},
    {K::FindAWord, &showFindAWordOptions, false},
    {K::ClueFindAWord, &showClueFindAWordOptions, false},
    {K::Clueless, &showCluelessOptions, false},
    {K::WordScramble, &showTwoColumnOptions, false},
    {K::WordMatch, &showTwoColumnOptions, false},
    {K::CodeWords, &showJumbleOptions, false},
    {K::WordDefinitions, &showTwoColumnOptions, false},
    {K::WordJumble, &showJumbleOptions, false},
    {K::ClueJumble, &showJumbleOptions, false},
    {K::CartoonJumble, &showCartoonJumbleOptions, false},
    {K::NoPeeky, &showCrosswordOptions, true},
    {K::CircleFindAWord, &showCircleOptions, false},
    {K::Communicative, &showCommunicativeOptions, false},
}};

static_assert(formats::hasOneRowPerKind(kRows), "every puzzle kind needs exactly one print-options row");

} // namespace

std::span<const PrintOptionsRow> printOptionsTable()
{
    return kRows;
}

const PrintOptionsRow *printOptionsOf(PuzzleKind kind)
{
    return formats::rowOfKind(kRows, kind);
}

bool showPrintOptions(PuzzleKind kind, QWidget *within)
{
    const PrintOptionsRow *row = printOptionsOf(kind);
    if (!row || !row->show)
        return false;
    row->show(within);
    return true;
}

QWidget *editorWindow()
{
    // The window its own accessor made, without making one: the print options open without an
    // editor window too.
    return platform::SingleInstance<MainWindow1>::existing();
}

bool hidesAnswerLengths(PuzzleKind kind)
{
    const PrintOptionsRow *row = printOptionsOf(kind);
    return row && row->hidesAnswerLengths;
}

} // namespace maker
