#include "maker/model/WordListEntries.h"

namespace maker {

int findEntry(const platform::Array<QString> &entries, int count, const QString &text, bool last)
{
    int found = 0;
    for (int k = 1; k <= count; ++k) {
        if (entries(k).compare(text, Qt::CaseInsensitive) == 0) {
            found = k;
            if (!last)
                break;
        }
    }
    return found;
}

void takeOutEntry(platform::Array<QString> &entries, platform::Array<QString> *partner, int k, int count)
{
    for (int j = k; j < count; ++j) {
        entries(j) = entries(j + 1);
        if (partner)
            (*partner)(j) = (*partner)(j + 1);
    }
    entries(count).clear();
    if (partner)
        (*partner)(count).clear();
}

} // namespace maker
