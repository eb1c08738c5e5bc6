#include "maker/web/MakerLinkRow.h"

#include "maker/model/WebSite.h"
#include "maker/web/PageText.h"

namespace maker::web {

QStringList makerLinkRow(const QString &background)
{
    // The address and the handlers stand unquoted after their equals signs, as the row has
    // always been written; setMsg is defined by no page that carries the row.
    return {
        QStringLiteral("<TABLE BORDER=0 WIDTH=100% BGCOLOR=#") + pageColour(background)
            + QStringLiteral(" CELLPADDING=5 CELLSPACING=0>"),
        QStringLiteral("<TR ALIGN=CENTER>"),
        QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=4><B><A HREF=") + attribute(webSiteAddress())
            + QStringLiteral(" onmouseover=return setMsg('Go to the Vell Software Home page...')"
                             " onmouseout=return setMsg('')"
                             ">Visit The Vell Software Home Page</A></CENTER></B></FONT></TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("</TABLE>"),
    };
}

} // namespace maker::web
