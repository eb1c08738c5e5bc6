#pragma once
// The maker's one shared state: the open puzzle, the program's settings and the state of the
// current run. Every area reads and writes the members by name (Globals.totalwords,
// Globals.letter(x, y)). The default member initialisers are the values the state has before
// any window exists; the start-up code and the preference file set the working defaults later.
//
// Arrays keep fixed, inclusive bounds (bound N: entries 0..N) and are used from index 1; entry 0
// (row 0, column 0) carries no data. Grids are indexed (column, row); only `shapegrid` is
// indexed (row, column). An index outside the bounds throws platform::IndexError.
//
// The word counts (totalwords, wcnt, ucnt, fwcnt, ftotalwords) stay within 0..200 and the clue
// counts (ac, dc) within 0..200, so every used entry lies inside its array.

#include "formats/Limits.h"
#include "formats/PuzzleKind.h"

#include "platform/CheckedArray.h"
#include "platform/Colour.h"

#include <QImage>
#include <QString>

#include <array>
#include <memory>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

using formats::PuzzleKind;

// The puzzle's capacities: the word arrays hold entries 1..kMaxWords, the grid arrays columns
// 1..kMaxColumns and rows 1..kMaxRows. Every limit the program checks is one of these.
constexpr int kMaxWords = formats::kMaxWords;
constexpr int kMaxColumns = formats::kMaxColumns;
constexpr int kMaxRows = formats::kMaxRows;

class ADictionary;

struct GlobalsModule
{
    // ---- Crossword grid ----
    int xzone = 0;                                  // grid width in cells (columns 1..xzone), at most 25
    int yzone = 0;                                  // grid height in cells (rows 1..yzone), at most 20
    platform::Grid<QString> letter{kMaxColumns, kMaxRows}; // solution letter per cell; "" empty, "~" cut out by a shape
    // letter as the crossing search compares it: the cellCode of every cell, column by column
    // (letterCodeIndex), so that the fit test compares letters without building strings.
    // setLetter writes a cell and its code together. Documents, start-up, shapes and pictures
    // write letter alone, so the generator brings every code in step (recodeLetters) when one of
    // its operations begins, and writes letters only through setLetter while it runs.
    std::array<char32_t, (kMaxColumns + 1) * (kMaxRows + 1)> lettercode{};
    int lettercodeusers = 0;                        // generator operations under way that read lettercode
    platform::Grid<int> grid{kMaxColumns, kMaxRows};    // cell state: 0 free, 1 picture area or outside the shape, 2 inside the shape
    platform::Grid<int> shapegrid{kMaxRows, kMaxColumns}; // shape editor's mask, (row, column): 0 none, 1 outside, 2 inside
    int applyshape = 0;                             // 1 while a shape is applied to the grid
    platform::Grid<bool> GridSelected{0, 0};        // cells coloured in the shape editor; resized by its cell-grid control
    QString tempshapename;                          // name of the shape last loaded into the shape editor
    platform::Grid<int> gridx{kMaxColumns, kMaxRows};   // left pixel of each cell on the editing canvas
    platform::Grid<int> gridy{kMaxColumns, kMaxRows};   // top pixel of each cell on the editing canvas
    platform::Grid<int> clnum{kMaxColumns, kMaxRows};   // clue number shown in each cell, 0 for none
    platform::Grid<QString> pletter{kMaxColumns, kMaxRows}; // solver's letters carried through documents
    int xblankcntop = 0;                            // blank rows above the first used row
    int xblankcntbottom = 0;                        // blank rows below the last used row
    int yblankcntop = 0;                            // blank columns left of the first used column
    int yblankcntbottom = 0;                        // blank columns right of the last used column
    platform::Grid<QString> fill{50, 50};           // random filler letters for the word-search sheets
    platform::Grid<QString> mletter{kMaxColumns, kMaxRows}; // emptied by the empty-puzzle reset; nothing reads it

