#include "maker/dictionarywindows/DictWnd.h"

#include "maker/dictionary/ADictionary.h"
#include "maker/dictionary/HandOver.h"
#include "maker/dictionary/SharedDictionary.h"
#include "maker/dictionary/WordPick.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintOptionsTable.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Failures.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ControlKit.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace maker {

namespace {

// The texts are the window's own words, never markup.
QLabel *plainLabel(QWidget *parent, const char *name, const QString &text, const QRect &place, const QFont &font)
{
    QLabel *label = platform::kit::label(parent, name, text, place, font, Qt::AlignLeft | Qt::AlignTop, false);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit *field(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    edit->setFont(platform::kit::systemFont(12));
    return edit;
}

} // namespace

DictWnd *DictWnd::instance()
{
    return platform::SingleInstance<DictWnd>::get([] { return new DictWnd; });
}

DictWnd::DictWnd() : QDialog(editorWindow())
{
    // Deleted later, never at once: Cancel and Use Wordlist close the window from their own
    // handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
}

void DictWnd::Layout()
{
    setWindowTitle(QStringLiteral("Dictionary Search Options"));
    // A close box, nothing to minimise, maximise or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(480, 291);
    setSizeGripEnabled(false);
}

void DictWnd::CreateControls()
{
    const QFont system = platform::kit::systemFont(12);
    const QFont arial = platform::kit::arialFont(12);

    EFMaxWords = field(this, "EFMaxWords", QStringLiteral("30"), QRect(158, 15, 100, 22));
    EFMaxWords->setAlignment(Qt::AlignCenter);
    inData = field(this, "inData", QString(), QRect(158, 54, 100, 22));

    UseButton = platform::kit::button(this, "UseButton", QStringLiteral("Use Wordlist"), QRect(249, 245, 100, 24), system);
    CancelButton = platform::kit::button(this, "CancelButton", QStringLiteral("Cancel"), QRect(22, 245, 90, 24), system);
    OpenButton =
        platform::kit::button(this, "OpenButton", QStringLiteral("Open Dictionary"), QRect(121, 245, 120, 24), system);
    FindButton = platform::kit::button(this, "FindButton", QStringLiteral("Find Words"), QRect(359, 245, 100, 24), system);
    // Return searches; Escape (the dialog's reject) cancels.
    FindButton->setDefault(true);

    FoundList = new QTreeWidget(this);
    FoundList->setObjectName(QStringLiteral("FoundList"));
    FoundList->setGeometry(273, 13, 187, 211);
    FoundList->setFont(system);
    FoundList->setColumnCount(1);
    FoundList->setHeaderLabels({QStringLiteral("Wordlist")});
    FoundList->setRootIsDecorated(false);
    FoundList->setSelectionMode(QAbstractItemView::SingleSelection);
    FoundList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FoundList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FoundList->header()->setSortIndicatorShown(true);
    FoundList->installEventFilter(this);

    StaticText3 = plainLabel(this, "StaticText3",
                             QStringLiteral(" .        =  one  unknown letter\n"
                                            " .*      =  any number of unknown letters\n"
                                            " .{3,6} =  a range for word length\n"
                                            "\n"
                                            "eg.    he.p  or he.* or .*ly or h.{2,5}"),
                             QRect(22, 107, 238, 75), arial);
    StaticText1 = plainLabel(this, "StaticText1", QStringLiteral("Maximum Words (150)"), QRect(20, 17, 133, 20), arial);
    StaticText5 =
        plainLabel(this, "StaticText5", QStringLiteral("Family Letters (ly, ou)"), QRect(20, 56, 133, 20), arial);
    QFont heading = platform::kit::arialFont(12, true);
    heading.setUnderline(true);
    StaticText7 = plainLabel(this, "StaticText7", QStringLiteral("Search Help:"), QRect(20, 88, 100, 20), heading);

    GroupBox1 = platform::kit::groupBox(this, "GroupBox1", QString(), QRect(23, 193, 235, 28), arial);
    WCRadioBtn = platform::kit::radioButton(GroupBox1, "WCRadioBtn", QStringLiteral("Words and Clues"),
                                            QRect(30 - 23, 197 - 193, 114, 20), arial);
    WRadioBtn = platform::kit::radioButton(GroupBox1, "WRadioBtn", QStringLiteral("Words Only"),
                                           QRect(156 - 23, 197 - 193, 88, 20), arial);
    WCRadioBtn->setChecked(true);
    GroupBox1->setVisible(false);

    setTabOrder(EFMaxWords, inData);
    setTabOrder(inData, UseButton);
    setTabOrder(UseButton, CancelButton);
    setTabOrder(CancelButton, OpenButton);
    setTabOrder(OpenButton, FindButton);
    setTabOrder(FindButton, FoundList);

    connect(FindButton, &QPushButton::clicked, this, &DictWnd::FindButton_Action);
    connect(OpenButton, &QPushButton::clicked, this, &DictWnd::OpenButton_Action);
    connect(UseButton, &QPushButton::clicked, this, &DictWnd::UseButton_Action);
    connect(CancelButton, &QPushButton::clicked, this, &DictWnd::CancelButton_Action);
}

void DictWnd::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    // A test's dialog script drives the window itself: it is shown and left open.
    if (platform::DialogScript::active()) {
        show();
        return;
    }
    exec();
}

