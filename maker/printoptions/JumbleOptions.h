#pragma once
// What the jumble windows (the word, clue and cartoon jumbles and the code words) add to the
// word-game family: the "Solution Clue" box, the clue of the jumble word, the word pop-up with
// the words of the window's list and the "Test Word" line, and the check of the jumble word. They
// open on the title, instructions and print flags as their opening found them. OK checks the word
// first and stays open on one the other words cannot carry; with no word listed it closes and
// says there is nothing to print, as the family does.

#include "maker/printoptions/WordPuzzleOptions.h"

namespace maker {

class JumbleOptions : public WordPuzzleOptions
{
    Q_OBJECT

public:
    // The jumble-word check: whether the other words of the window's list carry every letter of
    // the word the pop-up shows, which becomes the draft's Jumbleword, by the selection the
    // sheets print (the draft's Jword and jpos hold it afterwards); sets jok and answers the text
    // "Test Word" shows.
    QString checkjumble();

    // The word pop-up chose the n-th word: it becomes the jumble word, and its clue replaces
    // whatever was typed in the clue field.
    void JumblePopupMenu_Change();
    // "Test Word": the check's answer in the feedback line, which stays until the next test;
    // with no word listed, OK's "Printing Error" instead.
    void TestWord_Action();

    // The last check accepted the jumble word.
    bool jok = false;

    QCheckBox *CheckBox6 = nullptr;
    QLabel *ClueLabel = nullptr;
    // The clue of the jumble word; no limit.
    QPlainTextEdit *ClueField = nullptr;
    QLabel *WordLabel = nullptr;
    QComboBox *JumblePopupMenu = nullptr;
    // Italic, one line.
    QLabel *FeedbackST = nullptr;
    QPushButton *TestButton = nullptr;

protected:
    // Where a window puts the jumble controls, with their names where the two windows differ.
    struct JumblePlaces
    {
        SharedPlaces shared;
        // The note above the title and the title's and instructions' labels and fields.
        QString note;
        QRect noteText;
        QRect titleLabel;
        QRect title;
        QRect instructionsLabel;
        QRect instructions;
        QRect solutionClue;
        const char *clueCaption;
        QRect clueLabel;
        const char *clueName;
        QRect clue;
        QRect wordLabel;
        QRect wordMenu;
        QRect feedback;
        const char *testName;
        QRect test;
    };

    JumbleOptions(const QString &title, int width, int height);

    void createJumbleControls(const JumblePlaces &places);

    // The rows both windows bind: the letter case, shown from the crossword's and stored in the
    // sheets'; the four boxes; the clue of the jumble word, stored by OK; the texts.
    template <typename Window>
    static void bindJumbleRows(options::Bindings<Window> &table, const char *clueName)
    {
        table.bindMenu("PopupMenu1", &GlobalsModule::flettercase)
            .shownFrom(&GlobalsModule::lettercase)
            .bindCheck("CheckBox1", &GlobalsModule::printborder);
        bindSolution(table);
        table.bindCheck("CheckBox6", &GlobalsModule::printjumblesolclue)
            .bindCheck("ColourBtn", &GlobalsModule::printpuzzcolour)
            .bindText(clueName, &GlobalsModule::JumbleClue)
            .storeOnly();
        bindTexts(table);
        table.commits(&GlobalsModule::Jumbleword);
    }

    // The word pop-up filled with the window's list, its first word the jumble word.
    void showWordList();

    void openDefaults() override {}
    bool acceptsOk() override;
    bool buildPuzzle() override;
    void readyToPrint() override;
};

} // namespace maker
