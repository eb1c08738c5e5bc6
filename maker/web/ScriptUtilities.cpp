#include "maker/web/ScriptUtilities.h"

#include "maker/web/PageText.h"

namespace maker::web {

namespace {

// The table literals, exactly as the script holds them. The C++ mirror of ConvertCase decodes
// the same two texts, so the page and the writer can never disagree on a letter's capital.
const char *const kLowerString =
    "abcdefghijklmnopqrstuvwxyz%9A%9C%E0%E1%E2%E3%E4%E5%E6%E7%E8%E9%EA%EB%EC%ED%EE%EF%F0%F1%F2"
    "%F3%F4%F5%F6%F8%F9%FA%FB%FC%FD%FE%FF";
const char *const kUpperString =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ%8A%8C%C0%C1%C2%C3%C4%C5%C6%C7%C8%C9%CA%CB%CC%CD%CE%CF%D0%D1%D2"
    "%D3%D4%D5%D6%D8%D9%DA%DB%DC%DD%DE%9F";

const char *const kMacChars[] = {
    "%80%81%82%83%84%85%86%87%88%89%8A%8B%8C%8D%8E%8F%90%91%92%93%94%95%96%97%98%99%9A",
    "%9B%9C%9D%9E%9F%A0%A1%A4%A5%A6%A7%A8%AA%AB%AC%AE%AF%B4%B6%BB%BC%BE%BF%C0%C1%C2%C4%C7%C8",
    "%C9%CA%CB%CC%CD%CE%CF%D0%D1%D2%D3%D4%D5%D6%D8%D9%DA%DB%DC%DD%E0%E1%E2%E3%E4%E5%E6%E7%E8%E9",
    "%EA%EB%EC%ED%EE%EF%F1%F2%F3%F4%F5%F6%F7%F8%FB%FD",
};
const char *const kWinChars[] = {
    "%C4%C5%C7%C9%D1%D6%DC%E1%E0%E2%E4%E3%E5%E7%E9%E8%EA%EB%ED%EC%EE%EF%F1%F3%F2%F4",
    "%F6%F5%FA%F9%FB%FC%86%BA%A7%95%B6%DF%AE%99%92%A8%C6%D8%A5%F0%AA%BA%E6%F8%BF%A1%AC%83%AB%BB",
    "%85%82%C0%C3%D5%8C%9C%96%97%93%94%91%92%F7%FFY/%A4%8B%9B%87%B7%82%84%89%C2%CA%C1%CB",
    "%C8%CD%CE%CF%CC%D3%D4%D2%DA%DB%D9%B9%88%98%AF%B0%94",
};

// What the browser's unescape makes of a table literal: "%" and two hex digits become the
// character of that code (read as Latin-1, as unescape does), everything else stands for itself.
QString unescaped(const char *literal)
{
    const QString text = QString::fromLatin1(literal);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        const int code = i + 2 < text.size() && text.at(i) == u'%' ? text.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok) {
            out += QChar(code);
            i += 2;
        } else
            out += text.at(i);
    }
    return out;
}

// "var Name = 'first';" then "Name += 'next';" for each further piece, then nothing else.
QStringList piecedLiteral(const char *name, const char *const *pieces, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1%2 %3 '%4';")
                     .arg(i == 0 ? QStringLiteral("var ") : QString(), QLatin1String(name),
                          i == 0 ? QStringLiteral("=") : QStringLiteral("+="), QLatin1String(pieces[i]));
    return lines;
}

} // namespace

