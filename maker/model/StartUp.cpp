// The start-up defaults, the empty-puzzle reset every new puzzle begins with, and the filler
// letters of the word-search sheets.
#include "maker/model/DocumentOps.h"
#include "maker/model/EditorView.h"
#include "maker/model/Globals.h"

#include "platform/Random.h"

namespace maker {

void DocumentOps::Init()
{
    EditorView &view = editorView();
    Globals.yzone = 20;
    Globals.xzone = 25;

    Globals.wordir(0) = 2;
    Globals.wordir(1) = 4;
    Globals.wordir(2) = 8;
    view.directionstring(0) = QStringLiteral("2");
    view.directionstring(1) = QStringLiteral("4");
    view.directionstring(2) = QStringLiteral("8");

    Globals.wordplacement = 0;
    Globals.lettercase = 1;
    Globals.totalwords = 0;
    Globals.worksheet = PuzzleKind::Crossword;
    Globals.Pworksheet = PuzzleKind::Communicative;
    Globals.wordlisttype = 1;
    // Needs the kind and word-list type just set: it gives the crossword's title.
    Instruct();

    Globals.loadpuzzle = 0;
    Globals.Lines = 2;
    Globals.level = 1;
    Globals.wcnt = 0;
    fillletters();

    Globals.answerlength = true;
    Globals.pad = QStringLiteral("     ");
    Globals.puzzlefont = QStringLiteral("Arial");

    LoadPrefs();

    // After the preferences, so that every start begins with nothing to save.
    Globals.cansave = false;
    Globals.cansaveas = false;
    view.noexportselected = false;
}

void DocumentOps::fillletters()
{
    fillletters(Globals);
}

void DocumentOps::fillletters(GlobalsModule &g)
{
    for (int y = 0; y <= kMaxRows; ++y) {
        for (int x = 0; x <= kMaxColumns; ++x) {
            const int code = 65 + static_cast<int>(26 * platform::Random::fraction());
            g.fill(x, y) = QString(QChar(code));
        }
    }
}

void DocumentOps::newkv()
{
    // The lists are emptied first: that may run the placed list's selection handler, which
    // reads the puzzle still in place.
    EditorView &view = editorView();
    view.setPlacedRows({});
    view.setUnusedRows({});

    Globals.loadpuzzle = 0;
    Globals.totalwords = 0;
    Globals.applyshape = 0;
    Globals.ucnt = 0;
    Globals.usearch = 0;
    Globals.wcnt = 0;

    for (int k = 0; k <= kMaxWords; ++k) {
        Globals.list(k).clear();
        Globals.words(k).clear();
        Globals.ulist(k).clear();
        Globals.clues(k).clear();
        Globals.clist(k).clear();
        Globals.clisttemp(k).clear();
        Globals.listd(k) = 0;
        Globals.listx(k) = 0;
        Globals.listy(k) = 0;
    }
    for (int y = 0; y <= kMaxRows; ++y) {
        for (int x = 0; x <= kMaxColumns; ++x) {
            Globals.letter(x, y).clear();
            Globals.mletter(x, y).clear();
            Globals.grid(x, y) = 0;
            Globals.shapegrid(y, x) = 0;
        }
    }

    // The largest grid: a reading that replaces the puzzle judges its words in it beforehand.
    Globals.xzone = kMaxColumns;
    Globals.yzone = kMaxRows;
    Globals.direction = 0;
    Globals.lettercase = 1;
    Globals.worksheet = PuzzleKind::Crossword;
    Globals.Puzzleshape = 0;
    Globals.showgrid = true;
    Globals.regen = 1;

    view.showUnusedCount(Globals.ucnt);
    view.showPlacedCount(Globals.totalwords);
    view.showClue(QString());

    Globals.currentfile.clear();
    Globals.Puzzletitle = QStringLiteral("Crossword Puzzle");
    Globals.savepuzzletitle = Globals.Puzzletitle;
    Globals.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    Globals.saveinstructions = Globals.instructions;
    Globals.ownTitles = true;

    Globals.cansave = false;
    Globals.cansaveas = false;
    view.nohtmlselected = false;
    view.noexportselected = false;

    Globals.savevolfile.clear();
    Globals.gsavecrossword = false;

    // The repaint erases the whole canvas first, the picture's old drawing included, and then
    // draws the empty grid over the picture.
    view.gridChanged();
}

} // namespace maker
