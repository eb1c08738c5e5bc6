#include "maker/model/DocumentFiles.h"

#include "maker/model/Globals.h"
#include "platform/FileTypes.h"
#include "platform/PictureCodec.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>

namespace maker {

QString documentWindowTitle(const QString &fileName)
{
    return QStringLiteral("Crossword Zantor V5 - ") + fileName;
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString documentDialogStart()
{
    return Globals.currentdir.isEmpty() ? documentsFolder() : Globals.currentdir;
}

namespace {
// The registered type's filter; the same text when the types are not registered (tests).
QString filterFor(const QString &typeName, const QString &fallback)
{
    const QString filter = platform::FileTypes::instance().nameFilter({typeName});
    return filter.isEmpty() ? fallback : filter;
}
} // namespace

QString crosswordsFilter()
{
    return filterFor(QStringLiteral("Crosswords"), QStringLiteral("Crosswords (*.qz5 *.qzw)"));
}

QString playerFileFilter()
{
    return filterFor(QStringLiteral("Crossword Player File"), QStringLiteral("Crossword Player File (*.qzp)"));
}

bool isPlayerFileName(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("qzp"), Qt::CaseInsensitive) == 0;
}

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

QImage bitmapRendering(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    QImage bitmap(picture.size(), QImage::Format_RGB32);
    if (bitmap.isNull())
        return QImage();
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, picture);
    return bitmap;
}

} // namespace

QByteArray pictureBlockImage(GlobalsModule &g)
{
    if (g.newbmp != 1 || g.Clipart.isNull())
        return QByteArray();
    const QImage bitmap = bitmapRendering(g.Clipart);
    if (bitmap.isNull())
        return QByteArray();
    g.Clipart = bitmap;
    return platform::PictureToJPEGString(g.Clipart);
}

void writePictureBlock(platform::TextFileWriter &out, const QByteArray &image)
{
    if (image.isEmpty())
        return;
    out.writeRaw("*BMP*");
    out.writeRaw(image);
}

QByteArray bytesAfterPictureMarker(const QByteArray &rest)
{
    // The marker is ASCII and QByteArray::toLower changes ASCII letters only, so positions match.
    const qsizetype at = rest.toLower().indexOf("*bmp*");
    return at < 0 ? QByteArray() : rest.mid(at + 5);
}

void showSaveError()
{
    Globals.MessageOkCancel(QStringLiteral("File Saving Error"),
                            QStringLiteral("Problem saving crossword. The crossword may be corrupt or permissions "
                                           "may be incorrect."),
                            QString());
}

void writeCellsAndPlacedWords(platform::TextFileWriter &out, const GlobalsModule &g, bool withSolverLetters)
{
    auto line = [&out](const QString &text) { out.writeLine(oneLine(text)); };
    auto number = [&out](int value) { out.writeLine(QString::number(value)); };

    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            line(g.letter(x, y));
            line(withSolverLetters ? g.pletter(x, y) : QString());
        }
    }
    for (int y = 1; y <= g.yzone; ++y)
        for (int x = 1; x <= g.xzone; ++x)
            number(g.grid(x, y));

    for (int i = 1; i <= g.totalwords; ++i) {
        line(g.list(i));
        number(g.listd(i));
        number(g.listx(i));
        number(g.listy(i));
        line(g.clist(i));
    }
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

DocumentLines::DocumentLines(const QByteArray &bytes)
    : in_(std::make_unique<platform::TextFileReader>(bytes, platform::TextEncoding::MacRoman)),
      endsWithTerminator_(bytes.endsWith('\n') || bytes.endsWith('\r'))
{
}

DocumentLines::~DocumentLines() = default;

QString DocumentLines::text()
{
    QString line = in_->readLine();
    if (in_->pastEnd()) {
        if (!endsWithTerminator_ || lastLineMissing_)
            throw DamagedFile{};
        lastLineMissing_ = true;
    }
    return line;
}

QString DocumentLines::word()
{
    QString line = text();
    if (!isFileWord(line))
        throw DamagedFile{};
    return line;
}

QString DocumentLines::cell()
{
    QString line = text();
    if (!isFileCell(line))
        throw DamagedFile{};
    return line;
}

int DocumentLines::number()
{
    return platform::leadingInt(text());
}

int DocumentLines::numberWithin(int low, int high)
{
    const int value = number();
    if (value < low || value > high)
        throw DamagedFile{};
    return value;
}

QByteArray DocumentLines::rest()
{
    return in_->readRemainingBytes();
}

} // namespace maker
