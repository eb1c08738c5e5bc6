#pragma once
// The help viewer: a window of ours that shows the HTML help pages of the folder "Help" beside
// a program. There is one viewer at a time: asking for help again shows the start page in the
// open viewer and brings it forward instead of opening a second window.

#include <QString>
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace platform {

class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    // The open viewer, or nullptr when none is open.
    static HelpViewer *current();

    QTextBrowser *browser() const { return browser_; }
    // The help folder the viewer reads its pages from.
    QString folder() const { return folder_; }

    // Shows startPage, a page file of folder, under the window title title.
    void showPage(const QString &folder, const QString &title, const QString &startPage);

protected:
    HelpViewer();
    friend bool RunUniHelp(const QString &folder, const QString &title, const QString &startPage);
    void closeEvent(QCloseEvent *event) override;

private:
    QTextBrowser *browser_ = nullptr;
    QPushButton *backButton_ = nullptr;
    QPushButton *forwardButton_ = nullptr;
    QPushButton *contentsButton_ = nullptr;
    QString folder_;
    QUrl startPage_;
    bool closed_ = false;
};

// Opens the help window titled title on startPage, a page inside folder, or shows that page in
// the open viewer and brings it forward. A missing folder or start page is reported in a
// message box and opens nothing. Answers whether the page is shown.
bool RunUniHelp(const QString &folder, const QString &title, const QString &startPage);

} // namespace platform
