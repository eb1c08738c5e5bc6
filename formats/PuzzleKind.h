#pragma once
// The puzzle kinds. Their numbers are what documents and player files store and what
// Globals.worksheet has always held, so they never change; code names a kind, never a number.
#include <array>
#include <optional>

namespace formats {

enum class PuzzleKind : int {
    None = 0, // no kind chosen yet (the state before the start-up defaults run)
    Crossword = 1,
    FindAWord = 2,
    ClueFindAWord = 3,
    Clueless = 4,
    WordScramble = 5,
    WordMatch = 6,
    CodeWords = 7,
    WordDefinitions = 8,
    WordJumble = 9,
    ClueJumble = 10,
    CartoonJumble = 11,
    NoPeeky = 12,
    CircleFindAWord = 13,
    Communicative = 14,
};

// Every kind there is, in stored order: what the kind tables of each layer must all cover.
inline constexpr std::array<PuzzleKind, 14> kAllPuzzleKinds = {
    PuzzleKind::Crossword,       PuzzleKind::FindAWord,   PuzzleKind::ClueFindAWord,
    PuzzleKind::Clueless,        PuzzleKind::WordScramble, PuzzleKind::WordMatch,
    PuzzleKind::CodeWords,       PuzzleKind::WordDefinitions, PuzzleKind::WordJumble,
    PuzzleKind::ClueJumble,      PuzzleKind::CartoonJumble, PuzzleKind::NoPeeky,
    PuzzleKind::CircleFindAWord, PuzzleKind::Communicative,
};

// The number a file stores for a kind.
constexpr int storedNumber(PuzzleKind kind) { return static_cast<int>(kind); }

// The kind a stored number names, or nothing for a number no kind has (0 included).
std::optional<PuzzleKind> kindFromStored(int number);

// Whether a document or player file may hold the kind. The file layouts were fixed before the
// no-peeky, circle find-a-word and communicative kinds existed, so the readers refuse those.
constexpr bool fileMayHold(PuzzleKind kind)
{
    return kind >= PuzzleKind::Crossword && kind <= PuzzleKind::CartoonJumble;
}

} // namespace formats
