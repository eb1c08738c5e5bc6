#include "player/model/Closing.h"

#include "player/model/Globals.h"

namespace player {

namespace {

bool answered(const GlobalsModule &g, const char *button)
{
    return g.ButtonPressed.compare(QLatin1String(button), Qt::CaseInsensitive) == 0;
}

} // namespace

bool closingCheck(GlobalsModule &g, const std::function<void()> &askSaveChanges)
{
    if (g.mQuitting)
        return false;
    if (g.totalwords <= 0) {
        g.mQuitting = true;
        return false;
    }
    askSaveChanges();
    if (answered(g, "Cancel")) {
        g.mQuitting = false;
        return true;
    }
    if (answered(g, "Save")) {
        // Only a written file lets the student's work go; SavePQZ notes the save itself.
        if (g.SavePQZ())
            return false;
        g.mQuitting = false;
        return true;
    }
    if (answered(g, "DontSave") && g.gsavecrossword)
        return false;
    g.mQuitting = true;
    return false;
}

} // namespace player
