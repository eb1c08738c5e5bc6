#include "player/app/About.h"

#include "player/app/BuiltInPictures.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlKit.h"
#include "platform/DesktopLinks.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/TabPanel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace player {

namespace {

using platform::kit::arialFont;

const QRect kPanel(5, 4, 297, 353);

const QString kCredits = QStringLiteral("Programming and Design\n"
                                        "of Crossword Zantor\n"
                                        "\n"
                                        "Ada Gridwell\n"
                                        "\n"
                                        "\n"
                                        "Testing\n"
                                        "\n"
                                        "Milo Quenby");

const QString kThanks = QStringLiteral("Thanks to\n"
                                       "\n"
                                       "- The Zantor Developers' Mailing List, for testing and advice\n"
                                       "\n"
                                       "- Camille Verdier, for graphic design\n"
                                       "\n"
                                       "- Tobin Ashgrove, for testing\n"
                                       "\n"
                                       "- Priya Lindqvist, for testing");

// A canvas that shows a built-in picture filling it.
platform::Canvas *picture(QWidget *parent, const char *name, const QString &pictureName)
{
    auto *canvas = new platform::Canvas(parent);
    canvas->setObjectName(QString::fromLatin1(name));
    const QImage image = BuiltInPicture(pictureName);
    canvas->onPaint = [canvas, image](QPainter &g) {
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(canvas->rect(), image);
    };
    return canvas;
}

QLabel *text(QWidget *parent, const char *name, const QString &text, const QFont &font,
             Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop)
{
    return platform::kit::label(parent, name, text, QRect(), font, alignment, true);
}

} // namespace

QUrl About::WebSiteLink()
{
    return QUrl(QStringLiteral("https://crosswordzantor.example/player/"));
}

QUrl About::BugReportLink()
{
    return QUrl(QStringLiteral("mailto:player-bugs@crosswordzantor.example"
                               "?subject=Bug%20Report&body=State:-%20Problem;%20OS%20Type;%20Machine%20Specs;%20Printer"));
}

About *About::instance()
{
    return platform::SingleInstance<About>::get([] { return new About; });
}

About::About()
{
    // Deleted later, never at once, once the user has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void About::Layout()
{
    setWindowTitle(QStringLiteral("About Crossword Zantor"));
    // A close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(307, 361);
    setSizeGripEnabled(false);
}

void About::CreateControls()
{
    _CreateControls0();
}

void About::placeOnPanel(QWidget *control, int tab, const QRect &place)
{
    control->setGeometry(place.translated(-kPanel.topLeft()));
    TabPanel1->addToTab(tab, control);
}

void About::_CreateControls0()
{
    TabPanel1 = new platform::TabPanel(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setFont(arialFont(12));
    TabPanel1->setGeometry(kPanel);
    TabPanel1->addTab(QStringLiteral("About"));
    TabPanel1->addTab(QStringLiteral("Credits"));
    TabPanel1->addTab(QStringLiteral("Acknowledgements"));
    TabPanel1->setCurrentIndex(0);

    // The "About" tab.
    Canvas1 = picture(TabPanel1, "Canvas1", QStringLiteral("Jvicon1"));
    placeOnPanel(Canvas1, 0, QRect(55, 47, 52, 50));
    StaticText1 = text(TabPanel1, "StaticText1", QStringLiteral("Crossword Zantor"), arialFont(24, true));
    placeOnPanel(StaticText1, 0, QRect(113, 42, 169, 61));
    StaticText2 = text(TabPanel1, "StaticText2", QStringLiteral("v4.0.4"), arialFont(12));
    placeOnPanel(StaticText2, 0, QRect(238, 76, 39, 20));
    StaticText3 = text(TabPanel1, "StaticText3", QStringLiteral("\u00A9 2024 Crossword Zantor Software"), arialFont(10));
    placeOnPanel(StaticText3, 0, QRect(49, 102, 222, 20));
    Canvas2 = picture(TabPanel1, "Canvas2", QStringLiteral("aboutbadge"));
    placeOnPanel(Canvas2, 0, QRect(91, 129, 138, 27));
    StaticText5 = text(TabPanel1, "StaticText5", QString(), arialFont(12));
    placeOnPanel(StaticText5, 0, QRect(26, 197, 253, 74));
    // Neither button answers Return.
    VellButton = platform::kit::button(TabPanel1, "VellButton", QStringLiteral("Visit Vell Software Site..."), QRect(),
                                       platform::kit::systemFont(12));
    placeOnPanel(VellButton, 0, QRect(70, 283, 180, 20));
    EmailButton = platform::kit::button(TabPanel1, "EmailButton", QStringLiteral("Email Bug Report..."), QRect(),
                                        platform::kit::systemFont(12));
    placeOnPanel(EmailButton, 0, QRect(70, 317, 180, 20));
    connect(VellButton, &QPushButton::clicked, this, &About::VellButton_Action);
    connect(EmailButton, &QPushButton::clicked, this, &About::EmailButton_Action);

    // The "Credits" tab.
    Canvas3 = picture(TabPanel1, "Canvas3", QStringLiteral("JVlogo1"));
    placeOnPanel(Canvas3, 1, QRect(131, 61, 47, 67));
    StaticText10 = text(TabPanel1, "StaticText10", kCredits, arialFont(12));
    placeOnPanel(StaticText10, 1, QRect(27, 151, 254, 140));

    // The "Acknowledgements" tab.
    StaticText8 = text(TabPanel1, "StaticText8", QStringLiteral("Acknowledgments"), arialFont(14, true),
                       Qt::AlignLeft | Qt::AlignTop);
    placeOnPanel(StaticText8, 2, QRect(31, 58, 247, 30));
    StaticText9 = text(TabPanel1, "StaticText9", kThanks, arialFont(12), Qt::AlignLeft | Qt::AlignTop);
    placeOnPanel(StaticText9, 2, QRect(31, 93, 246, 244));
}

void About::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void About::EmailButton_Action()
{
    // The window stays open; what the desktop does with the address is its own affair.
    platform::openLink(BugReportLink());
}

void About::VellButton_Action()
{
    platform::openLink(WebSiteLink());
}

void About::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        closed_ = true;
}

} // namespace player
