#pragma once
// Reading and writing the programs' line-per-value files.
//
// A file is read whole into memory and handed out line by line; a line ends at CR, LF or
// CR LF, so files from any platform read alike. The bytes after the last line read (a picture's
// JPEG bytes) can be taken untouched. Files are written through QSaveFile: the old file is
// replaced only when the whole new file has been written, so a failed or interrupted save
// never destroys it.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace platform {

enum class TextEncoding { MacRoman, Utf8 };

// Who may read a file written anew: as the user's other files (what the system's settings give
// a new file, or the mode of the file replaced), or its owner alone, for a file that holds a
// secret such as a password.
enum class FileAccess { Usual, OwnerOnly };

// The leading whole number of a text, read the way the old framework's Val read numbers into
// integers: blanks around it are ignored, an optional sign is allowed, the digits stop at the
// first character that is not one ("12abc" and "12.7" give 12), and a text that does not start
// with a number gives 0. Values beyond the int range are clamped to it.
int leadingInt(QStringView text);

class TextFileReader
{
public:
    // A reader with nothing to read (as after a failed open).
    TextFileReader() = default;
    explicit TextFileReader(QByteArray bytes, TextEncoding encoding = TextEncoding::MacRoman);

    // Reads the whole file at path. On failure the reader is left empty and false is returned,
    // with the reason in errorString().
    bool open(const QString &path, TextEncoding encoding = TextEncoding::MacRoman);
    QString errorString() const { return error_; }

    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }
    TextEncoding encoding() const { return encoding_; }

    // True when every byte has been read.
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // True once a read was asked for after the end; such reads give "" (or 0).
    bool pastEnd() const { return pastEnd_; }

    // The next line without its terminator.
    QString readLine();
    // The next line as a number (see leadingInt).
    int readInt();
    // Everything after the line just read, as raw bytes, and the reader is then at the end.
    QByteArray readRemainingBytes();
    // Everything after the line just read, decoded, line endings kept as they are.
    QString readAll();

private:
    QString decode(const char *data, qsizetype size) const;

    QByteArray bytes_;
    qsizetype pos_ = 0;
    TextEncoding encoding_ = TextEncoding::MacRoman;
    bool pastEnd_ = false;
    QString error_;
};

class TextFileWriter
{
public:
    // Opens the new contents for path. If that fails, writes are ignored and commit() reports
    // the failure. OwnerOnly gives the new file its mode before the first byte is written, so
    // neither it nor the file it replaces is ever readable by others; when the mode cannot be
    // set, nothing is written and commit() fails.
    explicit TextFileWriter(const QString &path, TextEncoding encoding = TextEncoding::MacRoman,
                            FileAccess access = FileAccess::Usual);
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;
    // A writer destroyed without commit() leaves the old file as it was.
    ~TextFileWriter() = default;

    bool isOpen() const { return file_.isOpen(); }

    // The text and one LF.
    void writeLine(const QString &text);
    // The bytes as they are, with no terminator.
    void writeRaw(const QByteArray &bytes);

    // Puts the new file in place of the old one. False, with errorString(), when the file could
    // not be opened, written or renamed; the old file is then left as it was.
    bool commit();
    QString errorString() const;

private:
    QByteArray encode(const QString &text) const;

    QSaveFile file_;
    TextEncoding encoding_;
    QString error_;
};

} // namespace platform