    // ---- Placed words (parallel arrays, entries 1..totalwords) ----
    int totalwords = 0;                             // number of words placed in the grid
    platform::Array<QString> list{kMaxWords};           // placed word, in placement order
    platform::Array<int> listd{kMaxWords};              // direction of the placed word: 1 down, 2 across
    platform::Array<int> listx{kMaxWords};              // column of the placed word's first letter
    platform::Array<int> listy{kMaxWords};              // row of the placed word's first letter
    platform::Array<QString> clist{kMaxWords};          // clue of the placed word
    platform::Array<QString> anagram{kMaxWords};        // hint form of the placed word for printed lists

    // ---- Entered words, unused words and the word being placed ----
    int wcnt = 0;                                   // number of entered words
    platform::Array<QString> words{kMaxWords};          // entered word, in the order the generator takes them
    platform::Array<QString> clues{kMaxWords};          // clue of the entered word
    int ucnt = 0;                                   // number of words the generator could not place
    platform::Array<QString> ulist{kMaxWords};          // unused word
    QString currword;                               // word being placed
    QString currentclue;                            // clue of the word being placed
    int pdir = 0;                                   // direction of the word being placed (1..8 in the second grid)
    int manualmode = 0;                             // 1 while a word waits to be placed by a click
    QString manualtext;                             // unused word dragged onto the grid
    int manualtries = 0;                            // clicks spent placing the manual-mode word

    // ---- Crossing-search state ----
    int check = 0;                                  // result of the last fit test: 1 fits, 0 not
    int section = 0;                                // number of the fit rule that last refused a word
    int reolet = 0;                                 // saved letter position in the crossed word
    int renlet = 0;                                 // saved letter position in the placed word
    int relnum = 0;                                 // saved index of the crossed placed word
    int search = 0;                                 // 1 while relocation removes its word (no selection frame)
    int usearch = 0;                                // 1 while unused words are retried
    platform::Array<int> ranlist;                   // shuffled indices for random word orders
    platform::Array<QString> listtemp{kMaxWords};       // rebuild snapshot of list
    platform::Array<int> listdtemp{kMaxWords};          // rebuild snapshot of listd
    platform::Array<int> listxtemp{kMaxWords};          // rebuild snapshot of listx
    platform::Array<int> listytemp{kMaxWords};          // rebuild snapshot of listy
    platform::Array<QString> clisttemp{kMaxWords};      // rebuild snapshot of clist
    platform::Grid<QString> lettertemp{kMaxColumns, kMaxRows}; // rebuild snapshot of letter
    platform::Array<QString> ulisttemp{kMaxWords};      // rebuild snapshot of ulist

    // ---- Second grid and worksheet word lists ----
    int fxzone = 0;                                 // second grid width, at most 25
    int fyzone = 0;                                 // second grid height, at most 20
    platform::Grid<QString> fletter{kMaxColumns, kMaxRows}; // second grid letters; "" empty, "~" cut out
    int fwcnt = 0;                                  // number of worksheet input words
    platform::Array<QString> fwords{kMaxWords};         // worksheet input word
    platform::Array<QString> fclues{kMaxWords};         // clue of the worksheet input word
    int ftotalwords = 0;                            // words placed in the second grid or listed on the sheet
    platform::Array<QString> flist{kMaxWords};          // word of the second grid or worksheet list
    platform::Array<int> flistd{kMaxWords};             // direction code 1..8 of the second-grid word
    platform::Array<int> flistx{kMaxWords};             // column of the second-grid word's first letter
    platform::Array<int> flisty{kMaxWords};             // row of the second-grid word's first letter
    platform::Array<QString> currfclues{kMaxWords};     // clue of the second-grid word
    int direction = 0;                              // word-search directions: 0 two, 1 four, 2 eight
    platform::Array<int> wordir{3};                 // direction codes allowed per direction setting
    int Puzzleshape = 0;                            // 1 when the second-grid fills keep the editor's shape
    int oldxzone = 0;                               // crossword width kept while the clueless grid borrows xzone
    int oldyzone = 0;                               // crossword height kept while the clueless grid borrows yzone

