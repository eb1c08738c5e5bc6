#include "maker/wordlists/CreateWnd.h"

#include "maker/mainwindow/EditFieldCentred.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/DocumentFiles.h"
#include "maker/model/Globals.h"
#include "maker/model/TextExport.h"
#include "maker/model/TypedWord.h"
#include "maker/model/WordCharacters.h"
#include "maker/model/WordListEntries.h"
#include "maker/wordlists/WordListReading.h"
#include "maker/wordlists/WordListRules.h"
#include "platform/BusyCursor.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/Dialogs.h"
#include "platform/FileTypes.h"
#include "platform/MacRoman.h"
#include "platform/SingleInstance.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <mutex>
#include <optional>
#include <set>

// The trash picture is one of the toolbar's icons; their resources sit in a static library
// and must be registered by whoever draws them. Q_INIT_RESOURCE has to stand outside any
// namespace.
static void registerToolbarIcons()
{
    Q_INIT_RESOURCE(ToolbarIcons);
}

namespace maker {

namespace {


QFont systemFont(int points)
{
    return platform::kit::systemFont(points);
}

// Return presses Add Word only, whichever button has the focus.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    return platform::kit::button(parent, name, caption, place, systemFont(12));
}

// Letters with accents lose them: the words go into a grid of plain letters. A character with
// no plain form (an emoji, a letter such as "Ł") stays, so that the word rule leaves its word
// out rather than a word without it, which is not the one written, coming in.
QString withoutAccents(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.unicode() < 128 || !c.isMark())
            plain.append(c);
    }
    return plain;
}

// The word a line of a word-list file gives: the text before its first blank, trimmed and in
// upper case; empty when the line is empty or begins with a blank, or when the word holds a
// character no word may hold.
QString wordOfLine(const QString &line)
{
    const QString word = withoutAccents(line).section(QLatin1Char(' '), 0, 0).trimmed();
    return holdsNonWordCharacter(word) ? QString() : platform::upperMacRoman(word);
}

bool inWordStore(const QString &word)
{
    return MainWindow1::instance()->checkforduplicates(Globals.words, word);
}

// Two rows hold the same word when they match ignoring letter case, as compare() matches them;
// ordering by the same comparison puts such rows together.
struct IgnoringCase
{
    bool operator()(const QString &a, const QString &b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};
using RowWords = std::set<QString, IgnoringCase>;

// Edit mode writes a typed word into the word list at once, so it must pass the word rule there
// and then: a word too long for the grid would make a crossword that cannot be opened again once
// saved. The refusal is told as the word entry field tells it; the word stays in the field.
bool takesWordRule(const GlobalsModule &g, const QString &word)
{
    const WordRefusal refusal = refusalOfWord(g, word);
    if (refusal == WordRefusal::None)
        return true;
    platform::Dialogs::showSimpleMessage(wordRefusalMessage(refusal));
    return false;
}

QString textFilter()
{
    const QString filter = platform::FileTypes::instance().nameFilter({QStringLiteral("Text/Plain")});
    return filter.isEmpty() ? QStringLiteral("Text/Plain (*.txt)") : filter;
}

} // namespace

CreateWnd *CreateWnd::instance()
{
    CreateWnd *window = platform::SingleInstance<CreateWnd>::existing();
    if (!window) {
        window = platform::SingleInstance<CreateWnd>::getWhileThere([] { return new CreateWnd; });
        window->Event_Open();
        // The main window takes no input while the editor is open.
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
    }
    return window;
}

CreateWnd *CreateWnd::openInstance()
{
    return platform::SingleInstance<CreateWnd>::existing();
}

