// The shared dictionary: the default load, once a run, and opening a dictionary file.
#include "support/MakerTest.h"

#include "maker/dictionary/ADictionary.h"
#include "maker/dictionary/SharedDictionary.h"
#include "maker/model/Globals.h"

#include <QFile>

#include <optional>

namespace {

using maker::ADictionary;
using maker::DefaultLoadCheck;
using maker::Globals;

const QString kMissingMessage = QStringLiteral("Problem loading dictionary. Please locate the file 'Default "
                                               "Dictionary.txt' in the Crossword Zantor application folder.");
const QString kFailedMessage = QStringLiteral("Problem loading dictionary. Please locate the file 'Default "
                                              "Dictionary.txt' in the application folder.");

class SharedDictionary : public testsupport::MakerTest
{
protected:
    testsupport::TempDir dir;
    const QString good = dir.write("Default Dictionary.txt", "CAT : a pet\rDOG : a friend\r");
    const QString other = dir.write("Other.txt", "EMU : a bird\r");
    const QString damaged = dir.write("Damaged.txt", "CAT : a pet\r1DOG : a friend\r");
};

TEST_F(SharedDictionary, TheDefaultDictionaryIsLoadedOnceARun)
{
    std::optional<maker::DefaultDictionaryOverride> where(good);
    maker::loadDefaultDictionary(Globals, DefaultLoadCheck::MissingFileFirst);
    ASSERT_TRUE(Globals.myDictionary);
    EXPECT_TRUE(Globals.dictbuild);
    EXPECT_EQ(Globals.myDictionary->words(), QStringList({"CAT", "DOG"}));
    EXPECT_TRUE(dialogs.messages().empty());

    const std::shared_ptr<ADictionary> loaded = Globals.myDictionary;
    where.emplace(other);
    maker::loadDefaultDictionary(Globals, DefaultLoadCheck::LoadOnly);
    EXPECT_EQ(Globals.myDictionary, loaded);
}

TEST_F(SharedDictionary, AFailedDefaultLoadIsReportedAndNotTriedAgain)
{
    struct Case
    {
        const char *name;
        QString path;
        DefaultLoadCheck check;
        QString explanation;
    };
    const Case cases[] = {
        {"missing", dir.path("Missing.txt"), DefaultLoadCheck::MissingFileFirst, kMissingMessage},
        {"damaged", damaged, DefaultLoadCheck::MissingFileFirst, kFailedMessage},
        {"missing, load only", dir.path("Missing.txt"), DefaultLoadCheck::LoadOnly, kFailedMessage},
        {"damaged, load only", damaged, DefaultLoadCheck::LoadOnly, kFailedMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        maker::resetGlobals();
        dialogs.clear();
        maker::DefaultDictionaryOverride where(c.path);
        maker::loadDefaultDictionary(Globals, c.check);
        EXPECT_FALSE(Globals.myDictionary);
        EXPECT_TRUE(Globals.dictbuild);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().message, "File Loading Error");
        EXPECT_EQ(dialogs.messages().front().explanation, c.explanation);
        EXPECT_FALSE(dialogs.messages().front().cancelVisible);

        // The file put right later in the run is not loaded: one try a run.
        maker::DefaultDictionaryOverride put(good);
        maker::loadDefaultDictionary(Globals, c.check);
        EXPECT_FALSE(Globals.myDictionary);
        EXPECT_EQ(dialogs.messages().size(), 1u);
    }
}

TEST_F(SharedDictionary, LinesWithoutAColonAreLeftOutAndToldOnce)
{
    struct Case
    {
        const char *name;
        bool isDefault;
        QByteArray bytes;
        QString explanation;
    };
    const Case cases[] = {
        {"the default", true, "APPLE\rBANANA : yellow\rjunk\r",
         "2 lines of the dictionary file were left out: they have no colon between a word and its definition."},
        {"one opened", false, "BANANA : yellow\rjunk\r",
         "1 line of the dictionary file was left out: it has no colon between a word and its definition."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        maker::resetGlobals();
        dialogs.clear();
        const QString path = dir.write("Skipping.txt", c.bytes);
        maker::DefaultDictionaryOverride where(path);
        if (c.isDefault) {
            maker::loadDefaultDictionary(Globals, DefaultLoadCheck::MissingFileFirst);
        } else {
            dialogs.answerFile(path);
            EXPECT_TRUE(maker::openDictionaryFile(Globals));
        }
        ASSERT_TRUE(Globals.myDictionary);
        EXPECT_EQ(Globals.myDictionary->words(), QStringList({"BANANA"}));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().message, "Dictionary Error");
        EXPECT_EQ(dialogs.messages().front().explanation, c.explanation);
    }
}

TEST_F(SharedDictionary, ADictionaryOpenedBeforeIsKeptByTheDefaultLoad)
{
    maker::DefaultDictionaryOverride where(good);
    dialogs.answerFile(other);
    ASSERT_TRUE(maker::openDictionaryFile(Globals));
    EXPECT_FALSE(Globals.dictbuild);
    const std::shared_ptr<ADictionary> opened = Globals.myDictionary;

    maker::loadDefaultDictionary(Globals, DefaultLoadCheck::MissingFileFirst);
    EXPECT_EQ(Globals.myDictionary, opened);
    EXPECT_EQ(Globals.myDictionary->words(), QStringList({"EMU"}));
    EXPECT_TRUE(Globals.dictbuild);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SharedDictionary, OpeningADictionaryFileReplacesTheSharedOneOrKeepsIt)
{
    maker::DefaultDictionaryOverride where(good);
    maker::loadDefaultDictionary(Globals, DefaultLoadCheck::MissingFileFirst);
    const std::shared_ptr<ADictionary> first = Globals.myDictionary;
    ASSERT_TRUE(first);

    // Cancelled: nothing changes, nothing is said.
    dialogs.answerFile(QString());
    EXPECT_FALSE(maker::openDictionaryFile(Globals));
    EXPECT_EQ(Globals.myDictionary, first);
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs().front().title, "Open Dictionary File");
    EXPECT_EQ(dialogs.fileDialogs().front().prompt, "Open a Dictionary to create your Wordlists.");

    // A file that fails to load: reported, and the dictionary held stays.
    dialogs.answerFile(damaged);
    EXPECT_FALSE(maker::openDictionaryFile(Globals));
    EXPECT_EQ(Globals.myDictionary, first);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().message, "Dictionary Error");
    EXPECT_EQ(dialogs.messages().front().explanation,
              "Problem loading dictionary. Please locate the file of the correct format. See the manual for format.");

    dialogs.answerFile(other);
    EXPECT_TRUE(maker::openDictionaryFile(Globals));
    EXPECT_EQ(Globals.myDictionary->words(), QStringList({"EMU"}));
    EXPECT_TRUE(Globals.dictbuild);
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

} // namespace
