// The "Web Page Options" window, headless: what opening shows and stores, the controls that
// store at once, the colour swatches with the picker, the texts, which page writers OK runs and
// what they write from.
#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/printoptions/PrintHTMLWnd.h"
#include "maker/web/WebFixtures.h"
#include "maker/web/WebOptions.h"
#include "maker/web/WebPages.h"
#include "platform/Dialogs.h"
#include "platform/widgets/ControlKit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "support/BindingCheck.h"
#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using formats::PuzzleKind;
using maker::Globals;
using maker::PrintHTMLWnd;
using platform::Colour;

namespace {

const Colour kGrey190{190, 190, 190};
const Colour kWhite{255, 255, 255};
const Colour kBlack{0, 0, 0};

class PrintHTMLWndTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        Globals.worksheet = PuzzleKind::Crossword;
        Globals.Puzzletitle = QStringLiteral("Crossword Puzzle");
    }

    PrintHTMLWnd *open()
    {
        window = PrintHTMLWnd::instance();
        window->ShowWithin(nullptr);
        return window;
    }

    bool closed() const { return !window || !window->isVisible(); }

    static void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, 10)); }

    // The page writers OK ran, in order.
    QStringList written;
    bool playableWritten = true;
    maker::web::PageWritersInUse writers{{[this](maker::GlobalsModule &) { written << "static"; },
                                          [this](maker::GlobalsModule &) {
                                              written << "playable";
                                              return playableWritten;
                                          },
                                          [this](maker::GlobalsModule &) { written << "playable solution"; }}};
    QPointer<PrintHTMLWnd> window;
};

} // namespace

