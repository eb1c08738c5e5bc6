// The application's events: a document handed over by the desktop (with the save question
// first), the report of an error nobody caught, and the Open event with the splash.
#include "maker/app/App.h"
#include "maker/app/FileTypesTable.h"
#include "maker/app/SaveChanges.h"
#include "maker/app/Splash.h"
#include "maker/mainwindow/MainWindow1.h"
#include "maker/model/Globals.h"

#include "platform/CheckedArray.h"
#include "platform/Dialogs.h"
#include "platform/FileTypes.h"

#include "support/TestSupport.h"
#include "support/MakerTest.h"

#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

using maker::App;
using maker::Globals;

namespace {

const QString kQuestion = QStringLiteral("Save changes to your Crossword before closing?");

using testsupport::flushDeletes;

// One word placed across at the top left, with its clue, unsaved.
void placeOneWord(const QString &word, const QString &clue)
{
    maker::MainWindow1::instance()->newkv();
    Globals.totalwords = 1;
    Globals.wcnt = 1;
    Globals.words(1) = word;
    Globals.clues(1) = clue;
    Globals.list(1) = word;
    Globals.clist(1) = clue;
    Globals.listd(1) = 2;
    Globals.listx(1) = 1;
    Globals.listy(1) = 1;
    for (int i = 0; i < word.size(); ++i)
        Globals.letter(1 + i, 1) = word.at(i);
    Globals.gsavecrossword = true;
}

class OpenDocumentTest : public testsupport::MakerTest
{
protected:
    void SetUp() override
    {
        maker::FileTypes._Initialize();
        maker::MainWindow1::instance()->Init();

        // The document the desktop hands over: DOG.
        document = files.path("dog.qz5");
        placeOneWord("DOG", "Barks");
        Globals.savevolfile = document;
        {
            platform::DialogScript quiet;
            ASSERT_TRUE(maker::MainWindow1::instance()->SaveKV());
        }

        // The puzzle being worked on: CAT, unsaved and never saved.
        maker::resetGlobals();
        maker::MainWindow1::instance()->Init();
        placeOneWord("CAT", "Purrs");
    }
    using SaveChanges = maker::SaveChanges;

    static QString firstWord() { return Globals.totalwords > 0 ? Globals.list(1) : QString(); }

    testsupport::TempDir files;
    QString document;
};

using UnhandledErrorTest = testsupport::MakerTest;
using OpenEventTest = testsupport::MakerTest;

} // namespace

TEST_F(OpenDocumentTest, WithoutUnsavedChangesTheDocumentOpensAtOnce)
{
    Globals.gsavecrossword = false;
    platform::DialogScript script;
    App::Event_OpenDocument(document);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(firstWord(), "DOG");
    EXPECT_EQ(Globals.clist(1), "Barks");
    EXPECT_FALSE(Globals.gsavecrossword);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OpenDocumentTest, CancelOpensNothing)
{
    platform::DialogScript script;
    script.answerMessage(platform::MessageCancel);
    App::Event_OpenDocument(document);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].message, kQuestion);
    EXPECT_EQ(Globals.saveaction, 2);
    EXPECT_EQ(firstWord(), "CAT");
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OpenDocumentTest, DontSaveOpensWithoutWriting)
{
    const QString catFile = files.path("cat.qz5");
    Globals.savevolfile = catFile;
    platform::DialogScript script;
    script.answerMessage("Don't Save");
    App::Event_OpenDocument(document);
    EXPECT_EQ(firstWord(), "DOG");
    EXPECT_FALSE(QFile::exists(catFile));
    EXPECT_TRUE(script.fileDialogs().empty());
}

TEST_F(OpenDocumentTest, SaveWritesTheKnownFileThenOpens)
{
    const QString catFile = files.path("cat.qz5");
    Globals.savevolfile = catFile;
    platform::DialogScript script;
    script.answerMessage(platform::MessageAction);
    App::Event_OpenDocument(document);
    EXPECT_TRUE(QFile::exists(catFile));
    EXPECT_TRUE(script.fileDialogs().empty());
    EXPECT_EQ(firstWord(), "DOG");
}

TEST_F(OpenDocumentTest, SaveAsksForAFileWhenThePuzzleWasNeverSaved)
{
    const QString catFile = files.path("chosen.qz5");
    platform::DialogScript script;
    script.answerMessage(platform::MessageAction);
    script.answerFile(catFile);
    App::Event_OpenDocument(document);
    EXPECT_EQ(script.fileDialogs().size(), 1u);
    EXPECT_TRUE(QFile::exists(catFile));
    EXPECT_EQ(firstWord(), "DOG");
}

