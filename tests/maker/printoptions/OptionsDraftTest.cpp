// The options windows work on a draft: what a window shows, changes and prints stays its own
// until its OK, and Cancel leaves the shared state, the saved document and every later window as
// they were. Each case is a teacher's sequence through the real handlers (File > Open, the
// request window, the options windows' buttons, File > Print, Save As), checked on the window
// shown, the printed PDF and the document saved and read back.
#include "WordPuzzleWindows.h"

#include "formats/PuzzleFile.h"
#include "maker/model/DocumentFiles.h"
#include "maker/printoptions/CartoonCanvas.h"
#include "maker/printoptions/CartoonJumbleWnd.h"
#include "maker/printoptions/PrintClipWnd.h"
#include "maker/printoptions/PrintCluelessWnd.h"
#include "maker/printoptions/PrintCommWnd.h"
#include "maker/printoptions/PrintHTMLWnd.h"
#include "maker/printoptions/PrintJumbleWnd.h"
#include "maker/printoptions/PrintWnd.h"

#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

#include <functional>
#include <memory>

using formats::PuzzleKind;
using maker::CartoonJumbleWnd;
using maker::Globals;
using maker::GlobalsModule;
using maker::PrintCFWnd;
using maker::PrintCircleWnd;
using maker::PrintFWnd;
using maker::PrintJumbleWnd;
using maker::PrintScramWnd;
using maker::PrintWnd;
using maker::WordPuzzleOptions;

namespace {

const QString kOwnTitle = QStringLiteral("Animal Magic");
const QString kOwnInstructions = QStringLiteral("Instructions: Solve it.");
const QStringList kListA = {"ANT", "BAT", "MOLE", "NEWT", "TOAD"};
const QStringList kListB = {"HERON", "KIWI", "LYNX", "YAK", "ZEBRA"};

class OptionsDraftTest : public wordpuzzletest::WordPuzzleWindowsTest
{
public:
    void SetUp() override
    {
        WordPuzzleWindowsTest::SetUp();
        Globals.printclues = true;
        Globals.wordlisttype = 1;
        Globals.direction = 0;
    }

    // The document "print-animals.qz5", written by the maker's own writer: CAT, COW and WEB
    // placed, with a title and instructions of its own.
    QString animalsDocument()
    {
        auto g = std::make_unique<GlobalsModule>();
        printtest::printSettings(*g);
        printtest::smallCrosswordIn(*g);
        g->Puzzletitle = kOwnTitle;
        g->instructions = kOwnInstructions;
        g->savepuzzletitle = kOwnTitle;
        g->saveinstructions = kOwnInstructions;
        const QString path = dir.path(QStringLiteral("print-animals.qz5"));
        EXPECT_TRUE(maker::savePuzzleFile(*g, path, formats::Layout::Version6));
        return path;
    }

    // File > Open, answered with the file.
    void fileOpen(const QString &path)
    {
        dialogs.answerFile(path);
        window->_FileOpen_Action();
        ASSERT_TRUE(dialogs.messages().empty());
        ASSERT_EQ(Globals.Puzzletitle, kOwnTitle);
    }

    // Save As, answered with a new file, read back by the files' own reader.
    formats::PuzzleFile savedAs()
    {
        const QString path = dir.path(QStringLiteral("saved.qz5"));
        QFile::remove(path);
        dialogs.answerFile(path);
        window->_FileSaveAs_Action();
        const std::optional<QByteArray> bytes = formats::readPuzzleFileBytes(path);
        EXPECT_TRUE(bytes.has_value()) << "nothing saved";
        if (!bytes)
            return {};
        formats::ReadResult read = formats::readPuzzleFile(*bytes, formats::Layout::Version6);
        EXPECT_EQ(read.status, formats::ReadResult::Read);
        return read.file;
    }

    // File > Print; the crossword's print options it opened.
    PrintWnd *filePrint()
    {
        window->_FilePrint_Action();
        return shown<PrintWnd>();
    }

    static void cancel(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        testsupport::flushDeletes();
    }

    using WordPuzzleWindowsTest::printed;

    // OK in the crossword's window, answered with a PDF; the pages' text, each on one line.
    QStringList printed(PrintWnd *w)
    {
        QFile::remove(pdf);
        dialogs.answerPrint(pdf);
        QTest::mouseClick(w->OKBtn, Qt::LeftButton);
        testsupport::flushDeletes();
        return simplified(testsupport::pdfPages(pdf));
    }

