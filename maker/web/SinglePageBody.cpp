// The single page's body: the navigation bars, the title with the count-down, the
// instructions, the grid whose numbers open the entry boxes, the clue lists, the Check button
// and the feedback box. The answers never stand in the body; only the script's L holds them.
#include "maker/web/SinglePage.h"

#include "maker/web/PageText.h"

namespace maker::web {

namespace {

// A navigation button with its looks and its own click.
QString navButton(const QString &onclick, const QString &label)
{
    return QStringLiteral("<button class=\"NavButton\" onfocus=\"NavBtnOver(this)\" onblur=\"NavBtnOut(this)\" "
                          "onmouseover=\"NavBtnOver(this)\" onmouseout=\"NavBtnOut(this)\" "
                          "onmousedown=\"NavBtnDown(this)\" onmouseup=\"NavBtnOut(this)\" onclick=\"") +
           onclick + QStringLiteral("\">") + label + QStringLiteral("</button>");
}

// The Check button: the live one below the grid and the commented one above it.
QString checkButton(const QString &id)
{
    return QStringLiteral("<button id=\"") + id +
           QStringLiteral("\" class=\"FuncButton\" onmouseover=\"FuncBtnOver(this)\" onfocus=\"FuncBtnOver(this)\" "
                          "onmouseout=\"FuncBtnOut(this)\" onblur=\"FuncBtnOut(this)\" "
                          "onmousedown=\"FuncBtnDown(this)\" onmouseup=\"FuncBtnOut(this)\" "
                          "onclick=\"CheckAnswers()\">&nbsp;Check&nbsp;</button>");
}

// One grid square, row r and column c from 0: blank, numbered (its number opens its clues) or
// a letter square. A cell an applied shape cut out is blank.
QString square(const GlobalsModule &g, int r, int c)
{
    const QString at = QStringLiteral("%1_%2").arg(r).arg(c);
    if (!holdsLetter(g.letter(c + 1, r + 1)))
        return QStringLiteral("<td class=\"BlankCell\">&nbsp;</td>");
    const int number = g.clnum(c + 1, r + 1);
    if (number > 0) {
        const QString show = QStringLiteral("ShowClue(%1,%2,%3)").arg(number).arg(r).arg(c);
        return QStringLiteral("<td class=\"NumLetterCell\"><a href=\"javascript:void(0);\" class=\"GridNum\" "
                              "onclick=\"%1\">%2</a><span class=\"NumLetterCellText\" id=\"L_%3\" "
                              "onclick=\"%1\">&nbsp;&nbsp;&nbsp;</span></td>")
            .arg(show, QString::number(number), at);
    }
    return QStringLiteral("<td class=\"LetterOnlyCell\"><span id=\"L_%1\">&nbsp;</span></td>").arg(at);
}

// One clue list: its table, the heading row and a row per entry. A clue stands alone, whatever
// the answer-length option: the entry box that opens beside it is the answer's length.
QStringList clueList(const GlobalsModule &g, const QString &side, const QString &prefix, int count,
                     const platform::Array<int> &numbers, const platform::Array<int> &words)
{
    QStringList lines{
        QStringLiteral("<table class=\"ClueList\">"),
        QStringLiteral("<tbody id=\"Clues%1\">").arg(side),
        QStringLiteral("<tr><td colspan=\"2\"><h3 class=\"ExerciseSubtitle\" id=\"Clues%1Label\">%1</h3></td></tr>")
            .arg(side),
    };
    for (int k = 1; k <= count; ++k)
        lines << QStringLiteral("<tr><td class=\"ClueNum\">%1. </td><td id=\"%2\" class=\"Clue\">%3</td></tr>")
                     .arg(QString::number(numbers(k)), prefix + QString::number(numbers(k)),
                          html(clueText(g, words(k), false)));
    lines << QStringLiteral("</tbody>") << QStringLiteral("</table>");
    return lines;
}

} // namespace

QStringList singlePageGridLines(const GlobalsModule &g)
{
    QStringList lines{
        QStringLiteral("<body onload=\"StartUp()\" id=\"TheBody\">"),
        QStringLiteral("<!-- BeginTopNavButtons -->"),
        QStringLiteral("<div class=\"NavButtonBar\" id=\"TopNavBar\">"),
        navButton(QStringLiteral("history.back(); return false;"), QStringLiteral("&lt;=")),
        navButton(QStringLiteral("location='contents.htm'; return false;"), QStringLiteral(" Index ")),
        navButton(QStringLiteral("location='nextpage.htm'; return false;"), QStringLiteral("=&gt;")),
        QStringLiteral("</div>"),
        QStringLiteral("<!-- EndTopNavButtons -->"),
        QStringLiteral("<div class=\"Titles\">"),
        QStringLiteral("<h2 class=\"ExerciseTitle\">") + html(g.Puzzletitle) + QStringLiteral("</h2>"),
        QStringLiteral("<div id=\"Timer\"><span id=\"TimerText\">&nbsp;&nbsp;</span></div>"),
        QStringLiteral("</div>"),
        QStringLiteral("<div id=\"InstructionsDiv\" class=\"StdDiv\">"),
        QStringLiteral("<div id=\"Instructions\">") + html(g.instructions) + QStringLiteral("</div>"),
        QStringLiteral("</div>"),
        QStringLiteral("<div id=\"MainDiv\" class=\"StdDiv\">"),
        QStringLiteral("<div id=\"ClueEntry\">"),
        QStringLiteral("</div>"),
        QStringLiteral("<!-- This top button is hidden; uncomment it to reveal it. -->"),
        QStringLiteral("<!--"),
        checkButton(QStringLiteral("CheckButton1")),
        QStringLiteral("-->"),
        QStringLiteral("<table class=\"CrosswordGrid\">"),
        QStringLiteral("<tbody>"),
    };
    for (int r = 0; r < g.yzone; ++r) {
        QString row = QStringLiteral("<tr id=\"Row_%1\">").arg(r);
        for (int c = 0; c < g.xzone; ++c)
            row += square(g, r, c);
        lines << row + QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</tbody>") << QStringLiteral("</table>");
    return lines;
}

QStringList singlePageClueLines(const GlobalsModule &g)
{
    QStringList lines{
        checkButton(QStringLiteral("CheckButton2")),
        QStringLiteral("<table id=\"Clues\" style=\"display: table;\">"),
        QStringLiteral("<tbody>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td>"),
    };
    lines << clueList(g, QStringLiteral("Across"), QStringLiteral("Clue_A_"), g.ac, g.aq, g.acl);
    lines << QStringLiteral("</td>") << QStringLiteral("<td>");
    lines << clueList(g, QStringLiteral("Down"), QStringLiteral("Clue_D_"), g.dc, g.dq, g.dcl);
    lines << QStringList{
        QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</tbody>"),
        QStringLiteral("</table>"),
        QStringLiteral("</div>"),
        QStringLiteral("<div class=\"Feedback\" id=\"FeedbackDiv\">"),
        QStringLiteral("<div class=\"FeedbackText\" id=\"FeedbackContent\"></div>"),
        QStringLiteral("<button id=\"FeedbackOKButton\" class=\"FuncButton\" onfocus=\"FuncBtnOver(this)\" "
                       "onblur=\"FuncBtnOut(this)\" onmouseover=\"FuncBtnOver(this)\" onmouseout=\"FuncBtnOut(this)\" "
                       "onmousedown=\"FuncBtnDown(this)\" onmouseup=\"FuncBtnOut(this)\" "
                       "onclick=\"HideFeedback(); return false;\">&nbsp;OK&nbsp;</button>"),
        QStringLiteral("</div>"),
        QStringLiteral("<!-- BeginBottomNavButtons -->"),
        QStringLiteral("<div class=\"NavButtonBar\" id=\"BottomNavBar\">"),
        navButton(QStringLiteral("history.back(); return false;"), html(g.footer)),
        QStringLiteral("</div>"),
        QStringLiteral("<!-- EndBottomNavButtons -->"),
        QStringLiteral("<!-- BeginSubmissionForm -->"),
        QStringLiteral("<!-- EndSubmissionForm -->"),
    };
    return lines;
}

} // namespace maker::web
