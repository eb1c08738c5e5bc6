#pragma once
// The About window: product name, version, copyright line, a button that opens the program's
// web site and one that starts a pre-addressed bug-report mail, and on a second tab the
// application icon with the credits. Shown plain, not modal; one window at a time.

#include "maker/app/App.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPainter;
class QPushButton;

namespace platform {
class Canvas;
class TabPanel;
} // namespace platform

namespace maker {

class About : public QWidget
{
    Q_OBJECT

public:
    // The open About window, else a new one (visible from its creation on).
    static About *instance();
    // Closed (its deletion may be pending): the accessor then makes a new window.
    bool isClosed() const { return closed_; }

    // "5.0.1 b 3": the three numbers joined by "." and the stage suffix with the non-release
    // number; no suffix for a stage code outside 0..3.
    static QString VersionText(const App::VersionRecord &record);
    // The bug-report mail link for that version text, with plain (not percent-encoded) blanks.
    static QString BugReportLink(const QString &version);

    static const QString kWebSiteAddress;
    static const QString kSupportEmailAddress;

    platform::TabPanel *TabPanel1 = nullptr;
    platform::Canvas *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPushButton *EmailButton = nullptr;
    QPushButton *VellButton = nullptr;
    platform::Canvas *Canvas2 = nullptr;
    QLabel *StaticText10 = nullptr;
    platform::Canvas *Canvas3 = nullptr;

    void StaticText2_Open();
    void EmailButton_Action();
    void VellButton_Action();
    void Canvas3_Paint(QPainter &g);

protected:
    About();
    void Layout();
    void CreateControls();
    void _CreateControls0();

    void closeEvent(QCloseEvent *event) override;

private:
    // Places a control of the tab panel at its position in the window.
    void placeOnPanel(QWidget *control, int tab, int left, int top, int width, int height);

    QString version;
    bool closed_ = false;
};

} // namespace maker
