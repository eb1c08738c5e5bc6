#include "maker/mainwindow/SetSizeWnd.h"

#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "platform/widgets/ControlKit.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace maker {

namespace {

// The grid arrays hold 25 columns and 20 rows; a grid is never smaller than 5 x 5.
constexpr int kMinSize = 5;
constexpr int kMaxWidth = kMaxColumns;
constexpr int kMaxHeight = kMaxRows;

QFont systemFont()
{
    return platform::kit::systemFont(12);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    return platform::kit::label(parent, name, text, place, systemFont(), Qt::AlignLeft | Qt::AlignVCenter);
}

// Return always presses OK, whichever button has the focus.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    return platform::kit::button(parent, name, caption, place, systemFont());
}

SelectAllField *makeField(QWidget *parent, const char *name, const QRect &place)
{
    auto *field = new SelectAllField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFont(systemFont());
    field->setMaxLength(2);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), field));
    field->setAlignment(Qt::AlignCenter);
    field->setFrame(true);
    field->setGeometry(place);
    return field;
}

} // namespace

SetSizeWnd *SetSizeWnd::instance()
{
    return platform::SingleInstance<SetSizeWnd>::get([] { return new SetSizeWnd; });
}

SetSizeWnd::SetSizeWnd() : QDialog(MainWindow1::instance())
{
    // Deleted later, never at once: OK and Cancel close the window from its own handlers.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    EditField1_Open();
    Event_Open();
}

void SetSizeWnd::Layout()
{
    setWindowTitle(QStringLiteral("Puzzle Size"));
    // A sheet over the main window: a close box, nothing to minimise, maximise or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(350, 160);
    setSizeGripEnabled(false);
}

void SetSizeWnd::CreateControls()
{
    _CreateControls0();
}

void SetSizeWnd::_CreateControls0()
{
    StaticText1 = makeLabel(this, "StaticText1", QStringLiteral("HORIZONTAL (Maximum Size - 25)"), QRect(30, 25, 213, 20));
    StaticText2 = makeLabel(this, "StaticText2", QStringLiteral("VERTICAL      (Maximum Size - 20)"),
                            QRect(30, 61, 213, 20));

    PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Cancel"), QRect(165, 102, 69, 24));
    PushButton2 = makeButton(this, "PushButton2", QStringLiteral("OK"), QRect(246, 101, 69, 24));
    PushButton2->setDefault(true);

    EditField1 = makeField(this, "EditField1", QRect(255, 20, 60, 22));
    EditField2 = makeField(this, "EditField2", QRect(255, 55, 60, 22));

    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, EditField1);
    setTabOrder(EditField1, EditField2);

    connect(PushButton1, &QPushButton::clicked, this, &SetSizeWnd::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &SetSizeWnd::PushButton2_Action);
}

void SetSizeWnd::EditField1_Open()
{
    EditField1->setText(QString::number(Globals.xzone));
    EditField2->setText(QString::number(Globals.yzone));
}

void SetSizeWnd::Event_Open()
{
    EditField1->setFocus();
    EditField1->setSelection(0, 2);
}

void SetSizeWnd::PushButton1_Action()
{
    reject();
}

void SetSizeWnd::PushButton2_Action()
{
    // The rebuild below replaces every frame, so the next frame erases nothing.
    Globals.regen = 1;

    // An empty field counts as 0; the fields take nothing but two digits.
    int width = EditField1->text().toInt();
    int height = EditField2->text().toInt();
    width = std::clamp(width, kMinSize, kMaxWidth);
    height = std::clamp(height, kMinSize, kMaxHeight);

    // The grid grows to the longest entered word, placed or unused, but never past the grid
    // arrays: a word longer than 20 letters can then only run across.
    int longest = std::min(width, height);
    bool adjusted = false;
    for (int i = 1; i <= Globals.wcnt; ++i) {
        const int length = static_cast<int>(Globals.words(i).size());
        if (length > longest) {
            longest = length;
            adjusted = true;
            Globals.startpos = 0;
        }
    }
    width = std::max(width, std::min(longest, kMaxWidth));
    height = std::max(height, std::min(longest, kMaxHeight));
    Globals.xzone = width;
    Globals.yzone = height;

    if (adjusted)
        Globals.MessageOkCancel(QStringLiteral("Grid Size Error"),
                                QStringLiteral("The grid size has been adjusted to fit your largest word."), QString());

    // A shape is drawn for the full 25 x 20 grid and means nothing on any other size.
    if (Globals.applyshape == 1 && (width != kMaxWidth || height != kMaxHeight)) {
        Globals.applyshape = 0;
        for (int x = 0; x <= kMaxWidth; ++x) {
            for (int y = 0; y <= kMaxHeight; ++y)
                Globals.grid(x, y) = 0;
        }
        Globals.MessageOkCancel(QStringLiteral("Shape Error"),
                                QStringLiteral("The grid size is smaller than 25x20, the shape will be removed."),
                                QString());
    }

    accept();

    MainWindow1 *main = MainWindow1::instance();
    Globals.resetgrid();
    if (Globals.newbmp == 1) {
        main->nographicselected = true;
        main->SetGraphicLocation();
        Globals.showgrid = false;
    } else {
        Globals.showgrid = true;
        main->nographicselected = false;
    }

    Globals.resetwords();

    Globals.gsavecrossword = true;
    Globals.cansave = true;
    Globals.saveaction = 2;

    Globals.pick = Globals.totalwords;
    Globals.oldpick = Globals.totalwords;
    main->highlightword();
}

void SetSizeWnd::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

} // namespace maker
