// The puzzle request window, headless: its frame and controls, what it shows and enables for the
// kind it was opened for, its keys and close box, and where each button goes (the dictionary
// window, the print options, the reminder), also while the main window comes to the front.
#include "support/MenuFixture.h"
#include "support/PuzzleBuilding.h"

#include "maker/chooser/CurrentWnd.h"
#include "maker/chooser/MenuWnd.h"
#include "maker/dictionary/SharedDictionary.h"
#include "maker/dictionarywindows/DictWnd.h"
#include "platform/widgets/Canvas.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QTimer>

#include <functional>

using formats::PuzzleKind;
using maker::CurrentWnd;
using maker::Globals;

namespace {

using K = PuzzleKind;

const QString kReminder = QStringLiteral("You have loaded a wordlist but you still need to add the CLUES.\n"
                                         "Close this window and add the clues before printing");

// A print-options window the request opened: which one, and the kind current while it was up.
struct Opened
{
    QString window;
    PuzzleKind kindWhileOpen = K::None;
};

bool isPrintOptions(const QWidget *w)
{
    return w && w->isVisible()
           && (w->inherits("maker::PrintWnd") || w->inherits("maker::PrintCluelessWnd")
               || w->inherits("maker::PrintCommWnd") || w->inherits("maker::PrintJumbleWnd")
               || w->inherits("maker::PrintScramWnd"));
}

// The control Tab moves to from control: the next in the window's focus chain that takes the
// focus by Tab (the chain runs round).
QWidget *nextTabStop(QWidget *control)
{
    for (QWidget *next = control->nextInFocusChain(); next != control; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled())
            return next;
    }
    return nullptr;
}

class CurrentWndTest : public menutest::MenuFixture
{
protected:
    CurrentWndTest() : dictionaryFile(files.path(QStringLiteral("Default Dictionary.txt"))), override(dictionaryFile)
    {
        testsupport::writeBytes(dictionaryFile, "OWL : a bird\r");
    }

    // The window as the chooser's Create shows it for the kind.
    CurrentWnd *request(PuzzleKind kind)
    {
        Globals.Pworksheet = kind;
        Globals.worksheet = kind;
        Globals.Puzzleshape = 0;
        w = CurrentWnd::instance();
        w->show();
        dialogs.clear();
        return w;
    }

    // Runs press and closes the print-options window it opened, whether that runs modally (the
    // press returns once it has closed) or is left shown for the test.
    Opened pressAndClosePrintOptions(const std::function<void()> &press)
    {
        Opened opened;
        const auto takeOpen = [&opened](QWidget *options) {
            opened.window = QString::fromLatin1(options->metaObject()->className());
            opened.kindWhileOpen = Globals.worksheet;
            options->close();
        };
        QTimer modal;
        modal.setInterval(0);
        QObject::connect(&modal, &QTimer::timeout, [&] {
            if (QWidget *options = QApplication::activeModalWidget(); isPrintOptions(options)) {
                modal.stop();
                takeOpen(options);
            }
        });
        modal.start();
        press();
        modal.stop();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (isPrintOptions(top))
                takeOpen(top);
        }
        return opened;
    }

    void placeWords()
    {
        enterWords({QStringLiteral("HOUSE"), QStringLiteral("SHOE"), QStringLiteral("HORSE")});
        Globals.gsavecrossword = false;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const platform::MessageDialogSpec &spec : dialogs.messages())
            texts << spec.message;
        return texts;
    }

    bool closed() const { return !w || w->isClosed(); }

    QString dictionaryFile;
    maker::DefaultDictionaryOverride override;
    QPointer<CurrentWnd> w;
};

TEST_F(CurrentWndTest, APlainFixedDialogWithItsControls)
{
    request(K::FindAWord);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Puzzle Request"));
    EXPECT_EQ(w->size(), QSize(481, 131));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(w->isModal());

    struct Control
    {
        const char *name;
        QRect place;
        const char *caption;
    };
    for (const Control &c : {Control{"CancelButton", {20, 94, 80, 24}, "Cancel"},
                             Control{"DictionaryButton", {131, 94, 100, 24}, "Dictionary"},
                             Control{"OpenButton", {248, 94, 100, 24}, "Open List"},
                             Control{"CurrentButton", {365, 94, 100, 24}, "Use Current"}}) {
        SCOPED_TRACE(c.name);
        auto *button = w->findChild<QPushButton *>(QLatin1String(c.name));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->geometry(), c.place);
        EXPECT_EQ(button->text(), QLatin1String(c.caption));
        EXPECT_EQ(button->font().family(), QStringLiteral("Arial"));
    }
    // Tab: Dictionary, Open List, Use Current, Cancel.
    EXPECT_EQ(nextTabStop(w->DictionaryButton), w->OpenButton);
    EXPECT_EQ(nextTabStop(w->OpenButton), w->CurrentButton);
    EXPECT_EQ(nextTabStop(w->CurrentButton), w->CancelButton);
    EXPECT_EQ(nextTabStop(w->CancelButton), w->DictionaryButton);

    auto *text = w->findChild<QLabel *>(QStringLiteral("StaticText1"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->geometry(), QRect(97, 21, 368, 45));
    EXPECT_TRUE(text->font().bold());
    EXPECT_TRUE(text->wordWrap());
    EXPECT_EQ(text->textFormat(), Qt::PlainText);

    auto *canvas = w->findChild<platform::Canvas *>(QStringLiteral("Canvas1"));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->geometry(), QRect(20, 21, 48, 48));
    EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
    // The hat shows: more than one colour on the canvas.
    const QImage shown = canvas->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 4)
        for (int x = 0; x < shown.width(); x += 4)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 1);
}