CreateWnd::CreateWnd()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void CreateWnd::Layout()
{
    setWindowTitle(QStringLiteral("Create/Edit Wordlist"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(378, 435);
    setSizeGripEnabled(false);
}

void CreateWnd::CreateControls()
{
    _CreateControls0();
}

void CreateWnd::_CreateControls0()
{
    myListbox = new QListWidget(this);
    myListbox->setObjectName(QStringLiteral("myListbox"));
    myListbox->setGeometry(20, 14, 336, 270);
    myListbox->setFont(systemFont(12));
    myListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    myListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    myListbox->setFrameShape(QFrame::StyledPanel);

    myEditField = new QLineEdit(this);
    myEditField->setObjectName(QStringLiteral("myEditField"));
    myEditField->setGeometry(20, 302, 295, 22);

    Canvas1 = new platform::Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(327, 302, 22, 22);
    Canvas1->setToolTip(QStringLiteral("Clear Text"));
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->onPaint = [this](QPainter &painter) { Canvas1_Paint(painter); };
    Canvas1->onMouseDown = [this](QPoint at) { Canvas1_MouseDown(at.x(), at.y()); };

    removeBtn = makeButton(this, "removeBtn", QStringLiteral("Remove"), QRect(20, 338, 60, 24));
    changeBtn = makeButton(this, "changeBtn", QStringLiteral("Change"), QRect(92, 338, 60, 24));
    ClearBtn = makeButton(this, "ClearBtn", QStringLiteral("Clear All"), QRect(164, 338, 60, 24));
    addBtn = makeButton(this, "addBtn", QStringLiteral("Add Word"), QRect(275, 338, 82, 24));
    // Return in the entry field presses the default button.
    addBtn->setDefault(true);
    for (QPushButton *button : {removeBtn, changeBtn, ClearBtn})
        button->setEnabled(false);

    Separator1 = new QFrame(this);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(22, 372, 334, 4);

    CancelBtn = makeButton(this, "CancelBtn", QStringLiteral("Cancel"), QRect(20, 395, 72, 24));
    AppendBtn = makeButton(this, "AppendBtn", QStringLiteral("Open"), QRect(106, 395, 72, 24));
    SaveBtn = makeButton(this, "SaveBtn", QStringLiteral("Save"), QRect(190, 395, 72, 24));
    ApplyBtn = makeButton(this, "ApplyBtn", QStringLiteral("Apply"), QRect(275, 395, 82, 24));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);

    connect(myListbox, &QListWidget::itemSelectionChanged, this, &CreateWnd::myListbox_Change);
    connect(addBtn, &QPushButton::clicked, this, &CreateWnd::addBtn_Action);
    connect(removeBtn, &QPushButton::clicked, this, &CreateWnd::removeBtn_Action);
    connect(changeBtn, &QPushButton::clicked, this, &CreateWnd::changeBtn_Action);
    connect(ClearBtn, &QPushButton::clicked, this, &CreateWnd::ClearBtn_Action);
    connect(AppendBtn, &QPushButton::clicked, this, &CreateWnd::AppendBtn_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &CreateWnd::CancelBtn_Action);
    connect(SaveBtn, &QPushButton::clicked, this, &CreateWnd::SaveBtn_Action);
    connect(ApplyBtn, &QPushButton::clicked, this, &CreateWnd::ApplyBtn_Action);
    connect(Timer1, &QTimer::timeout, this, &CreateWnd::Timer1_Action);
}

int CreateWnd::selectedRow() const
{
    const QList<QListWidgetItem *> items = myListbox->selectedItems();
    return items.isEmpty() ? -1 : myListbox->row(items.constFirst());
}

bool CreateWnd::hasRowEqualTo(const QString &word) const
{
    for (int row = 0; row < myListbox->count(); ++row) {
        if (myListbox->item(row)->text().compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Selecting by code runs myListbox_Change, as a click does.
void CreateWnd::selectRow(int row)
{
    if (row >= 0 && row < myListbox->count())
        myListbox->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    else
        myListbox->clearSelection();
}

void CreateWnd::setRowButtonsEnabled(bool enabled)
{
    changeBtn->setEnabled(enabled);
    removeBtn->setEnabled(enabled);
    ClearBtn->setEnabled(enabled);
}

void CreateWnd::Event_Open()
{
    ClearBtn->setEnabled(Globals.totalwords != 0);
    if (Globals.editlistbox) {
        cpick_ = Globals.wcnt;
        AppendBtn->setText(QStringLiteral("Append"));
    }
    Timer1->start();
}

void CreateWnd::Display()
{
    const GlobalsModule &g = Globals;
    for (int i = 1; i <= g.wcnt; ++i)
        myListbox->addItem(g.words(i));
    if (myListbox->count() > 0)
        myListbox->scrollToItem(myListbox->item(myListbox->count() - 1), QAbstractItemView::PositionAtTop);
    selectRow(g.wcnt - 1);
    myEditField->clear();
    myEditField->setFocus();
}

void CreateWnd::myListbox_Change()
{
    const int row = selectedRow();
    setRowButtonsEnabled(row >= 0);
    if (row >= 0)
        myEditField->setText(myListbox->item(row)->text());
}

void CreateWnd::addBtn_Action()
{
    GlobalsModule &g = Globals;
    const QString w = platform::upperMacRoman(myEditField->text());
    // A word with "~" or a control character is refused as a duplicate is: silently.
    const bool allowed = !holdsNonWordCharacter(w);
    if (allowed && !g.editlistbox) {
        if (!hasRowEqualTo(w)) {
            myListbox->addItem(w);
            cpick_ = myListbox->count();
            ClearBtn->setEnabled(true);
            selectRow(cpick_ - 1);
        }
    } else if (allowed && !inWordStore(w)) {
        if (!takesWordRule(g, w.trimmed()))
            return;
        if (g.wcnt >= kMaxWords) {
            // The word stays in the field: the user may remove another word first.
            tellWordsNotTaken(WordRule::Crossword, 0, g.wcnt + 1, WordsKept::FirstInSource);
            return;
        }
        myListbox->addItem(w);
        ++g.wcnt;
        cpick_ = g.wcnt;
        g.words(g.wcnt) = w.trimmed();
        changedPuzzle_ = true;
        ClearBtn->setEnabled(true);
        selectRow(cpick_ - 1);
    }
    myEditField->clear();
}

void CreateWnd::removeBtn_Action()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    GlobalsModule &g = Globals;
    const int i = findEntry(g.words, g.wcnt, myListbox->item(row)->text());
    if (i > 0) {
        takeOutEntry(g.words, &g.clues, i, g.wcnt);
        --g.wcnt;
    }
    // The placed words no longer match the word list; Apply rebuilds them.
    for (int k = 1; k <= g.totalwords; ++k) {
        g.list(k).clear();
        g.clist(k).clear();
    }
    g.totalwords = 0;
    changedPuzzle_ = true;
    placedWordsEmptied_ = true;
    delete myListbox->takeItem(row);
    myEditField->clear();
}

void CreateWnd::changeBtn_Action()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    GlobalsModule &g = Globals;
    const QString oldText = myListbox->item(row)->text();
    const QString typed = myEditField->text();
    // A word with "~" or a control character is refused, silently as everything here.
    if (holdsNonWordCharacter(typed))
        return;
    const QString newText = g.lettercase == 1 ? platform::upperMacRoman(typed) : platform::lowerMacRoman(typed);
    if (g.editlistbox && !takesWordRule(g, newText.trimmed()))
        return;
    myListbox->item(row)->setText(newText);
    if (g.editlistbox) {
        changedPuzzle_ = true;
        for (int i = 1; i <= g.wcnt; ++i) {
            if (platform::upperMacRoman(g.words(i)) == platform::upperMacRoman(oldText))
                g.words(i) = newText;
        }
    }
}

void CreateWnd::ClearBtn_Action()
{
    myListbox->clear();
    myEditField->clear();
    ClearBtn->setEnabled(false);
    // In edit mode the rows are the word list: clearing only the rows would leave Apply to
    // rebuild from words the user no longer sees.
    GlobalsModule &g = Globals;
    if (g.editlistbox) {
        for (int i = 1; i <= g.wcnt; ++i) {
            g.words(i).clear();
            g.clues(i).clear();
        }
        g.wcnt = 0;
        for (int k = 1; k <= g.totalwords; ++k) {
            g.list(k).clear();
            g.clist(k).clear();
        }
        g.totalwords = 0;
        changedPuzzle_ = true;
        placedWordsEmptied_ = true;
    }
}

void CreateWnd::AppendBtn_Action()
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Open;
    spec.initialPath = documentDialogStart();
    spec.filter = textFilter();
    const QString path = platform::Dialogs::getOpenFile(spec);
    if (!path.isEmpty()) {
        Globals.currentdir = path;
        QString readError;
        if (const std::optional<QStringList> lines = readWordListLines(path, &readError)) {
            GlobalsModule &g = Globals;
            // A long list is checked against the rows through a set: row by row, each line
            // would cost as much as the list already read.
            RowWords rowWords;
            if (!g.editlistbox) {
                for (int row = 0; row < myListbox->count(); ++row)
                    rowWords.insert(myListbox->item(row)->text());
            }
            int leftOut = 0;
            // Words past the 200 the word list holds: counted once each, for the message.
            RowWords beyondFull;
            for (const QString &line : *lines) {
                const QString w = wordOfLine(line);
                if (w.isEmpty())
                    continue;
                if (!g.editlistbox) {
                    if (rowWords.insert(w).second)
                        myListbox->addItem(w);
                } else if (refusalOfWord(g, w) != WordRefusal::None) {
                    // Edit mode enters the words at once: only those the word rule takes.
                    ++leftOut;
                } else if (!inWordStore(w)) {
                    if (g.wcnt >= kMaxWords) {
                        beyondFull.insert(w);
                        continue;
                    }
                    myListbox->addItem(w);
                    ++g.wcnt;
                    g.words(g.wcnt) = w;
                    changedPuzzle_ = true;
                }
            }
            const int held = g.wcnt + static_cast<int>(beyondFull.size());
            tellWordsNotTaken(WordRule::Crossword, leftOut, held, WordsKept::FirstInSource);
        } else {
            Globals.MessageOkCancel(QStringLiteral("File Error"),
                                    QStringLiteral("The word list could not be read: ") + readError,
                                    QString());
        }
        AppendBtn->setText(QStringLiteral("Append"));
    }
    myEditField->clear();
    myEditField->setFocus();
}

void CreateWnd::SaveBtn_Action()
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Save;
    spec.initialPath = documentDialogStart();
    spec.suggestedName = QStringLiteral("Untitled.txt");
    const QString path = platform::Dialogs::getSaveFile(spec);
    if (path.isEmpty())
        return;
    Globals.currentdir = path;
    QStringList rows;
    for (int row = 0; row < myListbox->count(); ++row)
        rows << myListbox->item(row)->text();
    // Written as the other word-list exports are, so it reads back as written; the failure is
    // told as the editor's own.
    platform::TextFileWriter writer(path);
    writer.writeRaw(textExportBytes(rows));
    if (!writer.commit())
        Globals.MessageOkCancel(QStringLiteral("File Error"),
                                QStringLiteral("The word list could not be saved: ") + writer.errorString(), QString());
}

