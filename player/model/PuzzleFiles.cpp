#include "player/model/PuzzleFiles.h"

#include "player/model/Globals.h"

#include "platform/FileTypes.h"

#include <QStandardPaths>
#include <QStringList>

namespace player {

namespace {

const QString kCrosswords = QStringLiteral("Crosswords");
const QString kPlayerFile = QStringLiteral("Crossword Player File");

// The registered type's patterns ("*.qz5 *.qzw"); the type's own when the types are not
// registered (tests).
QString patternsOf(const QString &typeName, const QString &fallback)
{
    const auto type = platform::FileTypes::instance().find(typeName);
    if (!type)
        return fallback;
    QStringList patterns;
    for (const QString &extension : type->extensions)
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(u' ');
}

QString entry(const QString &name, const QString &patterns)
{
    return name + QStringLiteral(" (") + patterns + u')';
}

} // namespace

std::optional<PuzzleFileKind> puzzleFileKind(const QString &name)
{
    // The last four characters, as the desktop's hand-over has always been told apart.
    const QString ending = name.right(4);
    if (ending.compare(QLatin1String(".qzp"), Qt::CaseInsensitive) == 0)
        return PuzzleFileKind::PlayerFile;
    if (ending.compare(QLatin1String(".qz5"), Qt::CaseInsensitive) == 0
        || ending.compare(QLatin1String(".qzw"), Qt::CaseInsensitive) == 0)
        return PuzzleFileKind::Document;
    return std::nullopt;
}

QString dialogStart(const GlobalsModule &g)
{
    if (!g.currentdir.isEmpty())
        return g.currentdir;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString puzzleOpenFilter()
{
    const QString documents = patternsOf(kCrosswords, QStringLiteral("*.qz5 *.qzw"));
    const QString players = patternsOf(kPlayerFile, QStringLiteral("*.qzp"));
    // Both kinds in one list first: the dialog shows every puzzle the player can open.
    return QStringList{entry(kCrosswords + QStringLiteral(", ") + kPlayerFile, documents + u' ' + players),
                       entry(kCrosswords, documents), entry(kPlayerFile, players)}
        .join(QStringLiteral(";;"));
}

QString playerFileFilter()
{
    return entry(kPlayerFile, patternsOf(kPlayerFile, QStringLiteral("*.qzp")));
}

} // namespace player
