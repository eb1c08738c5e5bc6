#include "player/printwindows/ReportWnd.h"

#include "player/app/PlayerWnd.h"
#include "player/model/Globals.h"
#include "player/print/ReportPrintout.h"
#include "player/printwindows/SelectAllField.h"

#include "platform/widgets/ControlKit.h"
#include "platform/SingleInstance.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace player {

namespace {

QFont arial(bool bold = false)
{
    return platform::kit::arialFont(12, bold);
}

QLineEdit *figureField(QWidget *parent, const char *name, const QRect &place)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(place);
    field->setFont(arial());
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

// Every word begins with a capital letter; the other letters stay as typed, so "McKay" keeps
// its capital K.
QString titleCase(const QString &text)
{
    QString result = text;
    bool wordStart = true;
    for (QChar &c : result) {
        if (c.isSpace()) {
            wordStart = true;
            continue;
        }
        if (wordStart)
            c = c.toUpper();
        wordStart = false;
    }
    return result;
}

} // namespace

ReportWnd *ReportWnd::instance()
{
    return platform::SingleInstance<ReportWnd>::get([] { return new ReportWnd; });
}

// The player's dialog kind, over the solving window, left only through its buttons.
ReportWnd::ReportWnd()
    : OptionsFrame(QStringLiteral("Crossword Player Report"), 468, 262, CloseBox::None, PlayerWnd::instance())
{
    // The student types into the grid again once the report has gone.
    setWindowModality(Qt::WindowModal);
    CreateControls();
    Event_Open();
}

void ReportWnd::CreateControls()
{
    _CreateControls0();
}

void ReportWnd::_CreateControls0()
{
    using namespace platform::kit;

    StaticText5 = label(this, "StaticText5",
                        QStringLiteral("Enter your name and then choose to print the Report or the Report plus the "
                                       "clues to the incorrect answers."),
                        QRect(20, 14, 428, 31), arial(true), Qt::AlignHCenter | Qt::AlignTop, true);
    StaticText6 = label(this, "StaticText6",
                        QStringLiteral("The incorrectly answered questions can be used for revision or research."),
                        QRect(18, 42, 427, 20), arial(), Qt::AlignHCenter | Qt::AlignTop);
    StaticText1 = label(this, "StaticText1", QStringLiteral("Enter Your Name:"), QRect(18, 80, 100, 20), arial());
    NameEF = new SelectAllField(this, "NameEF", kNameLimit);
    NameEF->setGeometry(127, 80, 318, 20);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Correct Answers:"), QRect(18, 115, 100, 20), arial());
    CorrectEF = figureField(this, "CorrectEF", QRect(127, 113, 80, 22));
    StaticText4 = label(this, "StaticText4", QStringLiteral("Incorrect Answers:"), QRect(18, 150, 100, 20), arial());
    IncorrectEF = figureField(this, "IncorrectEF", QRect(127, 149, 80, 22));
    StaticText3 = label(this, "StaticText3", QStringLiteral("Percentage:"), QRect(18, 186, 100, 20), arial());
    PercentageEF = figureField(this, "PercentageEF", QRect(127, 184, 80, 22));

    GroupBox1 = groupBox(this, "GroupBox1", QString(), QRect(227, 119, 216, 73), arial());
    ReportCluesCBox = radioButton(GroupBox1, "ReportCluesCBox", QStringLiteral("Print Report and Incorrect Clues"),
                                  QRect(9, 13, 202, 20), arial());
    ReportCBox = radioButton(GroupBox1, "ReportCBox", QStringLiteral("Print Report Only"), QRect(9, 41, 142, 20),
                             arial());
    ReportCBox->setChecked(true);

    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(293, 220, 69, 20), arial());
    PrintBtn = button(this, "PrintBtn", QStringLiteral("Print"), QRect(374, 220, 69, 20), arial());
    PrintBtn->setDefault(true);

    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });
    connect(PrintBtn, &QPushButton::clicked, this, &ReportWnd::PrintBtn_Action);
}

void ReportWnd::Event_Open()
{
    PlayerWnd::instance()->starttimer = false;
    marks = markPuzzle(Globals);
    PercentageEF->setText(QString::number(marks.percent) + u'%');
    CorrectEF->setText(QString::number(marks.correct));
    IncorrectEF->setText(QString::number(marks.incorrect));
}

void ReportWnd::PrintBtn_Action()
{
    Globals.playername = titleCase(NameEF->text());
    reporttype = ReportCluesCBox->isChecked() ? ReportAndClues : ReportOnly;
    accept();
    // The window goes only once this handler has returned; its figures print meanwhile.
    Printreport();
}

void ReportWnd::Printreport()
{
    player::Printreport(marks, reporttype, PlayerWnd::instance());
}

} // namespace player