    // How many pictures the PDF holds.
    int picturesInPdf() const
    {
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        EXPECT_TRUE(images.waitForFinished());
        // A heading of two lines, then one line per picture.
        const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
        return static_cast<int>(lines.size()) - 2;
    }

    // The crossword's window shows the document's own title and instructions.
    static void expectOwnTitles(PrintWnd *w)
    {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->EditField1->text(), kOwnTitle);
        EXPECT_EQ(w->EditField2->toPlainText(), kOwnInstructions);
    }

    // A crossword sheet printed under the document's own title and instructions.
    static void expectPrintedOwnTitles(const QStringList &pages)
    {
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_TRUE(pages[0].startsWith(kOwnTitle)) << pages[0].toStdString();
        EXPECT_TRUE(pages[0].contains(kOwnInstructions)) << pages[0].toStdString();
    }

    static void expectSavedOwnTitles(const formats::PuzzleFile &saved)
    {
        EXPECT_EQ(saved.Puzzletitle, kOwnTitle);
        EXPECT_EQ(saved.instructions, kOwnInstructions);
    }
};

// A word match asked for and cancelled leaves the document's own title and instructions: the
// crossword's window opens with them and Save As writes them.
TEST_F(OptionsDraftTest, ACancelledRequestLeavesTheDocumentsOwnTitles)
{
    fileOpen(animalsDocument());
    cancel(useCurrent<PrintScramWnd>(PuzzleKind::WordMatch)->PushButton2);

    PrintWnd *w = filePrint();
    expectOwnTitles(w);
    cancel(w->CancelBtn);
    expectSavedOwnTitles(savedAs());
}

// A jumble printed from a list leaves the document's own pair for the crossword (shown, printed
// and saved), and the no-peeky crossword opens on its own title and sentence, not the jumble's.
TEST_F(OptionsDraftTest, APrintedJumbleLeavesTheCrosswordsTitlesAlone)
{
    fileOpen(animalsDocument());
    const QStringList jumble =
        printed(openList<PrintJumbleWnd>(PuzzleKind::WordJumble, listFile(QStringLiteral("a.txt"), kListA)));
    ASSERT_FALSE(jumble.isEmpty());
    ASSERT_TRUE(jumble[0].contains(QLatin1String("Unjumble"))) << jumble[0].toStdString();

    PrintWnd *noPeeky = useCurrent<PrintWnd>(PuzzleKind::NoPeeky);
    ASSERT_TRUE(noPeeky);
    EXPECT_EQ(noPeeky->EditField1->text(), QStringLiteral("No Peeky Crossword Puzzle"));
    EXPECT_EQ(noPeeky->EditField2->toPlainText(),
              QStringLiteral("Instructions: Fill in each answer by answering the clues below. You are not told how "
                             "long the words are in the puzzle or clue!!"));
    cancel(noPeeky->CancelBtn);

    PrintWnd *w = filePrint();
    expectOwnTitles(w);
    const QStringList pages = printed(w);
    expectPrintedOwnTitles(pages);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_FALSE(pages[0].contains(QLatin1String("Unjumble"))) << pages[0].toStdString();
    expectSavedOwnTitles(savedAs());
}

// A find-a-word left open while a document is opened prints its own list under its own title,
// and the document keeps its pair for the crossword's window, its sheet and its file.
TEST_F(OptionsDraftTest, AFindAWordPrintedAfterOpeningADocumentLeavesItsTitles)
{
    auto *find = openList<PrintFWnd>(PuzzleKind::FindAWord, listFile(QStringLiteral("b.txt"), kListB));
    fileOpen(animalsDocument());
    const QStringList pages = printed(find);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].startsWith(QLatin1String("Find-A-Word Puzzle"))) << pages[0].toStdString();
    const QStringList listed = wordsAfter(pages[0], QStringLiteral("WORDLIST"));
    for (const QString &word : kListB)
        EXPECT_TRUE(listed.contains(word, Qt::CaseInsensitive)) << word.toStdString() << "\n" << pages[0].toStdString();

    PrintWnd *w = filePrint();
    expectOwnTitles(w);
    expectPrintedOwnTitles(printed(w));
    expectSavedOwnTitles(savedAs());
}

