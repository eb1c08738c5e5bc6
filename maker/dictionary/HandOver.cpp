#include "maker/dictionary/HandOver.h"

#include "formats/KindTable.h"
#include "maker/dictionary/ADictionary.h"
#include "maker/generator/WordOrders.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/model/TypedWord.h"
#include "maker/model/WordCharacters.h"
#include "maker/model/WordsNotTaken.h"
#include "platform/BusyCursor.h"
#include "platform/CheckedArray.h"
#include "platform/Failures.h"

#include <array>
#include <optional>

namespace maker {

namespace {

using K = PuzzleKind;
using T = WordTarget;
using C = ClueSource;
using I = InstructWhen;
using O = BuildOrder;

constexpr std::array<HandOverRow, 14> kRows{{
    {.kind = K::Crossword, .target = T::EnteredWords, .clue = C::DefinitionIfWordsAndClues,
     .order = O::WordPlacementSetting, .opensPrintOptions = false, .keepsPicturePosition = true},
    {.kind = K::FindAWord, .target = T::InputWords, .clue = C::None},
    {.kind = K::ClueFindAWord, .target = T::InputWords, .clue = C::Definition},
    {.kind = K::Clueless, .target = T::InputWords, .clue = C::Empty},
    {.kind = K::WordScramble, .target = T::InputWordsAndList, .clue = C::Definition, .instruct = I::First},
    {.kind = K::WordMatch, .target = T::InputWordsAndList, .clue = C::Definition, .instruct = I::First},
    {.kind = K::CodeWords, .target = T::InputWordsAndList, .clue = C::DefinitionIfWordsAndClues,
     .instruct = I::AfterWords},
    {.kind = K::WordDefinitions, .target = T::InputWordsAndList, .clue = C::Definition, .instruct = I::First,
     .withdrawsRemoveGraphic = true},
    {.kind = K::WordJumble, .target = T::InputWordsAndList, .clue = C::DefinitionIfWordsAndClues,
     .instruct = I::AfterWords},
    {.kind = K::ClueJumble, .target = T::InputWordsAndList, .clue = C::DefinitionIfWordsAndClues,
     .instruct = I::AfterWords},
    {.kind = K::CartoonJumble, .target = T::InputWordsAndList, .clue = C::DefinitionIfWordsAndClues,
     .instruct = I::AfterWords},
    {.kind = K::NoPeeky, .target = T::EnteredWords, .clue = C::DefinitionIfWordsAndClues, .instruct = I::AfterWords,
     .order = O::LongestFirst},
    {.kind = K::CircleFindAWord, .target = T::InputWords, .clue = C::None},
    {.kind = K::Communicative, .target = T::EnteredWords, .clue = C::DefinitionIfWordsAndClues,
     .instruct = I::AfterWords, .order = O::LongestFirst},
}};

static_assert(formats::hasOneRowPerKind(kRows), "every puzzle kind needs exactly one hand-over row");

// The clue the row gives word; nothing where the kind takes none.
std::optional<QString> clueOf(const GlobalsModule &g, const HandOverRow &row, const QString &word, bool wordsAndClues)
{
    switch (row.clue) {
    case C::None:
        return std::nullopt;
    case C::Empty:
        return QString();
    case C::DefinitionIfWordsAndClues:
        if (!wordsAndClues)
            return QString();
        [[fallthrough]];
    case C::Definition:
        if (!g.myDictionary)
            throw platform::NilObjectError(QStringLiteral("no dictionary loaded"));
        return g.myDictionary->GetDefinition(word);
    }
    return std::nullopt;
}

// The rule the kind's word lists take words by.
WordRule ruleOf(const HandOverRow &row)
{
    return row.target == T::EnteredWords ? WordRule::Crossword : WordRule::WordList;
}

// The words the kind takes, in their order, by its rule: the crossword's word rule in the grid
// the reset will give (the largest), or the worksheet lists' rule; leftOut counts the others. A
// dictionary holds words a puzzle cannot: longer than the grid, with a blank, of one letter.
QStringList wordsTaken(const HandOverRow &row, const QStringList &words, int &leftOut)
{
    const bool crossword = ruleOf(row) == WordRule::Crossword;
    QStringList taken;
    for (const QString &word : words) {
        if (crossword ? refusalOfWord(kMaxColumns, kMaxRows, word) == WordRefusal::None : !listWord(word).isEmpty())
            taken << word;
    }
    leftOut = static_cast<int>(words.size() - taken.size());
    return taken;
}

// The standard crossword's order follows the Edit menu's regenerate setting.
void orderEnteredWords(GlobalsModule &g, BuildOrder order)
{
    if (order == O::LongestFirst || (order == O::WordPlacementSetting && g.wordplacement == 1))
        enteredWordsLongestFirst(g);
    else if (order == O::WordPlacementSetting && g.wordplacement == 0)
        shuffleEnteredWords(g);
    // Any other setting keeps the list's alphabetical order.
}

// Runs the row's steps with the words the kind takes; closed is set once the words went to the
// kind, when the dictionary window's part is over.
PuzzleKind handOver(GlobalsModule &g, const HandOverRow &row, const QStringList &words, bool wordsAndClues,
                    bool &closed)
{
    EditorView &view = editorView();
    const bool crossword = row.target == T::EnteredWords;

    if (row.instruct == I::First)
        DocumentOps::Instruct();
    if (crossword) {
        g.regen = 1;
        // The reset makes the puzzle a standard crossword in upper case; the kind is put back.
        DocumentOps::newkv();
        g.worksheet = row.kind;
    } else {
        g.lettercase = 1;
    }
    if (!row.keepsPicturePosition)
        g.gposition = 0;
    if (row.withdrawsRemoveGraphic)
        view.nographicselected = false;

    const int n = static_cast<int>(words.size());
    for (int k = 1; k <= n; ++k) {
        const QString &word = words.at(k - 1);
        const std::optional<QString> clue = clueOf(g, row, word, wordsAndClues);
        if (crossword) {
            g.words(k) = word;
            g.clues(k) = clue.value_or(QString());
            continue;
        }
        g.fwords(k) = word;
        if (clue)
            g.fclues(k) = *clue;
        if (row.target == T::InputWordsAndList)
            g.flist(k) = word;
    }
    if (crossword) {
        g.wcnt = n;
    } else {
        g.fwcnt = n;
        if (row.target == T::InputWordsAndList)
            g.ftotalwords = n;
    }
    closed = true;

    if (crossword) {
        orderEnteredWords(g, row.order);
        g.regen = 1;
        g.resetwords2();
        g.oldpick = g.totalwords;
        g.pick = g.totalwords;
        if (!row.opensPrintOptions)
            view.showClue(g.clist(g.totalwords));
        view.gridChanged();
        view.nohtmlselected = true;
        view.noexportselected = true;
        g.gsavecrossword = true;
        g.cansave = true;
        g.saveaction = 2;
    }
    if (row.instruct == I::AfterWords)
        DocumentOps::Instruct();
    return row.opensPrintOptions ? row.kind : K::None;
}

} // namespace

std::span<const HandOverRow> handOverRows()
{
    return kRows;
}

HandOverResult handOverWords(GlobalsModule &g, const QStringList &words, bool wordsAndClues)
{
    const HandOverRow *row = formats::rowOfKind(kRows, g.worksheet);
    if (!row)
        return {};
    if (words.isEmpty()) {
        g.MessageOkCancel(QStringLiteral("Dictionary Error"),
                          QStringLiteral("No words found yet, click Cancel or try again."), QString());
        return {};
    }
    // Judged before anything changes: not one word the kind can take leaves the puzzle and the
    // lists as they are.
    int leftOut = 0;
    const QStringList taken = wordsTaken(*row, words, leftOut);
    if (taken.isEmpty()) {
        tellWordsNotTaken(ruleOf(*row), leftOut, 0, WordsKept::FirstInSource);
        return {};
    }
    // The crossword kinds replace the puzzle, so its unsaved changes are offered for saving.
    if (row->target == T::EnteredWords && !g.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
        return {HandOverOutcome::Cancelled, false, K::None};

    bool closed = false;
    std::optional<PuzzleKind> options;
    try {
        platform::BusyCursor busy;
        options = handOver(g, *row, taken, wordsAndClues, closed);
    } catch (const platform::IndexError &) {
    } catch (const platform::NilObjectError &) {
    }
    if (options) {
        tellWordsNotTaken(ruleOf(*row), leftOut, static_cast<int>(taken.size()), WordsKept::FirstInSource);
        return {HandOverOutcome::HandedOver, true, *options};
    }
    g.MessageOkCancel(QStringLiteral("Dictionary Error"),
                      QStringLiteral("Problem Using dictionary. Please contact Vell Software."), QString());
    return {HandOverOutcome::Failed, closed, K::None};
}

} // namespace maker
