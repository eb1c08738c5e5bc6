// The import preview: the line check and its listing, OK's import and its refusal, Cancel.
#include "WordClueFixture.h"

#include "maker/wordlists/ImportPreview.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <vector>

using maker::Globals;
using maker::ImportPreviewWnd;
using wordcluetest::WordClueFixture;

namespace {

struct Row
{
    QString word;
    QString clue;
};

class ImportPreviewTest : public WordClueFixture
{
protected:
    // The lines as the reader leaves them, and the preview made over them.
    ImportPreviewWnd *preview(const QStringList &lines, int separator)
    {
        Globals.sseparator = separator;
        Globals.tempwc.redim(-1);
        for (const QString &line : lines)
            Globals.tempwc.append(line);
        Globals.wcnt = static_cast<int>(lines.size());
        window->oldwcnt = 0;
        ImportPreviewWnd *wnd = ImportPreviewWnd::instance();
        wnd->show();
        return wnd;
    }

    static std::vector<Row> rows(const ImportPreviewWnd *wnd)
    {
        std::vector<Row> result;
        for (int r = 0; r < wnd->ListBox1->rowCount(); ++r) {
            const QTableWidgetItem *word = wnd->ListBox1->item(r, 0);
            const QTableWidgetItem *clue = wnd->ListBox1->item(r, 1);
            result.push_back({word ? word->text() : QString(), clue ? clue->text() : QString()});
        }
        return result;
    }
};

struct CheckCase
{
    const char *name;
    int separator;
    QStringList lines;
    int importfile;
    std::vector<Row> rows;
    QString count;
};

TEST_F(ImportPreviewTest, CheckListsTheLinesOrRefusesTheFileWhereItBreaksTheRules)
{
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const CheckCase cases[] = {
        {"word without separator", 1, {QStringLiteral("CAT")}, 1, {{"CAT", ""}}, "1 word successfully imported"},
        {"blanks around word and separator are trimmed", 1, {QStringLiteral("  cat  :  Small  ")}, 1,
         {{"cat", "Small"}}, "1 word successfully imported"},
        {"tab lines may hold colons in the clue", 0, {QStringLiteral("CAT\tratio 1:2"), QStringLiteral("DOG\tbarks")},
         1, {{"CAT", "ratio 1:2"}, {"DOG", "barks"}}, "2 words successfully imported"},
        {"a word of 20 letters", 1, {twenty + QStringLiteral(":long")}, 1, {{twenty, "long"}},
         "1 word successfully imported"},
        {"a word of 21 letters stays listed as read, no count", 1,
         {QStringLiteral("A:a"), twenty + QStringLiteral("U :long")}, 0, {{"A", "a"}, {twenty + "U ", ""}}, ""},
        {"two words as the word", 1, {QStringLiteral("ICE CREAM:cold")}, 0, {{"ICE CREAM", ""}}, ""},
        {"an empty word", 1, {QStringLiteral(":no word")}, 0, {{"", ""}}, ""},
        // Words the word rule leaves out are listed, but not counted: OK leaves them out.
        {"words of one letter", 0, {QStringLiteral("A"), QStringLiteral("A\tan article"), QStringLiteral("CAT\tpet")},
         1, {{"A", ""}, {"A", "an article"}, {"CAT", "pet"}}, "1 word successfully imported"},
        {"a cut-out marker in the word", 1, {QStringLiteral("A~B:x")}, 1, {{"A~B", "x"}},
         "0 words successfully imported"},
        {"a control character in the word", 1, {QStringLiteral("A\x01" "B:x")}, 1, {{"A\x01" "B", "x"}},
         "0 words successfully imported"},
        {"a colon in a colon file's clue: counted up to that line", 1,
         {QStringLiteral("AN:a"), QStringLiteral("CAT:ratio 1:2"), QStringLiteral("DOG:barks")}, 0, {{"AN", "a"}},
         "2 words successfully imported"},
        {"no lines at all", 1, {}, 0, {}, ""},
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.name);
        ImportPreviewWnd *wnd = preview(c.lines, c.separator);
        EXPECT_EQ(Globals.importfile, c.importfile);
        const std::vector<Row> listed = rows(wnd);
        ASSERT_EQ(listed.size(), c.rows.size());
        for (size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i].word, c.rows[i].word);
            EXPECT_EQ(listed[i].clue, c.rows[i].clue);
        }
        EXPECT_EQ(wnd->WcountST->text(), c.count);
        wnd->PushButton2->click();
    }
}

TEST_F(ImportPreviewTest, MoreLinesThanTheWordListHoldsAreRefused)
{
    QStringList lines;
    for (int i = 0; i < 201; ++i)
        lines << QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0'));
    ImportPreviewWnd *wnd = preview(lines, 1);
    EXPECT_EQ(Globals.importfile, 0);
    wnd->PushButton1->click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Import aborted.")});
    EXPECT_EQ(Globals.wcnt, 0);
}

