// Makes "Default Dictionary.txt" from the WordNet database that Debian's wordnet-base installs,
// and the text file of WordNet's licence that goes with it:
//   makedictionary <wordnet folder> <dictionary file> <licence file>
// Every single-word lemma of the letters a to z, 2 to 20 letters long, becomes one record
// "WORD : definition", the definition taken from the gloss of the word's first sense, looked for
// among the nouns first, then the verbs, adjectives and adverbs. The records end in carriage
// returns and stand in alphabetical order, so they are grouped by first letter as the
// dictionary's index needs.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>

#include <cstdio>
#include <map>

namespace {

constexpr int kMinLetters = 2;
constexpr int kMaxLetters = 20;
constexpr qsizetype kMaxClue = 120;

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "makedictionary: cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

bool isDictionaryWord(const QByteArray &lemma)
{
    if (lemma.size() < kMinLetters || lemma.size() > kMaxLetters)
        return false;
    for (char c : lemma) {
        if (c < 'a' || c > 'z')
            return false;
    }
    return true;
}

// The definition part of a synset's gloss: the text before the first ";" and before any quoted
// example, printable ASCII only, with ":" (the record's separator) made ",", trimmed, and cut at
// a blank with "..." when longer than a clue may be.
QByteArray clueOf(const QByteArray &gloss)
{
    qsizetype end = gloss.size();
    for (const char stop : {';', '"'}) {
        const qsizetype at = gloss.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    QByteArray clue;
    for (qsizetype i = 0; i < end; ++i) {
        const char c = gloss.at(i);
        if (c == ':')
            clue += ',';
        else if (c >= ' ' && c <= '~')
            clue += c;
    }
    clue = clue.simplified();
    if (clue.size() > kMaxClue) {
        const QByteArray ellipsis("...");
        qsizetype cut = clue.lastIndexOf(' ', kMaxClue - ellipsis.size());
        if (cut <= 0)
            cut = kMaxClue - ellipsis.size();
        clue = clue.left(cut).trimmed() + ellipsis;
    }
    return clue;
}

// The licence that heads every database file, each line indented by two blanks and numbered.
QByteArray licenceOf(const QByteArray &file)
{
    QByteArray licence;
    for (const QByteArray &line : file.split('\n')) {
        if (!line.startsWith("  "))
            break;
        const QByteArray numbered = line.trimmed();
        const qsizetype blank = numbered.indexOf(' ');
        licence += (blank < 0 ? QByteArray() : numbered.mid(blank + 1)) + '\n';
    }
    return licence;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "makedictionary: cannot write %s\n", qPrintable(path));
    return false;
}

// The gloss of the synset whose line starts at byte offset of a data file: what follows " | ".
QByteArray glossAt(const QByteArray &data, qsizetype offset)
{
    qsizetype end = data.indexOf('\n', offset);
    if (end < 0)
        end = data.size();
    const QByteArray line = data.mid(offset, end - offset);
    const qsizetype bar = line.indexOf(" | ");
    return bar < 0 ? QByteArray() : line.mid(bar + 3);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: makedictionary <wordnet folder> <dictionary file> <licence file>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    // The parts of speech in the order their first senses are preferred.
    std::map<QByteArray, QByteArray> dictionary;
    for (const char *part : {"noun", "verb", "adj", "adv"}) {
        const QByteArray index = readWhole(folder + QStringLiteral("/index.") + QLatin1String(part));
        const QByteArray data = readWhole(folder + QStringLiteral("/data.") + QLatin1String(part));
        for (const QByteArray &line : index.split('\n')) {
            // The licence at the top of each file is indented by two blanks.
            if (line.isEmpty() || line.startsWith(' '))
                continue;
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 3 || !isDictionaryWord(fields.at(0)))
                continue;
            const QByteArray word = fields.at(0).toUpper();
            if (dictionary.count(word) != 0)
                continue;
            // The synset offsets close the line, most frequent sense first.
            const qsizetype senses = fields.at(2).toLongLong();
            if (senses < 1 || senses > fields.size())
                continue;
            bool ok = false;
            const qsizetype offset = fields.at(fields.size() - senses).toLongLong(&ok);
            if (!ok || offset < 0 || offset >= data.size())
                continue;
            const QByteArray clue = clueOf(glossAt(data, offset));
            if (!clue.isEmpty())
                dictionary.emplace(word, clue);
        }
    }

    QByteArray text;
    for (const auto &[word, clue] : dictionary)
        text += word + " : " + clue + '\r';
    if (!writeFile(QString::fromLocal8Bit(argv[2]), text)
        || !writeFile(QString::fromLocal8Bit(argv[3]), licenceOf(readWhole(folder + QStringLiteral("/data.noun")))))
        return 1;
    std::printf("makedictionary: %zu words\n", dictionary.size());
    return 0;
}