// A title cleared in the crossword's window is the document's own from its OK, however short:
// the next File > Print opens on it and the instructions typed, prints them, and Save As writes
// them; the saved document opens on them again.
TEST_F(OptionsDraftTest, AnEmptyOwnTitleStands)
{
    const QString mine = QStringLiteral("Solve it my way.");
    fileOpen(animalsDocument());
    PrintWnd *w = filePrint();
    ASSERT_TRUE(w);
    w->EditField1->clear();
    w->EditField2->setPlainText(mine);
    ASSERT_FALSE(printed(w).isEmpty());

    w = filePrint();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->EditField1->text(), QString());
    EXPECT_EQ(w->EditField2->toPlainText(), mine);
    const QStringList pages = printed(w);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].contains(mine)) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QLatin1String("Crossword Puzzle"))) << pages[0].toStdString();
    const formats::PuzzleFile saved = savedAs();
    EXPECT_EQ(saved.Puzzletitle, QString());
    EXPECT_EQ(saved.instructions, mine);

    window->newkv();
    dialogs.answerFile(dir.path(QStringLiteral("saved.qz5")));
    window->_FileOpen_Action();
    w = filePrint();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->EditField1->text(), QString());
    EXPECT_EQ(w->EditField2->toPlainText(), mine);
}

// A find-a-word cancelled after a circle printed at 8 directions leaves the circle's choice: the
// document saves it and the next find-a-word opens on it.
TEST_F(OptionsDraftTest, ACancelledFindAWordLeavesAnotherWindowsDirection)
{
    auto *find = useCurrent<PrintFWnd>(PuzzleKind::FindAWord);
    find->PopupMenu1->setCurrentIndex(1); // "Uppercase"
    click(find->RadioButton3);            // "8 Directions"

    auto *circle = useCurrent<PrintCircleWnd>(PuzzleKind::CircleFindAWord);
    click(circle->RadioButton3);
    const QStringList pages = printed(circle);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].contains(QLatin1String("(Hint: 8 directions)"))) << pages[0].toStdString();

    cancel(find->PushButton2);
    EXPECT_EQ(savedAs().direction, 2);
    EXPECT_TRUE(useCurrent<PrintFWnd>(PuzzleKind::FindAWord)->RadioButton3->isChecked());
}

// A jumble window opened again for its sibling and cancelled leaves the answer sheet the
// find-a-word asked for before.
TEST_F(OptionsDraftTest, AJumbleReopenedForItsSiblingAndCancelledLeavesTheAnswerSheet)
{
    Globals.printsolution = false;
    Globals.printpuzzcolour = false;
    auto *find = useCurrent<PrintFWnd>(PuzzleKind::FindAWord);
    find->CheckBox5->setChecked(true);
    ASSERT_EQ(printed(find).size(), 2);

    auto *jumble = openList<PrintJumbleWnd>(PuzzleKind::WordJumble, listFile(QStringLiteral("a.txt"), kListA));
    jumble->CheckBox5->setChecked(false);
    jumble->ColourBtn->setChecked(true);
    auto *sibling = useCurrent<PrintJumbleWnd>(PuzzleKind::ClueJumble);
    ASSERT_EQ(sibling, jumble) << "one window for both";
    cancel(sibling->PushButton2);

    find = useCurrent<PrintFWnd>(PuzzleKind::FindAWord);
    EXPECT_TRUE(find->CheckBox5->isChecked());
    EXPECT_FALSE(find->ColourBtn->isChecked());
    const QStringList pages = printed(find);
    ASSERT_EQ(pages.size(), 2) << "the puzzle and its answer sheet";
    EXPECT_TRUE(pages[1].contains(QLatin1String("Solution"), Qt::CaseInsensitive)) << pages[1].toStdString();
}

