// The formatted clue file: numbered across and down clues with their answers' lengths.
#include "WordClueFixture.h"

#include <QFileInfo>

using maker::Globals;
using wordcluetest::WordClueFixture;

namespace {

class FormattedCluesTest : public WordClueFixture
{
protected:
    void SetUp() override
    {
        WordClueFixture::SetUp();
        Globals.xzone = 12;
        Globals.yzone = 14;
    }

    QByteArray exportTo(const QString &name)
    {
        const QString path = files.path(name);
        dialogs.answerFile(path);
        window->ExportFormattedCluesFile();
        return contents(path);
    }
};

TEST_F(FormattedCluesTest, AcrossThenDownEachWithNumberClueAndLength)
{
    place(QStringLiteral("HORSE"), 2, 1, 1, QStringLiteral("Animal"));
    place(QStringLiteral("HAT"), 1, 1, 1);
    place(QStringLiteral("EAR"), 1, 5, 1, QStringLiteral("Hears"));

    EXPECT_EQ(exportTo(QStringLiteral("clues.txt")), QByteArray("ACROSS CLUES\n"
                                                                "\n"
                                                                "1.  Animal (5)\n"
                                                                "\n"
                                                                "========================\n"
                                                                "\n"
                                                                "DOWN CLUES\n"
                                                                "\n"
                                                                "1.   (3)\n"
                                                                "2.  Hears (3)\n"));
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    const platform::FileDialogSpec &spec = dialogs.fileDialogs().front();
    EXPECT_EQ(spec.title, QStringLiteral("Export Clues"));
    EXPECT_EQ(spec.prompt, QStringLiteral("Export your current Clues as a formatted text file."));
    EXPECT_EQ(spec.suggestedName, QStringLiteral("Untitled.txt"));
    EXPECT_EQ(Globals.currentdir, files.path(QStringLiteral("clues.txt")));
}

TEST_F(FormattedCluesTest, OnlyAcrossWordsStillWriteTheDownHeadingAndTwoDigitNumbersStartTheLine)
{
    // Twelve across words, one a row, numbered 1 to 12; lower case does not change a length.
    for (int row = 1; row <= 12; ++row)
        place(QStringLiteral("cat"), 2, 1, row, QStringLiteral("Clue %1").arg(row));

    const QByteArray text = exportTo(QStringLiteral("across.txt"));
    EXPECT_TRUE(text.contains("\n11.  Clue 11 (3)\n12.  Clue 12 (3)\n\n====="));
    EXPECT_TRUE(text.endsWith("========================\n\nDOWN CLUES\n\n"));
}

TEST_F(FormattedCluesTest, CancelNumbersNothingAndTheMenuItemNeedsPlacedWords)
{
    // No placed words: the item asks for nothing.
    window->noexportselected = true;
    window->_ExportFormattedClues_Action();
    EXPECT_TRUE(dialogs.fileDialogs().empty());

    place(QStringLiteral("HORSE"), 2, 1, 1, QStringLiteral("Animal"));
    Globals.ac = 7;
    dialogs.answerFile(QString());
    ASSERT_TRUE(choose(window->ExportFormattedClues()));
    EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(Globals.ac, 7);

    const QString unwritable = files.path(QStringLiteral("missing/clues.txt"));
    dialogs.answerFile(unwritable);
    ASSERT_TRUE(choose(window->ExportFormattedClues()));
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Export Error")});
}

} // namespace
