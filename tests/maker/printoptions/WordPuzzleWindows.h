#pragma once
// The word-game print-options windows under test: the editor window there to come to the
// front, a small crossword that would print its clue columns were it the kind, a second word
// list with clues, and each window opened as its openers open it (through the print-options
// table, over the editor window), or as a teacher asks for a kind (through the request window).

#include "maker/chooser/CurrentWnd.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/mainwindow/SelectAllField.h"
#include "maker/model/Globals.h"
#include "maker/print/PrintFixture.h"
#include "maker/printoptions/PrintCFWnd.h"
#include "maker/printoptions/PrintCircleWnd.h"
#include "maker/printoptions/PrintFWnd.h"
#include "maker/printoptions/PrintOptionsTable.h"
#include "maker/printoptions/PrintScramWnd.h"
#include "maker/printoptions/WordPuzzleOptions.h"
#include "platform/Random.h"
#include "platform/SingleInstance.h"
#include "support/BindingCheck.h"
#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <type_traits>
#include <vector>

namespace wordpuzzletest {

class WordPuzzleWindowsTest;

// One window of the family and what tells it apart.
struct Member
{
    const char *name;
    formats::PuzzleKind kind;
    maker::WordPuzzleOptions *(*instance)();
    const char *windowTitle;
    QSize size;
    const char *defaultTitle;
    const char *noPuzzle;
    // The letter case its pop-up menu sets.
    int (*letterCase)();
    void (*checkBindings)(WordPuzzleWindowsTest &test, const Member &m);
    // What its openers do to the word list before it opens; null for none.
    void (*prepare)();
};

class WordPuzzleWindowsTest : public testsupport::MakerTest
{
public:
    void SetUp() override
    {
        printtest::printSettings();
        window = maker::MainWindow1::instance();
        window->Init();
        printtest::smallCrossword();
        auto &g = maker::Globals;
        g.titlesize = 32;
        const QStringList words = {"HARBOUR", "ORANGE", "RABBIT", "BRIDGE", "GARDEN"};
        g.fwcnt = static_cast<int>(words.size());
        for (int i = 0; i < words.size(); ++i) {
            g.fwords(i + 1) = words[i];
            g.fclues(i + 1) = QStringLiteral("Clue of ") + words[i];
        }
        platform::Random::seed(5);
    }

    maker::WordPuzzleOptions *open(const Member &m)
    {
        if (m.prepare)
            m.prepare();
        maker::Globals.worksheet = m.kind;
        EXPECT_TRUE(maker::showPrintOptions(m.kind, window));
        last = m.instance();
        return last;
    }

    maker::WordPuzzleOptions *instance(const Member &m) { return m.instance(); }

    void pressOk(maker::WordPuzzleOptions *w) { QTest::mouseClick(w->PushButton1, Qt::LeftButton); }

    // OK answered with a PDF file; the pages' text.
    QStringList okToPdf(maker::WordPuzzleOptions *w)
    {
        QFile::remove(pdf);
        dialogs.answerPrint(pdf);
        pressOk(w);
        testsupport::flushDeletes();
        return testsupport::pdfPages(pdf);
    }

    // OK answered with a PDF file; the pages' text, each on one line.
    QStringList printed(maker::WordPuzzleOptions *w) { return simplified(okToPdf(w)); }

    static QStringList simplified(QStringList pages)
    {
        for (QString &page : pages)
            page = page.simplified();
        return pages;
    }

