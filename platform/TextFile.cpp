#include "TextFile.h"

#include "MacRoman.h"

#include <QFile>

#include <limits>

namespace platform {

int leadingInt(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    constexpr long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (value < limit)
            value = value * 10 + (text[i].unicode() - u'0');
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

TextFileReader::TextFileReader(QByteArray bytes, TextEncoding encoding)
    : bytes_(std::move(bytes)), encoding_(encoding)
{
    // Editors on some systems start UTF-8 files with a byte order mark; it is not text.
    if (encoding_ == TextEncoding::Utf8 && bytes_.startsWith("\xEF\xBB\xBF"))
        pos_ = 3;
}

bool TextFileReader::open(const QString &path, TextEncoding encoding)
{
    *this = TextFileReader();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error_ = file.errorString();
        return false;
    }
    *this = TextFileReader(std::move(bytes), encoding);
    return true;
}

QString TextFileReader::decode(const char *data, qsizetype size) const
{
    if (encoding_ == TextEncoding::Utf8)
        return QString::fromUtf8(data, size);
    return decodeMacRoman(data, size);
}

QString TextFileReader::readLine()
{
    if (atEnd()) {
        pastEnd_ = true;
        return QString();
    }
    const char *data = bytes_.constData();
    const qsizetype size = bytes_.size();
    qsizetype end = pos_;
    while (end < size && data[end] != '\r' && data[end] != '\n')
        ++end;
    QString line = decode(data + pos_, end - pos_);
    pos_ = end;
    if (pos_ < size) {
        if (data[pos_] == '\r' && pos_ + 1 < size && data[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
    }
    return line;
}

int TextFileReader::readInt()
{
    return leadingInt(readLine());
}

QByteArray TextFileReader::readRemainingBytes()
{
    QByteArray rest = pos_ < bytes_.size() ? bytes_.mid(pos_) : QByteArray();
    pos_ = bytes_.size();
    return rest;
}

QString TextFileReader::readAll()
{
    const QByteArray rest = readRemainingBytes();
    return decode(rest.constData(), rest.size());
}

TextFileWriter::TextFileWriter(const QString &path, TextEncoding encoding, FileAccess access)
    : file_(path), encoding_(encoding)
{
    if (!file_.open(QIODevice::WriteOnly)) {
        error_ = file_.errorString();
        return;
    }
    // QSaveFile gives the new file the mode of the one it replaces, or the usual mode of a new
    // file; the rename keeps whatever the new file has when it is committed.
    if (access == FileAccess::OwnerOnly
        && !file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        error_ = QStringLiteral("The file could not be made private to its owner: %1").arg(file_.errorString());
        file_.cancelWriting();
        file_.commit();
    }
}

QByteArray TextFileWriter::encode(const QString &text) const
{
    if (encoding_ == TextEncoding::Utf8)
        return text.toUtf8();
    return encodeMacRoman(text);
}

void TextFileWriter::writeLine(const QString &text)
{
    if (!file_.isOpen())
        return;
    QByteArray bytes = encode(text);
    bytes.append('\n');
    file_.write(bytes);
}

void TextFileWriter::writeRaw(const QByteArray &bytes)
{
    if (file_.isOpen())
        file_.write(bytes);
}

bool TextFileWriter::commit()
{
    if (!file_.isOpen()) {
        if (error_.isEmpty())
            error_ = QStringLiteral("The file is not open for writing.");
        return false;
    }
    // A short write at the last flush leaves no error that QSaveFile's commit sees, so it would
    // put a truncated file in place of the old one: flush first and keep the old file when that
    // fails. The first failed flush may have written part of the buffer; a second names the cause.
    if (!file_.flush() && !file_.flush()) {
        error_ = file_.errorString();
        file_.cancelWriting();
        file_.commit();
        return false;
    }
    return file_.commit();
}

QString TextFileWriter::errorString() const
{
    return error_.isEmpty() ? file_.errorString() : error_;
}

} // namespace platform
