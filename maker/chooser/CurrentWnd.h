#pragma once
// The "Puzzle Request" window: where the words of the requested puzzle kind come from (the
// dictionary, a word-list file or the puzzle in the editor) before the kind's print options open.
// The chooser's Create shows it plain. The window only shows and runs the kind's rules
// (maker/wordlists/PuzzleRequest.h); every button closes it first, and a closed window is
// deleted later, so the next Create makes a new one for the kind then requested; a Create while
// it is open shows it again for that kind.

#include "formats/PuzzleKind.h"
#include "platform/widgets/OptionsFrame.h"

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
} // namespace platform

namespace maker {

class CurrentWnd : public platform::OptionsFrame
{
    Q_OBJECT

public:
    // The window while it is open, else a new one.
    static CurrentWnd *instance();

    // Creation's last step, and again when a Create finds the window open: the description and
    // the enabled buttons of the kind requested now (Globals.worksheet), which every button
    // then acts on.
    void Event_Open();
    // Each closes the window, then goes on with the kind the window was opened for.
    // The dictionary window, run modally; its Use Wordlist hands the words over.
    void DictionaryButton_Action();
    // A word-list file for the kind, then its print options (the crossword: a new crossword).
    void OpenButton_Action();
    // The puzzle in the editor for the kind, then its print options.
    void CurrentButton_Action();
    // Gives the request up: the standard crossword is the current kind again. Escape presses it.
    void CancelButton_Action();
    void CancelBtn_Action() override;

    // The kind this window was opened for.
    formats::PuzzleKind requestedKind() const { return requested_; }

    platform::Canvas *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *DictionaryButton = nullptr;
    QPushButton *OpenButton = nullptr;
    QPushButton *CurrentButton = nullptr;

protected:
    CurrentWnd();

    void CreateControls();

private:
    // Read once, by the Open event: the main window puts the crossword back into
    // Globals.worksheet whenever it comes to the front, so the handlers never read it there.
    formats::PuzzleKind requested_ = formats::PuzzleKind::None;
};

} // namespace maker
