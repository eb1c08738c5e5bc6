#pragma once
// The puzzle-type chooser "Crossword Zantor Puzzles": twelve kind buttons in four groups; the
// pending kind (Globals.Pworksheet) shown with its title, a preview of its printed sheet and its
// description, and its button pressed. Create makes the pending kind the current one and shows
// the puzzle request window; Cancel returns to the standard crossword. Not modal: it stays open
// behind the request window and the print options until Cancel or its close box. A dialog, so
// that assistive technology finds it as a window by its title.

#include "formats/PuzzleKind.h"

#include <QDialog>
#include <QImage>

#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace platform {
class Canvas;
class RoundRectangle;
} // namespace platform

namespace maker {

struct ChooserDisplay;

class MenuWnd : public QDialog
{
    Q_OBJECT

public:
    // The open chooser, else a new one, visible and showing the pending kind.
    static MenuWnd *instance();
    // A Puzzles item: makes the kind the pending one, with no grid shape, and shows the chooser
    // on it. A chooser already open shows the kind again, so that it always shows the kind its
    // Create makes.
    static void ShowOnKind(formats::PuzzleKind kind);
    // The Puzzles tool: shows the chooser on the kind pending from earlier, changing nothing.
    static void ShowAsItIs();

    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    QLabel *StaticText1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QLineEdit *TitleEF = nullptr;
    platform::RoundRectangle *RoundRectangle1 = nullptr;
    platform::Canvas *PreviewCanvas = nullptr;
    QPushButton *CreateBBtn = nullptr;
    QPushButton *CancelBBtn = nullptr;
    QPlainTextEdit *DescriptionEF = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;

    // The kind's button (BevelButtonK for kind K); null for a kind without one.
    QToolButton *kindButton(formats::PuzzleKind kind) const;
    // The picture PreviewCanvas shows; null while it shows none.
    const QImage &previewBackdrop() const { return backdrop_; }

    // The window's opening: the pending kind's display, the current-file line, the pressed button.
    void Event_Open();
    // The pending kind's title, preview and description as the chooser opens on it, and its
    // button pressed; a kind without a button leaves the display as it was.
    void OpeningDisplay();
    // The Action of each kind button: the kind becomes the pending one and shows.
    void BevelButton_Action(formats::PuzzleKind kind);
    // Every kind button released but the pending kind's.
    void resetbuttons();
    void CreateBBtn_Action();
    void CancelBBtn_Action();
    void PreviewCanvas_Paint(QPainter &g);

protected:
    MenuWnd();
    // Every way of closing (Cancel, the close box, Escape) ends here.
    void done(int result) override;

private:
    void CreateControls();
    void createKindButtons();
    void showKind(const ChooserDisplay &display);
    // The pending kind's button pressed, and Create offered only where the kind has print
    // options to go on to.
    void markPendingKind();

    std::vector<std::pair<formats::PuzzleKind, QToolButton *>> kindButtons_;
    QImage backdrop_;
    bool closed_ = false;
};

} // namespace maker
