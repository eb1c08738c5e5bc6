// The single page's script: the browser check, button looks, feedback box and key handling;
// the page state and clue entry; the grid arrays; checking, score and the count-down. Only
// the grid arrays depend on the puzzle.
#include "maker/web/SinglePage.h"

#include "maker/web/GridArrays.h"
#include "maker/web/PageText.h"
#include "maker/web/ScriptUtilities.h"

namespace maker::web {

namespace {

// The browser check: an old browser is warned (twice when it fails one of the first three
// tests); a token counts only past its bound, and its version is read one character after it.
const char *const kBrowserCheck = R"js(
<script type="text/javascript">
function Client(){
this.min = false; if (document.getElementById){this.min = true;};
this.ua = navigator.userAgent;
this.name = navigator.appName;
this.ver = navigator.appVersion;
this.mac = (this.ver.indexOf('Mac') != -1);
this.win = (this.ver.indexOf('Windows') != -1);
this.gecko = (this.ua.indexOf('Gecko') > 1);
if (this.gecko){
this.geckoVer = parseInt(this.ua.substring(this.ua.indexOf('Gecko')+6, this.ua.length));
if (this.geckoVer < 20020000){this.min = false;}
}
this.firebird = (this.ua.indexOf('Firebird') > 1);
this.safari = (this.ua.indexOf('Safari') > 1);
if (this.safari){
this.gecko = false;
}
this.ie = (this.ua.indexOf('MSIE') > 0);
if (this.ie){
this.ieVer = parseFloat(this.ua.substring(this.ua.indexOf('MSIE')+5, this.ua.length));
if (this.ieVer < 5.5){this.min = false;}
}
this.opera = (this.ua.indexOf('Opera') > 0);
if (this.opera){
this.operaVer = parseFloat(this.ua.substring(this.ua.indexOf('Opera')+6, this.ua.length));
if (this.operaVer < 7.04){this.min = false;}
}
if (this.min == false){
alert('Your browser may not be able compatible.');
}
this.MozillaFirefox = (this.ua.indexOf('MozillaFirefox') > 0);
if (this.MozillaFirefox){
this.MozillaFirefoxVer = parseFloat(this.ua.substring(this.ua.indexOf('MozillaFirefox')+15, this.ua.length));
if (this.MozillaFirefoxVer < 2.00){this.min = false;}
}
if (this.min == false){
alert('Your browser may not be able compatible.');
}
this.ie5mac = (this.ie&&this.mac&&(this.ieVer<6));
}
C = new Client();
)js";

// Button looks, the feedback box, Backspace outside the entry box, the instructions box and
// the character classes of clue entry. The utilities nothing on the page calls are left out;
// the browser's own indexOf of arrays is never replaced.
const char *const kPageUtilities = R"js(
function NavBtnOver(Btn){
if (Btn.className != 'NavButtonDown'){Btn.className = 'NavButtonUp';}
}
function NavBtnOut(Btn){
Btn.className = 'NavButton';
}
function NavBtnDown(Btn){
Btn.className = 'NavButtonDown';
}
function FuncBtnOver(Btn){
if (Btn.className != 'FuncButtonDown'){Btn.className = 'FuncButtonUp';}
}
function FuncBtnOut(Btn){
Btn.className = 'FuncButton';
}
function FuncBtnDown(Btn){
Btn.className = 'FuncButtonDown';
}
var topZ = 1000;
function ShowMessage(Feedback){
var Output = Feedback + '<br /><br />';
document.getElementById('FeedbackContent').innerHTML = Output;
var FDiv = document.getElementById('FeedbackDiv');
topZ++;
FDiv.style.zIndex = topZ;
FDiv.style.top = TopSettingWithScrollOffset(30) + 'px';
FDiv.style.display = 'block';
ShowElements(false, 'input');
ShowElements(false, 'select');
ShowElements(false, 'object');
setTimeout("document.getElementById('FeedbackOKButton').focus()", 50);
}
function ShowElements(Show, TagName){
if ((C.ie)||(TagName == 'object')){
var TopLevelEls = document.getElementsByTagName(TagName);
for (var i=0; i<TopLevelEls.length; i++){
if (Show == true){
TopLevelEls[i].style.visibility = 'visible';
}
else{
TopLevelEls[i].style.visibility = 'hidden';
}
}
}
}
function HideFeedback(){
document.getElementById('FeedbackDiv').style.display = 'none';
ShowElements(true, 'input');
ShowElements(true, 'select');
ShowElements(true, 'object');
if (Finished == true){
Finish();
}
}
function GetScrollTop(){
if ((document.documentElement)&&(document.documentElement.scrollTop)){
return document.documentElement.scrollTop;
}
if (document.body){
return document.body.scrollTop;
}
return window.pageYOffset;
}
function GetViewportHeight(){
if (window.innerHeight){
return window.innerHeight;
}
return document.getElementsByTagName('body')[0].clientHeight;
}
function TopSettingWithScrollOffset(TopPercent){
var T = Math.floor(GetViewportHeight() * (TopPercent/100));
return GetScrollTop() + T;
}
var InTextBox = false;
function SuppressBackspace(e){
if (InTextBox == true){return;}
var thisKey;
if (C.ie){
thisKey = window.event.keyCode;
}
else{
thisKey = e.keyCode;
}
if (thisKey == 8){
if (C.ie){
window.event.returnValue = false;
window.event.cancelBubble = true;
}
else{
e.preventDefault();
}
}
}
if (C.ie){
document.attachEvent('onkeydown',SuppressBackspace);
window.attachEvent('onkeydown',SuppressBackspace);
}
else{
if (window.addEventListener){
window.addEventListener('keypress',SuppressBackspace,false);
}
}
function WriteToInstructions(Feedback){
document.getElementById('InstructionsDiv').innerHTML = Feedback;
}
function IsCombiningDiacritic(CharNum){
var Result = (((CharNum >= 0x0300)&&(CharNum <= 0x0370))||((CharNum >= 0x20d0)&&(CharNum <= 0x20ff)));
Result = Result || (((CharNum >= 0x3099)&&(CharNum <= 0x309a))||((CharNum >= 0xfe20)&&(CharNum <= 0xfe23)));
return Result;
}
function IsCJK(CharNum){
return ((CharNum >= 0x3000)&&(CharNum < 0xd800));
}
function RemoveBottomNavBarForIE(){
if ((C.ie)&&(document.getElementById('Reading') != null)){
if (document.getElementById('BottomNavBar') != null){
document.getElementById('TheBody').removeChild(document.getElementById('BottomNavBar'));
}
}
}
)js";

