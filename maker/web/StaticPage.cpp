#include "maker/web/WebPages.h"

namespace maker {

void WebPages::ExportHTML()
{
}

} // namespace maker
