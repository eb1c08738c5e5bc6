#pragma once
// The word list of the worksheet kinds as its opener leaves it for an options window: the input
// words (fwords 1..fwcnt) with their clues (fclues) and the list the sheets print (flist
// 1..ftotalwords). The openers of every kind fill the one list in the state, so a window keeps
// the list it was opened with, as it keeps its kind: what it shows, tests and prints is its own,
// whatever another kind's opener put in the state meanwhile.

#include "maker/model/Globals.h"

namespace maker {

class WorksheetList
{
public:
    // The list the state holds now.
    static WorksheetList of(const GlobalsModule &g);

    // Makes this the state's list, for the sheets and for the kind made next.
    void putInto(GlobalsModule &g) const;

    // The listed words, 1..listedCount(), and their clues.
    int listedCount() const { return listedCount_; }
    const QString &listed(int n) const { return listed_(n); }
    const QString &clue(int n) const { return clues_(n); }

private:
    int inputCount_ = 0;
    platform::Array<QString> input_{kMaxWords};
    platform::Array<QString> clues_{kMaxWords};
    int listedCount_ = 0;
    platform::Array<QString> listed_{kMaxWords};
};

// Lends a list to the state for as long as it lives (a check that reads the list from the
// state), then gives the state back the list it held, however the borrower ends.
class LentWorksheetList
{
public:
    LentWorksheetList(GlobalsModule &g, const WorksheetList &lent);
    ~LentWorksheetList();
    LentWorksheetList(const LentWorksheetList &) = delete;
    LentWorksheetList &operator=(const LentWorksheetList &) = delete;

private:
    GlobalsModule &g_;
    WorksheetList held_;
};

} // namespace maker
