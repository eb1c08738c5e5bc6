#pragma once
// A tab panel: a row of tabs along the top of a framed panel. Each tab owns the controls added
// to it; only the current tab's controls are shown. The controls are placed by their creator
// at fixed positions in the panel's own coordinates, whichever tab they belong to.

#include <QList>
#include <QString>
#include <QWidget>

class QTabBar;

namespace platform {

class TabPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TabPanel(QWidget *parent = nullptr);

    // Appends a tab and returns its index. The first tab added becomes the current one.
    int addTab(const QString &text);
    int count() const;
    // An index outside 0..count()-1 gives an empty text; setting it changes nothing.
    QString tabText(int index) const;
    void setTabText(int index, const QString &text);
    int currentIndex() const;
    // An index outside 0..count()-1 changes nothing.
    void setCurrentIndex(int index);

    // Makes child a control of the given tab. Its position stays in the panel's coordinates.
    // Answers false, and leaves the child alone, when there is no such tab.
    bool addToTab(int tab, QWidget *child);
    // The widget that holds a tab's controls (nullptr when there is no such tab).
    QWidget *page(int tab) const;
    QTabBar *tabBar() const { return bar_; }

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showCurrentPage(int index);
    void layoutBar();
    QRect frameRect() const;

    QTabBar *bar_;
    QList<QWidget *> pages_;
    QList<QString> texts_; // the captions as set; the tabs may show them without trailing blanks
};

} // namespace platform
