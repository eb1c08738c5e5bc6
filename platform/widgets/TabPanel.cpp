#include "platform/widgets/TabPanel.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace platform {

TabPanel::TabPanel(QWidget *parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    // Tabs wider than the panel are shortened rather than scrolled, so every tab stays in view.
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideRight);
    // Tabbing into the panel lands on its tabs; the arrow keys then switch between them.
    setFocusProxy(bar_);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        showCurrentPage(index);
        emit currentChanged(index);
    });
    layoutBar();
}

int TabPanel::addTab(const QString &text)
{
    // A page covers the whole panel, so a control's position in its page is its position in
    // the panel. Pages paint nothing; the tabs stay above them so that they can be clicked.
    auto *page = new QWidget(this);
    page->setGeometry(rect());
    page->setVisible(false);
    pages_.append(page);
    bar_->raise();
    texts_.append(text);
    const int index = bar_->addTab(text);
    showCurrentPage(bar_->currentIndex());
    layoutBar();
    return index;
}

int TabPanel::count() const
{
    return bar_->count();
}

QString TabPanel::tabText(int index) const
{
    return index >= 0 && index < texts_.size() ? texts_.at(index) : QString();
}

void TabPanel::setTabText(int index, const QString &text)
{
    if (index < 0 || index >= count())
        return;
    texts_[index] = text;
    layoutBar();
}

int TabPanel::currentIndex() const
{
    return bar_->currentIndex();
}

void TabPanel::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    bar_->setCurrentIndex(index);
}

bool TabPanel::addToTab(int tab, QWidget *child)
{
    QWidget *target = page(tab);
    if (!target || !child)
        return false;
    const bool hidden = child->isHidden();
    child->setParent(target);
    // setParent hides a widget; a control keeps its own shown or hidden setting.
    child->setVisible(!hidden);
    return true;
}

QWidget *TabPanel::page(int tab) const
{
    return tab >= 0 && tab < pages_.size() ? pages_.at(tab) : nullptr;
}

void TabPanel::showCurrentPage(int index)
{
    for (int i = 0; i < pages_.size(); ++i)
        pages_.at(i)->setVisible(i == index);
}

void TabPanel::layoutBar()
{
    const int inset = 4;
    const int room = qMax(0, width() - 2 * inset);
    // Blanks after a caption only widen its tab; where the tabs do not fit they go first,
    // before the captions themselves are shortened.
    for (int i = 0; i < texts_.size(); ++i)
        bar_->setTabText(i, texts_.at(i));
    if (bar_->sizeHint().width() > room) {
        for (int i = 0; i < texts_.size(); ++i) {
            QString shown = texts_.at(i);
            while (!shown.isEmpty() && shown.back().isSpace())
                shown.chop(1);
            bar_->setTabText(i, shown);
        }
    }
    const QSize hint = bar_->sizeHint();
    bar_->setGeometry(inset, 0, qMin(hint.width(), room), hint.height());
    update();
}

QRect TabPanel::frameRect() const
{
    // The frame starts where the tabs end, less the overlap the style draws them with.
    QStyleOptionTab tabOption;
    tabOption.initFrom(bar_);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &tabOption, bar_);
    const int top = qMax(0, bar_->geometry().bottom() + 1 - overlap);
    return QRect(0, top, width(), qMax(0, height() - top));
}

void TabPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = frameRect();
    option.shape = bar_->shape();
    option.tabBarSize = bar_->size();
    option.tabBarRect = bar_->geometry();
    option.selectedTabRect = bar_->tabRect(bar_->currentIndex()).translated(bar_->pos());
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

void TabPanel::changeEvent(QEvent *event)
{
    // The tabs are sized from their text, so a new font or style sizes them again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layoutBar();
    QWidget::changeEvent(event);
}

void TabPanel::resizeEvent(QResizeEvent *event)
{
    for (QWidget *page : std::as_const(pages_))
        page->setGeometry(rect());
    layoutBar();
    QWidget::resizeEvent(event);
}

} // namespace platform
