// File > Import Word List From Clipboard: the words of the clipboard's text become a new
// crossword. Digits and punctuation go; what is left is split into words.
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/WordListRules.h"

#include "platform/widgets/Canvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace maker {

namespace {

// The clipboard's plain text, composed (NFC), as other text from outside is read.
QString clipboardText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().normalized(QString::NormalizationForm_C) : QString();
}

// Removes "," and every character from "!" to "@" (punctuation, digits, the at sign), and the
// punctuation beyond ASCII (curly quotes, dashes) with them. Text copied on this desktop ends
// its lines in LF or CR LF, and a TAB or a no-break space parts two words as a blank does: all
// are made what the splitting expects, so that no line break or TAB ends up inside a word of the
// grid. Every other character stays for the word rule to judge: a letter the puzzle files hold
// is a letter like any, and a word holding one they cannot store is left out.
QString cleaned(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        if (code == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue; // the CR of a CR LF; its LF makes the break
        const bool beyondAscii = code > 127;
        if (code == '\n')
            out += QLatin1Char('\r');
        else if (code == '\t' || (beyondAscii && c.isSpace()))
            out += QLatin1Char(' ');
        else if (beyondAscii ? !c.isPunct() : code < 33 || code > 64)
            out += c;
    }
    return out;
}

// The words of the cleaned text in order, each once, at most 200; the user is told of the words
// left out and when the text held more.
QStringList wordsOf(const QString &text)
{
    const QChar pieceBreak = text.contains(QLatin1Char('\r')) ? QLatin1Char('\r') : QLatin1Char(' ');
    SourceWords read;
    for (const QString &piece : text.split(pieceBreak)) {
        for (const QString &field : blankFields(piece))
            read.takeNew(field);
    }
    tellWordsNotTaken(WordRule::WordList, read.leftOut(), keepWhatAPuzzleTakes(read.words),
                      WordsKept::FirstInSource);
    return read.words;
}

} // namespace

void MainWindow1::ClipboardImport()
{
    GlobalsModule &g = Globals;
    const QString text = clipboardText();

    if (text.isEmpty())
        return;
    if (!g.askToSaveChanges(GlobalsModule::SaveOccasion::ReplacingAnyChange))
        return;

    g.currentfile = QStringLiteral("Untitled.qz5");
    setWindowTitle(documentWindowTitle(g.currentfile));

    QStringList words = wordsOf(cleaned(text));
    if (words.size() > 1)
        words.sort(Qt::CaseInsensitive);
    if (words.size() < 2) {
        g.MessageOkCancel(QStringLiteral("Import Error"),
                          QStringLiteral("Clipboard text is in the wrong format. Try a different Import option."),
                          QString());
        return;
    }

    newkv();
    // The reset empties the name; it stays the one the title shows.
    g.currentfile = QStringLiteral("Untitled.qz5");
    g.wcnt = static_cast<int>(words.size());
    for (int i = 0; i < g.wcnt; ++i)
        g.words(i + 1) = words.at(i);
    g.resetwords2();

    g.regen = 1;
    g.oldpick = g.totalwords;
    g.pick = g.totalwords;
    g.relnum = g.totalwords;
    CurrentClueEF->clear();
    Canvas1->update();

    nohtmlselected = true;
    noexportselected = true;
    g.gsavecrossword = true;
    g.cansave = true;
    g.saveaction = 2;
}

bool MainWindow1::_FileImportWordListFromClipboard_Action()
{
    ClipboardImport();
    return false;
}

} // namespace maker
