#pragma once
// A page for the circle's tests: a Letter sheet's print area 18 units in from every edge, lines
// 15 units apart, and a break past line 700 that starts the next sheet on line 80 and counts it.
#include "maker/wordgames/WordGamePage.h"

namespace circletest {

class CirclePage : public maker::WordGamePage
{
public:
    static constexpr int kLineHeight = 15;
    static constexpr int kLastLine = 700;
    static constexpr int kFirstLineAfterBreak = 80;

    int left = 18;
    int width = 576;
    int breaks = 0;

    int PrintAreaTop() const override { return 18; }
    int PrintAreaWidth() const override { return width; }
    int PrintAreaRight() const override { return left + width; }
    int BodyTop() const override { return 40; }
    int FooterTop() const override { return 720; }
    void NextLine(double lines) override
    {
        const int y = static_cast<int>(CurrentLine + lines * kLineHeight);
        if (y <= kLastLine) {
            CurrentLine = y;
            return;
        }
        ++breaks;
        CurrentLine = kFirstLineAfterBreak;
    }
    void DrawHeaderAndFooter() override {}
    void NextSheetOfPaper() override {}
};

} // namespace circletest
