#include "maker/app/About.h"

#include "maker/model/BuiltInPictures.h"
#include "maker/model/WebSite.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/TabPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace maker {

const QString About::kWebSiteAddress = webSiteAddress();
const QString About::kSupportEmailAddress = QStringLiteral("support@crosswordzantor.example");

namespace {

const int kPanelLeft = 12;
const int kPanelTop = 4;

using platform::kit::arialFont;
using platform::kit::button;
using platform::kit::systemFont;

// The texts of the panel are centred; the panel places them.
QLabel *centredText(QWidget *parent, const char *name, const QString &text, const QFont &font, bool wrap)
{
    return platform::kit::label(parent, name, text, QRect(), font, Qt::AlignHCenter | Qt::AlignTop, wrap);
}

const QString kCredits = QStringLiteral("Programming and Design\n"
                                        "Ada Gridwell\n"
                                        "~~~~~~~~~~~~~~~~~~~~\n"
                                        "Milo Quenby\n"
                                        "No Peeky Crossword concept\n"
                                        "Camille Verdier\n"
                                        "French translations\n"
                                        "Comic icons: the Zantor Comic Icon Set\n"
                                        "https://crosswordzantor.example/icons/");

} // namespace

About *About::instance()
{
    return platform::SingleInstance<About>::get([] { return new About; });
}

QString About::VersionText(const App::VersionRecord &record)
{
    QString text = QStringLiteral("%1.%2.%3").arg(record.MajorVersion).arg(record.MinorVersion).arg(record.BugVersion);
    const QString n = QString::number(record.NonReleaseVersion);
    // The number follows every stage, the final one included, even when it is 0.
    switch (record.StageCode) {
    case 0:
        text += QStringLiteral(" dev ") + n;
        break;
    case 1:
        text += QStringLiteral(" a ") + n;
        break;
    case 2:
        text += QStringLiteral(" b ") + n;
        break;
    case 3:
        text += QStringLiteral(" fc ") + n;
        break;
    default:
        break;
    }
    return text;
}

QString About::BugReportLink(const QString &version)
{
    return QStringLiteral("mailto:") + kSupportEmailAddress + QStringLiteral("?subject=Bug Report V") + version
           + QStringLiteral("&body=State:- Problem; OS Type; Machine Specs; Printer");
}

About::About()
{
    // Deleted later, never at once, once the user has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // Placed over the window the About command came from.
    if (QWidget *over = QApplication::activeWindow())
        move(over->frameGeometry().center() - rect().center());
    show();
}

void About::Layout()
{
    setWindowTitle(QStringLiteral("About Crossword Zantor"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(320, 387);
}

void About::CreateControls()
{
    _CreateControls0();
}

void About::placeOnPanel(QWidget *control, int tab, int left, int top, int width, int height)
{
    control->setGeometry(left - kPanelLeft, top - kPanelTop, width, height);
    TabPanel1->addToTab(tab, control);
}

void About::_CreateControls0()
{
    TabPanel1 = new platform::TabPanel(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setFont(arialFont(12));
    TabPanel1->setGeometry(kPanelLeft, kPanelTop, 297, 363);
    TabPanel1->addTab(QStringLiteral("About"));
    TabPanel1->addTab(QStringLiteral("Credits"));
    TabPanel1->setCurrentIndex(0);

    Canvas1 = new platform::Canvas(TabPanel1);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    const QImage haticon = BuiltInPicture(QStringLiteral("haticon"));
    Canvas1->onPaint = [haticon](QPainter &g) { g.drawImage(0, 0, haticon); };
    placeOnPanel(Canvas1, 0, 48, 42, 52, 50);

    StaticText1 = centredText(TabPanel1, "StaticText1", QStringLiteral("Crossword Zantor"), arialFont(24, true), true);
    placeOnPanel(StaticText1, 0, 92, 37, 169, 61);

    StaticText2 = centredText(TabPanel1, "StaticText2", QString(), arialFont(12), false);
    placeOnPanel(StaticText2, 0, 236, 71, 58, 21);
    StaticText2_Open();

    StaticText3 = centredText(TabPanel1, "StaticText3", QStringLiteral("\u00A9 2024 Crossword Zantor Software, Canada"),
                           arialFont(10), false);
    placeOnPanel(StaticText3, 0, 56, 116, 222, 20);

    // Neither button answers Return.
    EmailButton = button(TabPanel1, "EmailButton", QStringLiteral("Email Bug Report..."), QRect(), systemFont(12));
    placeOnPanel(EmailButton, 0, 77, 317, 180, 24);

    VellButton = button(TabPanel1, "VellButton", QStringLiteral("Visit Vell Software Site..."), QRect(), systemFont(12));
    placeOnPanel(VellButton, 0, 77, 283, 180, 24);
    connect(EmailButton, &QPushButton::clicked, this, &About::EmailButton_Action);
    connect(VellButton, &QPushButton::clicked, this, &About::VellButton_Action);

    Canvas2 = new platform::Canvas(TabPanel1);
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    const QImage banner = BuiltInPicture(QStringLiteral("aboutbanner"));
    Canvas2->onPaint = [banner](QPainter &g) { g.drawImage(0, 0, banner); };
    placeOnPanel(Canvas2, 0, 98, 138, 138, 27);

    StaticText10 = centredText(TabPanel1, "StaticText10", kCredits, arialFont(12), true);
    placeOnPanel(StaticText10, 1, 34, 137, 254, 204);

    Canvas3 = new platform::Canvas(TabPanel1);
    Canvas3->setObjectName(QStringLiteral("Canvas3"));
    Canvas3->onPaint = [this](QPainter &g) { Canvas3_Paint(g); };
    placeOnPanel(Canvas3, 1, 125, 50, 73, 73);

    // In keyboard order the bug-report button comes before the web-site button.
    setTabOrder(EmailButton, VellButton);
}

void About::StaticText2_Open()
{
    version = VersionText(App::Version());
    StaticText2->setText(QStringLiteral("v") + version);
}

void About::EmailButton_Action()
{
    // What happens where the desktop has no mail program is the desktop's affair: the window
    // stays as it is.
    QDesktopServices::openUrl(QUrl(BugReportLink(version), QUrl::TolerantMode));
}

void About::VellButton_Action()
{
    QDesktopServices::openUrl(QUrl(kWebSiteAddress));
}

void About::Canvas3_Paint(QPainter &g)
{
    const QImage icon = BuiltInPicture(QStringLiteral("Jvicon"));
    if (icon.isNull())
        return;
    // Fills the canvas exactly, whatever the picture's own size and proportions.
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(0, 0, Canvas3->width(), Canvas3->height()), icon, icon.rect());
}

void About::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        closed_ = true;
}

} // namespace maker
