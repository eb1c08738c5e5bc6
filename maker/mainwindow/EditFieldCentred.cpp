#include "maker/mainwindow/EditFieldCentred.h"

#include "maker/app/Menu.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"
#include "maker/model/TypedWord.h"
#include "platform/BusyCursor.h"
#include "platform/widgets/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/widgets/TabPanel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace maker {

namespace {

const QChar kReturn(13);
const QChar kEnter(3);

} // namespace

EditFieldCentred::EditFieldCentred(QWidget *parent) : QLineEdit(parent) {}

void EditFieldCentred::Event_EnableMenuItems()
{
    if (QAction *selectAll = Menu::instance()->item(QStringLiteral("EditSelectAll")))
        selectAll->setEnabled(!text().isEmpty());
}

void EditFieldCentred::Event_Open()
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

bool EditFieldCentred::Event_KeyDown(const QString &key)
{
    const QString upper = key.toUpper();
    const bool centred = alignment() & Qt::AlignHCenter;
    // Every other key is the window's, which handles none: the field types it as usual.
    if (!centred || (upper != kReturn && upper != kEnter))
        return false;
    EnterWord();
    return true;
}

bool EditFieldCentred::_EditPaste_Action()
{
    return refusePaste(QGuiApplication::clipboard()->text());
}

bool EditFieldCentred::_EditSelectAll_Action()
{
    setSelection(0, static_cast<int>(text().length()));
    return false;
}

bool EditFieldCentred::refusePaste(const QString &text)
{
    // A line break would end up inside a word, and a word is one line of the document files:
    // carriage returns, line feeds (this desktop's line break) and Enter characters are
    // refused.
    if (text.contains(kReturn) || text.contains(QChar(10)) || text.contains(kEnter)) {
        platform::Dialogs::beep();
        return true;
    }
    return false;
}

void EditFieldCentred::EnterWord()
{
    MainWindow1 *window = MainWindow1::instance();

    const TypedWord decision = judgeTypedWord(Globals, window->EFHelp->text());
    window->EFHelp->clear();

    switch (decision.outcome) {
    case TypedWord::Outcome::Nothing:
        break;
    case TypedWord::Outcome::Add:
        AddWord(decision.word, true);
        break;
    case TypedWord::Outcome::AskDuplicate: {
        platform::MessageDialogSpec question;
        question.message = QStringLiteral("Double entry warning.");
        question.explanation = QStringLiteral("This word already exists, do you want to add it anyway?");
        question.icon = platform::MessageDialogSpec::Note;
        question.actionCaption = QStringLiteral("OK");
        question.cancelVisible = true;
        question.cancelCaption = QStringLiteral("Cancel");
        if (platform::Dialogs::showMessage(question) == platform::MessageAction)
            AddWord(decision.word, false);
        break;
    }
    case TypedWord::Outcome::Refuse:
        platform::Dialogs::showSimpleMessage(wordRefusalMessage(decision.refusal));
        break;
    }

    window->EFHelp->clear();
    window->EFHelp->setFocus();
}

void EditFieldCentred::AddWord(const QString &word, bool fullSequence)
{
    MainWindow1 *window = MainWindow1::instance();
    GlobalsModule &g = Globals;
    {
        platform::BusyCursor busy;
        const int placedBefore = g.totalwords;
        ++g.wcnt;
        g.words(g.wcnt) = word;
        // A typed word starts without a clue, also in the entered list.
        g.clues(g.wcnt).clear();
        g.Setwords();
        g.pick = g.totalwords;

        if (fullSequence) {
            // The generator places the new word first and retried unused words after it, so
            // the new word, when it was placed, is the one after those placed before. Only its
            // own clue is cleared; a word that went unused clears nobody's clue.
            const int newIndex = placedBefore + 1;
            if (g.totalwords >= newIndex && g.list(newIndex).compare(word, Qt::CaseInsensitive) == 0)
                g.clist(newIndex).clear();
            window->CurrentClueEF->setText(g.clist(g.pick));
            const int lastRow = window->ListBox1->count() - 1;
            if (lastRow >= 0) {
                window->ListBox1->setCurrentRow(lastRow);
            } else {
                window->ListBox1->clearSelection();
            }
            window->nohtmlselected = true;
            window->noexportselected = true;
        }

        window->Canvas1->update();
        window->TabPanel1->update();
    }
    g.gsavecrossword = true;
    g.saveaction = 2;
    g.cansave = true;
    g.cansaveas = true;
}

void EditFieldCentred::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
}

void EditFieldCentred::keyPressEvent(QKeyEvent *event)
{
    // Only the Return and Enter keys are Return and Enter: here Ctrl+C and Ctrl+M bring the
    // same characters as their text, and they must not take the word.
    QString key = event->text();
    if (event->key() == Qt::Key_Return)
        key = kReturn;
    else if (event->key() == Qt::Key_Enter)
        key = kEnter;
    else if (key == kReturn || key == kEnter)
        key.clear();

    if (event->matches(QKeySequence::Paste)) {
        // The field's own paste shortcut is screened like Edit > Paste.
        if (_EditPaste_Action()) {
            event->accept();
            return;
        }
    } else if (Event_KeyDown(key)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditFieldCentred::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste goes through the same screening as Edit > Paste. Its item is known by
    // its caption, which Qt gives it (translated) followed by the shortcut.
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *action : menu->actions()) {
        if (!action->text().startsWith(pasteCaption))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] {
            if (!_EditPaste_Action())
                paste();
        });
    }
    menu->popup(event->globalPos());
}

void EditFieldCentred::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on this desktop; it is screened the same way.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()
        && refusePaste(clipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditFieldCentred::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasText() && refusePaste(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void MainWindow1::bindWordEntryEvents()
{
    Menu *menu = Menu::instance();
    EditFieldCentred *field = EFHelp;
    menu->AddHandler(field, QStringLiteral("EditPaste"), [field] { return field->_EditPaste_Action(); });
    menu->AddHandler(field, QStringLiteral("EditSelectAll"), [field] { return field->_EditSelectAll_Action(); });
    menu->AddEnabler(field, [field] { field->Event_EnableMenuItems(); });
}

} // namespace maker
