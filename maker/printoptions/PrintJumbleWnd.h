#pragma once
// The print options of the code words, the word jumble and the clue jumble: one window retitled
// by kind as it opens, with the jumble word, its clue and its test.

#include "maker/printoptions/JumbleOptions.h"

namespace maker {

class PrintJumbleWnd : public JumbleOptions
{
    Q_OBJECT

public:
    // The open window, or a new one made and loaded from Globals for the kind current now.
    static PrintJumbleWnd *instance();

    static const options::Bindings<PrintJumbleWnd> &bindings();

    // The clue of the jumble word (the clue field's name in this window).
    QPlainTextEdit *CaptionEF = nullptr;

protected:
    PrintJumbleWnd();

    void loadControls() override;
};

} // namespace maker
