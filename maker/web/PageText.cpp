#include "maker/web/PageText.h"

#include "maker/model/DocumentFiles.h"
#include "maker/model/TextExport.h"
#include "maker/render/EditorRenderers.h"
#include "maker/render/CrosswordSheets.h"
#include "platform/Dialogs.h"
#include "platform/FileTypes.h"

#include <QRegularExpression>
#include <QUrl>

namespace maker::web {

namespace {

bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// A control character (C0, DEL or C1) that is no line break: no HTML or XHTML page may hold
// one, not even as a character reference, and a damaged document can carry them in any text.
bool isDropped(char16_t c)
{
    return (c < 0x20 && c != u'\n' && c != u'\r') || (c >= 0x7f && c <= 0x9f);
}

QString htmlEscaped(const QString &text, bool quotes)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (isDropped(c))
            continue;
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (quotes && c == u'"')
            out += QStringLiteral("&quot;");
        else if (quotes && c == u'\'')
            out += QStringLiteral("&#39;");
        else if (isLineBreak(c)) {
            // CR LF is one break.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("&#10;");
        } else if (c < 0x80)
            out += QChar(c);
        else {
            char32_t code = c;
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                code = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
                ++i;
            }
            out += QStringLiteral("&#%1;").arg(static_cast<uint>(code));
        }
    }
    return out;
}

} // namespace

QString html(const QString &text)
{
    return htmlEscaped(text, false);
}

QString attribute(const QString &text)
{
    return htmlEscaped(text, true);
}

QString scriptString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (isDropped(c))
            continue;
        switch (c) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\'': out += QStringLiteral("\\'"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'<': out += QStringLiteral("\\x3C"); break;
        case u'>': out += QStringLiteral("\\x3E"); break;
        case u'&': out += QStringLiteral("\\x26"); break;
        default:
            if (c < 0x80)
                out += ch;
            else
                out += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

QString scriptHtml(const QString &text)
{
    return scriptString(html(text));
}

bool holdsLetter(const QString &cell)
{
    return !cell.isEmpty() && cell != QStringLiteral("~");
}

QString hexText(const platform::Colour &colour)
{
    // Each component: its hex text with "0" in front, cut to the last two characters.
    const auto pair = [](int component) {
        return (QStringLiteral("0") + QString::number(component, 16)).right(2).toUpper();
    };
    return pair(colour.r) + pair(colour.g) + pair(colour.b);
}

QString pageColour(const QString &hex)
{
    static const QRegularExpression sixDigits(QStringLiteral("\\A[0-9A-Fa-f]{6}\\z"));
    return sixDigits.match(hex).hasMatch() ? hex : QStringLiteral("000000");
}

QString pageColourOrNone(const QString &hex)
{
    return hex.isEmpty() ? QString() : pageColour(hex);
}

QString ownOrPageTitle(const GlobalsModule &g)
{
    return g.savepuzzletitle.isEmpty() ? g.Puzzletitle : g.savepuzzletitle;
}

void makeHintForms(GlobalsModule &g)
{
    if (g.wordlisttype == 2 || g.wordlisttype == 3)
        CrosswordSheets::ScrambleCross(g);
}

void numberPuzzleForPage(GlobalsModule &g)
{
    g.solution = 0;
    EditorRenderers::cluenum(g);
    makeHintForms(g);
}

QString clueText(const GlobalsModule &g, int w, bool lengthAllowed)
{
    switch (g.wordlisttype) {
    case 1:
        if (g.answerlength && lengthAllowed)
            return g.clist(w) + QStringLiteral(" (") + QString::number(g.list(w).size()) + QStringLiteral(")");
        return g.clist(w);
    case 2:
    case 3:
        return g.anagram(w);
    default:
        return QString();
    }
}

QString addressName(const QString &name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString webPageFilter()
{
    const QString filter = platform::FileTypes::instance().nameFilter({QStringLiteral("text/html")});
    return filter.isEmpty() ? QStringLiteral("text/Html (*.htm *.html)") : filter;
}

QString askForPage(const QString &prompt, const QString &suggestedName, const QString &title,
                   const QString &initialPath)
{
    platform::FileDialogSpec spec;
    spec.kind = platform::FileDialogSpec::Save;
    spec.initialPath = initialPath;
    spec.filter = webPageFilter();
    spec.prompt = prompt;
    spec.suggestedName = suggestedName;
    spec.title = title;
    return platform::Dialogs::getSaveFile(spec);
}

QString choosePageAndNumber(GlobalsModule &g, const QString &suggestedName, const QString &title)
{
    const QString path = askForPage(QStringLiteral("Choose a location to save your Web Page"), suggestedName, title,
                                    documentDialogStart(g));
    if (path.isEmpty())
        return path;
    g.currentdir = path;
    numberPuzzleForPage(g);
    return path;
}

bool savePage(const QString &path, const QStringList &lines)
{
    return writeTextExport(path, lines);
}

} // namespace maker::web
