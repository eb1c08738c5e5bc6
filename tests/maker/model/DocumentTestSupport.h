#pragma once
// Shared by the document, player-file and older-document tests: fixture files, the lines of a
// file, and a small puzzle to write.

#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace documenttest {

inline QString fixture(const char *name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QString::fromLatin1(name);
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

// An empty puzzle, as every new puzzle starts.
inline maker::MainWindow1 *freshPuzzle()
{
    maker::resetGlobals();
    maker::MainWindow1 *w = maker::MainWindow1::instance();
    w->newkv();
    return w;
}

// A 7 by 5 puzzle: HELLO across and HAT and OWL down, ZEBRA entered but unused.
//   H E L L O . .
//   A . . . W . .
//   T . . . L . .
inline void makeSamplePuzzle()
{
    using maker::Globals;
    Globals.xzone = 7;
    Globals.yzone = 5;
    const char *rows[] = {"HELLO", "A...W", "T...L"};
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 5; ++x)
            if (rows[y - 1][x - 1] != '.')
                Globals.letter(x, y) = QString(QChar(rows[y - 1][x - 1]));
    struct Placed
    {
        const char *word;
        int direction, x, y;
        const char *clue;
    };
    const Placed placed[] = {{"HELLO", 2, 1, 1, "A greeting"}, {"HAT", 1, 1, 1, "Worn on the head"},
                             {"OWL", 1, 5, 1, "Night bird"}};
    Globals.totalwords = 3;
    for (int i = 1; i <= 3; ++i) {
        Globals.list(i) = placed[i - 1].word;
        Globals.listd(i) = placed[i - 1].direction;
        Globals.listx(i) = placed[i - 1].x;
        Globals.listy(i) = placed[i - 1].y;
        Globals.clist(i) = placed[i - 1].clue;
    }
    const char *entered[][2] = {{"HELLO", "A greeting"}, {"HAT", "Worn on the head"}, {"OWL", "Night bird"},
                                {"ZEBRA", "Striped horse"}};
    Globals.wcnt = 4;
    for (int i = 1; i <= 4; ++i) {
        Globals.words(i) = entered[i - 1][0];
        Globals.clues(i) = entered[i - 1][1];
    }
    Globals.ucnt = 1;
    Globals.ulist(1) = "ZEBRA";
    Globals.author = "Ann Author";
    Globals.Playerpassword = "plomek";
}

} // namespace documenttest
