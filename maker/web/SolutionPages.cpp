#include "maker/web/WebPages.h"

namespace maker {

void WebPages::ExportHTMLP2Solution()
{
}

} // namespace maker