    // ---- Document fields ----
    PuzzleKind worksheet = PuzzleKind::None;        // current puzzle kind
    PuzzleKind Pworksheet = PuzzleKind::Communicative; // puzzle kind chosen but not yet confirmed
    QString author;                                 // author of the puzzle
    QString Puzzletitle;                            // title printed on the current kind's sheets
    QString instructions;                           // instruction line printed under the title
    QString savepuzzletitle;                        // the crossword's own title
    QString saveinstructions;                       // the crossword's own instructions
    bool ownTitles = false;                         // the two above are the document's own, even an empty title
    QString sname;                                  // never assigned; written empty into player files
    QString Playerpassword;                         // password the player asks before showing answers
    int gposition = 0;                              // picture position code: 0 behind the grid, 1..6 reserved area
    int newbmp = 0;                                 // 1 when the puzzle has a picture
    bool stretch = false;                           // picture stretched (true) or proportional and centred
    QImage Clipart;                                 // the puzzle picture; null when there is none
    int loadpuzzle = 0;                             // 1 after a puzzle was read from a file; nothing reads it
    int wordlisttype = 0;                           // how answers appear in printed lists, 1..5
    int lettercase = 0;                             // 1 upper-case placed words, otherwise lower case
    bool oldpuzzle = false;                         // last file read was a player file; nothing reads it

    // ---- Results of clue numbering ----
    // Room for an entry per placed word in each list, so no numbered cell is without its clue.
    static constexpr int kClueListBound = kMaxWords;
    int ac = 0;                                     // entries in the across list
    int dc = 0;                                     // entries in the down list
    platform::Array<int> aq{kClueListBound};        // clue number of the across entry
    platform::Array<int> dq{kClueListBound};        // clue number of the down entry
    platform::Array<int> acl{kClueListBound};       // placed-word index of the across entry
    platform::Array<int> dcl{kClueListBound};       // placed-word index of the down entry
    platform::Array<int> clue{100};                 // numbering's working list of directions

    // ---- Contents of the other puzzle kinds' sheets ----
    platform::Array<int> solet{26};                 // letter code: code number of A..Z in entries 1..26
    QString Jumbleword;                             // final jumble word
    platform::Array<QString> Jword{30};             // word carrying each letter of the jumble word
    platform::Array<int> jpos{30};                  // position of the boxed letter in that word
    platform::Array<QString> jclues{30};            // clue of that word
    QString JumbleClue;                             // clue of the final jumble word
    QString Caption;                                // caption under the cartoon jumble's cartoon
    QImage Jumbleart;                               // cartoon of the cartoon jumble
    platform::Array<int> t;                         // word-match order (indices into the word list)
    platform::Array<int> ran;                       // word-match draw marks, then a copy of the order
    platform::Array<QString> circlet{8};            // letters of each ring of the circle find-a-word
    platform::Array<QString> circletsol{8};         // each ring's answer letters
    int pin = 0;                                    // used only by an unreached circle drawing routine
    QString cmess;                                  // secret message of the clueless puzzle
    int misscnt = 0;                                // words the clue find-a-word grid left out

    // ---- Print and layout options of the crossword sheets ----
    bool printborder = false;                       // border round each page
    bool printpuzzle = false;                       // print the puzzle sheet
    bool printclues = false;                        // print the clue lists
    bool printcolour = false;                       // circle find-a-word in colour
    bool printpuzzcolour = false;                   // sheets in colour rather than black and white
    bool printsolution = false;                     // print the answer sheet after the puzzle
    int solution = 0;                               // 1 while an answer sheet is drawn
    int hints = 0;                                  // letters given: 0 none, 1 first, 2 vowels, 3 consonants (4 clueless)
    int blackouts = 0;                              // grid look: 0 shadowed boxes, 1 blacked out, 2 plain
    int cluesize = 0;                               // point size of the clue text
    int numbersize = 0;                             // point size of the clue numbers in cells
    int cluecolumns = 0;                            // clue layout: 1 one stream, 2 side by side
    int solutiontype = 0;                           // answer sheet: 0 full grid, 1 small grid, 2 text only
    int scaletofit = 0;                             // 1 scales printed grids to the print area
    int borderthickness = 0;                        // border width preference; does not change the border
    int headingtype = 0;                            // title style: 0 bold underlined, 1 bold, 2 underlined, 3 plain
    int titlesize = 0;                              // point size of the printed title
    bool printfooter = false;                       // print the footer on each page
    bool PrintDate = false;                         // print the date on each page
    bool printwordlist = false;                     // print the answers under the crossword
    bool answerlength = false;                      // add the answer length to each clue
    int preview = 0;                                // 1 while drawing for the on-screen preview
    double scalecrossx = 0;                         // horizontal scale of the printed grid
    double scalecrossy = 0;                         // vertical scale of the printed grid
    int ScaleCrossClip = 0;                         // size factor of the clipboard crossword picture
    int Communicative = 0;                          // communicative sheet being drawn, 1..3
    int currentclueless = 0;                        // 1 when the clueless puzzle uses the current crossword

