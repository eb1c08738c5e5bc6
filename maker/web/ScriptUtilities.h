#pragma once
// The script pieces that every page with an exercise script shares: the browser check, the
// address functions, placeholder replacement, the case and character tables with their
// conversions, trimming, character escaping, and the lines that open and close the script and
// lay out the frameset. Each function gives its block's lines, a statement a line, unindented,
// so a writer emits exactly the blocks it needs, in its own order, and no writer copies one.
//
// The tables stand in the script as escaped literals ("%E9" for one character of that code),
// which the browser decodes with its standard unescape while the script first runs.

#include <QString>
#include <QStringList>

namespace maker::web {

// A block of script written in the source as one raw text, a line a statement: its lines,
// without the empty first and last that the raw text's own line breaks leave.
QStringList scriptLines(const char *block);

// How a page spells the shared lines that its own description fixes. The web export's pages
// spell them in full; the single-file page tersely: no blanks around "=" in the case tables,
// no "var" or closing ";" on some lines, parameter lists without blanks. Either way the lines
// do the same.
enum class Spelling { Full, Terse };

// The lines before "<html>" through the opening of the script: the product meta line, the head
// with the author meta element (its content as given, escaped here as an attribute), the title
// element (title escaped as HTML) and the opened script with its character-data section and
// comment.
QStringList headLines(const QString &product, const QString &authorContent, const QString &title);
// The closing of the script's comment, of its character-data section, of the script and of the
// head, and the commented body.
QStringList scriptCloseLines();
// The frameset of the two frames TopFrame (rows gives its height, then the rest's: "90,*" is
// 90 pixels) and BottomFrame, whose load runs StartUp, and the end of the page.
QStringList framesetLines(const QString &rows = QStringLiteral("90,*"));

// BrowserCheck and the object "is" made from it.
QStringList browserCheckLines();
// LocFolder, GetFolder, CombineURLs, the work list x, ResolveURLs and ResolveAllURLs.
// CombineURLs climbs one folder for each "../" that leads the address; one further on stays.
QStringList urlFunctionLines();
// ReplaceStuff: every occurrence of a token replaced.
QStringList replaceStuffLines();
// The case tables LowerString and UpperString: their literals, then their decoding.
QStringList caseTableLines(Spelling spelling = Spelling::Full);
// The same tables as the frameset's code frame writes them: each literal, with no blank around
// its "=", followed at once by its decoding.
QStringList caseTableEachDecodedLines();
// ConvertCase: to lower case with direction 0, to upper case with any other.
QStringList convertCaseLines();
// The empty escape lists CharList and EscapeList of Webble.
QStringList escapeListLines(Spelling spelling = Spelling::Full);
// Webble: each character found in CharList replaced by its EscapeList text.
QStringList webbleLines();
// The Mac and Windows character tables MacChars and WinChars: their pieces, then their decoding.
QStringList macCharTableLines(Spelling spelling = Spelling::Full);
// MacStringToWin and WinStringToMac.
QStringList macConversionLines();
// TrimString.
QStringList trimStringLines();

// What the page's ConvertCase in direction 1 makes of text in the browser: each character of
// the decoded LowerString replaced by the one at its position in UpperString, others unchanged.
// The page's answer letters are stored this way, so that a guess (which the page converts the
// same way) matches its letter whatever the grid's letter case.
QString pageUpperCase(const QString &text);

} // namespace maker::web
