#pragma once
// The marking report "Crossword Player Report". Opening it marks the puzzle: the elapsed time
// stops, wrong letters are erased from the grid and the counts and the percentage are shown.
// The student types a name and prints the report, alone or with the clues of the wrong
// answers, or cancels. Its figures are those of its opening and go with the window.

#include "player/model/Marking.h"

#include "platform/widgets/OptionsFrame.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace player {

class SelectAllField;

class ReportWnd : public platform::OptionsFrame
{
    Q_OBJECT

public:
    // The open window, or a new one, which marks the puzzle as it opens. The Mark button shows
    // it; it is modal within the solving window but its showing returns at once.
    static ReportWnd *instance();

    static constexpr int kNameLimit = 50;

    // Print: the name kept in Globals.playername in title case, the window closed, the report
    // printed. Cancel (the frame's) only closes the window.
    void PrintBtn_Action();
    // The report through the print dialog, from the figures of the opening.
    void Printreport();

    // The marking done at the opening, and the printout Print chose (0 until then).
    MarkingResult marks;
    int reporttype = 0;

    QLabel *StaticText5 = nullptr;
    QLabel *StaticText6 = nullptr;
    QLabel *StaticText1 = nullptr;
    SelectAllField *NameEF = nullptr;
    QLabel *StaticText2 = nullptr;
    QLineEdit *CorrectEF = nullptr;
    QLabel *StaticText4 = nullptr;
    QLineEdit *IncorrectEF = nullptr;
    QLabel *StaticText3 = nullptr;
    QLineEdit *PercentageEF = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *ReportCluesCBox = nullptr;
    QRadioButton *ReportCBox = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *PrintBtn = nullptr;

private:
    ReportWnd();
    void CreateControls();
    void _CreateControls0();
    // The marking.
    void Event_Open();
};

} // namespace player
