#include "maker/print/ReportTemplate.h"

#include "maker/print/Page.h"
#include "maker/print/Printer.h"
#include "platform/BusyCursor.h"

namespace maker {

ReportTemplate::ReportTemplate(GlobalsModule &state) : myState(state) {}

ReportTemplate::~ReportTemplate()
{
    myPage.reset();
}

void ReportTemplate::Run(bool withDialog, QWidget *parent)
{
    if (!myPrinter)
        myPrinter = std::make_unique<Printer>(QString());
    myPage.reset();
    myPage = withDialog ? myPrinter->StartPrintingWithDialog(myState, parent) : myPrinter->StartPrinting(myState);
    if (!myPage)
        return;

    // The events come in this order, not the order they are declared in: the columns before
    // the border, the border before the title.
    const platform::BusyCursor busy;
    DefineMargins();
    DefineHeaders();
    DefineFooters();
    DefineColumns();
    DrawBord();
    DrawTitle();
    DrawBody();
    myPrinter->EndPrinting();
}

bool ReportTemplate::FinishJob()
{
    if (!myPage)
        return true;
    const bool delivered = myPage->Finish();
    myPage.reset();
    return delivered;
}

} // namespace maker