void CreateWnd::ApplyBtn_Action()
{
    GlobalsModule &g = Globals;
    if (!g.editlistbox) {
        myListbox->sortItems(Qt::AscendingOrder);
        // Each word keeps the clue it had in the word list; a new word starts without one.
        // Blank rows and a word already taken are left out, and the store ends at 200 words.
        // A word the word rule refuses (too long for the grid, one character, with a space) is
        // left out too: a crossword holding it could not be opened again once saved.
        const platform::Array<QString> oldWords = g.words;
        const platform::Array<QString> oldClues = g.clues;
        const int oldCount = g.wcnt;
        int count = 0;
        int leftOut = 0;
        // The rows past the 200 the word list holds, each once, for the message.
        RowWords beyondFull;
        for (int row = 0; row < myListbox->count(); ++row) {
            const QString word = myListbox->item(row)->text().trimmed();
            if (word.isEmpty() || findEntry(g.words, count, word) > 0)
                continue;
            if (refusalOfWord(g, word) != WordRefusal::None) {
                ++leftOut;
                continue;
            }
            if (count >= kMaxWords) {
                beyondFull.insert(word);
                continue;
            }
            ++count;
            g.words(count) = word;
            const int old = findEntry(oldWords, oldCount, word);
            g.clues(count) = old > 0 ? oldClues(old) : QString();
        }
        // Words beyond the new count would still be found by the duplicate check.
        for (int i = count + 1; i <= oldCount; ++i) {
            g.words(i).clear();
            g.clues(i).clear();
        }
        g.wcnt = count;
        tellWordsNotTaken(WordRule::Crossword, leftOut, count + static_cast<int>(beyondFull.size()),
                          WordsKept::FirstAlphabetically);
    }

    // The rebuild follows the close here, whatever the edits did.
    placedWordsEmptied_ = false;
    close();
    rebuildCrossword(g);
}