    // ---- Options of the other puzzle kinds' sheets ----
    int level = 0;                                  // clueless level 1..4: how many code letters are given
    bool message = false;                           // clueless puzzle carries the secret message
    bool Wordlistlines = false;                     // clueless sheet prints writing lines
    int Lines = 0;                                  // writing lines per entry on the definitions sheet
    bool printjumblesolclue = false;                // jumble clue on the jumble answer sheet
    int flettercase = 0;                            // 1 upper case on second-grid and jumble sheets

    // ---- Page colours and the colour tables ----
    platform::Colour HeaderColour;                  // printed title
    platform::Colour InstructionColour;             // printed instructions
    platform::Colour PuzzleColour;                  // grid box outlines
    platform::Colour WordlistHeadingColour;         // clue headings and numbers
    platform::Colour WordlistColour;                // clue and word-list text
    platform::Colour BorderColour;                  // page border
    platform::Colour FooterColour;                  // footer
    platform::Colour BoxfillColour;                 // fill of empty printed boxes
    platform::Array<platform::Colour> ColourPit{10}; // colour table: 1..8 sheet colours, 0 white, 9 grey, 10 black
    platform::Array<platform::Colour> Colourit{10}; // second colour table; never assigned

    // ---- Fonts, clue headings and footer ----
    QString puzzlefont;                             // font of grid letters and word-game sheets
    QString cluefont;                               // font of the clue lists
    QString titlefont;                              // font of the printed title
    QString acrosstitle;                            // heading above the across clues
    QString downtitle;                              // heading above the down clues
    QString footer;                                 // page footer text

    // ---- Web page export ----
    int htmltype = 0;                               // web page kind: 0 static, 1 playable
    QString HTMLTitleHexColor;                      // title colour as six hex digits
    QString HTMLBkgndHexColor;                      // background colour as six hex digits
    QString HTMLTextHexColor;                       // text colour as six hex digits
    platform::Colour HTMLTitleColor;                // title colour kept between openings of the options
    platform::Colour HTMLBkgndColor;                // background colour kept likewise
    platform::Colour HTMLTextColor;                 // text colour kept likewise
    bool printhtmlsol = true;                       // write the solution page with the web page
    bool showhtmlclues = false;                     // nothing reads it

    // ---- Generator and search settings ----
    int startpos = 0;                               // first word: 0 random, 1 down mid-column, 2 across mid-row
    QString tempsearchtime;                         // search-time preference: "Quick", "Medium", "Long" or empty
    int searchtime = 0;                             // search effort taken from tempsearchtime
    int wordplacement = 0;                          // regenerate order: 0 random, 1 length, 2 alphabetical
    int MaxWords = 0;                               // words a dictionary search keeps

    // ---- Files, saving and the dialogs' answers ----
    QString currentdir;                             // absolute path where the next file dialog starts
    QString currentgdir;                            // absolute path of the picture file last chosen
    QString currentfile;                            // name of the open document, shown in the title
    QString savevolfile;                            // absolute path that Save writes to; empty asks
    QString savevolfileold;                         // previous savevolfile, restored when Save As is cancelled
    bool gsavecrossword = false;                    // the puzzle has unsaved changes
    int saveaction = 0;                             // 2 when the puzzle changed, read by the document writer
    bool cansave = false;                           // nothing reads it: Save follows hasChangesToSave()
    bool cansaveas = false;                         // Save As and Save As Player File are enabled
    QString ButtonPressed;                          // answer left by the last modal window that sets it
    bool AlreadyDoneSaveCheck = false;              // quitting's save check already ran
    QImage cliptemp;                                // crossword picture bound for the clipboard
    bool quitflag = false;                          // nothing reads it
    int exporttype = 0;                             // nothing reads it
    int padpuzzleheader = 0;                        // nothing reads it
    int totalpages = 0;                             // page counter of the definitions sheet; nothing reads it

