#pragma once
// The sheet of a print job being drawn: one Page per job, made by the Printer and owned by the
// report. It holds the drawing surface, the margins in inches, the header and footer records,
// the print columns, the sheet number and the line cursors, and turns them into positions in
// units of the surface: the print area, the header, body and footer bands, the line height
// and the first and last body line. Every printed sheet of every puzzle kind is drawn through
// it.
//
// Positions have their origin at the printable area's corner, y growing downwards; a line
// cursor is the baseline of the next line of text. A value worked out in real arithmetic
// drops its fraction when it becomes a whole position.
//
// Once the last sheet of the page range chosen in the print dialog is finished, the page lets
// go of its surface (g becomes null): its drawing operations and page breaks then do nothing,
// and so does the surface itself for whoever still holds it.
//
// The page carries the state it prints (state): drawing code reads the puzzle and the print
// settings from the page it draws on, so a test can print a state of its own.

#include "maker/render/PageArea.h"
#include "maker/wordgames/WordGamePage.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform {
class Graphics;
} // namespace platform

namespace maker {

struct GlobalsModule;
class Printer;

// One print column; Width includes both pads. Alignment: 0 left, 1 centred, 2 right.
struct Column
{
    Column(const QString &name, int width, int pad) : Name(name), Width(width), Pad(pad) {}

    QString Name;
    int Width = 0;
    int Pad = 0;
    int Alignment = 0;
};

// A header or footer band: its height in inches, its texts (which may hold "*PageNumber*")
// and their style.
struct HeaderFooter
{
    QString TextCenter;
    QString TextRight;
    QString TextLeft;
    int FontSize = 0;
    double Height = 0;
    QString FontName;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
};

// PageArea holds CurrentLine, the main line cursor (0: nothing placed on this sheet yet), and
// the print area's left and width as the renderers read them (see area()); the word-game
// sheets read the page through WordGamePage.
class Page : public WordGamePage
{
public:
    Page(GlobalsModule &state, std::unique_ptr<platform::Graphics> surface, int pageHeight, int pageWidth,
         Printer &printer);
    // Lets go of the surface: the sheet drawn last is printed when its number lies in the
    // chosen range, and the job's output is complete.
    ~Page();
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    // The state printed. Not const: a puzzle sheet leaves its hint forms, letter codes and clue
    // order there for the answer sheet of the same job.
    GlobalsModule &state;
    // The surface of the job; null once the chosen range is used up.
    platform::Graphics *g = nullptr;

    // The renderers' view of the page, with the print area worked out now.
    const PageArea &area();
    // Lets go of the surface as the page's end does: the sheet drawn last prints when its
    // number lies in the chosen range. False when the printer refused the job's output (a
    // file that cannot be written).
    bool Finish();

    // ---- Geometry ----
    // The margins and bands in inches, and the positions worked out from them in units of the
    // surface, so that every sheet lays itself out on the same print area whatever the printer.
    double Spacing = 1.0;
    double LeftMargin = 1.0;
    double BottomMargin = 1.0;
    double TopMargin = 1.0;
    double RightMargin = 1.0;
    HeaderFooter Header;
    HeaderFooter Footer;

    int PrintAreaLeft() const;
    int PrintAreaTop() const override;
    int PrintAreaWidth() const override;
    int PrintAreaHeight() const;
    int PrintAreaRight() const override;
    int PrintAreaBottom() const;
    int HeaderTop() const;
    int HeaderBottom() const;
    int BodyTop() const override;
    int BodyBottom() const;
    int FooterTop() const override;
    int FooterBottom() const;
    // In the surface's current font: the first and last body baselines.
    int BodyFirstLine() const;
    int BodyLastLine() const;

    // The surface's text style; the page keeps no copy.
    QString FontName() const;
    void FontName(const QString &name);
    int FontSize() const;
    void FontSize(int points);
    bool FontBold() const;
    void FontBold(bool on);
    bool FontItalic() const;
    void FontItalic(bool on);
    bool FontUnderline() const;
    void FontUnderline(bool on);

