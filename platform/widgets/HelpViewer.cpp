#include "platform/widgets/HelpViewer.h"

#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace platform {

namespace {

QPointer<HelpViewer> &openViewer()
{
    static QPointer<HelpViewer> viewer;
    return viewer;
}

void reportMissing(const QString &explanation)
{
    MessageDialogSpec spec;
    spec.message = QStringLiteral("Help Not Available");
    spec.explanation = explanation;
    spec.icon = MessageDialogSpec::Caution;
    Dialogs::showMessage(spec);
}

} // namespace

HelpViewer *HelpViewer::current()
{
    HelpViewer *viewer = openViewer();
    return viewer && !viewer->closed_ ? viewer : nullptr;
}

HelpViewer::HelpViewer()
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowFlags(Qt::Window);
    // Deleted later, never at once, once the user has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(680, 600);

    backButton_ = new QPushButton(QStringLiteral("Back"), this);
    backButton_->setObjectName(QStringLiteral("BackButton"));
    forwardButton_ = new QPushButton(QStringLiteral("Forward"), this);
    forwardButton_->setObjectName(QStringLiteral("ForwardButton"));
    contentsButton_ = new QPushButton(QStringLiteral("Contents"), this);
    contentsButton_->setObjectName(QStringLiteral("ContentsButton"));
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Addresses on the web and mail links belong to the desktop's browser and mail program;
    // only the help pages themselves are shown here.
    browser_->setOpenExternalLinks(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addWidget(contentsButton_);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contentsButton_, &QPushButton::clicked, this, [this] { browser_->setSource(startPage_); });
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QPushButton::setEnabled);
}

void HelpViewer::showPage(const QString &folder, const QString &title, const QString &startPage)
{
    folder_ = folder;
    startPage_ = QUrl::fromLocalFile(QFileInfo(startPage).absoluteFilePath());
    setWindowTitle(title);
    browser_->setSearchPaths({folder});
    browser_->setSource(startPage_);
    show();
    raise();
    activateWindow();
}

void HelpViewer::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    QWidget::closeEvent(event);
}

bool RunUniHelp(const QString &folder, const QString &title, const QString &startPage)
{
    if (!QFileInfo(folder).isDir()) {
        reportMissing(QStringLiteral("The help folder \"%1\" is missing. Install the program again to restore "
                                     "its help pages.")
                          .arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    if (!QFileInfo(startPage).isFile()) {
        reportMissing(QStringLiteral("The help page \"%1\" is missing from the help folder \"%2\". Install the "
                                     "program again to restore its help pages.")
                          .arg(QFileInfo(startPage).fileName(), QDir::toNativeSeparators(folder)));
        return false;
    }

    HelpViewer *viewer = HelpViewer::current();
    if (!viewer) {
        viewer = new HelpViewer;
        openViewer() = viewer;
    }
    viewer->showPage(folder, title, startPage);
    return true;
}

} // namespace platform