    // ---- Import, export and dictionary state ----
    int sseparator = 0;                             // word/clue separator: 0 tab, 1 " : "
    platform::Array<QString> tempwc;                // lines of the word/clue file being imported
    int importfile = 0;                             // 1 when the import preview's lines can be imported
    bool editlistbox = false;                       // word-list editor opens on the current list
    std::shared_ptr<ADictionary> myDictionary;      // the loaded word/definition dictionary
    bool dictbuild = false;                         // the dictionary has been loaded

    // ---- Main window and editing state ----
    int oldx = 0;                                   // window width the scale factors are measured against
    int oldy = 0;                                   // window height the scale factors are measured against
    double scalex = 0;                              // horizontal scale of the editing canvas
    double scaley = 0;                              // vertical scale of the editing canvas
    int xs = 0;                                     // left pixel of the first grid column on the canvas
    bool showgrid = false;                          // draw the grid lines on the editing canvas
    int pick = 0;                                   // index of the selected placed word
    int oldpick = 0;                                // index of the word framed before
    int OldL = 0;                                   // length of the word framed before
    int Oldir = 0;                                  // direction of the word framed before
    int regen = 0;                                  // 1 after a rebuild: the next highlight erases nothing
    int upick = 0;                                  // selected row of the unused-word list
    int drop = 0;                                   // 1 while a dropped or opened file is read; nothing reads it
    QString pad;                                    // padding text; nothing reads it
    bool ShowHelp = false;                          // nothing reads it
    bool CopyToClip = false;                        // never assigned; the canvas drawing tests it
    QImage tempic;                                  // never assigned; used by an unreached clue printer
    QImage tempic2;                                 // likewise
    QImage tempic3;                                 // likewise
    QImage tempic4;                                 // likewise

    // ---- Message boxes ----
    // The standard message box: heading, explanation and "OK"; a non-empty third text adds a
    // "Cancel" button. Which button closed it is not reported.
    void MessageOkCancel(const QString &message, const QString &explanation, const QString &cancel);
    // A question with the action and alternate buttons, and the cancel button only when the
    // third text is not empty. Returns 1 action, 2 cancel, 3 alternate, 0 otherwise.
    int MessageSelect(const QString &message, const QString &explanation, const QString &cancel,
                      const QString &actionCaption, const QString &cancelCaption,
                      const QString &alternateCaption);
    // Kept for the version-check menu handler; it does nothing.
    void CheckVersion();

    // ---- Operations defined by other areas ----
    // Each area declares its own operations on the shared state here and defines them in its
    // own folder (the generator's in maker/generator, the document readers in maker/model).

    // Preference file (maker/model/Prefs.cpp): writes the 49 preference lines from the current
    // settings; true when written, otherwise the failure has been shown.
    bool Saveprefs();
    // Puzzle picture (maker/model/Picture.cpp): the picture scaled to the largest size with its
    // proportions that fits width x height; null stays null.
    QImage resizepicture(const QImage &picture, int width, int height);
    // Grid edge counts (maker/model/EdgeCounts.cpp): the blank rows and columns round the
    // used part of the grid, for the printed sheet on surface (which is not read).
    void CalculateRows(const platform::Graphics *surface = nullptr);
    // Save check before closing (maker/model/SaveCheck.cpp): true when closing may go ahead.
    bool SaveCheck();
    // Placed words with changes not yet saved: what Save writes, and what closing or replacing
    // the puzzle asks about first.
    bool hasChangesToSave() const { return totalwords > 0 && gsavecrossword; }
    // What a command is about to do with the puzzle, which decides what it may lose: closing
    // and replacing a puzzle lose its unsaved placed words; the word-list commands replace
    // every unsaved change, placed or not.
    enum class SaveOccasion { Closing, Replacing, ReplacingAnyChange };
    // The one save-changes decision (maker/model/SaveCheck.cpp) of every command that closes
    // or replaces the puzzle: with something to lose, asks "Save changes...?" and carries the
    // answer out. True when the command may go on: nothing to lose, "Don't Save", or "Save"
    // and the document written (or no placed word to write). A prompt closed without an
    // answer counts as Cancel.
    bool askToSaveChanges(SaveOccasion occasion);

