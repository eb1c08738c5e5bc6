#include "maker/web/WebPages.h"

namespace maker {

bool WebPages::ExportHTMLP2()
{
    return true;
}

} // namespace maker
