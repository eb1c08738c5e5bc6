#pragma once
// The end of a program's run as its windows see it: each window the run had is released, and
// released while the file types the start registered are still there.

#include "platform/FileTypes.h"

#include <QApplication>
#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class WindowRelease
{
public:
    // Watches every window the run has now (a window's own dialogs and menus go with it): once
    // Quit was chosen, the windows it closed, whose deletion is pending, and those it made, such
    // as a question before quitting.
    void watchWindows()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->parentWidget())
                continue;
            ++counts_->watched;
            QObject::connect(widget, &QObject::destroyed, [counts = counts_] {
                ++counts->released;
                if (!platform::FileTypes::instance().types().empty())
                    ++counts->releasedBeforeFileTypes;
            });
        }
    }

    int watched() const { return counts_->watched; }
    int released() const { return counts_->released; }
    // Released while the file types were still registered.
    int releasedBeforeFileTypes() const { return counts_->releasedBeforeFileTypes; }

private:
    struct Counts
    {
        int watched = 0;
        int released = 0;
        int releasedBeforeFileTypes = 0;
    };
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

// Every window the run had was released at its end, before the file types, which are gone too.
// Each failure names the part of the end that went wrong.
inline void expectReleasedInOrder(const WindowRelease &release)
{
    if (release.watched() == 0) {
        ADD_FAILURE() << "No window was watched: the test watches the windows once it has chosen Quit.";
        return;
    }
    if (release.released() < release.watched()) {
        ADD_FAILURE() << release.watched() - release.released() << " of " << release.watched()
                      << " windows the run had were never released.";
    }
    if (release.releasedBeforeFileTypes() < release.released()) {
        ADD_FAILURE() << release.released() - release.releasedBeforeFileTypes() << " of the " << release.released()
                      << " windows released were released after the file types were reset: the end of run "
                         "releases the windows first.";
    }
    if (!platform::FileTypes::instance().types().empty())
        ADD_FAILURE() << "The end of run left the file types registered.";
}

} // namespace testsupport