    // The words printed after the heading on the page.
    static QStringList wordsAfter(const QString &page, const QString &heading)
    {
        const qsizetype at = page.indexOf(heading);
        EXPECT_GE(at, 0) << heading.toStdString() << "\n" << page.toStdString();
        return at < 0 ? QStringList() : page.mid(at + heading.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    // A word-list file of the words, one a line.
    QString listFile(const QString &name, const QStringList &words)
    {
        return dir.write(name, words.join(QLatin1Char('\n')).toUtf8());
    }

    // The request window shown for the kind, as the chooser's Create shows it.
    maker::CurrentWnd *request(formats::PuzzleKind kind)
    {
        maker::Globals.Pworksheet = kind;
        maker::Globals.worksheet = kind;
        maker::CurrentWnd *w = maker::CurrentWnd::instance();
        w->show();
        return w;
    }

    // Open List for the kind, answered with the file; the print options it opened.
    template <typename Window>
    Window *openList(formats::PuzzleKind kind, const QString &file)
    {
        maker::CurrentWnd *w = request(kind);
        dialogs.answerFile(file);
        w->OpenButton_Action();
        return shown<Window>();
    }

    // Use Current for the kind; the print options it opened.
    template <typename Window>
    Window *useCurrent(formats::PuzzleKind kind)
    {
        request(kind)->CurrentButton_Action();
        return shown<Window>();
    }

    // The window of the kind once its opener is through: open and shown.
    template <typename Window>
    Window *shown()
    {
        testsupport::flushDeletes();
        Window *w = platform::SingleInstance<Window>::existing();
        EXPECT_TRUE(w && w->isVisible() && !w->isClosed()) << "the options window is not open";
        if constexpr (std::is_base_of_v<maker::WordPuzzleOptions, Window>)
            last = w;
        return w;
    }

    bool closed() const { return !last || last->isClosed(); }

    static void closeAndDelete(maker::WordPuzzleOptions *w)
    {
        w->close();
        testsupport::flushDeletes();
    }

    static void click(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    QPointer<maker::MainWindow1> window;
    QPointer<maker::WordPuzzleOptions> last;
    testsupport::TempDir dir;
    const QString pdf = dir.path(QStringLiteral("puzzle.pdf"));
};

template <typename Window>
void checkBindingsOf(WordPuzzleWindowsTest &test, const Member &m)
{
    testsupport::BindingCheck<maker::GlobalsModule, Window>(
        Window::bindings(), maker::Globals, [&] { return static_cast<Window *>(test.open(m)); },
        [&](Window &w) { test.pressOk(&w); }, [](Window &w) -> maker::GlobalsModule & { return w.draft(); })
        .run();
}

// The dictionary's hand-over to the two-column word games: the input words are the list the
// sheets print.
inline void listTheWords()
{
    auto &g = maker::Globals;
    for (int i = 1; i <= g.fwcnt; ++i)
        g.flist(i) = g.fwords(i);
    g.ftotalwords = g.fwcnt;
}

inline maker::WordPuzzleOptions *twoColumnWindow()
{
    return maker::PrintScramWnd::instance();
}

// The find-a-word kinds' windows.
inline const Member kMembers[] = {
    {"find-a-word", formats::PuzzleKind::FindAWord,
     []() -> maker::WordPuzzleOptions * { return maker::PrintFWnd::instance(); }, "Find-A-Word Printing Options",
     QSize(562, 392), "Find-A-Word Puzzle", "There is no Puzzle to Print yet.",
     [] { return maker::Globals.flettercase; }, &checkBindingsOf<maker::PrintFWnd>, nullptr},
    {"clue find-a-word", formats::PuzzleKind::ClueFindAWord,
     []() -> maker::WordPuzzleOptions * { return maker::PrintCFWnd::instance(); },
     "Clue Find-A-Word Printing Options", QSize(562, 357), "Clue Find-A-Word Puzzle",
     "There is no Puzzle to Print yet.", [] { return maker::Globals.lettercase; },
     &checkBindingsOf<maker::PrintCFWnd>, nullptr},
    {"circle find-a-word", formats::PuzzleKind::CircleFindAWord,
     []() -> maker::WordPuzzleOptions * { return maker::PrintCircleWnd::instance(); }, "Find-A-Word Printing Options",
     QSize(562, 392), "Circle Find-A-Word Puzzle", "There is no Puzzle to Print yet OR no words could fit into the grid.",
     [] { return maker::Globals.flettercase; }, &checkBindingsOf<maker::PrintCircleWnd>, nullptr},
};

inline const Member &findAWord = kMembers[0];
inline const Member &clueFindAWord = kMembers[1];
inline const Member &circle = kMembers[2];

// The two-column word games' window, opened for each of its kinds.
inline const Member kTwoColumnMembers[] = {
    {"clue scramble", formats::PuzzleKind::WordScramble, &twoColumnWindow, "Clue Scramble Printing Options",
     QSize(562, 350), "Clue Word Scramble", "There is no Puzzle to Print yet, you must create a puzzle first.",
     [] { return maker::Globals.flettercase; }, &checkBindingsOf<maker::PrintScramWnd>, &listTheWords},
    {"word match", formats::PuzzleKind::WordMatch, &twoColumnWindow, "Word Match Printing Options", QSize(562, 350),
     "Word Match", "There is no Puzzle to Print yet, you must create a puzzle first.",
     [] { return maker::Globals.flettercase; }, &checkBindingsOf<maker::PrintScramWnd>, &listTheWords},
    {"word definitions", formats::PuzzleKind::WordDefinitions, &twoColumnWindow, "Word Definition Printing Options",
     QSize(562, 350), "Word Definitions", "There is no Puzzle to Print yet, you must create a puzzle first.",
     [] { return maker::Globals.flettercase; }, &checkBindingsOf<maker::PrintScramWnd>, &listTheWords},
};

// Every window of the family.
inline const std::vector<Member> &family()
{
    static const std::vector<Member> all = [] {
        std::vector<Member> members(std::begin(kMembers), std::end(kMembers));
        members.insert(members.end(), std::begin(kTwoColumnMembers), std::end(kTwoColumnMembers));
        return members;
    }();
    return all;
}

} // namespace wordpuzzletest