TEST_F(OpenDocumentTest, ASaveThatDidNotHappenKeepsTheUnsavedPuzzle)
{
    // The save dialog cancelled: opening would throw the unsaved puzzle away, so nothing opens.
    platform::DialogScript script;
    script.answerMessage(platform::MessageAction);
    script.answerFile(QString());
    App::Event_OpenDocument(document);
    EXPECT_EQ(script.fileDialogs().size(), 1u);
    EXPECT_EQ(firstWord(), "CAT");
    EXPECT_TRUE(Globals.gsavecrossword);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OpenDocumentTest, SaveWithNoPlacedWordsSavesNothingAndOpens)
{
    maker::MainWindow1::instance()->newkv();
    Globals.gsavecrossword = true; // the question is asked all the same
    platform::DialogScript script;
    script.answerMessage(platform::MessageAction);
    App::Event_OpenDocument(document);
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_TRUE(script.fileDialogs().empty());
    EXPECT_EQ(firstWord(), "DOG");
}

TEST_F(OpenDocumentTest, AMixedCaseCrosswordsExtensionOpens)
{
    const QString mixed = files.path("dog.QzW");
    ASSERT_TRUE(QFile::copy(document, mixed));
    Globals.gsavecrossword = false;
    platform::DialogScript script;
    App::Event_OpenDocument(mixed);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(firstWord(), "DOG");
}

TEST_F(OpenDocumentTest, AnyOtherFileIsRefusedWithTheFileError)
{
    Globals.gsavecrossword = false;
    // Player files, shapes, pictures, names too short for an extension.
    for (const char *name : {"puzzle.qzp", "heart.sqz", "photo.png", "qz5"}) {
        const QString path = files.path(name);
        QFile(path).open(QIODevice::WriteOnly);
        platform::DialogScript script;
        App::Event_OpenDocument(path);
        ASSERT_EQ(script.messages().size(), 1u) << name;
        EXPECT_EQ(script.messages()[0].message, "File Error") << name;
        EXPECT_EQ(script.messages()[0].explanation, "I can't open this file... is it the right format?") << name;
        EXPECT_FALSE(script.messages()[0].cancelVisible) << name;
        EXPECT_EQ(firstWord(), "CAT") << name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << name;
    }
}

TEST_F(UnhandledErrorTest, ReportsUnexpectedErrorAndGoesOn)
{
    platform::DialogScript script;
    EXPECT_TRUE(App::Event_UnhandledException(std::make_exception_ptr(std::runtime_error("lost"))));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].message, "Unexpected Error.");
    EXPECT_EQ(script.messages()[0].explanation,
              "You may be able to continue working, but your crossword may be lost or might be corrupt (7)");
    EXPECT_FALSE(script.messages()[0].cancelVisible);
}

TEST_F(UnhandledErrorTest, AnErrorThrownInAHandlerIsReportedAndTheProgramGoesOn)
{
    // A handler that fails the first time it runs, as a bounds error in a command would.
    class Handler : public QObject
    {
    public:
        int runs = 0;

    protected:
        bool event(QEvent *event) override
        {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            if (++runs == 1)
                throw platform::IndexError("index outside the array");
            return true;
        }
    };
    Handler handler;
    QEvent command(QEvent::User);

    platform::DialogScript script;
    EXPECT_TRUE(App::DeliverEvent(&handler, &command));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].message, "Unexpected Error.");

    // The same handler works the next time, and nothing more is reported.
    EXPECT_TRUE(App::DeliverEvent(&handler, &command));
    EXPECT_EQ(handler.runs, 2);
    EXPECT_EQ(script.messages().size(), 1u);
}

TEST_F(OpenEventTest, BringsTheMainWindowForwardAndWaitsForTheSplash)
{
    maker::SplashWindowBase::setClosingPeriod(0);
    QString modalDuringOpen;
    // Runs inside the splash's modal loop, before the splash's own timer closes it.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modalDuringOpen = modal->metaObject()->className();
    });
    App::Event_Open();
    maker::SplashWindowBase::setClosingPeriod(10000);

    EXPECT_TRUE(maker::MainWindow1::instance()->isVisible());
#ifdef Q_OS_MACOS
    EXPECT_EQ(modalDuringOpen, "maker::SplashWnd");
#else
    EXPECT_EQ(modalDuringOpen, "maker::SplashWndPC");
#endif
    // Returned once the splash had closed.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    flushDeletes();
}
