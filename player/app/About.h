#pragma once
// The player's About window: the program's name, version and rights notice on the first tab,
// with a button that opens the program's web site and one that starts a pre-addressed bug-report
// mail; the credits and the acknowledgements on two more tabs. Help > About shows it modal for
// the whole application; the user closes it with its close box.

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
class TabPanel;
} // namespace platform

namespace player {

class About : public QDialog
{
    Q_OBJECT

public:
    // The open window, else a new one with its first tab in front.
    static About *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // Shows the window modal for the whole application and returns once it was closed (which
    // ends it: the next instance is made anew).
    void ShowModal();

    // The addresses the two buttons hand to the desktop.
    static QUrl WebSiteLink();
    static QUrl BugReportLink();

    platform::TabPanel *TabPanel1 = nullptr;
    platform::Canvas *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    platform::Canvas *Canvas2 = nullptr;
    QLabel *StaticText5 = nullptr;
    QPushButton *VellButton = nullptr;
    QPushButton *EmailButton = nullptr;
    platform::Canvas *Canvas3 = nullptr;
    QLabel *StaticText10 = nullptr;
    QLabel *StaticText8 = nullptr;
    QLabel *StaticText9 = nullptr;

    void EmailButton_Action();
    void VellButton_Action();

protected:
    About();
    void Layout();
    void CreateControls();
    void _CreateControls0();

    void closeEvent(QCloseEvent *event) override;

private:
    // Places a control of a tab at its position in the window.
    void placeOnPanel(QWidget *control, int tab, const QRect &place);

    bool closed_ = false;
};

} // namespace player