// The page state, the clue-entry template and clue and letter entry. The template's
// placeholders are replaced by splitting, so a "$" in a clue stays itself; the clue goes last,
// so a clue that reads like a placeholder stays as typed.
const char *const kClueEntry = R"js(
var PageStartTime = (new Date()).getTime();
var SubmissionTimeout = 30000;
var CurrentBox = null;
var AcrossCaption = '';
var DownCaption = '';
var Correct = 'Correct Answer.';
var Incorrect = 'Some of your answers are incorrect.';
var YourScoreIs = 'Your Crossword score is ';
var Penalties = 0;
var Score = 0;
var Locked = false;
var TimeOver = false;
var CaseSensitive = false;
var InputStuff = '<form method="post" action="" onsubmit="return false;"><span class="ClueNum">[strClueNum]: </span>';
InputStuff += '[strClue] <input onfocus="CurrentBox=this;InTextBox=true;" onblur="InTextBox=false;" id="[strBoxId]" type="edit" size="[strEditSize]" maxlength="[strMaxLength]"></input>';
InputStuff += '<button class="FuncButton" onfocus="FuncBtnOver(this)" onblur="FuncBtnOut(this)" onmouseover="FuncBtnOver(this)" onmouseout="FuncBtnOut(this)" onmousedown="FuncBtnDown(this)" onmouseup="FuncBtnOut(this)" onclick="EnterGuess([strParams])">Enter</button>';
InputStuff += '</form>';
var Finished = false;
function StartUp(){
RemoveBottomNavBarForIE();
AcrossCaption = document.getElementById('CluesAcrossLabel').innerHTML;
DownCaption = document.getElementById('CluesDownLabel').innerHTML;
StartTimer();
}
function GetAnswerLength(Across, x, y){
var Result = 0;
if (Across == false){
while ((x < L.length)&&(L[x][y].length > 0)){
Result += L[x][y].length;
x++;
}
}
else{
while ((y < L[x].length)&&(L[x][y].length > 0)){
Result += L[x][y].length;
y++;
}
}
return Result;
}
function GetEditSize(Across, x, y){
var Result = GetAnswerLength(Across, x, y);
if (IsCJK(L[x][y].charCodeAt(0))){
Result = Result * 2;
}
return Result;
}
function EntryForm(Across, Caption, Prefix, ClueNum, x, y){
var Result = InputStuff;
Result = Result.split('[strClueNum]').join(Caption + ' ' + ClueNum);
Result = Result.split('[strParams]').join(Across + ',' + ClueNum + ',' + x + ',' + y + ',\'[strBoxId]\'');
Result = Result.split('[strBoxId]').join(Prefix + ClueNum + '_' + x + '_' + y);
Result = Result.split('[strEditSize]').join(GetEditSize(Across, x, y));
Result = Result.split('[strMaxLength]').join(GetAnswerLength(Across, x, y));
Result = Result.split('[strClue]').join(document.getElementById((Across ? 'Clue_A_' : 'Clue_D_') + ClueNum).innerHTML);
return Result;
}
function ShowClue(ClueNum, x, y){
var Result = '';
if (document.getElementById('Clue_A_' + ClueNum) != null){
Result += EntryForm(true, AcrossCaption, 'GA_', ClueNum, x, y);
}
if (document.getElementById('Clue_D_' + ClueNum) != null){
Result += EntryForm(false, DownCaption, 'GD_', ClueNum, x, y);
}
document.getElementById('ClueEntry').innerHTML = Result;
}
function EnterGuess(Across, ClueNum, x, y, BoxId){
if (document.getElementById(BoxId) != null){
var Guess = document.getElementById(BoxId).value;
EnterAnswer(Guess, Across, GetAnswerLength(Across, x, y), x, y);
}
}
function SplitStringToPerceivedChars(InString, PC){
var Piece = InString.charAt(0);
for (var i=1; i<InString.length; i++){
if (IsCombiningDiacritic(InString.charCodeAt(i)) == true){
Piece += InString.charAt(i);
}
else{
PC.push(Piece);
Piece = InString.charAt(i);
}
}
PC.push(Piece);
}
function EnterAnswer(Guess, Across, AnsLength, x, y){
var PC = new Array();
SplitStringToPerceivedChars(Guess, PC);
for (var Letter=0; Letter<AnsLength; Letter++){
if (Letter < PC.length){
G[x][y] = PC[Letter];
SetGridSquareValue(x, y, PC[Letter]);
}
if (Across == true){
y++;
}
else{
x++;
}
}
}
function SetGridSquareValue(x, y, Val){
var Square = document.getElementById('L_' + x + '_' + y);
if (Square != null){
Square.innerHTML = Val;
}
}
)js";

