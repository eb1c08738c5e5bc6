// The dictionary search window, headless: the default dictionary loaded once, the maximum's
// clamp, the random pick, the search's failures, Open Dictionary and Use Wordlist.
#include "maker/dictionary/ADictionary.h"
#include "maker/dictionary/SharedDictionary.h"
#include "maker/dictionarywindows/DictWnd.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/model/SaveChangesQuestion.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include "support/MakerTest.h"

#include <gtest/gtest.h>

#include <memory>

using formats::PuzzleKind;
using maker::DictWnd;
using maker::Globals;

namespace {

const QString kNoDictionary = QStringLiteral(
    "Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in the application folder.");

// 200 words of three letters beginning with B, then a few others, as a dictionary file holds
// them: grouped by letter, sorted, records ended by carriage returns.
QStringList manyBWords()
{
    QStringList words;
    for (char second = 'A'; second <= 'Z' && words.size() < 200; ++second) {
        for (char third = 'A'; third <= 'Z' && words.size() < 200; ++third)
            words << QStringLiteral("B%1%2").arg(QLatin1Char(second)).arg(QLatin1Char(third));
    }
    return words;
}

QByteArray dictionaryBytes(const QStringList &words)
{
    QByteArray bytes;
    for (const QString &word : words)
        bytes += (word + QStringLiteral(" : the ") + word.toLower() + QLatin1Char('\r')).toUtf8();
    return bytes;
}

class DictWndTest : public testsupport::MakerTest
{
protected:
    DictWndTest() : defaultFile(files.path(QStringLiteral("Default Dictionary.txt"))), override(defaultFile) {}

    void SetUp() override
    {
        maker::DocumentOps::Init();
        dialogs.clear();
        writeDictionary(defaultFile, manyBWords() + QStringList{"CAT", "DOG", "HEAP", "HELP", "HELPS"});
    }

    static void writeDictionary(const QString &path, const QStringList &words)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dictionaryBytes(words));
    }

    // The window as the automatic-creation window shows it.
    DictWnd *open()
    {
        window = DictWnd::instance();
        window->show();
        return window;
    }

    QStringList listed() const
    {
        QStringList rows;
        for (int row = 0; row < window->FoundList->topLevelItemCount(); ++row)
            rows << window->FoundList->topLevelItem(row)->text(0);
        return rows;
    }

    QStringList search(const QString &pattern, const QString &maximum = QStringLiteral("30"))
    {
        window->EFMaxWords->setText(maximum);
        window->inData->setText(pattern);
        window->FindButton_Action();
        return listed();
    }

    void expectOneMessage(const QString &message, const QString &explanation)
    {
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].message, message);
        EXPECT_EQ(dialogs.messages()[0].explanation, explanation);
        EXPECT_FALSE(dialogs.messages()[0].cancelVisible);
        dialogs.clear();
    }

    bool closed() const { return !window || window->isClosed(); }

    testsupport::TempDir files;
    QString defaultFile;
    maker::DefaultDictionaryOverride override;
    QPointer<DictWnd> window;
};

} // namespace

TEST_F(DictWndTest, OpensWithTheDefaultDictionaryAndAnEmptyList)
{
    DictWnd *w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dictionary Search Options"));
    EXPECT_EQ(w->size(), QSize(480, 291));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(Globals.dictbuild);
    ASSERT_TRUE(Globals.myDictionary);
    EXPECT_EQ(Globals.myDictionary->count(), 205);
    EXPECT_TRUE(dialogs.messages().empty());

    EXPECT_EQ(w->EFMaxWords->text(), QStringLiteral("30"));
    EXPECT_TRUE(w->inData->text().isEmpty());
    EXPECT_EQ(w->FoundList->topLevelItemCount(), 0);
    EXPECT_EQ(w->FoundList->headerItem()->text(0), QStringLiteral("Wordlist"));
    EXPECT_EQ(w->cnt, 0);
    // The choice of clues is hidden: "Words and Clues" stays chosen.
    EXPECT_FALSE(w->GroupBox1->isVisibleTo(w));
    EXPECT_TRUE(w->WCRadioBtn->isChecked());
    EXPECT_FALSE(w->WRadioBtn->isChecked());
    for (QLabel *label : {w->StaticText1, w->StaticText3, w->StaticText5, w->StaticText7})
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_EQ(w->StaticText1->text(), QStringLiteral("Maximum Words (150)"));

    // Return searches (an empty pattern walks the whole dictionary); Escape closes.
    QTest::keyClick(w->inData, Qt::Key_Return);
    EXPECT_EQ(w->inData->text(), QStringLiteral(".*"));
    EXPECT_EQ(w->cnt, 30);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(closed());
}

