#include "maker/wordlists/ImportPreview.h"

#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/WordListRules.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace maker {

namespace {

// The layout of an import line: it has a word, of at most 20 characters and one word. A file
// that breaks it is no word/clue file and is refused whole.
constexpr int kMaxWordLength = 20;

QFont arial12(bool bold = false)
{
    return platform::kit::arialFont(12, bold);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place, Qt::Alignment align)
{
    return platform::kit::label(parent, name, text, place, arial12(), align | Qt::AlignTop);
}

// Return presses OK, whichever button has the focus.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    return platform::kit::button(parent, name, caption, place, arial12());
}

bool holdsBlank(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); });
}

// Whether a line's first field, trimmed, breaks the layout of the file.
bool breaksLayout(const QString &word)
{
    return word.isEmpty() || word.size() > kMaxWordLength || holdsBlank(word);
}

// The word a line's first field gives, by the rule every word list takes words by (2 to 25
// characters, no "~", control character or character the puzzle files cannot store),
// upper-cased; empty when the rule leaves it out.
// A one-letter word would have the generator lay it where a crossing already stands, and the
// crossword saved with it could not be opened again.
QString importedWord(const QString &field)
{
    return listWord(field.trimmed());
}

} // namespace

QStringList importLineFields(const QString &line)
{
    return line.split(Globals.sseparator == 1 ? QChar(u':') : QChar(u'\t'));
}

ImportPreviewWnd *ImportPreviewWnd::instance()
{
    return platform::SingleInstance<ImportPreviewWnd>::get([] { return new ImportPreviewWnd; });
}

ImportPreviewWnd::ImportPreviewWnd() : QDialog(MainWindow1::instance())
{
    // Deleted later, never at once: OK and Cancel close the window from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
}

void ImportPreviewWnd::Layout()
{
    setWindowTitle(QStringLiteral("Import Preview"));
    // A sheet over the main window: a close box, nothing to minimise, maximise or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(507, 378);
    setSizeGripEnabled(false);
}

void ImportPreviewWnd::CreateControls()
{
    _CreateControls0();
}

