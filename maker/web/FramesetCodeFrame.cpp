#include "maker/web/FramesetCodeFrame.h"

#include "maker/model/WebSite.h"
#include "maker/web/PageText.h"
#include "maker/web/ScriptUtilities.h"

namespace maker::web {

namespace {

// One clue array: "Name = new Array();" then, by clue number, the clue or hint form and always
// the answer's length. ShowClue writes the texts into the feedback frame as HTML.
QStringList clueArray(const GlobalsModule &g, const QString &name, int count, const platform::Array<int> &numbers,
                      const platform::Array<int> &words)
{
    QStringList lines{name + QStringLiteral(" = new Array();")};
    for (int k = 1; k <= count; ++k) {
        const int w = words(k);
        const QString text = clueText(g, w, false) + QStringLiteral(" (") + QString::number(g.list(w).size()) + u')';
        lines << QStringLiteral("%1[%2]='%3';").arg(name).arg(numbers(k)).arg(scriptHtml(text));
    }
    return lines;
}

QStringList showClueAndStartUpLines()
{
    // A Mac conversion only for the browsers that typed in Mac Roman (before version 5); every
    // later browser on a Mac hands the page the same characters as anywhere else.
    return scriptLines(R"js(
function ShowClue(ClueNum){
var Text = '';
if (AClues[ClueNum] != null){
Text += 'Across: ' + ClueNum + '. ' + AClues[ClueNum];
}
if (DClues[ClueNum] != null){
if (Text.length > 0){
Text += '<BR>';
}
Text += 'Down: ' + ClueNum + '. ' + DClues[ClueNum];
}
WriteFeedback(Text);
}
function StartUp(){
platform = 'win';
if ((navigator.appVersion.indexOf('Mac') != -1) && (parseInt(navigator.appVersion) < 5)){
platform = 'mac';
}
if ((navigator.appVersion.indexOf('4.') != -1) && (navigator.appName.indexOf('Explorer') != -1)){
platform = 'win';
}
for (var i = 0; i < WinLetters.length; i++){
Letters[i] = unescape(WinLetters[i]);
}
}
)js");
}

QStringList checkAnswerLines()
{
    return scriptLines(R"js(
function CheckAnswer(){
var ISWrong = 0;
for (var x = 0; x < document.crossword.elements.length; x++){
var ThisLetter = document.crossword.elements[x].value;
if (platform == 'mac'){
ThisLetter = MacStringToWin(ThisLetter);
}
ThisLetter = ConvertCase(ThisLetter, 1);
if (ThisLetter != Letters[x]){
ISWrong = 1;
document.crossword.elements[x].value = '';
}
}
if (ISWrong == 1){
Feedback = Incorrect;
}
else{
Feedback = Correct;
}
WriteFeedback(Feedback);
}
)js");
}

// The feedback page keeps the colours of the export: they are written into its lines here.
QStringList writeFeedbackLines(const GlobalsModule &g)
{
    const QString write = QStringLiteral("parent.FeedbackFrame.document.writeln(\"%1\");");
    return {
        QStringLiteral("function WriteFeedback(Feedback){"),
        QStringLiteral("parent.FeedbackFrame.document.clear();"),
        QStringLiteral("parent.FeedbackFrame.document.open();"),
        write.arg(QStringLiteral("<HTML>")),
        write.arg(QStringLiteral("<BODY  BACKGROUND=\\\"image.gif\\\" BGCOLOR=\\\"#FFFFFF\\\" TEXT=\\\"#%1\\\">")
                      .arg(pageColourOrNone(g.HTMLTextHexColor))),
        write.arg(QStringLiteral(
            "<CENTER><TABLE BORDER=\\\"0\\\" CELLPADDING=\\\"5\\\" CELLSPACING=\\\"1\\\" WIDTH=\\\"85%\\\">")),
        write.arg(QStringLiteral("<TR><TD BGCOLOR=\\\"#%1\\\" ALIGN=\\\"CENTER\\\">").arg(pageColourOrNone(g.HTMLBkgndHexColor))),
        write.arg(QStringLiteral("<FONT FACE=\\\"Geneva,Arial\\\" SIZE=\\\"2\\\"><center>")),
        QStringLiteral("parent.FeedbackFrame.document.writeln(Feedback);"),
        write.arg(QStringLiteral("</CENTER></FONT></TD></TR></TABLE></CENTER></BODY></HTML>")),
        QStringLiteral("parent.FeedbackFrame.document.close();"),
        QStringLiteral("}"),
    };
}

QStringList cheatAndDoNothingLines()
{
    // Cheat is called by nothing in the page; it stays for whoever calls it from the address bar.
    return scriptLines(R"js(
function Cheat(){
for (var x = 0; x < document.crossword.elements.length; x++){
if (document.crossword.elements[x].value == ''){
if (platform == 'mac'){
document.crossword.elements[x].value = WinStringToMac(Letters[x]);
}
else{
document.crossword.elements[x].value = Letters[x];
}
return;
}
}
Feedback = Correct;
}
function DoNothing(){
}
)js");
}

// The Across or Down clue table's rows: the number (across numbers keep a second blank after
// their period), then the clue text as the clue style shows it.
QStringList clueRows(const GlobalsModule &g, bool across, int count, const platform::Array<int> &numbers,
                     const platform::Array<int> &words)
{
    QStringList lines;
    for (int k = 1; k <= count; ++k) {
        lines << QStringLiteral("<TR><TD VALIGN=\"TOP\" ALIGN=\"RIGHT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">%1. %2</FONT></TD>")
                     .arg(numbers(k))
                     .arg(across ? QStringLiteral(" ") : QString());
        lines << QStringLiteral("<TD VALIGN=\"TOP\" ALIGN=\"LEFT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">%1</FONT></TD></TR>")
                     .arg(html(clueText(g, words(k))));
    }
    return lines;
}

} // namespace

QStringList codeFrameDataLines(const GlobalsModule &g)
{
    QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>Crossword Zantor</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"),
        QStringLiteral("var Feedback = '';"),
        QStringLiteral("var Correct = 'All words are Correct. Great Work!';"),
        QStringLiteral("var Incorrect = 'Some of your answers are incorrect. The incorrect letters have been erased.';"),
        QStringLiteral("var platform = 'win';"),
        QStringLiteral("WinLetters = new Array()"),
    };
    // The boxes' cells in the boxes' order; the letters in the page's capitals, which is what a
    // guess becomes before it is compared.
    int n = 0;
    for (int y = 1; y <= g.yzone; ++y)
        for (int x = 1; x <= g.xzone; ++x)
            if (holdsLetter(g.letter(x, y)))
                lines << QStringLiteral("WinLetters[%1]='%2';").arg(n++).arg(scriptString(pageUpperCase(g.letter(x, y))));
    lines << QStringLiteral("Letters = new Array()");
    lines << clueArray(g, QStringLiteral("AClues"), g.ac, g.aq, g.acl);
    lines << clueArray(g, QStringLiteral("DClues"), g.dc, g.dq, g.dcl);
    return lines;
}

QStringList codeFrameScriptAndTopLines(const GlobalsModule &g, const QString &baseName)
{
    QStringList lines = caseTableEachDecodedLines();
    lines << showClueAndStartUpLines() << convertCaseLines() << checkAnswerLines() << writeFeedbackLines(g)
          << cheatAndDoNothingLines() << macCharTableLines() << macConversionLines();
    lines << QStringLiteral("</SCRIPT><META NAME= \"Author\" CONTENT= \"\"></HEAD>");

    const QString background = pageColourOrNone(g.HTMLBkgndHexColor);
    // The feedback frame's address: percent-encoded, then made a script string inside an
    // attribute.
    const QString instructions = attribute(scriptString(addressName(baseName) + QStringLiteral("w.htm")));
    lines << QStringLiteral("<BODY BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#%1\" onLoad=\"StartUp()\">")
                 .arg(pageColourOrNone(g.HTMLTextHexColor))
          << QStringLiteral("<CENTER>")
          << QStringLiteral("<TABLE BORDER=\"0\" CELLPADDING=\"5\" CELLSPACING=\"1\" WIDTH=\"85%\">")
          << QStringLiteral("<TR><TD ALIGN=\"CENTER\"><FONT SIZE=\"+1\" FACE=\"Geneva,Arial\" COLOR=\"#006666\"></FONT></TD></TR>")
          << QStringLiteral("<TR><TD ALIGN=\"CENTER\"><FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR=\"#%1\"><FONT SIZE=5><B>%2</B>"
                            "<BR>&nbsp;</FONT></TD></TR>")
                 .arg(pageColourOrNone(g.HTMLTitleHexColor), html(ownOrPageTitle(g)))
          << QStringLiteral("<TR>") << QStringLiteral("<FORM NAME=\"CheckForm\">")
          << QStringLiteral("<TD BGCOLOR=\"#%1\" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\"><INPUT TYPE=\"button\" "
                            "VALUE=\"Check\" onClick='CheckAnswer()'><FORM name=instructions>  <INPUT TYPE=\"button\" "
                            "VALUE=\"Instructions\" onClick=\"parent.FeedbackFrame.location='%2'\"> </FORM></FONT></TD>")
                 .arg(background, instructions)
          << QStringLiteral("</FORM></TR>") << QStringLiteral("<TR>")
          << QStringLiteral("<TD BGCOLOR=\"#%1\" VALIGN=\"TOP\">").arg(background)
          << QStringLiteral("<FORM NAME=\"crossword\">") << QStringLiteral("<CENTER>") << QStringLiteral("<TABLE BORDER=\"0\">");
    return lines;
}

QStringList codeFrameGridLines(const GlobalsModule &g)
{
    QStringList lines;
    int box = -1;
    for (int y = 1; y <= g.yzone; ++y) {
        lines << QStringLiteral("<TR ALIGN=RIGHT>");
        for (int x = 1; x <= g.xzone; ++x) {
            if (!holdsLetter(g.letter(x, y))) {
                lines << QStringLiteral("<TD></TD>") << QStringLiteral("<TD></TD>");
                continue;
            }
            const int number = g.clnum(x, y);
            lines << (number > 0 ? QStringLiteral("<TD VALIGN=\"TOP\"><FONT FACE=\"Geneva,Arial\" SIZE=\"-3\"><A HREF=\""
                                                  "javascript:DoNothing(); \" onClick=\"ShowClue(%1);\" onMouseover=\""
                                                  "window.status='%1'; return true\">%1</A></FONT></TD>")
                                       .arg(number)
                                 : QStringLiteral("<TD></TD>"));
            lines << QStringLiteral("<TD><FONT FACE=\"Courier\" SIZE=\"4\"><INPUT TYPE=\"TEXT\" NAME=\"%1\" SIZE=\"2\" "
                                    "MAXLENGTH=\"1\"></FONT></TD>")
                         .arg(++box);
        }
        lines << QStringLiteral("</TR>");
    }
    return lines;
}

QStringList codeFrameClueAndEndLines(const GlobalsModule &g)
{
    QStringList lines{
        QStringLiteral("</TABLE></CENTER>"),
        QStringLiteral("</TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD BGCOLOR=\"#%1\">").arg(pageColourOrNone(g.HTMLBkgndHexColor)),
        QStringLiteral("<TABLE BORDER=\"0\" WIDTH=\"100%\"><TR><TD VALIGN=\"TOP\">"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<TABLE BORDER=\"0\">"),
        QStringLiteral("<TR><TD COLSPAN=\"2\"><FONT FACE=\"Geneva,Arial\" SIZE=\"4\">Across:</FONT></TD></TR>"),
    };
    lines << clueRows(g, true, g.ac, g.aq, g.acl);
    lines << QStringLiteral("</TABLE>") << QStringLiteral("</TD>") << QStringLiteral("<TD VALIGN=\"TOP\">")
          << QStringLiteral("<TABLE BORDER=\"0\">")
          << QStringLiteral("<TR><TD COLSPAN=\"2\"><FONT FACE=\"Geneva,Arial\" SIZE=\"4\">Down:</FONT></TD></TR>");
    lines << clueRows(g, false, g.dc, g.dq, g.dcl);
    // The address and the handlers stand unquoted after their equals signs, as the row has
    // always been written; setMsg is defined by no page that carries the row.
    lines << QStringLiteral("</TABLE>") << QStringLiteral("</TR></TABLE></FORM>") << QStringLiteral("</TD></TR>")
          << QStringLiteral("<TR><FORM NAME=\"NavButtons2\">")
          << QStringLiteral("<TD BGCOLOR=\"#%1\" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\"")
                 .arg(pageColourOrNone(g.HTMLTitleHexColor))
          << QStringLiteral("COLOR=\"#FFFFFF\"><A HREF=%1 target=NEW onmouseover=return setMsg('Go to the Vell Software "
                            "Home page...') onmouseout=return setMsg('')>Visit The Vell Software Home Page</A></CENTER> "
                            "</FONT></TD>")
                 .arg(attribute(webSiteAddress()))
          << QStringLiteral("</FORM></TR>") << QStringLiteral("</TABLE>") << QStringLiteral("</CENTER>")
          << QStringLiteral("</BODY></HTML>");
    return lines;
}

QStringList codeFrameLines(const GlobalsModule &g, const QString &baseName)
{
    return codeFrameDataLines(g) + codeFrameScriptAndTopLines(g, baseName) + codeFrameGridLines(g)
           + codeFrameClueAndEndLines(g);
}

} // namespace maker::web
