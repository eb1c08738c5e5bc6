#include "maker/web/PlayableScript.h"

#include "maker/web/PageText.h"
#include "maker/web/ScriptUtilities.h"

namespace maker::web {

namespace {

// Both frame pages open the same way, into the function's text Temp...
QStringList framePageOpening()
{
    return scriptLines(R"js(
var Temp = '<html>';
Temp += '<body  background="" bgcolor="#ffffff" text="#000000" link="#3333ff" vlink="#ff33ff">';
Temp += '<center><table border="0" cellpadding="5" cellspacing="1" width="85%">';
)js");
}

// ...and end the same way...
QString framePageEnd()
{
    return QStringLiteral("Temp += '</table></center></body></html>';");
}

// ...and replace the frame's document with the whole text in one write.
QStringList frameWrite(const QString &frame)
{
    QString block = QString::fromLatin1(R"js(
FRAME.document.clear();
FRAME.document.open();
FRAME.document.write(Temp);
FRAME.document.close();
)js");
    block.replace(QStringLiteral("FRAME"), frame);
    return scriptLines(block.toLatin1().constData());
}

// The answer length of a clue: the letter squares from (x, y) to the right or downwards, up to
// the first square without a letter or the edge; ShowClue and BuildClue count alike.
QStringList answerLengthLines(bool across)
{
    if (across)
        return scriptLines(R"js(
var AnsLength = 0;
var i = y;
while ((i < L[x].length) && (L[x][i].length > 0)){
AnsLength++;
i++;
}
)js");
    return scriptLines(R"js(
var AnsLength = 0;
var i = x;
while ((i < L.length) && (L[i][y].length > 0)){
AnsLength++;
i++;
}
)js");
}

// One direction's entry of a clue: its box, length and direction filled into GetAnswer.
QStringList clueEntryLines(bool across)
{
    const QString box = across ? QStringLiteral("BA") : QStringLiteral("BD");
    return QStringList{QStringLiteral("Result = ReplaceStuff('[BoxName]', '%1' + ClueNum, Result);").arg(box)} +
           answerLengthLines(across) +
           QStringList{QStringLiteral("Result = ReplaceStuff('[AnsLength]', AnsLength, Result);"),
                       QStringLiteral("Result = ReplaceStuff('[boolAcross]', '%1', Result);")
                           .arg(across ? QStringLiteral("true") : QStringLiteral("false"))};
}

// A function's first line; the terse spelling writes its parameter list without blanks.
QString functionHeader(const QString &name, const QString &parameters, Spelling spelling)
{
    QString list = parameters;
    if (spelling == Spelling::Terse)
        list.replace(QStringLiteral(", "), QStringLiteral(","));
    return QStringLiteral("function %1(%2){").arg(name, list);
}

// BuildClue's entry of one direction: nothing for a number beyond the list or without a clue.
QStringList builtClueLines(bool across)
{
    const QString list = across ? QStringLiteral("A") : QStringLiteral("D");
    return QStringList{QStringLiteral("if ((ClueNum >= %1.length) || (%1[ClueNum] == null)){").arg(list),
                       QStringLiteral("return '';"), QStringLiteral("}"),
                       QStringLiteral("Result = ClueNum + '. ' + %1[ClueNum] + GetAnswer;").arg(list)} +
           clueEntryLines(across);
}

// The clicked square and the frame filled into a clue's text.
QStringList squareLines(const QString &frame)
{
    return {QStringLiteral("Result = ReplaceStuff('[x]', x, Result);"),
            QStringLiteral("Result = ReplaceStuff('[y]', y, Result);"),
            QStringLiteral("Result = ReplaceStuff('[FrameName]', '%1', Result);").arg(frame)};
}

} // namespace

PlayableVariant webExportVariant(const GlobalsModule &g)
{
    PlayableVariant page;
    page.product = QStringLiteral("Crossword Zantor V5");
    page.authorContent = QStringLiteral("Created by ") + g.author;
    page.title = ownOrPageTitle(g);
    page.instructions = scriptHtml(g.instructions);
    page.exerciseTitle = scriptHtml(g.Puzzletitle);
    page.correct = QStringLiteral("Great work, the puzzle is correct. Well done.");
    page.incorrect = QStringLiteral("Some of your answers are incorrect. The Incorrect squares have been erased.");
    page.yourScoreIs = QStringLiteral("Your Crossword score is ");
    page.titleRowColour = pageColour(g.HTMLBkgndHexColor);
    page.panelColour = pageColour(g.HTMLTitleHexColor);
    page.loading = QStringLiteral("&copy;Loading...");
    page.frameRows = QStringLiteral("90,*");
    return page;
}

QStringList playableVariableLines(const PlayableVariant &page)
{
    QStringList lines = scriptLines(R"js(
if (is.ie){
var BoxSize = '1';
}
else{
var BoxSize = '2';
}
var FlipChars = (is.mac && is.ns && is.v < 5);
var CurrentBox = -1;
var Feedback = '';
var CluesAcross = 'Across:';
var CluesDown = 'Down:';
)js");
    lines << QStringLiteral("var Correct = '%1';").arg(page.correct)
          << QStringLiteral("var Incorrect = '%1';").arg(page.incorrect)
          << QStringLiteral("var GiveHint = 'A correct letter has been added.';")
          << QStringLiteral("var YourScoreIs = '%1';").arg(page.yourScoreIs)
          << QStringLiteral("var Instructions = '%1';").arg(page.instructions);
    lines << scriptLines(R"js(
var BuiltGrid = '';
var BuiltClues = '';
var BuiltExercise = '';
var Penalties = 0;
)js");
    lines << QStringLiteral("var ExerciseSubtitle = '%1';").arg(page.exerciseSubtitle)
          << QStringLiteral("var ExerciseTitle = '%1';").arg(page.exerciseTitle);
    lines << scriptLines(R"js(
var FirstShow = true;
var ReadingURL = '';
var PreviousPage = history.length;
var CurrBoxElement = null;
var NavBar='';
)js");
    lines << QStringLiteral("var TitleCode = '<tr><td align=\"center\" valign=\"middle\" bgcolor=\"#%1\">';")
                 .arg(page.titleRowColour);
    lines << scriptLines(R"js(
TitleCode += '<font size="+1" face="Geneva,Arial" color="#000033">' + ExerciseTitle + '</font><br />';
TitleCode += '<font size="-1" face="Geneva,Arial" color="#000033">' + ExerciseSubtitle + '<br />';
TitleCode += '</font></td></tr>';
)js");
    lines << QStringLiteral("var GridOpener = '<tr><td align=\"center\" valign=\"middle\" bgcolor=\"#%1\"><table "
                            "border=\"1\" cellpadding=\"0\" cellspacing=\"0\">';")
                 .arg(page.panelColour);
    lines << scriptLines(R"js(
var GridRowOpener = '<tr>';
var GridRowCloser = '</tr>';
var BlankCell = '<td bgcolor="#000000" width="30" height="30">&nbsp;</td>';
var LetterOnlyCell = '<td bgcolor="#FFFFFF" width="30" height="30" align="center" valign="middle"><b><font color="#000000">[Letter]</font></b></td>';
var NumLetterCell = '<td bgcolor="#FFFFFF" width="30" height="30" align="center" valign="top" onclick="parent.ShowClue([ClueNum],[x],[y])"><sup><a href="javascript:parent.DoNothing()" onclick="parent.ShowClue([ClueNum],[x],[y])">[ClueNum]</a></sup>&nbsp;<b><font color="#000000">[Letter]</font></b></td>';
var GridCloser = '</table></td></tr>';
)js");
    lines << QStringLiteral("var Buttons = '<tr><form name=\"Buttons[Num]\" action=\"\"><td align=\"center\" "
                            "valign=\"top\" bgcolor=\"#%1\">';")
                 .arg(page.panelColour);
    lines << scriptLines(R"js(
Buttons += '<font face="Geneva,Arial" color="#000000">';
Buttons += '<input type="button" value="Check" onclick="parent.CheckAnswers()"></input>';
Buttons += '</font></td></form></tr>';
var Buttons1 = ReplaceStuff('[Num]', '1', Buttons);
var Buttons2 = ReplaceStuff('[Num]', '2', Buttons);
var GetAnswerOpener = '<form name="AnswerForm" action="" onSubmit="return false;">';
var GetAnswer = ' <font size="3"><input type="text" name="[BoxName]" size="[AnsLength]" MAXLENGTH="[AnsLength]"></input>';
GetAnswer += ' <input type="button" value="Enter" ';
GetAnswer += 'onClick="parent.EnterAnswer(document.AnswerForm.[BoxName].value,[boolAcross],[AnsLength],[x],[y])"></input>';
GetAnswer += '</font>';
var GetAnswerCloser = '</form>';
)js");
    return lines;
}

QStringList playableDisplayLines(const PlayableVariant &page)
{
    QStringList lines = scriptLines(R"js(
function GoBack(){
var BackSkip = history.length - PreviousPage;
if (BackSkip > 0){
history.go(0 - (BackSkip + 1));
}
else{
parent.history.back();
}
}
function BuildExercise(){
var Temp = '';
var OutString = GridOpener;
for (var x = 0; x < L.length; x++){
OutString += GridRowOpener;
for (var y = 0; y < L[x].length; y++){
if (L[x][y].length < 1){
OutString += BlankCell;
}
else{
if (parseInt(C[x][y]) > 0){
Temp = NumLetterCell;
Temp = ReplaceStuff('[ClueNum]', C[x][y], Temp);
Temp = ReplaceStuff('[x]', x, Temp);
Temp = ReplaceStuff('[y]', y, Temp);
}
else{
Temp = LetterOnlyCell;
}
if (G[x][y].length > 0){
Temp = ReplaceStuff('[Letter]', Webble(G[x][y]), Temp);
}
else{
Temp = ReplaceStuff('[Letter]', '&nbsp;', Temp);
}
OutString += Temp;
}
}
OutString += GridRowCloser;
}
OutString += GridCloser;
BuiltExercise = OutString;
}
)js");
    // The single-file page's own spelling of this one line.
    lines << (page.spelling == Spelling::Terse ? QStringLiteral("function WriteFeedback(Feedback) {")
                                               : QStringLiteral("function WriteFeedback(Feedback){"));
    lines << scriptLines(R"js(
if (is.CRAPBrowser){
Feedback = ResolveAllURLs(Feedback);
}
)js");
    lines << framePageOpening();
    lines << QStringLiteral("Temp += NavBar;") << QStringLiteral("if (Feedback.length > 0){")
          << QStringLiteral("Temp += '<tr><td bgcolor=\"#%1\" align=\"center\">';").arg(page.panelColour)
          << QStringLiteral("Temp += '<font face=\"Geneva,Arial\" size=\"-1\" color=\"#000000\">';")
          << QStringLiteral("Temp += Feedback;") << QStringLiteral("Temp += '</font></td></tr>';")
          << QStringLiteral("}");
    lines << framePageEnd() << frameWrite(QStringLiteral("TopFrame")) << QStringLiteral("}");

    lines << QStringLiteral("function DisplayExercise(){") << framePageOpening();
    lines << scriptLines(R"js(
Temp += TitleCode;
Temp += Buttons1;
Temp += BuiltExercise;
Temp += Buttons2;
Temp += BuiltClues;
Temp += NavBar;
)js");
    lines << framePageEnd();
    // The bottom frame's page is resolved whole, its closing piece included.
    lines << QStringLiteral("if (is.CRAPBrowser){") << QStringLiteral("Temp = ResolveAllURLs(Temp);") << QStringLiteral("}");
    lines << frameWrite(QStringLiteral("BottomFrame")) << QStringLiteral("}");

    lines << functionHeader(QStringLiteral("BuildClue"), QStringLiteral("ClueNum, x, y, Across"), page.spelling)
          << QStringLiteral("var Result = '';")
          << QStringLiteral("if (Across == true){") << builtClueLines(true) << QStringLiteral("}")
          << QStringLiteral("else{") << builtClueLines(false) << QStringLiteral("}")
          << squareLines(QStringLiteral("BottomFrame"))
          << QStringLiteral("Result += '<br />';") << QStringLiteral("return Result;") << QStringLiteral("}");
    lines << functionHeader(QStringLiteral("ShowClue"), QStringLiteral("ClueNum, x, y"), page.spelling);
    lines << scriptLines(R"js(
CurrBoxElement = ClueNum;
var Result = '';
if (A[ClueNum] != null){
Result += 'Across: ' + ClueNum + '. ' + A[ClueNum] + GetAnswer;
)js");
    lines << clueEntryLines(true);
    lines << scriptLines(R"js(
}
if (D[ClueNum] != null){
if (Result.length > 0){
Result += '<br />';
}
Result += 'Down: ' + ClueNum + '. ' + D[ClueNum] + GetAnswer;
)js");
    lines << clueEntryLines(false);
    lines << scriptLines(R"js(
}
Result = GetAnswerOpener + Result + GetAnswerCloser;
)js");
    lines << squareLines(QStringLiteral("TopFrame"));
    lines << scriptLines(R"js(
WriteFeedback(Result);
var Form = TopFrame.document.AnswerForm;
if (Form.elements['BA' + ClueNum] != null){
Form.elements['BA' + ClueNum].focus();
}
else if (Form.elements['BD' + ClueNum] != null){
Form.elements['BD' + ClueNum].focus();
}
}
)js");
    lines << functionHeader(QStringLiteral("EnterAnswer"), QStringLiteral("Guess, Across, AnsLength, x, y"), page.spelling);
    lines << scriptLines(R"js(
if (FlipChars == true){
Guess = MacStringToWin(Guess);
}
Guess = ConvertCase(Guess, 1);
var i = x;
var j = y;
for (var k = 0; k < AnsLength; k++){
if (k < Guess.length){
G[i][j] = Guess.charAt(k);
}
if (Across == true){
j++;
}
else{
i++;
}
}
BuildExercise();
DisplayExercise();
}
)js");
    lines << functionHeader(QStringLiteral("ShowHint"), QStringLiteral("Across, x, y, BoxName"), page.spelling);
    lines << scriptLines(R"js(
var OutString = '';
var i = x;
var j = y;
var Done = false;
while ((Done == false) && (i < L.length) && (j < L[i].length)){
if (L[i][j].length > 0){
OutString += L[i][j];
if (G[i][j] != L[i][j]){
G[i][j] = L[i][j];
Penalties++;
Done = true;
}
}
else{
Done = true;
}
if (Across == true){
j++;
}
else{
i++;
}
}
if (FlipChars == true){
OutString = WinStringToMac(OutString);
}
var Box = null;
try{
Box = eval(BoxName);
}
catch (e){
Box = null;
}
if (Box != null){
Box.value = OutString;
}
}
)js");
    return lines;
}

