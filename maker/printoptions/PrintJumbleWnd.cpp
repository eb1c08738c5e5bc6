#include "maker/printoptions/PrintJumbleWnd.h"

#include "maker/model/Globals.h"
#include "platform/SingleInstance.h"

#include <QComboBox>

#include <array>

namespace maker {

namespace {

constexpr const char *kLayoutTitle = "Jumble Word Printing Options";

struct KindTitle
{
    PuzzleKind kind;
    const char *title;
};

constexpr std::array<KindTitle, 3> kTitles{{
    {PuzzleKind::CodeWords, "Code Word Printing Options"},
    {PuzzleKind::WordJumble, "Jumble Word Printing Options"},
    {PuzzleKind::ClueJumble, "Jumble Clue Printing Options"},
}};

QString titleOf(PuzzleKind kind)
{
    for (const KindTitle &row : kTitles) {
        if (row.kind == kind)
            return QString::fromLatin1(row.title);
    }
    return QString::fromLatin1(kLayoutTitle);
}

} // namespace

PrintJumbleWnd *PrintJumbleWnd::instance()
{
    return platform::SingleInstance<PrintJumbleWnd>::get([] { return new PrintJumbleWnd; });
}

PrintJumbleWnd::PrintJumbleWnd() : JumbleOptions(QString::fromLatin1(kLayoutTitle), 587, 414)
{
    createJumbleControls({
        {QRect(31, 207, 154, 165), QRect(53, 234, 116, 20), QRect(55, 266, 80, 20), QRect(55, 290, 80, 20),
         QRect(55, 341, 65, 20), QRect(210, 373, 80, 24), QRect(404, 373, 69, 24), QRect(485, 373, 69, 24), 78},
        QStringLiteral("Not all words in the list will satisfy the conditions needed to create the Jumble Word "
                       "Puzzle. Use the \"Test Word\" button to check. Make your selections clicking the buttons "
                       "below and then click OK. "),
        QRect(33, 21, 521, 42),
        QRect(38, 78, 442, 16),
        QRect(31, 96, 523, 22),
        QRect(38, 127, 442, 16),
        QRect(31, 146, 523, 44),
        QRect(55, 315, 114, 20),
        "Enter A Jumble Clue:",
        QRect(201, 234, 135, 20),
        "CaptionEF",
        QRect(333, 219, 220, 67),
        QRect(201, 298, 120, 20),
        QRect(333, 298, 220, 20),
        QRect(247, 338, 258, 17),
        "PushButton4",
        QRect(312, 373, 80, 24),
    });
    CaptionEF = ClueField;

    bindControls(bindings());
    Event_Open();
}

const options::Bindings<PrintJumbleWnd> &PrintJumbleWnd::bindings()
{
    static const options::Bindings<PrintJumbleWnd> table = [] {
        options::Bindings<PrintJumbleWnd> rows;
        bindJumbleRows(rows, "CaptionEF");
        return rows;
    }();
    return table;
}

void PrintJumbleWnd::loadControls()
{
    setWindowTitle(titleOf(kindAtOpen()));
    WordPuzzleOptions::loadControls();
    showWordList();
}

} // namespace maker
