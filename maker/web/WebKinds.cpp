#include "maker/web/WebKinds.h"

#include "maker/model/Globals.h"
#include "platform/Dialogs.h"

#include "formats/KindTable.h"

#include <array>

namespace maker::web {

namespace {

using K = PuzzleKind;

constexpr std::array<WebKindRow, 14> kRows{{
    {K::Crossword, true},
    {K::FindAWord, false},
    {K::ClueFindAWord, false},
    {K::Clueless, false},
    {K::WordScramble, false},
    {K::WordMatch, false},
    {K::CodeWords, false},
    {K::WordDefinitions, false},
    {K::WordJumble, false},
    {K::ClueJumble, false},
    {K::CartoonJumble, false},
    {K::NoPeeky, false},
    {K::CircleFindAWord, false},
    {K::Communicative, false},
}};

static_assert(formats::hasOneRowPerKind(kRows), "every puzzle kind needs exactly one web row");

} // namespace

std::span<const WebKindRow> webKindRows()
{
    return kRows;
}

bool writesWebPages(PuzzleKind kind)
{
    const WebKindRow *row = formats::rowOfKind(kRows, kind);
    return row && row->writesPages;
}

bool currentKindWritesWebPagesOrSay(const GlobalsModule &g)
{
    if (writesWebPages(g.worksheet))
        return true;
    platform::Dialogs::showSimpleMessage(
        QStringLiteral("Web Page Exports are only available for Standard Crossword Puzzles."));
    return false;
}

} // namespace maker::web
