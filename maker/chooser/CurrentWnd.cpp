#include "maker/chooser/CurrentWnd.h"

#include "platform/SingleInstance.h"

namespace maker {

CurrentWnd *CurrentWnd::instance()
{
    return platform::SingleInstance<CurrentWnd>::get([] { return new CurrentWnd; });
}

CurrentWnd::CurrentWnd()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Puzzle Request"));
    setFixedSize(481, 131);
}

void CurrentWnd::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

} // namespace maker
