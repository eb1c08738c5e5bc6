#pragma once
// The print options of the cartoon jumble: the jumble window's word, clue and test, with the
// cartoon (dropped on its canvas or loaded through the open dialog, cleared by "Clear") and its
// caption. The cartoon is the draft's until OK commits it; then it shows again at the next
// opening and prints with every later cartoon jumble until it is replaced or cleared; the
// caption starts empty.

#include "maker/printoptions/JumbleOptions.h"

namespace platform {
class RoundRectangle;
} // namespace platform

namespace maker {

class CartoonCanvas;

class CartoonJumbleWnd : public JumbleOptions
{
    Q_OBJECT

public:
    // The open window, or a new one made and loaded from Globals.
    static CartoonJumbleWnd *instance();

    static const options::Bindings<CartoonJumbleWnd> &bindings();

    // "Load Graphic": a picture file chosen in the open dialog becomes the cartoon.
    void LoadBtn_Action();
    // "Clear": no cartoon.
    void ClearBtn_Action();

    // The clue of the jumble word (the clue field's name in this window).
    QPlainTextEdit *ClueEF = nullptr;
    platform::RoundRectangle *Rectangle1 = nullptr;
    CartoonCanvas *Canvas = nullptr;
    QLabel *StaticText7 = nullptr;
    // The caption under the cartoon; at most 200 characters.
    QPlainTextEdit *CaptionEF = nullptr;
    QPushButton *LoadBtn = nullptr;
    QPushButton *ClearBtn = nullptr;

protected:
    CartoonJumbleWnd();

    void loadControls() override;
};

} // namespace maker
