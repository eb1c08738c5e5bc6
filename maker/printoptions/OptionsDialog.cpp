#include "maker/printoptions/OptionsDialog.h"

#include "maker/model/Globals.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>
#include <QValidator>

namespace maker {

OptionsDialog::OptionsDialog(const QString &title, int width, int height) : OptionsFrame(title, width, height)
{
}

void OptionsDialog::takeDraft()
{
    draft_ = Globals;
}

void OptionsDialog::loadBoundControls()
{
    loadBound_();
}

void OptionsDialog::storeBoundControls()
{
    storeBound_();
}

void OptionsDialog::storeBoundTexts()
{
    storeTexts_();
}

void OptionsDialog::commitDraft()
{
    commitBound_();
}

namespace options {

namespace {

constexpr TitleLimit kTitleLimits[] = {
    {32, 32, 32}, {28, 36, 36}, {24, 40, 40}, {20, 44, 40}, {18, 48, 42}, {16, 52, 48},
};

} // namespace

const TitleLimit &titleLimit(int points)
{
    for (const TitleLimit &limit : kTitleLimits) {
        if (limit.points == points)
            return limit;
    }
    return kTitleLimits[0];
}

void limitTitleTyping(QLineEdit *field, const GlobalsModule &g)
{
    field->setMaxLength(titleLimit(g.titlesize).typing);
}

bool titleFits(const GlobalsModule &g)
{
    if (g.Puzzletitle.size() <= titleLimit(g.titlesize).accepted)
        return true;
    Globals.MessageOkCancel(QStringLiteral("Title Size Error"),
                            QStringLiteral("Puzzle Title too long for the selected Font size."), QString());
    return false;
}

void setAnswerSheet(GlobalsModule &g, bool ticked)
{
    g.printsolution = ticked;
    if (ticked)
        g.printpuzzle = true;
    g.solution = 0;
}

QString onOneLine(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n|\\x{2028}|\\x{2029}"));
    return QString(text).replace(lineBreak, QStringLiteral(" "));
}

void limitTyping(QPlainTextEdit *area, int limit)
{
    QObject::connect(area, &QPlainTextEdit::textChanged, area, [area, limit] {
        const QString text = area->toPlainText();
        if (text.size() <= limit)
            return;
        const QSignalBlocker quiet(area);
        area->setPlainText(text.left(limit));
        QTextCursor end = area->textCursor();
        end.movePosition(QTextCursor::End);
        area->setTextCursor(end);
    });
}

namespace {

// A line edit undoes an edit that turns its text from acceptable to invalid, and only such an
// edit: a text set by the program may be longer and stays until the user shortens it.
class LengthLimit final : public QValidator
{
public:
    LengthLimit(int limit, QObject *parent) : QValidator(parent), limit_(limit) {}

    State validate(QString &input, int &) const override
    {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

} // namespace

void limitTyping(QLineEdit *field, int limit)
{
    field->setValidator(new LengthLimit(limit, field));
}

QPlainTextEdit *textArea(QWidget *parent, const char *name, const QRect &place, const QFont &font)
{
    auto *area = new QPlainTextEdit(parent);
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(place);
    area->setFont(font);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setTabChangesFocus(true);
    return area;
}

QComboBox *gridStyleMenu(QWidget *parent, const QRect &place, const QFont &font)
{
    auto *menu = new QComboBox(parent);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    menu->setGeometry(place);
    menu->setFont(font);
    menu->addItems({QStringLiteral("Drop Shadow"), QStringLiteral("Blackouts"), QStringLiteral("Plain Grid")});
    menu->setCurrentIndex(0);
    return menu;
}

QComboBox *letterCaseMenu(QWidget *parent, const QRect &place, const QFont &font)
{
    auto *menu = new QComboBox(parent);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    menu->setGeometry(place);
    menu->setFont(font);
    menu->addItems({QStringLiteral("Lowercase"), QStringLiteral("Uppercase")});
    menu->setCurrentIndex(0);
    return menu;
}

QButtonGroup *radioGroup(QGroupBox *box)
{
    auto *group = new QButtonGroup(box);
    group->setExclusive(true);
    for (QRadioButton *button : box->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        group->addButton(button);
    return group;
}

} // namespace options

} // namespace maker