void ImportPreviewWnd::_CreateControls0()
{
    StaticText1 = makeLabel(this, "StaticText1",
                            QStringLiteral("Check the preview and if you are happy with the import click OK to continue "
                                           "the process. If nothing appears then the file is not in the correct "
                                           "format. "),
                            QRect(20, 22, 468, 38), Qt::AlignHCenter);
    StaticText1->setFont(arial12(true));
    StaticText1->setWordWrap(true);

    StaticText2 = makeLabel(this, "StaticText2",
                            QStringLiteral("eg   Word : Clue      OR  Word Clue\n       Word : Clue              Word Clue"),
                            QRect(152, 60, 205, 38), Qt::AlignLeft);

    ListBox1 = new QTableWidget(0, 2, this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(arial12());
    ListBox1->setGeometry(20, 101, 467, 228);
    ListBox1->setHorizontalHeaderLabels({QStringLiteral("Word"), QStringLiteral("Clue")});
    ListBox1->verticalHeader()->hide();
    ListBox1->setShowGrid(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The word takes 30% of the width and the clue the rest.
    ListBox1->setColumnWidth(0, 467 * 30 / 100);
    ListBox1->horizontalHeader()->setStretchLastSection(true);

    WcountST = makeLabel(this, "WcountST", QString(), QRect(20, 338, 295, 20), Qt::AlignHCenter);

    PushButton2 = makeButton(this, "PushButton2", QStringLiteral("Cancel"), QRect(338, 339, 69, 24));
    PushButton1 = makeButton(this, "PushButton1", QStringLiteral("OK"), QRect(419, 339, 69, 24));
    PushButton1->setDefault(true);

    setTabOrder(ListBox1, PushButton1);
    setTabOrder(PushButton1, PushButton2);

    connect(PushButton1, &QPushButton::clicked, this, &ImportPreviewWnd::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &ImportPreviewWnd::PushButton2_Action);
}

void ImportPreviewWnd::Event_Open()
{
    ListBox1->setRowCount(0);
    WcountST->clear();
    Globals.importfile = 1;

    // A file without a line to import is no word/clue file, and one of more lines than the
    // word list holds cannot become it: both are refused, with nothing listed.
    const int lines = Globals.tempwc.count();
    if (lines == 0 || lines > kMaxWords) {
        Globals.importfile = 0;
        return;
    }

    int examined = 0;
    // Words the word rule leaves out are listed but not counted as imported.
    int leftOut = 0;
    for (int i = 0; i < lines; ++i) {
        examined = i + 1;
        const QStringList fields = importLineFields(Globals.tempwc(i));
        if (fields.size() != 1 && fields.size() != 2) {
            // The count below still includes this line, so the user sees where the file went
            // wrong.
            Globals.importfile = 0;
            break;
        }
        const int row = ListBox1->rowCount();
        ListBox1->insertRow(row);
        ListBox1->setItem(row, 0, new QTableWidgetItem(fields.at(0)));
        for (int j = 0; j < fields.size(); ++j) {
            const QString part = fields.at(j).trimmed();
            if (j == 0 && breaksLayout(part)) {
                // The offending word stays the last row, as read; the count stays empty.
                Globals.importfile = 0;
                return;
            }
            if (j == 0 && importedWord(part).isEmpty())
                ++leftOut;
            ListBox1->setItem(row, j, new QTableWidgetItem(part));
        }
    }

    const int imported = examined - leftOut;
    WcountST->setText(imported == 1 ? QStringLiteral("1 word successfully imported")
                                    : QString::number(imported) + QStringLiteral(" words successfully imported"));
}

void ImportPreviewWnd::PushButton1_Action()
{
    accept();

    MainWindow1 *main = MainWindow1::instance();
    if (Globals.importfile != 1) {
        platform::Dialogs::showSimpleMessage(QStringLiteral("Import aborted."));
        Globals.wcnt = main->oldwcnt;
        return;
    }

    struct Entry
    {
        QString word;
        QString clue;
    };
    std::vector<Entry> entries;
    int leftOut = 0;
    for (int i = 0; i <= Globals.tempwc.ubound() && static_cast<int>(entries.size()) < kMaxWords; ++i) {
        const QString &line = Globals.tempwc(i);
        if (line.isEmpty())
            continue;
        const QStringList fields = importLineFields(line);
        const QString word = importedWord(fields.at(0));
        if (word.isEmpty()) {
            ++leftOut;
            continue;
        }
        entries.push_back({word, fields.size() > 1 ? fields.at(1).trimmed() : QString()});
    }
    // Longest first; words of equal length keep the order of the lines.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.word.size() > b.word.size(); });

    Globals.wcnt = static_cast<int>(entries.size());
    for (int n = 1; n <= Globals.wcnt; ++n) {
        Globals.words(n) = entries[static_cast<size_t>(n - 1)].word;
        Globals.clues(n) = entries[static_cast<size_t>(n - 1)].clue;
    }
    main->nohtmlselected = true;
    main->noexportselected = true;
    tellWordsNotTaken(WordRule::WordList, leftOut, Globals.wcnt, WordsKept::FirstInSource);

    Globals.resetwords2();

    Globals.relnum = Globals.totalwords;
    Globals.pick = Globals.totalwords;
    Globals.gsavecrossword = true;
    Globals.cansave = true;
    Globals.saveaction = 2;
    Globals.cansaveas = true;
    if (main->Canvas1)
        main->Canvas1->update();
}

void ImportPreviewWnd::PushButton2_Action()
{
    Globals.importfile = 0;
    Globals.wcnt = MainWindow1::instance()->oldwcnt;
    QDialog::reject();
}

void ImportPreviewWnd::reject()
{
    PushButton2_Action();
}

void ImportPreviewWnd::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

} // namespace maker
