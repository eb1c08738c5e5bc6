#include "maker/model/WorksheetList.h"

namespace maker {

WorksheetList WorksheetList::of(const GlobalsModule &g)
{
    WorksheetList list;
    list.inputCount_ = g.fwcnt;
    list.input_ = g.fwords;
    list.clues_ = g.fclues;
    list.listedCount_ = g.ftotalwords;
    list.listed_ = g.flist;
    return list;
}

void WorksheetList::putInto(GlobalsModule &g) const
{
    g.fwcnt = inputCount_;
    g.fwords = input_;
    g.fclues = clues_;
    g.ftotalwords = listedCount_;
    g.flist = listed_;
}

} // namespace maker
