#include "maker/wordlists/ClueEntryWnd.h"

#include "maker/dictionary/SharedDictionary.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/ClueExports.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ControlKit.h"
#include "platform/widgets/ResizingKit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace maker {

namespace {

// The window's texts, the answers and the look-ups' results are shown as written, never as
// markup.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place, const QFont &font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool wrap = false)
{
    QLabel *label = platform::kit::label(parent, name, text, place, font, alignment, wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit *makeField(QWidget *parent, const char *name, const QRect &place)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(place);
    field->setFont(platform::kit::arialFont(12));
    return field;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                        const QString &tip = QString())
{
    QPushButton *button = platform::kit::button(parent, name, caption, place, platform::kit::arialFont(12));
    button->setToolTip(tip);
    return button;
}

bool typesText(const QKeyEvent &event)
{
    return !event.text().isEmpty() && event.text().at(0).isPrint();
}

} // namespace

ClueField::ClueField(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves on to the next control, as in every other field of the window.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

int ClueField::room() const
{
    const int kept = int(toPlainText().size()) - int(textCursor().selectedText().size());
    return std::max(0, maxLength - kept);
}

void ClueField::keyPressEvent(QKeyEvent *event)
{
    if (onKey && onKey(*event)) {
        event->accept();
        return;
    }
    if (typesText(*event) && int(event->text().size()) > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ClueField::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    insertPlainText(source->text().left(room()));
}

ClueEntryWnd *ClueEntryWnd::instance(QWidget *parent)
{
    return platform::SingleInstance<ClueEntryWnd>::get([parent] { return new ClueEntryWnd(parent); });
}

ClueEntryWnd::ClueEntryWnd(QWidget *parent) : QDialog(parent), entry(Globals)
{
    // Deleted later, never at once: the buttons close the window from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    anchorControls();
    Event_Open();
}

void ClueEntryWnd::Layout()
{
    setWindowTitle(QStringLiteral("Clue Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // Narrower, the buttons that keep to the right edge would run over Open Dictionary, which
    // keeps to the left one.
    setMinimumSize(600, 360);
    setMaximumSize(660, 500);
    resize(600, 360);
    setSizeGripEnabled(true);
}

void ClueEntryWnd::CreateControls()
{
    const QFont arial = platform::kit::arialFont(12);
    const QFont arialBold = platform::kit::arialFont(12, true);

    StaticText1 = makeLabel(this, "StaticText1",
                            QStringLiteral("Enter your clues for the appropriate puzzle answer or click the Search "
                                           "button to check the dictionary for a clue or the Search All button to "
                                           "find clues for ALL words."),
                            QRect(20, 17, 554, 47), arialBold, Qt::AlignHCenter | Qt::AlignTop, true);
    StaticText2 = makeLabel(this, "StaticText2", QStringLiteral("Answer:"), QRect(20, 148, 51, 20), arialBold);
    StaticText3 = makeLabel(this, "StaticText3", QStringLiteral("Clue:"), QRect(20, 184, 51, 20), arialBold);
    StaticText4 = makeLabel(this, "StaticText4", QStringLiteral("Clue #:"), QRect(20, 110, 51, 22), arialBold);

    ClueEF = new ClueField(this);
    ClueEF->setObjectName(QStringLiteral("ClueEF"));
    ClueEF->setGeometry(77, 184, 497, 60);
    ClueEF->setFont(platform::kit::systemFont(12));
    ClueEF->onKey = [this](const QKeyEvent &event) { return ClueEF_KeyDown(event); };

    AnswerEF = makeField(this, "AnswerEF", QRect(77, 148, 317, 24));
    ClueNumEF = makeField(this, "ClueNumEF", QRect(77, 110, 81, 22));
    ClueNumEF->installEventFilter(this);

    NextBtn = makeButton(this, "NextBtn", QStringLiteral("Next"), QRect(408, 278, 69, 24));
    PreviousBtn = makeButton(this, "PreviousBtn", QStringLiteral("Previous"), QRect(311, 278, 69, 24));
    ClearAllBtn = makeButton(this, "ClearAllBtn", QStringLiteral("Clear All"), QRect(214, 318, 79, 24),
                             QStringLiteral("Clear All Clues"));
    ExportBtn = makeButton(this, "ExportBtn", QStringLiteral("Export"), QRect(311, 318, 69, 24),
                           QStringLiteral("Export Formatted Clues"));
    SearchAllBtn = makeButton(this, "SearchAllBtn", QStringLiteral("Search All"), QRect(214, 278, 79, 24),
                              QStringLiteral("Search Dictionary for All Answers"));
    CancelBtn = makeButton(this, "CancelBtn", QStringLiteral("Cancel"), QRect(408, 318, 69, 24));
    ContinueBtn = makeButton(this, "ContinueBtn", QStringLiteral("OK"), QRect(505, 318, 69, 24));
    // Return in the one-line fields presses OK.
    ContinueBtn->setDefault(true);
    SearchBtn = makeButton(this, "SearchBtn", QStringLiteral("Search"), QRect(505, 278, 69, 24),
                           QStringLiteral("Search Dictionary for Current Answer"));

    StaticText5 = makeLabel(this, "StaticText5",
                            QStringLiteral("The ENTER key on the numeric keypad activates the NEXT button."),
                            QRect(22, 69, 558, 22), arial, Qt::AlignHCenter | Qt::AlignTop);
    QFont italic = arial;
    italic.setItalic(true);
    ResultST = makeLabel(this, "ResultST", QString(), QRect(22, 251, 567, 20), italic, Qt::AlignHCenter | Qt::AlignTop);
    StaticText6 = makeLabel(this, "StaticText6", QStringLiteral("(1000 Characters Maximum)"), QRect(186, 111, 167, 20),
                            arial, Qt::AlignHCenter | Qt::AlignTop);
    OpenButton1 = platform::kit::button(this, "OpenButton1", QStringLiteral("Open Dictionary"), QRect(77, 318, 120, 24),
                                        platform::kit::systemFont(12));
    OpenButton1->setToolTip(QStringLiteral("Open Custom Dictionary"));

    // The tab order is the order of creation, labels aside.
    QWidget *order[] = {ClueEF, AnswerEF, ClueNumEF, NextBtn, PreviousBtn, ClearAllBtn, ExportBtn,
                        SearchAllBtn, CancelBtn, ContinueBtn, SearchBtn, OpenButton1};
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    connect(NextBtn, &QPushButton::clicked, this, &ClueEntryWnd::NextBtn_Action);
    connect(PreviousBtn, &QPushButton::clicked, this, &ClueEntryWnd::PreviousBtn_Action);
    connect(ClearAllBtn, &QPushButton::clicked, this, &ClueEntryWnd::ClearAllBtn_Action);
    connect(ExportBtn, &QPushButton::clicked, this, &ClueEntryWnd::ExportBtn_Action);
    connect(SearchAllBtn, &QPushButton::clicked, this, &ClueEntryWnd::SearchAllBtn_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &ClueEntryWnd::CancelBtn_Action);
    connect(ContinueBtn, &QPushButton::clicked, this, &ClueEntryWnd::ContinueBtn_Action);
    connect(SearchBtn, &QPushButton::clicked, this, &ClueEntryWnd::SearchBtn_Action);
    connect(OpenButton1, &QPushButton::clicked, this, &ClueEntryWnd::OpenButton1_Action);
}

// The controls keep their distances to the window's left and top edges, except these: the
// introduction and the look-up result widen with the window, the clue field grows both ways,
// the buttons stay in the lower right corner, and Open Dictionary stays in the lower left one,
// below the clue field as it grows.
void ClueEntryWnd::anchorControls()
{
    myID = platform::InitWin(this, Qt::LeftEdge | Qt::TopEdge);
    const Qt::Edges across = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
    platform::SetAnchors(myID, StaticText1, across);
    platform::SetAnchors(myID, StaticText5, across);
    platform::SetAnchors(myID, ResultST, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    platform::SetAnchors(myID, ClueEF, across | Qt::BottomEdge);
    for (QWidget *corner : {static_cast<QWidget *>(NextBtn), static_cast<QWidget *>(PreviousBtn),
                            static_cast<QWidget *>(ClearAllBtn), static_cast<QWidget *>(ExportBtn),
                            static_cast<QWidget *>(SearchAllBtn), static_cast<QWidget *>(CancelBtn),
                            static_cast<QWidget *>(ContinueBtn), static_cast<QWidget *>(SearchBtn)})
        platform::SetAnchors(myID, corner, Qt::RightEdge | Qt::BottomEdge);
    platform::SetAnchors(myID, OpenButton1, Qt::LeftEdge | Qt::BottomEdge);
}

void ClueEntryWnd::Event_Open()
{
    showPosition();
}

void ClueEntryWnd::showPosition()
{
    AnswerEF->setText(entry.answer());
    ClueEF->setPlainText(entry.clue());
    ClueNumEF->setText(entry.positionText());
}

bool ClueEntryWnd::ClueEF_KeyDown(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
        ContinueBtn->click();
        return true;
    case Qt::Key_Enter:
        NextBtn->click();
        return true;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return false;
    default:
        entry.typed();
        return false;
    }
}

bool ClueEntryWnd::ClueNumEF_KeyDown(const QKeyEvent &event)
{
    if (event.key() != Qt::Key_Return)
        return false;
    platform::Dialogs::beep();
    return true;
}

void ClueEntryWnd::NextBtn_Action()
{
    entry.next(ClueEF->toPlainText());
    ResultST->clear();
    showPosition();
}

void ClueEntryWnd::PreviousBtn_Action()
{
    entry.previous(ClueEF->toPlainText());
    ResultST->clear();
    showPosition();
}

void ClueEntryWnd::ClearAllBtn_Action()
{
    if (Globals.totalwords < 1)
        return;
    entry.clearAll();
    ClueEF->clear();
    ResultST->clear();
}

void ClueEntryWnd::ExportBtn_Action()
{
    hide();
    ClueExports::ExportFormattedCluesFile();
    show();
}

void ClueEntryWnd::SearchAllBtn_Action()
{
    ResultST->clear();
    const ClueEntry::LookUp lookUp = entry.searchAll();
    if (!lookUp.searched)
        return;
    ResultST->setText(lookUp.result);
    ClueEF->setPlainText(entry.clue());
}

void ClueEntryWnd::CancelBtn_Action()
{
    reject();
    editorView().gridChanged();
}

void ClueEntryWnd::ContinueBtn_Action()
{
    entry.confirm(ClueEF->toPlainText());
    accept();
}

void ClueEntryWnd::SearchBtn_Action()
{
    ResultST->clear();
    const ClueEntry::LookUp lookUp = entry.search();
    if (!lookUp.searched)
        return;
    if (lookUp.result.isEmpty())
        ClueEF->setPlainText(entry.clue());
    else
        ResultST->setText(lookUp.result);
}

void ClueEntryWnd::OpenButton1_Action()
{
    openDictionaryFile(Globals);
}

void ClueEntryWnd::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

void ClueEntryWnd::keyPressEvent(QKeyEvent *event)
{
    // Escape is the Cancel button's, with its redraw; the close box closes without.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ClueEntryWnd::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    platform::ResizeWindow(myID, this, false);
}

bool ClueEntryWnd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ClueNumEF && event->type() == QEvent::KeyPress
        && ClueNumEF_KeyDown(*static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace maker
