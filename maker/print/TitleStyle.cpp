// The title line of a sheet, drawn the one way every sheet draws it.
#include "maker/print/TitleStyle.h"

#include "maker/print/Page.h"
#include "maker/print/TextFit.h"

namespace maker {

void drawTitle(Page &page, const QString &title)
{
    if (!page.g)
        return;
    shrinkToWidth(*page.g, title, page.PrintAreaWidth() - 20);
    page.DrawCenter(title);
}

} // namespace maker