// The cartoon is the window's until OK: a picture loaded and cancelled never prints, and a
// printed one cleared and cancelled still shows and prints at the next opening.
TEST_F(OptionsDraftTest, TheCartoonChangesOnlyAtOk)
{
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = dir.path(QStringLiteral("cartoon.png"));
    ASSERT_TRUE(red.save(picture, "PNG"));
    const QString list = listFile(QStringLiteral("a.txt"), kListA);
    const auto shownColour = [](CartoonJumbleWnd *w) {
        const QImage shown = w->Canvas->grab().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    const auto load = [&](CartoonJumbleWnd *w) {
        dialogs.answerFile(picture);
        w->LoadBtn_Action();
        ASSERT_EQ(shownColour(w), QColor(Qt::red));
    };

    // Loaded, then cancelled: the next opening shows no cartoon and prints none.
    CartoonJumbleWnd *w = openList<CartoonJumbleWnd>(PuzzleKind::CartoonJumble, list);
    load(w);
    cancel(w->PushButton2);
    EXPECT_TRUE(Globals.Jumbleart.isNull());
    w = openList<CartoonJumbleWnd>(PuzzleKind::CartoonJumble, list);
    EXPECT_NE(shownColour(w), QColor(Qt::red));
    ASSERT_FALSE(printed(w).isEmpty());
    EXPECT_EQ(picturesInPdf(), 0) << "the cancelled cartoon printed";

    // Loaded and printed.
    w = openList<CartoonJumbleWnd>(PuzzleKind::CartoonJumble, list);
    load(w);
    ASSERT_FALSE(printed(w).isEmpty());
    ASSERT_GE(picturesInPdf(), 1);

    // Cleared, then cancelled: the cartoon stays, shows and prints.
    w = openList<CartoonJumbleWnd>(PuzzleKind::CartoonJumble, list);
    QTest::mouseClick(w->ClearBtn, Qt::LeftButton);
    EXPECT_NE(shownColour(w), QColor(Qt::red));
    cancel(w->PushButton2);
    EXPECT_FALSE(Globals.Jumbleart.isNull());
    w = openList<CartoonJumbleWnd>(PuzzleKind::CartoonJumble, list);
    EXPECT_EQ(shownColour(w), QColor(Qt::red));
    ASSERT_FALSE(printed(w).isEmpty());
    EXPECT_GE(picturesInPdf(), 1) << "the cartoon was lost";
}

// The crossword's options changed and cancelled: File > Print opens as before and prints without
// them.
TEST_F(OptionsDraftTest, CancelledCrosswordOptionsNeitherShowNorPrint)
{
    Globals.printpuzzcolour = false;
    Globals.printfooter = false;
    Globals.hints = 0;
    Globals.blackouts = 0;
    PrintWnd *w = filePrint();
    ASSERT_TRUE(w);
    w->ColourBtn->setChecked(true);
    w->CheckBox6->setChecked(true); // "Footer"
    click(w->RadioButton2);         // "Show Vowels"
    click(w->RadioButton5);         // "Anagram Clues"
    w->PopupMenu1->setCurrentIndex(2); // "Plain Grid"
    cancel(w->CancelBtn);

    w = filePrint();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->ColourBtn->isChecked());
    EXPECT_FALSE(w->CheckBox6->isChecked());
    EXPECT_TRUE(w->RadioButton14->isChecked()) << "No Hints";
    EXPECT_TRUE(w->RadioButton4->isChecked()) << "Standard Clues";
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
    const QString instructions = w->EditField2->toPlainText().simplified();
    const QStringList pages = printed(w);
    ASSERT_FALSE(pages.isEmpty());
    const QString &page = pages[0];
    ASSERT_FALSE(Globals.footer.isEmpty());
    EXPECT_FALSE(page.contains(Globals.footer)) << "the footer printed\n" << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("Pet that purrs"))) << "the clues printed as anagrams\n"
                                                                 << page.toStdString();
    // The grid between the instructions and the clues shows its numbers, no letter.
    const qsizetype gridStart = page.indexOf(instructions);
    const qsizetype cluesStart = page.indexOf(QLatin1String("Across Clues"));
    ASSERT_GE(gridStart, 0) << page.toStdString();
    ASSERT_GT(cluesStart, gridStart) << page.toStdString();
    const QString grid = page.mid(gridStart + instructions.size(), cluesStart - gridStart - instructions.size());
    EXPECT_FALSE(grid.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << "hints printed: " << grid.toStdString();
}

// The controls (by name) of the window's binding table whose fields differ between two states.
template <typename Window>
QStringList differingFields(const GlobalsModule &a, const GlobalsModule &b)
{
    QStringList differing;
    for (const auto &row : Window::bindings().rows()) {
        bool same = (!row.flag || a.*row.flag == b.*row.flag) && (!row.number || a.*row.number == b.*row.number)
                    && (!row.text || a.*row.text == b.*row.text);
        for (const auto &field : row.also)
            std::visit([&](auto member) { same = same && a.*member == b.*member; }, field);
        if (!same)
            differing << QLatin1String(row.control);
    }
    return differing;
}

// The window opened, its controls changed (which its draft shows) and Cancel pressed: every field
// the window binds is as before.
template <typename Window, typename Change>
void expectCancelLeavesBoundFields(Change change)
{
    const auto before = std::make_unique<GlobalsModule>(Globals);
    Window *w = Window::instance();
    w->show();
    change(*w);
    ASSERT_FALSE(differingFields<Window>(w->draft(), *before).isEmpty()) << "no control changed";
    OptionsDraftTest::cancel(w->CancelBtn);
    EXPECT_EQ(differingFields<Window>(Globals, *before), QStringList());
}

