#pragma once
// The find-a-word tests: a fresh maker with print settings of their own, a fake page, and words
// hidden in the second grid by hand among a filler of "Z"s.

#include "FakePage.h"

#include "maker/model/Globals.h"
#include "platform/Random.h"
#include "support/MakerTest.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace wordgamestest {

using platform::GraphicsTraceItem;

class WordGameFixture : public testsupport::MakerTest
{
protected:
    WordGameFixture()
    {
        auto &g = maker::Globals;
        g.worksheet = maker::PuzzleKind::FindAWord;
        g.puzzlefont = QStringLiteral("Arial");
        g.cluesize = 12;
        g.lettercase = 1;
        g.flettercase = 1;
        g.wordlisttype = 1;
        g.fxzone = 10;
        g.fyzone = 8;
        for (int r = 0; r <= 20; ++r)
            for (int c = 0; c <= 25; ++c)
                g.fill(c, r) = QStringLiteral("Z");
        page.surface().TextFont(QStringLiteral("Arial"));
        page.surface().TextSize(12);
    }
    ~WordGameFixture() override { platform::Random::clearScript(); }

    // The word across from (column, row), listed next.
    static void hideAcross(const QString &word, int column, int row)
    {
        auto &g = maker::Globals;
        for (int i = 0; i < word.size(); ++i)
            g.fletter(column + i, row) = word.mid(i, 1);
        ++g.ftotalwords;
        g.flist(g.ftotalwords) = word;
    }
    // Words listed only, for the list blocks.
    static void listWords(const QStringList &words)
    {
        auto &g = maker::Globals;
        for (const QString &word : words)
            g.flist(++g.ftotalwords) = word;
    }

    std::vector<GraphicsTraceItem> ofKind(GraphicsTraceItem::Kind kind) const { return page.trace.ofKind(kind); }
    std::vector<GraphicsTraceItem> texts() const { return ofKind(GraphicsTraceItem::Text); }

    FakePage page;
};

} // namespace wordgamestest
