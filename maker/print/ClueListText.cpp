// The crossword's clue lists as one plain text for the clipboard. The printed lists' options
// (hint forms, answer length, the preferences' headings) do not shape it: it always shows the
// stored clue and the answer's length under fixed English headings.
#include "maker/model/Globals.h"
#include "maker/print/PrintPages.h"
#include "maker/render/EditorRenderers.h"

namespace maker {

namespace {

// Lines end in LF, this desktop's line end, so the text pastes as lines.
const QChar kLineEnd(u'\n');

// "1.  Clue (3)": two spaces after the point, however empty the clue; every character of the
// answer, a hyphen included, counts in its length.
QString entryLine(const GlobalsModule &state, int number, int word)
{
    return QString::number(number) + QStringLiteral(".  ") + state.clist(word) + QStringLiteral(" (")
           + QString::number(state.list(word).size()) + QLatin1Char(')') + kLineEnd;
}

} // namespace

QString PrintPages::ClueListText(GlobalsModule &state)
{
    if (state.totalwords <= 0)
        return QString();
    EditorRenderers::cluenum(state);

    QString text = QStringLiteral("ACROSS CLUES") + kLineEnd + kLineEnd;
    for (int k = 1; k <= state.ac; ++k)
        text += entryLine(state, state.aq(k), state.acl(k));
    text += kLineEnd + QStringLiteral("========================") + kLineEnd + kLineEnd + QStringLiteral("DOWN CLUES")
            + kLineEnd + kLineEnd;
    for (int k = 1; k <= state.dc; ++k)
        text += entryLine(state, state.dq(k), state.dcl(k));
    return text;
}

QString PrintPages::ClueListText()
{
    return ClueListText(Globals);
}

} // namespace maker
