#include "maker/web/WebPages.h"

namespace maker {

void WebPages::ExportHTMLP4()
{
}

} // namespace maker
