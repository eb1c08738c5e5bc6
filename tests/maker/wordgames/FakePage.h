#pragma once
// A page for the word-game sheets without the print engine: a traced paged surface the size of
// a Letter sheet (612 x 792 units, or shorter) with a print area 576 wide from 18 down, a fixed line
// height, and a count of the page's breaks, frames and fresh sheets of paper. Its line advance
// breaks as the engine's does: past the last body line the sheet is sent and the line starts
// again 20 below the fresh sheet's first line.

#include "maker/wordgames/WordGamePage.h"
#include "platform/Graphics.h"

#include <QStringList>

#include <memory>

namespace wordgamestest {

class FakePage : public maker::WordGamePage
{
public:
    explicit FakePage(int height = 792) : mSurface(platform::Graphics::traceSheets(612, height))
    {
        mSurface->setTrace(&trace);
    }

    platform::Graphics &surface() { return *mSurface; }

    int PrintAreaTop() const override { return printAreaTop; }
    int PrintAreaWidth() const override { return printAreaWidth; }
    int PrintAreaRight() const override { return 18 + printAreaWidth; }
    int BodyTop() const override { return bodyTop; }
    int FooterTop() const override { return footerTop; }
    int BodyFirstLine() const { return bodyTop + lineHeight; }
    int BodyLastLine() const { return footerTop - 4; }

    void NextLine(double lines) override
    {
        const int y = static_cast<int>(CurrentLine + lines * lineHeight);
        if (y <= BodyLastLine()) {
            CurrentLine = y;
            return;
        }
        ++breaks;
        mSurface->NextPage();
        CurrentLine = BodyFirstLine() + 20;
    }
    void DrawHeaderAndFooter() override { ++frames; }
    void NextSheetOfPaper() override
    {
        ++freshSheets;
        mSurface->NextPage();
    }

    // The texts drawn at a point, in drawing order.
    QStringList textsAt(int x, int y) const
    {
        QStringList found;
        for (const platform::GraphicsTraceItem &t : trace.ofKind(platform::GraphicsTraceItem::Text))
            if (static_cast<int>(t.x) == x && static_cast<int>(t.y) == y)
                found << t.text;
        return found;
    }

    // The texts that start in the box width x height whose top left is (x, y), in drawing order.
    QStringList textsInBox(int x, int y, int width, int height) const
    {
        QStringList found;
        for (const platform::GraphicsTraceItem &t : trace.ofKind(platform::GraphicsTraceItem::Text))
            if (t.x >= x && t.x < x + width && t.y > y && t.y <= y + height)
                found << t.text;
        return found;
    }

    platform::GraphicsTrace trace; // outlives the surface
    int printAreaTop = 18;
    int printAreaWidth = 576;
    int bodyTop = 40;
    int footerTop = 738;
    int lineHeight = 16;
    int breaks = 0;
    int frames = 0;
    int freshSheets = 0;

private:
    std::unique_ptr<platform::Graphics> mSurface;
};

} // namespace wordgamestest