TEST_F(DictWndTest, TheMaximumIsKeptWithin1To100)
{
    struct Case
    {
        const char *typed;
        int kept;
        const char *shown;
    };
    const Case cases[] = {
        {"0", 100, "100"},   {"-5", 100, "100"}, {"250", 100, "100"}, {"abc", 100, "100"},
        {"30", 30, "30"},    {"100", 100, "100"}, {"12.7", 12, "12.7"}, {"101", 100, "100"}, {"100.0", 100, "100.0"},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QStringList rows = search(QStringLiteral("b.*"), QString::fromLatin1(c.typed));
        EXPECT_EQ(rows.size(), c.kept);
        EXPECT_EQ(window->cnt, c.kept);
        EXPECT_EQ(Globals.MaxWords, c.kept);
        EXPECT_EQ(window->EFMaxWords->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(DictWndTest, MoreMatchesThanTheMaximumArePickedAtRandomEachOnceAndSorted)
{
    open();
    const QStringList all = manyBWords();
    QSet<QString> everPicked;
    QStringList firstPick;
    for (quint64 seed = 1; seed <= 40; ++seed) {
        platform::Random::seed(seed);
        const QStringList rows = search(QStringLiteral("B.*"));
        ASSERT_EQ(rows.size(), 30);
        EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()).size(), 30);
        QStringList sorted = rows;
        sorted.sort();
        EXPECT_EQ(rows, sorted);
        for (const QString &row : rows)
            EXPECT_TRUE(all.contains(row)) << row.toStdString();
        everPicked.unite(QSet<QString>(rows.begin(), rows.end()));
        if (seed == 1)
            firstPick = rows;
    }
    // The seed decides the pick, and no word is out of its reach: the last one found included.
    platform::Random::seed(1);
    EXPECT_EQ(search(QStringLiteral("B.*")), firstPick);
    EXPECT_TRUE(everPicked.contains(all.last()));
    EXPECT_TRUE(everPicked.contains(all.first()));
    EXPECT_TRUE(window->FoundList->isEnabled());
}

TEST_F(DictWndTest, FewerMatchesAreAllListedAndNoMatchEmptiesTheList)
{
    open();
    EXPECT_EQ(search(QStringLiteral("he.*")), (QStringList{"HEAP", "HELP", "HELPS"}));
    EXPECT_EQ(window->cnt, 3);
    EXPECT_EQ(Globals.MaxWords, 3);
    EXPECT_EQ(window->EFMaxWords->text(), QStringLiteral("30"));
    EXPECT_EQ(search(QStringLiteral("he.p")), (QStringList{"HEAP", "HELP"}));

    // A search that finds nothing empties the list, and Use Wordlist then refuses.
    EXPECT_TRUE(search(QStringLiteral("zz")).isEmpty());
    EXPECT_EQ(window->cnt, 0);
    EXPECT_TRUE(dialogs.messages().empty());
    window->UseButton_Action();
    expectOneMessage(QStringLiteral("Dictionary Error"), QStringLiteral("No words found yet, click Cancel or try again."));
    EXPECT_FALSE(closed());
}

TEST_F(DictWndTest, AnInvalidPatternOrNoDictionaryIsReportedAndListsNothing)
{
    open();
    search(QStringLiteral("he.*"));
    EXPECT_TRUE(search(QStringLiteral("he?p")).isEmpty());
    EXPECT_EQ(window->cnt, 0);
    expectOneMessage(QStringLiteral("Dictionary Error"), QStringLiteral("Invalid search syntax, try again."));
    // Counts out of order: still refused once runs of "." are counted together.
    EXPECT_TRUE(search(QStringLiteral(".{5,3}.*x")).isEmpty());
    expectOneMessage(QStringLiteral("Dictionary Error"), QStringLiteral("Invalid search syntax, try again."));

    Globals.myDictionary.reset();
    EXPECT_TRUE(search(QStringLiteral("he.*")).isEmpty());
    EXPECT_EQ(window->cnt, 0);
    expectOneMessage(QStringLiteral("File Loading Error"), kNoDictionary);
}

TEST_F(DictWndTest, ASearchStoppedForItsCostSaysSoAndListsNothing)
{
    // A valid pattern on which the matcher would work too long: a part of the words would pass
    // for the whole answer, so the search stops, lists nothing, and does not blame the syntax.
    writeDictionary(defaultFile, {"AAAAAAAAAB", QString(40, QLatin1Char('A')) + QStringLiteral("BX")});
    open();
    ASSERT_EQ(search(QStringLiteral("a.*")).size(), 2);
    EXPECT_TRUE(search(QStringLiteral(".*a.*a.*a.*a.*a.*a.*a.*a.*a.*b")).isEmpty());
    EXPECT_EQ(window->cnt, 0);
    expectOneMessage(QStringLiteral("Dictionary Error"),
                     QStringLiteral("This pattern is too costly to search, try a simpler one."));
    EXPECT_FALSE(closed());
}

TEST_F(DictWndTest, TheDefaultDictionaryIsTriedOncePerRun)
{
    // Missing: told once, at the first opening only; a search then finds no dictionary.
    QFile::remove(defaultFile);
    open();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].message, QStringLiteral("File Loading Error"));
    dialogs.clear();
    window->CancelButton_Action();
    EXPECT_TRUE(closed());
    testsupport::flushDeletes();
    EXPECT_TRUE(window.isNull());

    writeDictionary(defaultFile, {"CAT"});
    open();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(Globals.myDictionary);
    EXPECT_EQ(window->EFMaxWords->text(), QStringLiteral("30"));
    EXPECT_EQ(window->cnt, 0);
    search(QStringLiteral("c.*"));
    expectOneMessage(QStringLiteral("File Loading Error"), kNoDictionary);
}