TEST_F(PrintHTMLWndTest, TheFirstOpeningShowsTheDefaultsAndTicksTheSolutionBoxAlways)
{
    Globals.printhtmlsol = false;
    Globals.answerlength = false;
    Globals.wordlisttype = 2;
    Globals.Puzzletitle.clear();

    PrintHTMLWnd *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Web Page Options"));
    EXPECT_EQ(w->size(), QSize(564, 397));
    EXPECT_EQ(w->Rectangle9->geometry().size(), QSize(20, 20));
    EXPECT_EQ(w->EditField1->text(), QStringLiteral("Web Crossword"));
    EXPECT_EQ(w->EditField2->toPlainText(), w->draft().instructions);
    EXPECT_TRUE(w->RadioButton4->isChecked());
    EXPECT_FALSE(w->AnswerLenBox->isChecked());
    EXPECT_TRUE(w->PrintHTMLSolCB->isChecked());
    EXPECT_FALSE(w->draft().printhtmlsol) << "ticked on the screen only, until clicked or OK";

    for (platform::ColourSwatch *titleBar : {w->Rectangle9, w->Rectangle3, w->Rectangle4})
        EXPECT_EQ(titleBar->colour(), kGrey190) << titleBar->objectName().toStdString();
    for (platform::ColourSwatch *background : {w->Rectangle1, w->Rectangle5})
        EXPECT_EQ(background->colour(), kWhite) << background->objectName().toStdString();
    EXPECT_EQ(w->Rectangle2->colour(), kBlack);
    EXPECT_EQ(w->StaticText7->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(w->StaticText7->parentWidget(), w->Rectangle5) << "the sample text sits on the preview page";
}

TEST_F(PrintHTMLWndTest, EachBoundControlShowsItsOptionAndStoresItsChange)
{
    testsupport::BindingCheck<maker::GlobalsModule, PrintHTMLWnd>(
        PrintHTMLWnd::bindings(), Globals, [this] { return open(); },
        [](PrintHTMLWnd &w) { QTest::mouseClick(w.OKBtn, Qt::LeftButton); },
        [](PrintHTMLWnd &w) -> maker::GlobalsModule & { return w.draft(); })
        .run();
}

TEST_F(PrintHTMLWndTest, HintCluesUntickTheAnswerLengthWhichStandardCluesLeaveUnticked)
{
    for (const auto &[name, style] : {std::pair{"RadioButton5", 2}, std::pair{"RadioButton6", 3}}) {
        SCOPED_TRACE(name);
        Globals.answerlength = true;
        PrintHTMLWnd *w = open();
        ASSERT_TRUE(w->AnswerLenBox->isChecked());
        click(w->findChild<QRadioButton *>(name));
        EXPECT_EQ(w->draft().wordlisttype, style);
        EXPECT_FALSE(w->AnswerLenBox->isChecked());
        EXPECT_FALSE(w->draft().answerlength);

        click(w->RadioButton4);
        EXPECT_EQ(w->draft().wordlisttype, 1);
        EXPECT_FALSE(w->AnswerLenBox->isChecked());
        // Any clue style may have the answer length.
        click(w->AnswerLenBox);
        EXPECT_TRUE(w->draft().answerlength);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PrintHTMLWndTest, ASwatchOffersThePickerAtItsColourAndAPickRecoloursItsPreview)
{
    PrintHTMLWnd *w = open();
    const Colour picked{5, 190, 255};
    dialogs.answerColour(picked);
    click(w->Rectangle9);
    EXPECT_EQ(w->draft().HTMLTitleHexColor, QStringLiteral("05BEFF"));
    for (platform::ColourSwatch *titleBar : {w->Rectangle9, w->Rectangle3, w->Rectangle4})
        EXPECT_EQ(titleBar->colour(), picked) << titleBar->objectName().toStdString();
    EXPECT_EQ(w->Rectangle1->colour(), kWhite);

    dialogs.answerColour({0, 0, 128});
    click(w->Rectangle1);
    EXPECT_EQ(w->draft().HTMLBkgndHexColor, QStringLiteral("000080"));
    EXPECT_EQ(w->Rectangle5->colour(), (Colour{0, 0, 128}));

    dialogs.answerColour(kWhite);
    click(w->Rectangle2);
    EXPECT_EQ(w->draft().HTMLTextHexColor, QStringLiteral("FFFFFF"));
    EXPECT_EQ(w->Rectangle2->colour(), kWhite);
    EXPECT_EQ(w->StaticText7->palette().color(QPalette::WindowText), QColor(Qt::white));

    // A cancelled picker changes nothing.
    dialogs.cancelColour();
    click(w->Rectangle9);
    EXPECT_EQ(w->draft().HTMLTitleHexColor, QStringLiteral("05BEFF"));
    EXPECT_EQ(w->Rectangle9->colour(), picked);

    EXPECT_EQ(dialogs.colourPrompts(), (std::vector<QString>{"Select a Color for your puzzle TITLE BAR",
                                                             "Select a Color for your puzzle BACKGROUND",
                                                             "Select a Color for your puzzle TEXT",
                                                             "Select a Color for your puzzle TITLE BAR"}));
    // The colour values wait for OK.
    EXPECT_EQ(w->draft().HTMLTitleColor, kGrey190);
}

// A pick is the window's until OK: Cancel drops its hex digits with the rest.
TEST_F(PrintHTMLWndTest, APickThenCancelLeavesTheColoursAsFound)
{
    const QString hexFound = Globals.HTMLTitleHexColor;
    PrintHTMLWnd *w = open();
    dialogs.answerColour({200, 0, 0});
    click(w->Rectangle9);
    w->EditField1->setText(QStringLiteral("Not stored"));
    Globals.worksheet = PuzzleKind::WordMatch;
    QTest::mouseClick(w->CancelBtn, Qt::LeftButton);

    EXPECT_TRUE(closed());
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(Globals.ButtonPressed, QStringLiteral("Cancel"));
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    EXPECT_EQ(Globals.Puzzletitle, QStringLiteral("Crossword Puzzle"));
    EXPECT_EQ(Globals.HTMLTitleHexColor, hexFound);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(open()->Rectangle9->colour(), kGrey190);
}

TEST_F(PrintHTMLWndTest, OkStoresTheOptionsClosesAndThenWrites)
{
    PrintHTMLWnd *w = open();
    dialogs.answerColour({1, 2, 3});
    click(w->Rectangle2);
    click(w->RadioButton6);
    click(w->PrintHTMLSolCB);
    w->EditField1->setText(QStringLiteral("Sam's puzzle"));
    w->EditField2->setPlainText(QStringLiteral("One\ntwo\r\nthree\rfour") + QChar(0x2028) + QStringLiteral("five") +
                                QChar(0x2029) + QStringLiteral("don't"));
    Globals.htmltype = 1;
    bool closedWhenWriting = false;
    maker::web::PageWritersInUse watch{{[](maker::GlobalsModule &) {},
                                        [&](maker::GlobalsModule &) {
                                            closedWhenWriting = closed();
                                            return true;
                                        },
                                        [](maker::GlobalsModule &) {}}};
    QTest::mouseClick(w->OKBtn, Qt::LeftButton);

    EXPECT_TRUE(closedWhenWriting);
    EXPECT_EQ(Globals.HTMLTextColor, (Colour{1, 2, 3}));
    EXPECT_EQ(Globals.HTMLTitleColor, kGrey190);
    EXPECT_EQ(Globals.wordlisttype, 3);
    EXPECT_FALSE(Globals.printhtmlsol);
    EXPECT_FALSE(Globals.answerlength);
    EXPECT_EQ(Globals.Puzzletitle, QStringLiteral("Sam's puzzle"));
    EXPECT_EQ(Globals.savepuzzletitle, Globals.Puzzletitle);
    EXPECT_EQ(Globals.instructions, QStringLiteral("One two three four five don-t"));
}

// The pages come from the window's draft while Globals still holds what it held; OK commits
// afterwards, with what the writers leave that the rest of the program reads: the file chosen
// (where the next dialog starts) and whether the last page written was a solution.
TEST_F(PrintHTMLWndTest, OkWritesThePagesFromTheDraftAndThenCommits)
{
    const struct
    {
        const char *name;
        bool solutionSaved;
        int solutionBefore;
    } cases[] = {
        {"solution page saved", true, 0},
        {"solution page cancelled", false, 1},
    };
    webfixtures::catAndTo();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Globals.htmltype = 0;
        Globals.solution = c.solutionBefore;
        Globals.currentdir.clear();
        PrintHTMLWnd *w = open();
        w->EditField1->setText(QStringLiteral("Birds on the web"));
        dialogs.answerColour({1, 2, 3});
        click(w->Rectangle2);

        testsupport::TempDir dir;
        const QString page = dir.path(QStringLiteral("Birds.html"));
        dialogs.answerFile(page);
        if (c.solutionSaved)
            dialogs.answerFile(dir.path(QStringLiteral("BirdsSol.html")));
        struct
        {
            QString title;
            QString currentdir;
            int solution = -1;
        } globalsWhileWriting;
        maker::web::PageWritersInUse pages{{[&](maker::GlobalsModule &g) {
                                                maker::WebPages::ExportHTML(g);
                                                globalsWhileWriting = {Globals.Puzzletitle, Globals.currentdir,
                                                                       Globals.solution};
                                            },
                                            [](maker::GlobalsModule &) { return false; },
                                            [](maker::GlobalsModule &) {}}};
        QTest::mouseClick(w->OKBtn, Qt::LeftButton);

        EXPECT_EQ(globalsWhileWriting.title, QStringLiteral("Crossword Puzzle"));
        EXPECT_TRUE(globalsWhileWriting.currentdir.isEmpty());
        EXPECT_EQ(globalsWhileWriting.solution, c.solutionBefore);
        const QString written = webfixtures::pageLinesAt(page).join(u'\n');
        EXPECT_TRUE(written.contains(QLatin1String("<FONT COLOR=#010203 SIZE=5><B><FONT SIZE=5><B>Birds on the web<")))
            << written.toStdString();
        EXPECT_EQ(QFileInfo::exists(dir.path(QStringLiteral("BirdsSol.html"))), c.solutionSaved);

        EXPECT_EQ(Globals.Puzzletitle, QStringLiteral("Birds on the web"));
        EXPECT_EQ(Globals.HTMLTextHexColor, QStringLiteral("010203"));
        EXPECT_EQ(Globals.currentdir, page);
        EXPECT_EQ(Globals.solution, c.solutionSaved ? 1 : 0);
        Globals.Puzzletitle = QStringLiteral("Crossword Puzzle");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PrintHTMLWndTest, OkRunsTheWritersOfThePageKindItReadsWhenPressed)
{
    struct Case
    {
        int htmltype;
        bool solution;
        bool playableWritten;
        QStringList written;
    };
    const Case cases[] = {
        {0, true, true, {"static"}},
        {0, false, true, {"static"}},
        {2, true, true, {"static"}},
        {1, true, true, {"playable", "playable solution"}},
        {1, false, true, {"playable"}},
        {1, true, false, {"playable"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.htmltype << " " << c.solution << " " << c.playableWritten);
        written.clear();
        playableWritten = c.playableWritten;
        // Opened for the other kind of page: OK goes by the kind held when it is pressed.
        Globals.htmltype = c.htmltype == 1 ? 0 : 1;
        PrintHTMLWnd *w = open();
        if (w->PrintHTMLSolCB->isChecked() != c.solution)
            click(w->PrintHTMLSolCB);
        Globals.htmltype = c.htmltype;
        QTest::mouseClick(w->OKBtn, Qt::LeftButton);
        EXPECT_EQ(written, c.written);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PrintHTMLWndTest, EscapeCancelsWhileTheCloseBoxOnlyCloses)
{
    PrintHTMLWnd *w = open();
    Globals.worksheet = PuzzleKind::WordMatch;
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_EQ(Globals.ButtonPressed, QStringLiteral("Cancel"));
    EXPECT_EQ(Globals.worksheet, PuzzleKind::Crossword);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Globals.ButtonPressed = QStringLiteral("OKBtn");
    Globals.worksheet = PuzzleKind::WordMatch;
    w = open();
    click(w->PrintHTMLSolCB);
    w->close();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(Globals.printhtmlsol) << "nothing reaches the state before OK";
    EXPECT_EQ(Globals.ButtonPressed, QStringLiteral("OKBtn"));
    EXPECT_EQ(Globals.worksheet, PuzzleKind::WordMatch);
    EXPECT_TRUE(written.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open()->PrintHTMLSolCB->isChecked()) << "a new window, ticked again";
}

TEST_F(PrintHTMLWndTest, TheTextsTakeTheirLimitsWhenTypedOnly)
{
    const QString longTitle(40, u'T');
    Globals.savepuzzletitle = longTitle;
    PrintHTMLWnd *w = open();
    EXPECT_EQ(w->EditField1->text(), longTitle) << "a longer stored title stands";

    w->EditField1->clear();
    w->EditField1->setFocus();
    QTest::keyClicks(w->EditField1, QString(40, u'x'));
    EXPECT_EQ(w->EditField1->text().size(), PrintHTMLWnd::kTitleLimit);

    w->EditField2->clear();
    w->EditField2->setFocus();
    QTest::keyClicks(w->EditField2, QString(200, u'x'));
    EXPECT_EQ(w->EditField2->toPlainText().size(), maker::options::kInstructionsLimit);
}
