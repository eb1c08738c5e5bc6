#include "player/model/PlayerView.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <vector>

namespace player {

namespace {

// Where no window is (a test of the state alone): nothing is shown, and the window properties
// set on it are read by nobody.
class NoPlayerView final : public PlayerView
{
public:
    void setAcrossRows(const QList<ClueRow> &) override {}
    void setDownRows(const QList<ClueRow> &) override {}
    void showClue(const QString &) override {}
    void setDocumentTitle(const QString &) override {}
    void gridChanged() override {}
};

std::vector<PlayerView *> &installed()
{
    static std::vector<PlayerView *> views;
    return views;
}

} // namespace

double PlayerView::windowTextWidth(const QString &text) const
{
    return QFontMetricsF(QGuiApplication::font()).horizontalAdvance(text);
}

PlayerView &playerView()
{
    if (!installed().empty())
        return *installed().back();
    static NoPlayerView none;
    return none;
}

void installPlayerView(PlayerView *view)
{
    installed().push_back(view);
}

void uninstallPlayerView(PlayerView *view)
{
    auto &views = installed();
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

} // namespace player