TEST_F(CurrentWndTest, ShowsAndEnablesForTheKindItWasOpenedFor)
{
    request(K::ClueJumble);
    EXPECT_EQ(w->StaticText1->text(),
              "Create Clue Jumble Puzzle - Use the Current wordlist or Create a Dictionary Wordlist PLUS Clues for "
              "this Clue Jumble Puzzle. NB: Clues are needed for this puzzle!");
    EXPECT_FALSE(w->OpenButton->isEnabled());
    EXPECT_TRUE(w->CurrentButton->isEnabled());
    EXPECT_TRUE(w->DictionaryButton->isEnabled());
    // One window while it is open; its text and buttons stay those of its kind.
    Globals.worksheet = K::WordScramble;
    EXPECT_EQ(CurrentWnd::instance(), w);
    EXPECT_FALSE(w->OpenButton->isEnabled());

    // A standard crossword without a placed word has nothing current to use; a new window after
    // the last one closed sees the new kind.
    w->CancelButton_Action();
    request(K::Crossword);
    EXPECT_TRUE(w->StaticText1->text().startsWith(QStringLiteral("Create Crossword Puzzle - ")));
    EXPECT_TRUE(w->OpenButton->isEnabled());
    EXPECT_FALSE(w->CurrentButton->isEnabled());
    w->CancelButton_Action();
    placeWords();
    request(K::Crossword);
    EXPECT_TRUE(w->CurrentButton->isEnabled());
}

TEST_F(CurrentWndTest, ReturnUsesTheCurrentPuzzleEscapeCancelsTheCloseBoxOnlyCloses)
{
    placeWords();
    request(K::FindAWord);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_TRUE(closed());
    EXPECT_EQ(Globals.worksheet, K::FindAWord);
    EXPECT_EQ(Globals.fwcnt, 3);
    testsupport::flushDeletes();

    request(K::Clueless);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_EQ(Globals.worksheet, K::Crossword);

    request(K::Clueless);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(Globals.worksheet, K::Clueless);
    testsupport::flushDeletes();
    EXPECT_FALSE(w);

    // Return does nothing while Use Current is disabled.
    window->newkv();
    request(K::Crossword);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(CurrentWndTest, UseCurrentOpensTheKindsPrintOptionsOrRefuses)
{
    struct Case
    {
        PuzzleKind kind;
        const char *options;
    };
    for (const Case c : {Case{K::Crossword, "maker::PrintWnd"}, Case{K::Clueless, "maker::PrintCluelessWnd"},
                         Case{K::NoPeeky, "maker::PrintWnd"}, Case{K::Communicative, "maker::PrintCommWnd"}}) {
        SCOPED_TRACE(c.options);
        window->newkv();
        placeWords();
        request(c.kind);
        const Opened opened = pressAndClosePrintOptions([this] { w->CurrentButton_Action(); });
        EXPECT_EQ(opened.window, QLatin1String(c.options));
        EXPECT_EQ(opened.kindWhileOpen, c.kind);
        EXPECT_TRUE(dialogs.messages().empty());
        // Closed by its own handler, deleted only afterwards.
        EXPECT_TRUE(closed());
        EXPECT_TRUE(w);
        testsupport::flushDeletes();
        EXPECT_FALSE(w);
    }

    // No placed word: the no-peeky crossword says so and opens nothing.
    window->newkv();
    request(K::NoPeeky);
    const Opened opened = pressAndClosePrintOptions([this] { w->CurrentButton_Action(); });
    EXPECT_TRUE(opened.window.isEmpty());
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("No current puzzle to use. Create a puzzle or use the Dictionary.")});
    EXPECT_EQ(Globals.worksheet, K::NoPeeky);
}