    // Moves CurrentLine down by that many lines, or, when the line would pass the body,
    // finishes the sheet and starts the next one (CurrentLine then stands on its first line).
    void NextLine(double lines) override;
    // Finishes the sheet: frames and sends it when in the chosen range, or lets go of the
    // surface when it is the range's last sheet.
    void Print();
    // Starts the next sheet: clears the surface, counts the sheet and frames it.
    void NextPage();
    // Starts a sheet of its own with nothing framed on either (the answer sheet, the second
    // partner's sheet): the sheet drawn so far goes as Print sends it, and the new one counts.
    void TurnSheet();
    // A sheet that runs down the page asks for more paper: the sheet goes as TurnSheet sends
    // it and the next one counts, so the footer numbers and the chosen page range stay right.
    void NextSheetOfPaper() override;
    // Clears the whole surface.
    void Erase();
    // The text with every "*PageNumber*" replaced by the sheet number.
    QString ReplaceConstants(const QString &text) const;

    // ---- Columns and the clue cursors ----
    // The print columns, left to right; column n (from 1) is Columns[n - 1].
    std::vector<Column> Columns;
    int CurrentLineAcross = 0; // columns 1 and 2: the across clues
    int CurrentLineDown = 0;   // columns 3 and 4: the down clues
    int DClueHeight = 0;
    bool downcomplete = false;
    int ClueHeight = 0;
    int AClueHeight = 0;
    bool acrosscomplete = false;
    // True while column headings are drawn: no rule between the columns beside them.
    bool heading = false;
    bool PrintAcross = false;
    bool PrintDown = false;
    // The inner width of the column drawn last, in which clue heights are measured.
    int ColumnWidthPixels = 0;

    // The across (down) entry does not fit on this sheet: its column waits, and once both wait
    // (or the other is finished) the main line moves one line on, turning the sheet in time.
    void NextLineAColumn(const QString &text);
    void NextLineDColumn(const QString &text);
    // Moves a column cursor down by the height of the text in the column.
    void NextLineColumn(const QString &columnName, const QString &text);

    // ---- Drawing ----
    // Text on the line cursor, the clue columns and each sheet's frame, all placed within the
    // print area worked out above.
    // One condensed line on CurrentLine at the print area's left, centre or right.
    void DrawLeft(const QString &text);
    void DrawCenter(const QString &text);
    void DrawRight(const QString &text);
    // The instructions: one centred line, or wrapped when too wide; CurrentLine moves below.
    void DrawCenterInstruct(const QString &text);
    // A column of width and pad in inches, appended after the last.
    void AddColumn(const QString &name, double width, double pad);
    // The text in column n, wrapped, at the line cursor of its column pair.
    void DrawColumn(int number, const QString &text);
    // The rule between the across and the down columns, grown to the lower cursor.
    void DrawColumnLine(int number, int n, const QString &text);
    // The height of the text wrapped to ColumnWidthPixels, kept in ClueHeight.
    int GetCluePosition(const QString &text);
    // The frame of a sheet: the border, and the footer texts with the sheet number.
    void DrawHeaderAndFooter() override;
    // The footer's texts on the footer line in the footer's style, each at the largest size up
    // to the footer's own that fits inside the footer box.
    void DrawFooterTexts();
    void DrawBorder(int n);

protected:
    int LineHeight() const;
    bool ColumnExists(int number) const;
    int ColumnLeft(int number) const;

private:
    void Draw(const QString &text, int x, int width, bool condense);
    void Draw1(const QString &text, int x, int width, bool condense, int number);
    void startSheetCursors();
    void sendSheet(bool framed);
    void letGoOfSurface(bool sendLastSheet);

    std::unique_ptr<platform::Graphics> mSurface;
    Printer &mPrinter;
    int mPageNum = 1;
    int mHeight = 0;
    int mWidth = 0;
};

} // namespace maker
