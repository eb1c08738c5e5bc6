#pragma once
// Puzzles and puzzle files for the tests of either program and of the file formats: answers
// placed into a puzzle (the maker's or the player's Globals, or a formats::PuzzleFile: they name
// their fields alike), a puzzle as a list of named fields, each as text, so a test can take a
// snapshot, compare two, and name the field that differs, and a file's bytes and lines.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace testsupport {

// Entries 1..count of a 1-based list of the state (words, clues, placed words) as a list.
template <typename List>
QStringList entries(const List &list, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << list(i);
    return out;
}

// Answer k: its word, direction (1 down, 2 across), first cell and clue, and its letters in the
// grid; the puzzle counts at least k answers.
template <typename Puzzle>
void placeAnswer(Puzzle &p, int k, const QString &word, int direction, int x, int y, const QString &clue)
{
    p.list(k) = word;
    p.listd(k) = direction;
    p.listx(k) = x;
    p.listy(k) = y;
    p.clist(k) = clue;
    for (int i = 0; i < word.size(); ++i)
        p.letter(direction == 2 ? x + i : x, direction == 2 ? y : y + i) = word.mid(i, 1);
    p.totalwords = std::max(p.totalwords, k);
}

struct Field
{
    const char *name;
    std::function<QString()> value;
};

// The cells of columns x rows, row by row.
inline QString cellsOf(int columns, int rows, const std::function<QString(int, int)> &cell)
{
    QStringList texts;
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x)
            texts << cell(x, y);
    return texts.join(u',');
}

inline QString entries(int count, const std::function<QString(int)> &entry)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << entry(i);
    return texts.join(u'|');
}

inline std::vector<QString> snapshotOf(const std::vector<Field> &fields)
{
    std::vector<QString> values;
    for (const Field &field : fields)
        values.push_back(field.value());
    return values;
}

inline void expectSameFieldsOf(const std::vector<Field> &fields, const std::vector<QString> &before,
                               const std::vector<QString> &after)
{
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(after[i].toStdString(), before[i].toStdString()) << fields[i].name;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The lines of a file whose every line ends in LF (the last one included).
inline QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline QByteArray joinLines(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + '\n';
    return bytes;
}

} // namespace testsupport