void CreateWnd::rebuildCrossword(GlobalsModule &g)
{
    platform::BusyCursor busy;
    g.resetwords();
    g.pick = g.totalwords;
    EditorView &view = editorView();
    view.nohtmlselected = true;
    view.noexportselected = true;
    g.gsavecrossword = true;
    g.cansave = true;
    g.saveaction = 2;
    EditorRenderers::highlightword();
    view.clearWordEntry();
}

void CreateWnd::CancelBtn_Action()
{
    close();
    MainWindow1 *window = MainWindow1::instance();
    window->update();
    if (window->Canvas1)
        window->Canvas1->update();
}

void CreateWnd::Timer1_Action()
{
    if (!Globals.editlistbox)
        return;
    const int row = cpick_ - 1;
    myEditField->setText(row >= 0 && row < myListbox->count() ? myListbox->item(row)->text() : QString());
    selectRow(row);
    setRowButtonsEnabled(true);
}

void CreateWnd::Canvas1_Paint(QPainter &painter)
{
    static std::once_flag registered;
    std::call_once(registered, registerToolbarIcons);
    const QImage trash(QStringLiteral(":/toolbar/trashicon.png"));
    if (!trash.isNull())
        painter.drawImage(QRect(0, 0, Canvas1->width(), Canvas1->height()), trash);
}

bool CreateWnd::Canvas1_MouseDown(int, int)
{
    myEditField->clear();
    myEditField->setFocus();
    return false;
}

bool CreateWnd::Event_CancelClose()
{
    GlobalsModule &g = Globals;
    g.editlistbox = false;
    if (changedPuzzle_) {
        g.gsavecrossword = true;
        g.cansave = true;
        g.saveaction = 2;
    }
    // The grid, the lists and their captions would still show the placed words the edit
    // emptied, and a save would write letters of no placed word: build them again as Apply does.
    if (placedWordsEmptied_) {
        placedWordsEmptied_ = false;
        rebuildCrossword(g);
    }
    return false;
}

void CreateWnd::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose())
        event->ignore();
    else
        event->accept();
}

void CreateWnd::reject()
{
    CancelBtn_Action();
}

} // namespace maker
