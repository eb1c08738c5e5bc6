#include "maker/web/WebPages.h"

namespace maker {

void WebPages::ExportHTMLPlayable()
{
}

} // namespace maker