TEST_F(DictWndTest, OpenDictionaryMakesTheChosenFileTheOneSearched)
{
    open();
    search(QStringLiteral("he.*"));
    const QString other = files.path(QStringLiteral("Other.txt"));
    writeDictionary(other, {"HEN", "HERON"});
    dialogs.answerFile(other);
    window->OpenButton_Action();
    EXPECT_TRUE(dialogs.messages().empty());
    // The list stays until the next search, which reads the new dictionary.
    EXPECT_EQ(listed(), (QStringList{"HEAP", "HELP", "HELPS"}));
    EXPECT_EQ(window->cnt, 3);
    EXPECT_EQ(search(QStringLiteral("he.*")), (QStringList{"HEN", "HERON"}));
}

TEST_F(DictWndTest, UseWordlistHandsTheListOverAndOpensTheKindsPrintOptions)
{
    struct Case
    {
        PuzzleKind kind;
        bool printOptions;
    };
    for (const Case c : {Case{PuzzleKind::Crossword, false}, Case{PuzzleKind::NoPeeky, true}}) {
        SCOPED_TRACE(formats::storedNumber(c.kind));
        Globals.worksheet = c.kind;
        Globals.gsavecrossword = false; // the crossword made before is not offered for saving
        open();
        search(QStringLiteral("he.*"));
        window->UseButton_Action();
        EXPECT_TRUE(closed());
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(Globals.worksheet, c.kind);
        EXPECT_EQ(Globals.wcnt, 3);
        EXPECT_EQ(Globals.clues(1), QStringLiteral("the ") + Globals.words(1).toLower());

        QWidget *options = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->inherits("maker::PrintWnd"))
                options = top;
        }
        EXPECT_EQ(options != nullptr, c.printOptions);
        if (options)
            options->close();
        testsupport::flushDeletes();
    }
}

TEST_F(DictWndTest, KeepingTheUnsavedPuzzleKeepsTheWindowAndItsList)
{
    Globals.worksheet = PuzzleKind::Crossword;
    Globals.gsavecrossword = true;
    int asked = 0;
    const maker::SaveChangesQuestion before = maker::setSaveChangesQuestion([&asked] {
        ++asked;
        Globals.ButtonPressed = QStringLiteral("Cancel");
    });
    open();
    search(QStringLiteral("he.*"));
    window->UseButton_Action();
    maker::setSaveChangesQuestion(before);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(closed());
    EXPECT_EQ(listed(), (QStringList{"HEAP", "HELP", "HELPS"}));
    EXPECT_EQ(Globals.wcnt, 0);
}

TEST_F(DictWndTest, ShownModallyForTheRequestWindow)
{
    window = DictWnd::instance();
    window->ShowModal();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(search(QStringLiteral("he.*")).size(), 3);
    window->CancelButton_Action();
    EXPECT_TRUE(closed());
}

TEST_F(DictWndTest, TheListKeepsNoSelectionWhenItLosesTheFocus)
{
    open();
    search(QStringLiteral("he.*"));
    window->FoundList->setCurrentItem(window->FoundList->topLevelItem(1));
    ASSERT_EQ(window->FoundList->selectedItems().size(), 1);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(window->FoundList, &focusOut);
    EXPECT_TRUE(window->FoundList->selectedItems().isEmpty());
}
