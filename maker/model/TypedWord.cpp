#include "maker/model/TypedWord.h"

#include "maker/model/Globals.h"
#include "maker/model/WordCharacters.h"

#include "platform/MacRoman.h"

namespace maker {

TypedWord judgeTypedWord(const GlobalsModule &g, const QString &text)
{
    QString word = platform::upperMacRoman(text.trimmed());

    bool duplicate = false;
    // An empty entry in the list is no reason to question an empty field.
    if (!word.isEmpty()) {
        for (int i = 1; i <= g.wcnt; ++i) {
            if (g.words(i).compare(word, Qt::CaseInsensitive) == 0)
                duplicate = true;
        }
    }
    // The placeholder is never one character long, so it is emptied before any test.
    if (word == QLatin1String("ENTER WORDS HERE"))
        word.clear();
    const WordRefusal refusal = refusalOfWord(g, word);

    if (refusal != WordRefusal::None)
        return {TypedWord::Outcome::Refuse, word, refusal};
    if (!duplicate && word.isEmpty())
        return {TypedWord::Outcome::Nothing, word, WordRefusal::None};
    // The list holds kMaxWords entries: a full list refuses even a duplicate without asking.
    if (g.wcnt >= kMaxWords)
        return {TypedWord::Outcome::Refuse, word, WordRefusal::ListFull};
    return {duplicate ? TypedWord::Outcome::AskDuplicate : TypedWord::Outcome::Add, word, WordRefusal::None};
}

WordRefusal refusalOfWord(const GlobalsModule &g, const QString &word)
{
    return refusalOfWord(g.xzone, g.yzone, word);
}

WordRefusal refusalOfWord(int columns, int rows, const QString &word)
{
    // The tests run in this order and a later failed test overrides an earlier one, so a word
    // with several faults is refused for the last of them.
    WordRefusal refusal = WordRefusal::None;
    if (word.length() == 1)
        refusal = WordRefusal::OneCharacter;
    if (word.length() > columns || word.length() > rows)
        refusal = WordRefusal::TooBig;
    if (word.contains(QLatin1Char(' ')))
        refusal = WordRefusal::Spaces;
    if (holdsNonWordCharacter(word))
        refusal = WordRefusal::Characters;
    return refusal;
}

QString wordRefusalMessage(WordRefusal refusal)
{
    switch (refusal) {
    case WordRefusal::None:
        break;
    case WordRefusal::OneCharacter:
        return QStringLiteral("Words must be more than one character.");
    case WordRefusal::TooBig:
        return QStringLiteral("The word you entered is too big for the current puzzles size.");
    case WordRefusal::Spaces:
        return QStringLiteral(
            "The word you entered has spaces which are not allowed. Please re-enter the word with the spaces removed.");
    case WordRefusal::Characters:
        return QStringLiteral("The word you entered has a \"~\", a control character or a character the puzzle "
                              "files cannot store, which are not allowed. Please re-enter the word without them.");
    case WordRefusal::ListFull:
        return QStringLiteral("The word list is full. A puzzle can hold at most 200 words.");
    }
    return QString();
}

} // namespace maker
