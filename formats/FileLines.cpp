#include "formats/FileLines.h"

#include "formats/Limits.h"

#include "platform/TextFile.h"

#include <algorithm>

namespace formats {

QString oneLine(const QString &text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

namespace {
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}
} // namespace

bool isFileWord(QStringView word)
{
    if (word.size() > kMaxWordLength)
        return false;
    return std::none_of(word.begin(), word.end(), [](QChar c) { return c == u'~' || isControl(c); });
}

bool isFileCell(QStringView cell)
{
    return cell.isEmpty() || (cell.size() == 1 && !isControl(cell.front()));
}

bool recordInsideGrid(const QString &word, int direction, int column, int row, int columns, int rows)
{
    if (direction != 1 && direction != 2)
        return false;
    if (column < 1 || column > columns || row < 1 || row > rows)
        return false;
    const qsizetype length = word.size();
    const qsizetype last = (direction == 1 ? row : column) + (length > 0 ? length - 1 : 0);
    return last <= (direction == 1 ? rows : columns);
}

namespace {
bool recordMatchesCells(const platform::Grid<QString> &letter, const QString &word, int direction, int column,
                        int row)
{
    for (int k = 0; k < word.size(); ++k) {
        const QString &cell = direction == 1 ? letter(column, row + k) : letter(column + k, row);
        if (cell == QLatin1String("~") || cell.compare(word.mid(k, 1), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}
} // namespace

bool answersFitTheirCells(const platform::Grid<QString> &letter, const platform::Array<QString> &list,
                          const platform::Array<int> &listd, const platform::Array<int> &listx,
                          const platform::Array<int> &listy, int count)
{
    for (int i = 1; i <= count; ++i) {
        if (list(i).isEmpty() || !recordMatchesCells(letter, list(i), listd(i), listx(i), listy(i)))
            return false;
        for (int j = 1; j < i; ++j) {
            if (listd(j) == listd(i) && listx(j) == listx(i) && listy(j) == listy(i))
                return false;
        }
    }
    return true;
}

FileLines::FileLines(const QByteArray &bytes)
    : in_(std::make_unique<platform::TextFileReader>(bytes, platform::TextEncoding::MacRoman)),
      mayMissLastLine_(bytes.endsWith('\n') || bytes.endsWith('\r'))
{
}

FileLines::~FileLines() = default;

QString FileLines::text()
{
    QString line = in_->readLine();
    if (in_->pastEnd()) {
        if (!mayMissLastLine_ || lastLineMissing_)
            throw DamagedFile{};
        lastLineMissing_ = true;
    }
    return line;
}

QString FileLines::word()
{
    QString line = text();
    if (!isFileWord(line))
        throw DamagedFile{};
    return line;
}

QString FileLines::cell()
{
    QString line = text();
    if (!isFileCell(line))
        throw DamagedFile{};
    return line;
}

int FileLines::number()
{
    return platform::leadingInt(text());
}

int FileLines::numberWithin(int low, int high)
{
    const int value = number();
    if (value < low || value > high)
        throw DamagedFile{};
    return value;
}

QByteArray FileLines::rest()
{
    return in_->readRemainingBytes();
}

} // namespace formats