// The other crossword windows and the web window: controls changed and Cancel leave every field
// the window binds as it was.
TEST_F(OptionsDraftTest, EachCrosswordWindowsCancelLeavesItsFields)
{
    Globals.hints = 0;
    Globals.blackouts = 0;
    const auto otherItem = [](QComboBox *menu) { menu->setCurrentIndex(menu->currentIndex() == 2 ? 0 : 2); };
    const auto toggle = [](QCheckBox *box) { box->setChecked(!box->isChecked()); };
    {
        SCOPED_TRACE("clueless");
        Globals.worksheet = PuzzleKind::Clueless;
        expectCancelLeavesBoundFields<maker::PrintCluelessWnd>([&](auto &w) {
            toggle(w.ColourBtn);
            otherItem(w.PopupMenu1);
            click(w.RadioButton2);
        });
    }
    {
        SCOPED_TRACE("communicative");
        Globals.worksheet = PuzzleKind::Communicative;
        expectCancelLeavesBoundFields<maker::PrintCommWnd>([&](auto &w) {
            toggle(w.ColourBtn);
            toggle(w.CheckBox6);
            otherItem(w.PopupMenu1);
        });
    }
    {
        SCOPED_TRACE("clip");
        expectCancelLeavesBoundFields<maker::PrintClipWnd>([&](auto &w) {
            toggle(w.ColourBtn);
            otherItem(w.PopupMenu1);
            click(w.RadioButton2);
        });
    }
    {
        SCOPED_TRACE("web");
        Globals.wordlisttype = 1;
        expectCancelLeavesBoundFields<maker::PrintHTMLWnd>([&](auto &w) {
            toggle(w.AnswerLenBox);
            click(w.RadioButton5);
        });
    }
}

// A find-a-word kind's letter case is its sheet's: a find-a-word printed in capitals after a
// lower-case circle prints its list and grid in capitals, and the crossword's answer sheet after a
// lower-case clue find-a-word prints in the crossword's own case.
TEST_F(OptionsDraftTest, AFindAWordsLetterCaseIsItsSheetsOnly)
{
    const QString list = listFile(QStringLiteral("b.txt"), kListB);
    auto *circle = openList<PrintCircleWnd>(PuzzleKind::CircleFindAWord, list);
    circle->PopupMenu1->setCurrentIndex(0); // "Lowercase"
    ASSERT_FALSE(printed(circle).isEmpty());

    auto *find = openList<PrintFWnd>(PuzzleKind::FindAWord, list);
    EXPECT_EQ(find->PopupMenu1->currentIndex(), 0) << "opens on the word games' case";
    find->PopupMenu1->setCurrentIndex(1); // "Uppercase"
    const QStringList pages = printed(find);
    ASSERT_FALSE(pages.isEmpty());
    const QString &page = pages[0];
    // The grid stands between the instructions' hint and the word list.
    const QString hintEnd = QStringLiteral("directions)");
    const qsizetype hintAt = page.indexOf(hintEnd);
    ASSERT_GE(hintAt, 0) << page.toStdString();
    const qsizetype gridStart = hintAt + hintEnd.size();
    const qsizetype listStart = page.indexOf(QLatin1String("WORDLIST"));
    ASSERT_GT(listStart, gridStart) << page.toStdString();
    const QString grid = page.mid(gridStart, listStart - gridStart);
    EXPECT_FALSE(grid.trimmed().isEmpty());
    EXPECT_EQ(grid, grid.toUpper()) << "the grid printed in lower case\n" << grid.toStdString();
    const QStringList listed = wordsAfter(page, QStringLiteral("WORDLIST"));
    for (const QString &word : kListB)
        EXPECT_TRUE(listed.contains(word)) << word.toStdString() << "\n" << page.toStdString();

    auto *clueFind = useCurrent<PrintCFWnd>(PuzzleKind::ClueFindAWord);
    clueFind->PopupMenu1->setCurrentIndex(0); // "Lowercase"
    ASSERT_FALSE(printed(clueFind).isEmpty());
    PrintWnd *w = filePrint();
    ASSERT_TRUE(w);
    w->CheckBox5->setChecked(true); // "Solution"
    const QStringList crossword = printed(w);
    ASSERT_GE(crossword.size(), 2) << "the puzzle and its answer sheet";
    const QString &answers = crossword.last();
    EXPECT_TRUE(answers.contains(QLatin1String("C A T"))) << answers.toStdString();
    EXPECT_FALSE(answers.contains(QLatin1String("c a t"))) << answers.toStdString();
}

} // namespace