TEST_F(CurrentWndTest, OpenListKeepsTheRequestedKindWhileTheMainWindowComesToTheFront)
{
    const QString list = files.path(QStringLiteral("birds.txt"));
    testsupport::writeBytes(list, "owl\nheron\nswan\n");
    for (PuzzleKind kind : {K::Clueless, K::WordJumble}) {
        SCOPED_TRACE(formats::storedNumber(kind));
        request(kind);
        // Once before the press, and again as the file dialog closes over the main window.
        window->Event_Activate();
        ASSERT_EQ(Globals.worksheet, K::Crossword);
        dialogs.whileNextFileDialog([this] { window->Event_Activate(); });
        dialogs.answerFile(list);

        const Opened opened = pressAndClosePrintOptions([this] { w->OpenButton_Action(); });
        EXPECT_EQ(opened.window, kind == K::Clueless ? "maker::PrintCluelessWnd" : "maker::PrintJumbleWnd");
        EXPECT_EQ(opened.kindWhileOpen, kind);
        EXPECT_EQ(Globals.fwcnt, 3);
        EXPECT_TRUE(closed());
        testsupport::flushDeletes();
    }

    // The standard crossword: a new crossword and the reminder, no print options; cancelled,
    // neither.
    request(K::Crossword);
    dialogs.whileNextFileDialog([this] { window->Event_Activate(); });
    dialogs.answerFile(list);
    Opened opened = pressAndClosePrintOptions([this] { w->OpenButton_Action(); });
    EXPECT_TRUE(opened.window.isEmpty());
    EXPECT_EQ(messageTexts(), QStringList{kReminder});
    EXPECT_EQ(Globals.wcnt, 3);
    testsupport::flushDeletes();

    Globals.gsavecrossword = false; // no question about the crossword just built
    request(K::Crossword);
    dialogs.answerFile(QString());
    opened = pressAndClosePrintOptions([this] { w->OpenButton_Action(); });
    EXPECT_TRUE(opened.window.isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(closed());
}

TEST_F(CurrentWndTest, DictionaryRunsTheDictionaryWindowForTheRequestedKind)
{
    Globals.currentclueless = 1;
    Globals.loadpuzzle = 1;
    request(K::Clueless);
    window->Event_Activate();
    w->DictionaryButton_Action();
    EXPECT_TRUE(closed());
    EXPECT_EQ(Globals.worksheet, K::Clueless);
    EXPECT_EQ(Globals.currentclueless, 0);
    EXPECT_EQ(Globals.loadpuzzle, 0);

    QPointer<maker::DictWnd> dictionary = maker::DictWnd::instance();
    EXPECT_TRUE(dictionary->isVisible());
    EXPECT_EQ(dictionary->windowModality(), Qt::ApplicationModal);
    // Its Use Wordlist hands the words to the requested kind.
    dictionary->inData->setText(QStringLiteral("o.*"));
    dictionary->FindButton_Action();
    const Opened opened = pressAndClosePrintOptions([&dictionary] { dictionary->UseButton_Action(); });
    EXPECT_EQ(opened.window, QStringLiteral("maker::PrintCluelessWnd"));
    EXPECT_EQ(Globals.fwcnt, 1);
    EXPECT_EQ(Globals.fwords(1), QStringLiteral("OWL"));
}

// A Create while the request window is open shows it again for the new kind: its text, its
// buttons and what each of them does agree on that kind, even after another kind button is
// clicked without Create and the main window comes to the front.
TEST_F(CurrentWndTest, ASecondCreateMakesTheOpenWindowServeTheNewKind)
{
    const QString list = files.path(QStringLiteral("birds.txt"));
    testsupport::writeBytes(list, "owl\nheron\nswan\n");
    const auto createFor = [this](PuzzleKind first, PuzzleKind second) {
        maker::MenuWnd::ShowOnKind(first);
        maker::MenuWnd *chooser = maker::MenuWnd::instance();
        chooser->CreateBBtn->click();
        w = CurrentWnd::instance();
        QTest::mouseClick(chooser->kindButton(second), Qt::LeftButton);
        chooser->CreateBBtn->click();
        EXPECT_EQ(CurrentWnd::instance(), w) << "the same window, still open";
        // Pending only, until its Create.
        QTest::mouseClick(chooser->kindButton(K::CircleFindAWord), Qt::LeftButton);
        window->Event_Activate();
        dialogs.clear();
    };

    placeWords();
    createFor(K::Clueless, K::WordMatch);
    EXPECT_TRUE(w->StaticText1->text().startsWith(QStringLiteral("Create Word Match Puzzle - ")));
    EXPECT_FALSE(w->OpenButton->isEnabled());
    EXPECT_TRUE(w->CurrentButton->isEnabled());
    Opened opened = pressAndClosePrintOptions([this] { w->CurrentButton_Action(); });
    EXPECT_EQ(opened.window, QStringLiteral("maker::PrintScramWnd"));
    EXPECT_EQ(opened.kindWhileOpen, K::WordMatch);
    testsupport::flushDeletes();

    createFor(K::Clueless, K::WordJumble);
    EXPECT_TRUE(w->StaticText1->text().startsWith(QStringLiteral("Create Word Jumble Puzzle - ")));
    EXPECT_TRUE(w->OpenButton->isEnabled());
    dialogs.answerFile(list);
    opened = pressAndClosePrintOptions([this] { w->OpenButton_Action(); });
    EXPECT_EQ(opened.window, QStringLiteral("maker::PrintJumbleWnd"));
    EXPECT_EQ(opened.kindWhileOpen, K::WordJumble);
    testsupport::flushDeletes();

    // The dictionary's hand-over works on the kind shown.
    createFor(K::Clueless, K::WordJumble);
    w->DictionaryButton_Action();
    EXPECT_EQ(Globals.worksheet, K::WordJumble);
}

} // namespace
