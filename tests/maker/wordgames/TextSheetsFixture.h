#pragma once
// The clue scramble, word match and word definitions tests: the word-game fixture with a word
// list and its clues, and the texts the sheets wrote, found by place.

#include "WordGameFixture.h"

#include "maker/wordgames/WordGameSheets.h"

#include <QStringList>

#include <vector>

namespace wordgamestest {

class TextSheetsFixture : public WordGameFixture
{
protected:
    TextSheetsFixture()
    {
        auto &g = maker::Globals;
        g.cluefont = QStringLiteral("Arial");
        page.CurrentLine = 100;
    }

    // The words, and as many clues (missing ones empty).
    static void listWithClues(const QStringList &words, const QStringList &clues = {})
    {
        auto &g = maker::Globals;
        listWords(words);
        for (int i = 0; i < clues.size(); ++i)
            g.fclues(i + 1) = clues[i];
    }

    // The texts written with their left edge at x, in order.
    std::vector<GraphicsTraceItem> textsAtX(double x) const
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : texts())
            if (item.x == x)
                found.push_back(item);
        return found;
    }
    QStringList stringsAtX(double x) const
    {
        QStringList found;
        for (const GraphicsTraceItem &item : textsAtX(x))
            found << item.text;
        return found;
    }
    // Every drawing of that text.
    std::vector<GraphicsTraceItem> drawn(const QString &text) const
    {
        std::vector<GraphicsTraceItem> found;
        for (const GraphicsTraceItem &item : texts())
            if (item.text == text)
                found.push_back(item);
        return found;
    }
    // The height of the text in the font and size, as the sheets measure it.
    int heightOf(const QString &text, double wrap, int size, const QString &font = QStringLiteral("Arial"))
    {
        platform::Graphics &surface = page.surface();
        const QString oldFont = surface.TextFont();
        const double oldSize = surface.TextSize();
        surface.TextFont(font);
        surface.TextSize(size);
        const int height = surface.StringHeight(text, wrap);
        surface.TextFont(oldFont);
        surface.TextSize(oldSize);
        return height;
    }
    int width() { return page.surface().Width(); }
};

} // namespace wordgamestest