TEST_F(ImportPreviewTest, OkMakesTheLinesTheWordListLongestFirstAndRebuilds)
{
    window->nohtmlselected = false;
    window->noexportselected = false;
    ImportPreviewWnd *wnd = preview({QStringLiteral("CAT:small animal"), QStringLiteral("DOG:barks"),
                                     QStringLiteral("ELEPHANT:Large animal")},
                                    1);
    wnd->PushButton1->click();

    ASSERT_EQ(Globals.wcnt, 3);
    const QStringList words{Globals.words(1), Globals.words(2), Globals.words(3)};
    const QStringList clues{Globals.clues(1), Globals.clues(2), Globals.clues(3)};
    EXPECT_EQ(words, (QStringList{"ELEPHANT", "CAT", "DOG"}));
    EXPECT_EQ(clues, (QStringList{"Large animal", "small animal", "barks"}));
    EXPECT_GE(Globals.totalwords, 1);
    EXPECT_EQ(Globals.pick, Globals.totalwords);
    EXPECT_EQ(Globals.relnum, Globals.totalwords);
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_TRUE(Globals.cansave);
    EXPECT_TRUE(Globals.cansaveas);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_TRUE(window->nohtmlselected);
    EXPECT_TRUE(window->noexportselected);
    EXPECT_TRUE(dialogs.messages().empty());
    // Closed and discarded: the next import makes a new window.
    QPointer<ImportPreviewWnd> closed = wnd;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

// One-letter words of a word/clue file are left out, and the user is told once.
TEST_F(ImportPreviewTest, OkLeavesOutWhatTheWordRuleRefusesAndSaysSoOnce)
{
    ImportPreviewWnd *wnd = preview({QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"),
                                     QStringLiteral("CAT\tpet"), QStringLiteral("DOG\tbarks")},
                                    0);
    wnd->PushButton1->click();

    ASSERT_EQ(Globals.wcnt, 2);
    EXPECT_EQ(Globals.words(1), QStringLiteral("CAT"));
    EXPECT_EQ(Globals.clues(1), QStringLiteral("pet"));
    EXPECT_EQ(Globals.words(2), QStringLiteral("DOG"));
    EXPECT_TRUE(Globals.words(3).isEmpty());
    EXPECT_EQ(Globals.totalwords, 1);
    ASSERT_EQ(messages(), QStringList{QStringLiteral("Word List Error")});
    EXPECT_TRUE(dialogs.messages()[0].explanation.startsWith(QStringLiteral("3 words of the list were left out.")));
}

TEST_F(ImportPreviewTest, OkWordsAreUpperCasedAndLowerCaseClueKept)
{
    ImportPreviewWnd *wnd = preview({QStringLiteral("house\ta Home")}, 0);
    wnd->PushButton1->click();
    EXPECT_EQ(Globals.words(1), QStringLiteral("HOUSE"));
    EXPECT_EQ(Globals.clues(1), QStringLiteral("a Home"));
}

TEST_F(ImportPreviewTest, OkWordsKeepTheirLengthAndStayWithinMacRoman)
{
    // Upper case never makes two letters of one (sharp s, fi ligature), so twenty letters pass
    // the check and are imported as twenty; pi and mu keep their small letters, whose capitals
    // a document cannot hold.
    const QString sharp(20, QChar(0x00DF));
    ImportPreviewWnd *wnd = preview({sharp + QStringLiteral(":sharp"), QStringLiteral("ab\u03C0:pi"),
                                     QStringLiteral("\uFB01x\u00B5:ligature")},
                                    1);
    EXPECT_EQ(Globals.importfile, 1);
    wnd->PushButton1->click();
    ASSERT_EQ(Globals.wcnt, 3);
    EXPECT_EQ(Globals.words(1), sharp);
    EXPECT_EQ(Globals.words(2), QStringLiteral("AB\u03C0"));
    EXPECT_EQ(Globals.words(3), QStringLiteral("\uFB01X\u00B5"));
}

TEST_F(ImportPreviewTest, RefusedFileOrCancelLeavesThePuzzleEmptyWithTheSavedCount)
{
    // A refused file: OK reports it and imports nothing.
    ImportPreviewWnd *wnd = preview({QStringLiteral("ICE CREAM:cold")}, 1);
    wnd->PushButton1->click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Import aborted.")});
    EXPECT_EQ(Globals.wcnt, 0);
    EXPECT_EQ(Globals.totalwords, 0);
    EXPECT_TRUE(Globals.words(1).isEmpty());

    // Cancel, Escape and the close box abandon a good file silently.
    dialogs.clear();
    const std::vector<void (*)(ImportPreviewWnd *)> closings = {
        [](ImportPreviewWnd *w) { w->PushButton2->click(); },
        [](ImportPreviewWnd *w) { w->reject(); },
        [](ImportPreviewWnd *w) { w->close(); },
    };
    for (auto closeIt : closings) {
        wnd = preview({QStringLiteral("CAT:small"), QStringLiteral("DOG:barks")}, 1);
        EXPECT_EQ(Globals.wcnt, 2);
        closeIt(wnd);
        EXPECT_FALSE(wnd->isVisible());
        EXPECT_EQ(Globals.importfile, 0);
        EXPECT_EQ(Globals.wcnt, 0);
        EXPECT_EQ(Globals.totalwords, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ImportPreviewTest, WindowHasItsTitleSizeAndControls)
{
    ImportPreviewWnd *wnd = preview({QStringLiteral("CAT")}, 1);
    EXPECT_EQ(wnd->windowTitle(), QStringLiteral("Import Preview"));
    EXPECT_EQ(wnd->size(), QSize(507, 378));
    EXPECT_EQ(wnd->ListBox1->horizontalHeaderItem(0)->text(), QStringLiteral("Word"));
    EXPECT_EQ(wnd->ListBox1->horizontalHeaderItem(1)->text(), QStringLiteral("Clue"));
    EXPECT_EQ(wnd->PushButton1->text(), QStringLiteral("OK"));
    EXPECT_TRUE(wnd->PushButton1->isDefault());
    EXPECT_EQ(wnd->PushButton2->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(wnd->findChild<QTableWidget *>(QStringLiteral("ListBox1")), wnd->ListBox1);
    EXPECT_EQ(wnd->findChild<QLabel *>(QStringLiteral("WcountST")), wnd->WcountST);
    wnd->PushButton2->click();
}

} // namespace
