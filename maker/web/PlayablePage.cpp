#include "maker/web/WebPages.h"

namespace maker {

void WebPages::ExportHTMLP2()
{
}

} // namespace maker
