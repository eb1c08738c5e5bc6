#include "maker/dictionary/ClueEntry.h"

#include "maker/dictionary/ADictionary.h"
#include "maker/dictionary/SharedDictionary.h"
#include "maker/model/Globals.h"

namespace maker {

namespace {

bool sameWord(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The store's answer for a word it lacks ends in " is not in this Dictionary"; a definition
// saying the same in any letter case counts as none.
bool notInDictionary(const QString &definition)
{
    return definition.contains(QStringLiteral("is not in this dictionary"), Qt::CaseInsensitive);
}

} // namespace

QString storedClue(const QString &text)
{
    QString clue = text;
    clue.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // The text field ends its lines in LF; Qt's own separators stand for line ends too.
    for (const QChar end : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        clue.replace(end, QChar(u' '));
    return clue;
}

ClueEntry::ClueEntry(GlobalsModule &g) : g(g) {}

QString ClueEntry::answer() const
{
    return g.list(cluecnt);
}

QString ClueEntry::clue() const
{
    return g.clist(cluecnt);
}

QString ClueEntry::positionText() const
{
    return QString::number(cluecnt) + QStringLiteral(" of ") + QString::number(g.totalwords);
}

void ClueEntry::next(const QString &typed)
{
    take(typed);
    if (++cluecnt > g.totalwords)
        cluecnt = 1;
}

void ClueEntry::previous(const QString &typed)
{
    take(typed);
    if (--cluecnt < 1)
        cluecnt = g.totalwords;
}

void ClueEntry::confirm(const QString &typed)
{
    markChanged();
    take(typed);
    for (int i = 1; i <= g.totalwords; ++i) {
        for (int j = 1; j <= g.wcnt; ++j) {
            if (sameWord(g.words(j), g.list(i)))
                g.clues(j) = g.clist(i);
        }
    }
}

void ClueEntry::clearAll()
{
    if (g.totalwords < 1)
        return;
    for (int i = 1; i <= g.totalwords; ++i)
        store(i, QString());
}

ClueEntry::LookUp ClueEntry::search()
{
    LookUp lookUp;
    if (!dictionaryReady())
        return lookUp;
    lookUp.searched = true;
    const QString definition = g.myDictionary->GetDefinition(g.list(cluecnt));
    if (notInDictionary(definition))
        lookUp.result = definition;
    else if (g.clist(cluecnt) != definition) {
        g.clist(cluecnt) = definition;
        markChanged();
    }
    return lookUp;
}

ClueEntry::LookUp ClueEntry::searchAll()
{
    LookUp lookUp;
    if (!dictionaryReady())
        return lookUp;
    lookUp.searched = true;
    int missing = 0;
    for (int i = 1; i <= g.totalwords; ++i) {
        const QString definition = g.myDictionary->GetDefinition(g.list(i));
        if (notInDictionary(definition))
            ++missing;
        else if (g.clist(i) != definition) {
            g.clist(i) = definition;
            markChanged();
        }
    }
    lookUp.result = QString::number(missing) + QStringLiteral(" clues not found!");
    return lookUp;
}

void ClueEntry::typed()
{
    g.gsavecrossword = true;
    g.cansave = true;
}

void ClueEntry::take(const QString &typed)
{
    store(cluecnt, storedClue(typed));
}

// Every entered word with the placed word's letters takes the clue, not only the first.
void ClueEntry::store(int placed, const QString &clue)
{
    bool changed = g.clist(placed) != clue;
    g.clist(placed) = clue;
    for (int j = 1; j <= g.wcnt; ++j) {
        if (sameWord(g.words(j), g.list(placed)) && g.clues(j) != clue) {
            g.clues(j) = clue;
            changed = true;
        }
    }
    if (changed)
        markChanged();
}

void ClueEntry::markChanged()
{
    g.gsavecrossword = true;
    g.cansave = true;
    g.saveaction = 2;
}

bool ClueEntry::dictionaryReady()
{
    const bool triedBefore = g.dictbuild;
    loadDefaultDictionary(g, DefaultLoadCheck::LoadOnly);
    if (g.myDictionary)
        return true;
    // A load that failed just now has said so already; one message per press is enough.
    if (triedBefore)
        g.MessageOkCancel(QStringLiteral("File Loading Error"),
                          QStringLiteral("Problem loading dictionary. Please locate the file 'Default Dictionary.txt' "
                                         "in the application folder."),
                          QString());
    return false;
}

} // namespace maker