    // Crossword documents (maker/model/DocumentReader.cpp): opens the document or player file
    // at path handed in by a drop or the desktop. The file is read and checked first; only
    // then is the puzzle reset and replaced by it. A refused file changes nothing.
    void OpenKV(const QString &path);
    // Player file (maker/model/PlayerFile.cpp): asks for a file and writes the puzzle for the
    // player program; true only when the file was written.
    bool SavePQZ();

    // Second-grid fills (maker/generator): the find-a-word fill and its placement at one cell,
    // and the clueless fill with its crossing search and fit test on the borrowed xzone/yzone.
    void SetFwords();
    void Tryfword(int x, int y);
    void SetCWords();
    void searchfwords();
    void checkFfit(int x, int y);

    // The one writer of crossword letters: letter(x, y) and its code in lettercode. A cell
    // outside the grid arrays raises IndexError before anything is written.
    void setLetter(int x, int y, const QString &text);
    // Every code of lettercode computed afresh from letter.
    void recodeLetters();

    // Crossword placement (maker/generator): the fit test at a start cell (result in check and
    // section), placement at one cell, the typed word's placement, the crossing search, one
    // retry pass over the unused words, removal of the last word and its relocation.
    void checkfit(int x, int y);
    void Tryword(int x, int y);
    void Setwords();
    void Searchwords(int n);
    void tryunusedwords();
    void moveold(int a);
    void relosearch2();
    // Regeneration (maker/generator): the rebuild from the entered words, the grid clearing it
    // starts with, the canvas cell positions, and the rebuild after a word-list import with its
    // own crossing search for currword.
    void resetwords();
    void ClearWords();
    void resetgrid();
    void resetwords2();
    void Searchwords2();
    // Relocation (maker/generator/Removal.cpp, Relocation.cpp): where GeneratorOps::removeold
    // last took a word from, so that a relocation that finds no other place can put the word
    // back where it stood.
    struct RemovedWord
    {
        QString word;
        int index = 0;
        int dir = 0;
        int x = 0;
        int y = 0;
    };
    RemovedWord removedword;
};

// Letter codes: two letters have the same code exactly when QString::compare(...,
// Qt::CaseInsensitive) finds them equal (Qt compares each character's case folding). A cell that
// holds one letter other than "~" has that letter's code; an empty cell has kEmptyCell; a cut-out
// cell ("~") or a cell holding more than one character has kNoLetterCell: it is filled but holds
// no letter of any word. Codes of letters carry kLetterFlag, so no letter, not even U+0000, has
// either of the other two codes.
constexpr char32_t kEmptyCell = 0;
constexpr char32_t kNoLetterCell = 1;
constexpr char32_t kLetterFlag = 0x80000000;
inline char32_t letterCode(QChar letter)
{
    // Qt folds each UTF-16 unit on its own when it compares one-character strings, so half of a
    // surrogate pair is its own code. Of the ASCII characters only A-Z fold, to a-z.
    const char16_t unit = letter.unicode();
    if (unit < 0x80)
        return kLetterFlag | (unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
    return kLetterFlag | QChar::toCaseFolded(char32_t{unit});
}
char32_t cellCode(const QString &cell);
// Where the code of cell (column, row) stands in lettercode.
constexpr int letterCodeIndex(int column, int row)
{
    return column * 21 + row;
}

extern GlobalsModule Globals;

// Gives every member its initial value again (tests start from a clean state with it).
void resetGlobals();

} // namespace maker
