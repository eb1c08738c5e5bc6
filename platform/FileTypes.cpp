#include "FileTypes.h"

#include <QFileInfo>

namespace platform {

namespace {
QString bareExtension(const QString &extension)
{
    return extension.startsWith(u'.') ? extension.mid(1) : extension;
}
} // namespace

FileTypes &FileTypes::instance()
{
    static FileTypes registry;
    return registry;
}

void FileTypes::reset()
{
    instance() = FileTypes();
}

void FileTypes::add(FileType type)
{
    for (QString &extension : type.extensions)
        extension = bareExtension(extension);
    types_.push_back(std::move(type));
}

std::optional<FileType> FileTypes::find(const QString &name) const
{
    for (const FileType &type : types_) {
        if (type.name.compare(name, Qt::CaseInsensitive) == 0)
            return type;
    }
    return std::nullopt;
}

std::optional<FileType> FileTypes::typeOfPath(const QString &path) const
{
    // The last suffix only: "Puzzle.backup.qz5" is a crossword.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return std::nullopt;
    for (const FileType &type : types_) {
        if (type.extensions.contains(suffix, Qt::CaseInsensitive))
            return type;
    }
    return std::nullopt;
}

bool FileTypes::isOfAnyType(const QString &path, const QStringList &typeNames) const
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return false;
    for (const QString &name : typeNames) {
        const auto type = find(name);
        if (type && type->extensions.contains(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString FileTypes::macTypeFor(const QString &path) const
{
    const auto type = typeOfPath(path);
    return type ? type->macType : QString();
}

QString FileTypes::macCreatorFor(const QString &path) const
{
    const auto type = typeOfPath(path);
    return type ? type->macCreator : QString();
}

QString FileTypes::nameFilter(const QStringList &typeNames) const
{
    QStringList entries;
    for (const QString &name : typeNames) {
        const auto type = find(name);
        if (!type)
            continue;
        QStringList patterns;
        for (const QString &extension : type->extensions)
            patterns << QStringLiteral("*.") + extension;
        // A type may register an extension twice; the dialog shows it once.
        patterns.removeDuplicates();
        entries << QStringLiteral("%1 (%2)").arg(type->name, patterns.join(u' '));
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace platform
