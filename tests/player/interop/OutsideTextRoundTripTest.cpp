// Text from outside on its way into both programs' files: a word/clue file saved as UTF-8 by a
// text editor, holding words whose characters the files cannot store among ordinary ones, is
// imported, saved and opened again, in the maker and in the player, and every saved word is a
// word of the file.
#include "formats/PuzzleFile.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/DocumentOps.h"
#include "maker/model/Globals.h"
#include "maker/wordlists/ImportPreview.h"
#include "player/model/Globals.h"

#include "support/MakerTest.h"
#include "support/TestSupport.h"
#include "player/support/PlayerTest.h"

#include <QFile>
#include <QPushButton>

namespace {

class OutsideTextRoundTripTest : public testsupport::MakerTest
{
protected:
    OutsideTextRoundTripTest() { playertest::resetPlayer(); }
    ~OutsideTextRoundTripTest() override { playertest::resetPlayer(); }

    testsupport::TempDir dir;
};

// Every word a file holds: the entered and unused words, the answers and the cells' letters.
QStringList savedWords(const formats::PuzzleFile &f)
{
    QStringList words;
    for (int i = 1; i <= f.wcnt; ++i)
        words << f.words(i);
    for (int i = 1; i <= f.ucnt; ++i)
        words << f.ulist(i);
    for (int i = 1; i <= f.totalwords; ++i)
        words << f.list(i);
    for (int y = 1; y <= f.yzone; ++y)
        for (int x = 1; x <= f.xzone; ++x)
            words << f.letter(x, y);
    return words;
}

formats::PuzzleFile readBack(const QString &path, formats::Layout layout)
{
    const std::optional<QByteArray> bytes = formats::readPuzzleFileBytes(path);
    EXPECT_TRUE(bytes.has_value());
    const formats::ReadResult read = formats::readPuzzleFile(bytes.value_or(QByteArray()), layout);
    EXPECT_EQ(read.status, formats::ReadResult::Read);
    return read.file;
}

} // namespace

TEST_F(OutsideTextRoundTripTest, WordsTheFilesCannotStoreAreLeftOutAndTheSavedCrosswordOpensInBothPrograms)
{
    maker::MainWindow1 *window = maker::MainWindow1::instance();
    window->Init();
    const QString list = dir.path(QStringLiteral("animals.txt"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("CAT\U0001F600S\ta smiling cat\n\u0141\u00D3D\u0179\ta city\nDOG\ta pet\n"
                                  "HORSE\tit neighs\nMOUSE\tit squeaks\n")
                       .toUtf8());
    }

    dialogs.answerFile(list);
    window->_ImportWordClueListTabSeparated_Action();
    maker::ImportPreviewWnd::instance()->PushButton1->click();
    QCoreApplication::processEvents();
    // The two words are left out, and the user is told once.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].explanation.startsWith(QStringLiteral("2 words of the list were left out.")))
        << dialogs.messages()[0].explanation.toStdString();
    const maker::GlobalsModule &m = maker::Globals;
    ASSERT_EQ(m.wcnt, 3);
    ASSERT_GT(m.totalwords, 0);

    // Save As, then open again: no message on the way, and every word as the file wrote it.
    dialogs.clear();
    const QString document = dir.path(QStringLiteral("animals.qz5"));
    maker::Globals.savevolfile.clear();
    dialogs.answerFile(document);
    ASSERT_TRUE(maker::DocumentOps::SaveKV());
    const QString playerFile = dir.path(QStringLiteral("animals.qzp"));
    dialogs.answerFile(playerFile);
    ASSERT_TRUE(maker::Globals.SavePQZ());
    const int placed = m.totalwords;
    maker::Globals.OpenKV(document);
    player::Globals.OpenKV(playerFile);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(m.wcnt, 3);
    EXPECT_EQ(m.totalwords, placed);
    EXPECT_EQ(player::Globals.totalwords, placed);

    const QStringList imported = {QStringLiteral("DOG"), QStringLiteral("HORSE"), QStringLiteral("MOUSE")};
    for (const auto &[path, layout] : {std::pair{document, formats::Layout::Version6},
                                       std::pair{playerFile, formats::Layout::PlayerFile}}) {
        SCOPED_TRACE(path.toStdString());
        const formats::PuzzleFile f = readBack(path, layout);
        for (const QString &word : savedWords(f))
            EXPECT_FALSE(word.contains(QLatin1Char('?'))) << word.toStdString();
        for (int i = 1; i <= f.totalwords; ++i)
            EXPECT_TRUE(imported.contains(f.list(i))) << f.list(i).toStdString();
    }
}
