// The single page's style sheet: a general sheet for several kinds of exercise page, of which
// this page's elements use about half. The rules nothing on the page matches keep one short
// declaration each; they stay so that the sheet reads as the one the other exercise pages share.
#include "maker/web/SinglePage.h"

#include "maker/web/ScriptUtilities.h"

#include <QUrl>

namespace maker::web {

namespace {

// Up to the body rule's text colour, after which the background line stands when there is one.
const char *const kStyleHead = R"css(
<style type="text/css">
/* This is the CSS stylesheet used in the exercise. */
/* Elements in square brackets are replaced by data based on configuration settings when the exercise is built. */
/* BeginCorePageCSS */
/* Hack to hide a nested Quicktime player from IE, which can't handle it. */
* html object.MediaPlayerNotForIE {
display: none;
}
body{
font-family: Geneva,Arial,sans-serif;
background-color: #ffffff;
color: #000000;
)css";

const char *const kStyleRest = R"css(
margin-right: 5%;
margin-left: 5%;
font-size: small;
}
p{
text-align: left;
}
table,div,span,td{
font-size: 100%;
color: #000000;
}
div.Titles{
padding: 0.5em;;
text-align: center;
color: #000033;
}
button{
font-family: Geneva,Arial,sans-serif;
font-size: 100%;
display: inline;
}
.ExerciseTitle{
font-size: 140%;
color: #000033;
}
.ExerciseSubtitle{
font-size: 120%;
color: #000033;
}
div.StdDiv{
background-color: #bbbbee;
text-align: center;
font-size: 100%;
color: #000000;
padding: 0.5em;
border-style: solid;
border-width: 1px 1px 1px 1px;
border-color: #000000;
margin-bottom: 1px;
}
/* EndCorePageCSS */
.RTLText{
direction: rtl;
}
.CentredRTLText{
direction: rtl;
}
button p.RTLText{
text-align: center;
}
.RTLGapBox{
text-align: right;
}
.Guess{
font-weight: bold;
}
.CorrectAnswer{
font-weight: bold;
}
div#Timer{
padding: 0.25em;
margin-left: auto;
margin-right: auto;
text-align: center;
color: #000033;
}
span#TimerText{
padding: 0.25em;
border-width: 1px;
border-style: solid;
font-weight: bold;
display: none;
color: #000033;
}
span.Instructions{
}
div.ExerciseText{
}
.FeedbackText, .FeedbackText span.CorrectAnswer, .FeedbackText span.Guess, .FeedbackText span.Answer{
color: #000033;
}
.LeftItem{
font-size: 100%;
}
.RightItem{
font-weight: bold;
}
span.CorrectMark{
}
input, textarea{
font-family: Geneva,Arial,sans-serif;
font-size: 120%;
}
select{
font-size: 100%;
}
div.Feedback {
background-color: #ffffff;
left: 33%;
width: 34%;
top: 33%;
z-index: 1;
border-style: solid;
border-width: 1px;
padding: 5px;
text-align: center;
color: #000033;
position: absolute;
display: none;
font-size: 100%;
}
div.ExerciseDiv{
color: #000000;
}
/* Flashcard styles */
table.FlashcardTable{
border: none;
}
table.FlashcardTable tr{
border: none;
}
table.FlashcardTable td.Showing{
display: table-cell;
}
table.FlashcardTable td.Hidden{
display: none;
}
/* Segment styles */
div#SegmentDiv{
margin-top: 2em;
}
a.ExSegment{
text-decoration: none;
}
span.RemainingWordList{
font-style: italic;
}
div.DropLine {
position: absolute;
}
/* Gap-fill styles */
.ClozeWordList{
text-align: center;
}
div.ClozeBody{
text-align: left;
}
span.GapSpan{
font-weight: bold;
}
/* Crossword styles */
table.CrosswordGrid{
margin: auto auto 1em auto;
border-collapse: collapse;
padding: 0px;
background-color: #000000;
}
table.CrosswordGrid tbody tr td{
width: 1.5em;
height: 1.5em;
text-align: center;
vertical-align: middle;
font-size: 140%;
padding: 1px;
margin: 0px;
border-style: solid;
border-width: 1px;
border-color: #000000;
color: #000000;
}
table.CrosswordGrid span{
color: #000000;
}
table.CrosswordGrid td.BlankCell{
background-color: #000000;
color: #000000;
}
table.CrosswordGrid td.LetterOnlyCell{
text-align: center;
vertical-align: middle;
background-color: #ffffff;
color: #000000;
font-weight: bold;
}
table.CrosswordGrid td.NumLetterCell{
text-align: left;
vertical-align: top;
background-color: #ffffff;
color: #000000;
padding: 1px;
font-weight: bold;
}
.NumLetterCellText{
cursor: pointer;
color: #000000;
}
.GridNum{
vertical-align: super;
font-size: 66%;
font-weight: bold;
text-decoration: none;
color: #000000;
}
.GridNum:hover, .GridNum:visited{
color: #000000;
}
table#Clues{
margin: auto;
vertical-align: top;
}
table#Clues td{
vertical-align: top;
}
table.ClueList{
margin: auto;
}
td.ClueNum{
text-align: right;
font-weight: bold;
vertical-align: top;
}
td.Clue{
text-align: left;
}
div#ClueEntry{
text-align: left;
margin-bottom: 1em;
}
/* Keypad styles */
div.Keypad{
text-align: center;
}
div.Keypad button{
font-family: Geneva,Arial,sans-serif;
}
/* Quiz styles */
div.QuestionNavigation{
text-align: center;
}
.QNum{
margin: 0em 1em 0.5em 1em;
}
textarea{
font-family: Geneva,Arial,sans-serif;
}
.QuestionText{
text-align: left;
}
.Answer{
font-weight: bold;
}
.PartialAnswer{
font-style: italic;
}
.Highlight{
font-weight: bold;
}
ol.QuizQuestions{
text-align: left;
}
li.QuizQuestion{
padding: 1em;
}
ol.MCAnswers{
text-align: left;
}
ol.MCAnswers li{
margin-bottom: 1em;
}
ol.MSelAnswers{
text-align: left;
}
div.ShortAnswer{
padding: 0.5em;
}
.FuncButton {
text-align: center;
border-style: solid;
border-left-color: #ddddf6;
border-top-color: #ddddf6;
border-right-color: #5d5d77;
border-bottom-color: #5d5d77;
color: #000000;
background-color: #bbbbee;
border-width: 2px;
padding: 3px 6px 3px 6px;
cursor: pointer;
}
.FuncButtonUp {
color: #bbbbee;
text-align: center;
border-style: solid;
border-left-color: #ddddf6;
border-top-color: #ddddf6;
border-right-color: #5d5d77;
border-bottom-color: #5d5d77;
background-color: #000000;
color: #bbbbee;
border-width: 2px;
padding: 3px 6px 3px 6px;
cursor: pointer;
}
.FuncButtonDown {
color: #bbbbee;
text-align: center;
border-style: solid;
border-left-color: #5d5d77;
border-top-color: #5d5d77;
border-right-color: #ddddf6;
border-bottom-color: #ddddf6;
background-color: #000000;
color: #bbbbee;
border-width: 2px;
padding: 3px 6px 3px 6px;
cursor: pointer;
}
/*BeginNavBarStyle*/
div.NavButtonBar{
background-color: #000066;
text-align: center;
margin: 2px 0px 2px 0px;
clear: both;
font-size: 100%;
}
.NavButton {
border-style: solid;
border-left-color: #7f7fb2;
border-top-color: #7f7fb2;
border-right-color: #000033;
border-bottom-color: #000033;
background-color: #000066;
color: #ffffff;
border-width: 2px;
cursor: pointer;
}
.NavButtonUp {
border-style: solid;
border-left-color: #7f7fb2;
border-top-color: #7f7fb2;
border-right-color: #000033;
border-bottom-color: #000033;
color: #000066;
background-color: #ffffff;
border-width: 2px;
cursor: pointer;
}
.NavButtonDown {
border-style: solid;
border-left-color: #000033;
border-top-color: #000033;
border-right-color: #7f7fb2;
border-bottom-color: #7f7fb2;
color: #000066;
background-color: #ffffff;
border-width: 2px;
cursor: pointer;
}
/*EndNavBarStyle*/
a{
color: #0000FF;
}
a:visited{
color: #0000CC;
}
a:hover{
color: #0000FF;
}
div.CardStyle {
position: absolute;
}
.rtl{
text-align: right;
}
</style>
)css";

} // namespace

QString backgroundLine(const QString &fileName)
{
    // Everything but letters, digits and "-._~" percent-encoded (UTF-8 first): a space, a
    // parenthesis, a quote or a backslash can neither end the address nor the rule.
    return QStringLiteral("background-image: url(") + QString::fromLatin1(QUrl::toPercentEncoding(fileName)) +
           QStringLiteral(");");
}

QStringList singlePageStyleLines(const QString &backgroundName)
{
    QStringList lines = scriptLines(kStyleHead);
    if (!backgroundName.isEmpty())
        lines << backgroundLine(backgroundName);
    lines << scriptLines(kStyleRest);
    return lines;
}

} // namespace maker::web
