#pragma once
// Texts that would break a page if written unescaped: each one ends a string, a script, a
// comment or a character-data section, makes an element, or is not ASCII. The page tests put
// them at every place a puzzle text lands (title, instructions, author, clues, the crossword's
// own title) and check that the page stays whole and shows them as typed.

#include "WebFixtures.h"

#include <QString>
#include <QStringList>

namespace webfixtures {

inline QStringList hostileTexts()
{
    return {
        QStringLiteral("It's"),
        QStringLiteral("say \"hi\""),
        QStringLiteral("<script>window.PWNED=1</script>"),
        QStringLiteral("</script>"),
        QStringLiteral("]]>"),
        QStringLiteral("<!--"),
        QStringLiteral("Tom & Jerry"),
        QStringLiteral("a\\b"),
        QStringLiteral("line\nbreak"),
        QStringLiteral("line\r\nbreak"),
        QString::fromUtf8("line\u2028break"),
        QString::fromUtf8("caf\u00e9"),
        QString::fromUtf8("\U0001F600"),
    };
}

// All of the hostile texts in one, each behind a marker naming the place, so one page holds
// every text at every place.
inline QString allHostile(const QString &place)
{
    return place + QStringLiteral(": ") + hostileTexts().join(QStringLiteral(" | "));
}

// The CAT/TO crossword with every puzzle text a page writes made hostile.
inline void catAndToHostile()
{
    auto &g = maker::Globals;
    catAndTo();
    g.Puzzletitle = allHostile(QStringLiteral("title"));
    g.savepuzzletitle = allHostile(QStringLiteral("own title"));
    g.instructions = allHostile(QStringLiteral("instructions"));
    g.author = allHostile(QStringLiteral("author"));
    g.clist(1) = allHostile(QStringLiteral("clue 1"));
    g.clist(2) = allHostile(QStringLiteral("clue 2"));
}

} // namespace webfixtures
