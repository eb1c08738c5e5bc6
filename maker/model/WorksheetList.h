#pragma once
// The word list of the worksheet kinds: the input words (fwords 1..fwcnt) with their clues
// (fclues) and the list the sheets print (flist 1..ftotalwords), which an options window's OK
// commits from its draft for the kind made next.

#include "maker/model/Globals.h"

namespace maker {

class WorksheetList
{
public:
    // The list the state holds now.
    static WorksheetList of(const GlobalsModule &g);

    // Makes this the state's list, for the sheets and for the kind made next.
    void putInto(GlobalsModule &g) const;

private:
    int inputCount_ = 0;
    platform::Array<QString> input_{kMaxWords};
    platform::Array<QString> clues_{kMaxWords};
    int listedCount_ = 0;
    platform::Array<QString> listed_{kMaxWords};
};

} // namespace maker
