#pragma once
// Puzzle texts that would break a page written without care: quotes that end a script string,
// markup that makes elements or closes the script, an entity, a backslash, every kind of line
// break, and characters beyond ASCII. Each must reach the reader exactly as typed.

#include <QString>

#include <vector>

namespace webfixtures {

inline std::vector<QString> hostileTexts()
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
        QStringLiteral("a\nb"),
        QStringLiteral("a\r\nb"),
        QString::fromUtf8("a\u2028b"),
        QString::fromUtf8("caf\u00e9"),
        QString::fromUtf8("\U0001F600"),
    };
}

} // namespace webfixtures
