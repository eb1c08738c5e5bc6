#pragma once
// The file types the programs know. On this platform a file's type is decided by its
// extension; the four-character Mac type and creator are kept for the files the programs
// write, and the types' names and extensions make the open and save dialogs' filters.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

struct FileType
{
    QString name;
    QStringList extensions; // without the dot, e.g. "qz5"; a leading dot is accepted and dropped
    QString macType;
    QString macCreator;
};

class FileTypes
{
public:
    // The process-wide registry.
    static FileTypes &instance();
    // Empties the process-wide registry (tests).
    static void reset();

    void add(FileType type);
    const std::vector<FileType> &types() const { return types_; }

    // The type of that name, ignoring case.
    std::optional<FileType> find(const QString &name) const;
    // The type of a path by its extension, ignoring case; the first registered match wins.
    std::optional<FileType> typeOfPath(const QString &path) const;
    // Whether the path's extension belongs to one of the named types; a name may belong to
    // several registered types (".pict"), and any of them will do.
    bool isOfAnyType(const QString &path, const QStringList &typeNames) const;
    // The Mac type and creator a writer gives the file at path; empty for unknown extensions.
    QString macTypeFor(const QString &path) const;
    QString macCreatorFor(const QString &path) const;

    // The QFileDialog filter for the named types, one entry each in the order given, joined by
    // ";;": "Crosswords (*.qz5 *.qzw)". Names not registered are left out.
    QString nameFilter(const QStringList &typeNames) const;

private:
    std::vector<FileType> types_;
};

} // namespace platform
