#include "maker/web/WebPages.h"

namespace maker {

void WebPages::ExportHTMLP5()
{
}

} // namespace maker