void DictWnd::Event_Open()
{
    loadDefaultDictionary(Globals, DefaultLoadCheck::MissingFileFirst);
}

void DictWnd::FindButton_Action()
{
    GlobalsModule &g = Globals;
    // The messages below show the arrow in its place.
    platform::BusyCursor busy;
    cnt = 0;
    FoundList->clear();

    const std::optional<int> wanted = maximumWords(EFMaxWords->text());
    g.MaxWords = wanted.value_or(kMostWordsKept);
    if (!wanted)
        EFMaxWords->setText(QString::number(kMostWordsKept));
    // An empty pattern searches the whole dictionary, and the field shows so.
    if (inData->text().isEmpty())
        inData->setText(QStringLiteral(".*"));

    QStringList found;
    try {
        if (!g.myDictionary)
            throw platform::NilObjectError(QStringLiteral("no dictionary loaded"));
        g.myDictionary->FindInDictionary(inData->text(), found);
    } catch (const platform::RegexError &) {
        platform::showArrowCursor();
        g.MessageOkCancel(QStringLiteral("Dictionary Error"), QStringLiteral("Invalid search syntax, try again."),
                          QString());
        return;
    } catch (const platform::SearchCostError &) {
        platform::showArrowCursor();
        g.MessageOkCancel(QStringLiteral("Dictionary Error"),
                          QStringLiteral("This pattern is too costly to search, try a simpler one."), QString());
        return;
    } catch (const platform::NilObjectError &) {
        platform::showArrowCursor();
        g.MessageOkCancel(QStringLiteral("File Loading Error"),
                          QStringLiteral("Problem loading dictionary. Please locate the file 'Default "
                                         "Dictionary.txt' in the application folder."),
                          QString());
        return;
    }

    // More found than wanted: a random pick, the list disabled while it fills.
    const bool picking = found.size() > g.MaxWords;
    FoundList->setEnabled(!picking);
    const QStringList listed = pickWords(found, g.MaxWords);
    for (const QString &word : listed)
        new QTreeWidgetItem(FoundList, QStringList{word});
    cnt = static_cast<int>(listed.size());
    if (!picking && cnt > 0)
        g.MaxWords = cnt;
    FoundList->sortItems(0, Qt::AscendingOrder);
    FoundList->setEnabled(true);
}

void DictWnd::OpenButton_Action()
{
    openDictionaryFile(Globals);
}

QStringList DictWnd::listedWords() const
{
    QStringList words;
    for (int row = 0; row < cnt && row < FoundList->topLevelItemCount(); ++row)
        words << FoundList->topLevelItem(row)->text(0);
    return words;
}

void DictWnd::UseButton_Action()
{
    const HandOverResult result = handOverWords(Globals, listedWords(), WCRadioBtn->isChecked());
    if (!result.closesWindow)
        return;
    reject();
    if (result.printOptions != PuzzleKind::None)
        showPrintOptions(result.printOptions, editorWindow());
}

void DictWnd::CancelButton_Action()
{
    reject();
}

void DictWnd::FoundList_LostFocus()
{
    FoundList->clearSelection();
}

void DictWnd::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

bool DictWnd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FoundList && event->type() == QEvent::FocusOut)
        FoundList_LostFocus();
    return QDialog::eventFilter(watched, event);
}

} // namespace maker