QStringList scriptLines(const char *block)
{
    QStringList lines = QString::fromLatin1(block).split(u'\n');
    if (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList headLines(const QString &product, const QString &authorContent, const QString &title)
{
    return {
        QStringLiteral("</TITLE><META NAME= \"") + attribute(product) + QStringLiteral("\">"),
        QStringLiteral("<html>"),
        QStringLiteral("<head><meta name= \"author\" content= \"") + attribute(authorContent) +
            QStringLiteral("\"></meta><meta name= \"keywords\" content= \"Crossword\"></meta>"),
        QStringLiteral("<title>"),
        html(title),
        QStringLiteral("</title>"),
        QStringLiteral("<script language=\"javascript\" type=\"text/javascript\">"),
        QStringLiteral("//<![CDATA["),
        QStringLiteral("<!--"),
    };
}

QStringList scriptCloseLines()
{
    return scriptLines(R"js(
//-->
//]]>
</script>
</head>
<!--<body>Foobar</body>-->
)js");
}

QStringList framesetLines(const QString &rows)
{
    // The frames start blank rather than from a javascript: address, which a page opened from
    // disk never gets past in current browsers; StartUp fills both once the frameset has loaded.
    return QStringList{QStringLiteral("<frameset rows=\"") + attribute(rows) +
                       QStringLiteral("\" framespacing=\"0\" border=\"0\" onload=\"StartUp()\">")} +
           scriptLines(R"js(
<frame src="about:blank" frameborder="0" name="TopFrame"></frame>
<frame src="about:blank" frameborder="0" name="BottomFrame"></frame>
</frameset>
</html>
)js");
}

QStringList browserCheckLines()
{
    return scriptLines(R"js(
function BrowserCheck(){
var b = navigator.appName;
this.mac = (navigator.appVersion.indexOf('Mac') != -1);
if (b == 'Netscape'){
this.b = 'ns';
}
else if (b == 'Microsoft Internet Explorer'){
this.b = 'ie';
}
else{
this.b = b;
}
this.version = navigator.appVersion;
this.v = parseInt(this.version);
this.ns = ((this.b == 'ns') && (this.v >= 4));
this.ns4 = ((this.b == 'ns') && (this.v == 4));
this.ns5 = ((this.b == 'ns') && (this.v == 5));
this.ie = ((this.b == 'ie') && (this.v >= 4));
this.ie4 = (this.version.indexOf('MSIE 4') > 0);
this.ie5 = (this.version.indexOf('MSIE 5') > 0);
this.min = (this.ns || this.ie);
// CRAPBrowser: Cannot Resolve Addresses Properly
this.CRAPBrowser = (this.ie && this.mac);
}
var is = new BrowserCheck();
)js");
}

QStringList urlFunctionLines()
{
    return scriptLines(R"js(
var LocFolder = GetFolder(window.location.href);
function GetFolder(LocPath){
var LastSlash = LocPath.lastIndexOf('/');
if (LastSlash < 0){
LastSlash = LocPath.lastIndexOf('\\');
}
if (LastSlash < 0){
return '';
}
return LocPath.substring(0, LastSlash);
}
function CombineURLs(InURL){
var Folder = LocFolder;
while (InURL.indexOf('../') == 0){
Folder = GetFolder(Folder);
InURL = InURL.substring(3, InURL.length);
}
return Folder + '/' + InURL;
}
var x = new Array();
function ResolveURLs(InText, Attribute){
x.length = 0;
var Copy = InText.toLowerCase();
var Pos = Copy.lastIndexOf(Attribute + '="');
while (Pos > -1){
var Start = Pos + Attribute.length + 2;
if (Copy.substring(Start, Start + 5) != 'http:'){
var End = Copy.indexOf('"', Start);
x[x.length] = new Array(Start, End, Copy.substring(Start, End));
}
Copy = Copy.substring(0, Pos);
Pos = Copy.lastIndexOf(Attribute + '="');
}
for (var i = 0; i < x.length; i++){
InText = InText.substring(0, x[i][0]) + CombineURLs(x[i][2]) + InText.substring(x[i][1], InText.length);
}
return InText;
}
function ResolveAllURLs(Stuff){
var Result = ResolveURLs(Stuff, 'href');
Result = ResolveURLs(Result, 'src');
return Result;
}
)js");
}

QStringList replaceStuffLines()
{
    return scriptLines(R"js(
function ReplaceStuff(Token, Replacement, InString){
var i = InString.indexOf(Token);
while (i > -1){
InString = InString.substring(0, i) + Replacement + InString.substring(i + Token.length, InString.length);
i = InString.indexOf(Token);
}
return InString;
}
)js");
}

QStringList caseTableLines(Spelling spelling)
{
    const QString assign = spelling == Spelling::Terse ? QStringLiteral("=") : QStringLiteral(" = ");
    return {
        QStringLiteral("var LowerString%1'%2';").arg(assign, QLatin1String(kLowerString)),
        QStringLiteral("var UpperString%1'%2';").arg(assign, QLatin1String(kUpperString)),
        QStringLiteral("LowerString = unescape(LowerString);"),
        QStringLiteral("UpperString = unescape(UpperString);"),
    };
}

QStringList caseTableEachDecodedLines()
{
    // The blank that ends the second decoding has always stood there.
    return {
        QStringLiteral("var LowerString='%1';").arg(QLatin1String(kLowerString)),
        QStringLiteral("LowerString = unescape(LowerString);"),
        QStringLiteral("var UpperString='%1';").arg(QLatin1String(kUpperString)),
        QStringLiteral("UpperString = unescape(UpperString); "),
    };
}

QStringList convertCaseLines()
{
    return scriptLines(R"js(
function ConvertCase(InString, Direction){
var Source = LowerString;
var Target = UpperString;
if (Direction == 0){
Source = UpperString;
Target = LowerString;
}
var OutString = '';
for (var i = 0; i < InString.length; i++){
var Pos = Source.indexOf(InString.charAt(i));
if (Pos > -1){
OutString += Target.charAt(Pos);
}
else{
OutString += InString.charAt(i);
}
}
return OutString;
}
)js");
}

QStringList escapeListLines(Spelling spelling)
{
    if (spelling == Spelling::Terse)
        return {QStringLiteral("CharList = new Array()"), QStringLiteral("EscapeList = new Array()")};
    return {QStringLiteral("var CharList = new Array();"), QStringLiteral("var EscapeList = new Array();")};
}

QStringList webbleLines()
{
    return scriptLines(R"js(
function Webble(InString){
var OutString = '';
for (var i = 0; i < InString.length; i++){
var Escaped = '';
for (var j = 0; j < CharList.length; j++){
if (InString.charAt(i) == CharList[j]){
Escaped = EscapeList[j];
}
}
if ((Escaped != null) && (Escaped.length > 0)){
OutString += Escaped;
}
else{
OutString += InString.charAt(i);
}
}
return OutString;
}
)js");
}

QStringList macCharTableLines(Spelling spelling)
{
    QStringList lines = piecedLiteral("MacChars", kMacChars, 4);
    lines << piecedLiteral("WinChars", kWinChars, 4);
    lines << QStringLiteral("WinChars = unescape(WinChars);")
          << (spelling == Spelling::Terse ? QStringLiteral("MacChars = unescape(MacChars)")
                                          : QStringLiteral("MacChars = unescape(MacChars);"));
    return lines;
}

QStringList macConversionLines()
{
    // One body, two directions: only the table searched and the table read differ.
    const auto conversion = [](const char *name, const char *source, const char *target) {
        QString block = QString::fromLatin1(R"js(
function NAME(InString){
var OutString = '';
for (var i = 0; i < InString.length; i++){
var Pos = -1;
if (InString.charCodeAt(i) > 126){
Pos = SOURCE.indexOf(InString.charAt(i));
}
if (Pos > -1){
OutString += TARGET.charAt(Pos);
}
else{
OutString += InString.charAt(i);
}
}
return OutString;
}
)js");
        block.replace(QStringLiteral("NAME"), QLatin1String(name))
            .replace(QStringLiteral("SOURCE"), QLatin1String(source))
            .replace(QStringLiteral("TARGET"), QLatin1String(target));
        return scriptLines(block.toLatin1().constData());
    };
    return conversion("MacStringToWin", "MacChars", "WinChars") + conversion("WinStringToMac", "WinChars", "MacChars");
}

QStringList trimStringLines()
{
    return scriptLines(R"js(
function TrimString(InString){
if (InString.length == 0){
return '';
}
while ((InString.length > 0) && ((escape(InString.charAt(InString.length - 1)) == '%20') || (escape(InString.charAt(InString.length - 1)) == '%0A') || (escape(InString.charAt(InString.length - 1)) == '%0D'))){
InString = InString.substring(0, InString.length - 1);
}
while ((InString.length > 0) && ((escape(InString.charAt(0)) == '%20') || (escape(InString.charAt(0)) == '%0A') || (escape(InString.charAt(0)) == '%0D'))){
InString = InString.substring(1, InString.length);
}
while (InString.indexOf('  ') > -1){
var i = InString.indexOf('  ');
InString = InString.substring(0, i) + InString.substring(i + 1, InString.length);
}
return InString;
}
)js");
}

QString pageUpperCase(const QString &text)
{
    static const QString lower = unescaped(kLowerString);
    static const QString upper = unescaped(kUpperString);
    QString out = text;
    for (QChar &c : out) {
        const qsizetype at = lower.indexOf(c);
        if (at >= 0)
            c = upper.at(at);
    }
    return out;
}

} // namespace maker::web