// Checking, finishing and the count-down, then the end of the script and of the head. A grid
// without letters has nothing wrong in it: it scores 100 rather than the 0/0 of the formula.
const char *const kChecking = R"js(
function CheckAnswers(){
if (Locked == true){return;}
var AllCorrect = true;
var TotLetters = 0;
var CorrectLetters = 0;
var LetterFromKey = '';
var LetterFromGuess = '';
var Output = '';
for (var i=0; i<L.length; i++){
for (var j=0; j<L[i].length; j++){
if (L[i][j] != ''){
TotLetters++;
LetterFromKey = L[i][j];
LetterFromGuess = G[i][j];
if (CaseSensitive == false){
LetterFromKey = LetterFromKey.toUpperCase();
LetterFromGuess = LetterFromGuess.toUpperCase();
}
if (LetterFromKey != LetterFromGuess){
G[i][j] = '';
SetGridSquareValue(i, j, '');
AllCorrect = false;
}
else{
CorrectLetters++;
}
}
}
}
Score = Math.floor(((CorrectLetters-Penalties) * 100)/TotLetters);
if (TotLetters == 0){Score = 100;}
if (Score < 0){Score = 0;}
if (AllCorrect == true){
Output = Correct + '<br />' + YourScoreIs + ' ' + Score + '%.<br />';
}
else{
Output = YourScoreIs + ' ' + Score + '%.<br />' + Incorrect;
Penalties++;
}
ShowMessage(Output);
WriteToInstructions(Output);
if ((AllCorrect == true)||(TimeOver == true)){
TimeOver = true;
Locked = true;
Finished = true;
setTimeout('Finish()', SubmissionTimeout);
}
}
function Finish(){
if (document.store != null){
Frm = document.store;
Frm.starttime.value = PageStartTime;
Frm.endtime.value = (new Date()).getTime();
Frm.mark.value = Score;
Frm.submit();
}
}
function TypeChars(Chars){
if (CurrentBox != null){
CurrentBox.value += Chars;
}
}
function TimesUp(){
document.getElementById('Timer').innerHTML = 'MyYour time is up!';
TimeOver = true;
Finished = true;
CheckAnswers();
Locked = true;
}
var Seconds = 300;
var Interval = null;
function StartTimer(){
Interval = window.setInterval('DownTime()',1000);
document.getElementById('TimerText').style.display = 'inline';
}
function DownTime(){
var ss = Seconds % 60;
if (ss < 10){
ss = '0' + ss;
}
var mm = Math.floor(Seconds / 60);
if (document.getElementById('Timer') == null){
return;
}
document.getElementById('TimerText').innerHTML = mm + ':' + ss;
if (Seconds < 1){
window.clearInterval(Interval);
TimeOver = true;
TimesUp();
}
Seconds--;
}
//-->
</script>
</head>
)js";

} // namespace

QStringList singlePageArrayLines(const GlobalsModule &g)
{
    QStringList lines = gridArrayLines(g, QStringLiteral("L"), [](const QString &letter, int, int) {
        return holdsLetter(letter) ? scriptString(letter) : QString();
    });
    lines << gridArrayLines(g, QStringLiteral("CL"), [&g](const QString &letter, int x, int y) {
        return holdsLetter(letter) ? QString::number(g.clnum(x, y)) : QStringLiteral("0");
    });
    lines << gridArrayLines(g, QStringLiteral("G"), [](const QString &, int, int) { return QString(); });
    return lines;
}

QStringList singlePageScriptLines(const GlobalsModule &g)
{
    QStringList lines = scriptLines(kBrowserCheck);
    lines << scriptLines(kPageUtilities) << scriptLines(kClueEntry);
    lines << singlePageArrayLines(g);
    lines << scriptLines(kChecking);
    return lines;
}

} // namespace maker::web