QStringList startUpLines()
{
    return scriptLines(R"js(
function StartUp(){
BuildExercise();
WriteFeedback(Instructions);
DisplayExercise();
}
)js");
}

QStringList checkingLines(const PlayableVariant &page)
{
    QStringList lines = scriptLines(R"js(
function CheckAnswers(){
var AllCorrect = true;
var TotLetters = 0;
var CorrectLetters = 0;
for (var x = 0; x < L.length; x++){
for (var y = 0; y < L[x].length; y++){
if (L[x][y].length > 0){
TotLetters++;
if (G[x][y] != L[x][y]){
G[x][y] = '';
AllCorrect = false;
}
else{
CorrectLetters++;
}
}
}
}
var Score = Math.floor(((CorrectLetters - Penalties) * 100) / TotLetters);
)js");
    if (page.emptyGridScoresFull)
        lines << scriptLines(R"js(
if (TotLetters == 0){
Score = 100;
}
)js");
    lines << scriptLines(R"js(
var Output = '';
if (AllCorrect == true){
Output += Correct + '<br />';
}
Output += YourScoreIs + ' ' + Score + '%.<br />';
if (AllCorrect == false){
Output += '<br />' + Incorrect;
Penalties++;
}
BuildExercise();
WriteFeedback(Output);
DisplayExercise();
}
)js");
    if (page.spelling == Spelling::Terse)
        lines << QStringLiteral("function DoNothing(){}");
    else
        lines << QStringLiteral("function DoNothing(){") << QStringLiteral("}");
    lines << QStringLiteral("function Blank(){")
          << QStringLiteral("return '<html><body>%1</body></html>';").arg(page.loading)
          << QStringLiteral("}");
    return lines;
}

} // namespace maker::web
