#pragma once
// The report every print job runs: it sets the page up (margins, header with the print date,
// footer, clue columns), dresses the first sheet (border, header line, footer box), prints the
// title and instructions, and draws the body: the puzzle sheet of the current kind, its clue
// columns and word list, and the answer sheet on a sheet of its own.

#include "maker/print/ReportTemplate.h"

namespace maker {

class CrosswordReport : public ReportTemplate
{
public:
    using ReportTemplate::ReportTemplate;

protected:
    // Page set-up (CrosswordReport.cpp).
    void DefineMargins() override;
    void DefineHeaders() override;
    void DefineFooters() override;
    void DefineColumns() override;
    // The first sheet's border and title (ReportTitle.cpp).
    void DrawBord() override;
    void DrawTitle() override;
    // The body (ReportBody.cpp).
    void DrawBody() override;
};

} // namespace maker
