// The crossword as a picture for the clipboard: the puzzle, boxed in the chosen grid style with
// its numbers, hints and hyphens over the puzzle's picture, or the small solution. Every size
// grows with the size factor ScaleCrossClip; the small insets (the shadow's offset, the
// numbers' inset) do not.
#include "maker/render/ClipboardPictures.h"

#include "maker/model/Globals.h"
#include "maker/render/EditorRenderers.h"
#include "maker/render/GridLetters.h"

#include "platform/Graphics.h"

namespace maker {

namespace {

const platform::Colour kWhite{255, 255, 255};
const platform::Colour kBlack{0, 0, 0};
const platform::Colour kGreyBlock{100, 100, 100};
// Every second lettered cell of a colour picture is framed in this red.
const platform::Colour kAlternateFrame{255, 50, 50};

// The raster painter draws nothing beyond this many pixels a side: a larger picture cannot be
// made.
constexpr qint64 kLargestSide = 32767;

// Real values become pixels by dropping their fraction, toward zero.
int trunc(double v)
{
    return static_cast<int>(v);
}

bool isVowel(const QString &letter)
{
    return QStringLiteral("AEIOU").contains(letter, Qt::CaseInsensitive);
}

// Whether the puzzle gives a lettered cell's letter: the first letters, or the vowels or the
// consonants of the unnumbered cells (a hyphen counting as a consonant). A cut-out cell never.
bool givesLetter(const GlobalsModule &G, const QString &letter, bool numbered)
{
    if (letter == QLatin1String("~"))
        return false;
    switch (G.hints) {
    case 1:
        return numbered;
    case 2:
        return !numbered && isVowel(letter);
    case 3:
        return !numbered && !isVowel(letter);
    default:
        return false;
    }
}

// The baseline's drop below the box's top, in units of the size factor, before the letter's
// own height is added. In the preview a capital given as a hint sits one unit lower than a
// hyphen.
int letterDrop(const GlobalsModule &G, bool hyphen)
{
    const bool asStored = G.lettercase == 1;
    if (G.preview == 1)
        return asStored ? (hyphen ? 5 : 6) : 7;
    return asStored ? 8 : 7;
}

// A given letter or a hyphen centred across the box at (left, top); it is measured as stored,
// also when it is drawn in lower case. Its baseline is placed at the plain size and then moved
// with the size factor: a line height taken at the larger size grows faster than the box and
// would put the letter on or below the box's bottom edge.
void drawLetter(platform::Graphics &surface, const GlobalsModule &G, const QString &letter, int left, int top, int drop)
{
    const int S = G.ScaleCrossClip;
    const bool large = G.scaletofit != 0;
    const int size = large ? 12 : 10;
    surface.TextFont(G.puzzlefont);
    surface.TextSize(size);
    const int height = surface.StringHeight(letter, 30) - (large ? 2 : 1);
    surface.TextSize(size * S);
    const int dx = trunc((20 * S - surface.StringWidth(letter)) / 2 + 1);
    surface.DrawString(G.lettercase == 1 ? letter : letter.toLower(), left + dx, top + (drop + height) * S);
}

} // namespace

void ClipboardPictures::DrawCrosswordClip(GlobalsModule &G, platform::Graphics &surface, int /*x*/)
{
    G.oldxzone = G.xzone;
    G.oldyzone = G.yzone;
    EditorRenderers::cluenum(G);

    const int S = G.ScaleCrossClip;
    if (gridletters::showsPicture(G))
        gridletters::drawPicture(surface, G, 0, 0, (21 * G.xzone + 5) * S, (21 * G.yzone + 5) * S);

    if (G.totalwords <= 0)
        return;

    const int box = 21 * S;
    const int pitch = 21 * S - 1;
    const bool shaped = G.applyshape != 0;
    // In colour the lettered cells' frames alternate, in drawing order, between the puzzle
    // colour and red.
    bool alternate = false;

    for (int r = 1; r <= G.yzone; ++r) {
        for (int c = 1; c <= G.xzone; ++c) {
            const int left = 5 + (c - 1) * pitch;
            const int top = 5 + (r - 1) * pitch;
            const QString &letter = G.letter(c, r);

            if (letter.isEmpty()) {
                if (shaped ? G.grid(c, r) == 2 : G.blackouts == 1) {
                    surface.ForeColor(G.printpuzzcolour ? G.BoxfillColour : kGreyBlock);
                    surface.FillRect(left, top, box, box);
                    surface.ForeColor(G.printpuzzcolour ? G.PuzzleColour : kBlack);
                    surface.DrawRect(left, top, box, box);
                }
                continue;
            }

            // With a shape applied the picture shows through: frames only.
            if (!shaped)
                gridletters::fillLetterBox(surface, G, left, top, box, box, 4);
            if (G.printpuzzcolour) {
                surface.ForeColor(alternate ? kAlternateFrame : G.PuzzleColour);
                alternate = !alternate;
            } else {
                surface.ForeColor(kBlack);
            }
            if (!shaped || G.grid(c, r) == 2)
                surface.DrawRect(left, top, box, box);
            surface.ForeColor(kBlack);

            const bool numbered = G.clnum(c, r) > 0;
            if (numbered) {
                surface.TextFont(QStringLiteral("Times"));
                surface.TextSize(G.numbersize * S);
                surface.DrawString(QString::number(G.clnum(c, r)), left + 3, trunc(top + surface.TextHeight() - S));
            }
            if (givesLetter(G, letter, numbered))
                drawLetter(surface, G, letter, left, top, letterDrop(G, false));
            if (letter == QLatin1String("-"))
                drawLetter(surface, G, letter, left, top, letterDrop(G, true));
        }
    }
}

void ClipboardPictures::DrawCrosswordClipSolSmall(const GlobalsModule &G, platform::Graphics &surface, int /*x*/)
{
    if (G.totalwords < 1)
        return;

    const int S = G.ScaleCrossClip;
    const int box = 11 * S;
    for (int r = 1; r <= G.yzone; ++r) {
        for (int c = 1; c <= G.xzone; ++c) {
            const int left = 5 + (c - 1) * 10 * S;
            const int top = 10 + (r - 1) * 10 * S;
            const QString &letter = G.letter(c, r);
            // Cells cut out by a shape stay blank.
            if (letter == QLatin1String("~"))
                continue;
            surface.ForeColor(letter.isEmpty() ? kGreyBlock : kWhite);
            surface.FillRect(left, top, box, box);
            surface.ForeColor(kBlack);
            surface.DrawRect(left, top, box, box);
            if (letter.isEmpty())
                continue;
            surface.TextFont(QStringLiteral("Times"));
            surface.TextSize(6 * S);
            const int dy = trunc(10 * S - surface.TextHeight() / 2 + 1);
            const int dx = trunc((10 * S - surface.StringWidth(letter)) / 2);
            surface.DrawString(G.lettercase == 1 ? letter : letter.toLower(), left + dx, top + dy);
        }
    }
}

QSize ClipboardPictures::CrosswordClipSize(const GlobalsModule &G)
{
    const qint64 S = G.ScaleCrossClip;
    qint64 width = 0;
    qint64 height = 0;
    if (G.solution != 0) {
        width = 250 * S + 15;
        height = 200 * S + 20;
    } else if (G.newbmp == 1) {
        width = 525 * S + 15;
        height = 420 * S + 15;
    } else {
        width = 21 * G.xzone * S + 15;
        height = 21 * G.yzone * S + 15;
    }
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

QImage ClipboardPictures::CrosswordClipPicture(GlobalsModule &G)
{
    const QSize size = CrosswordClipSize(G);
    if (size.isEmpty())
        return {};
    QImage picture(size, QImage::Format_ARGB32);
    if (picture.isNull())
        return {};
    // The renderers paint no background: what they leave is white paper.
    picture.fill(Qt::white);
    {
        platform::Graphics surface(picture);
        if (G.solution != 0)
            DrawCrosswordClipSolSmall(G, surface, 0);
        else
            DrawCrosswordClip(G, surface, 0);
    }
    return picture;
}

QImage ClipboardPictures::CrosswordClipPicture()
{
    return CrosswordClipPicture(Globals);
}

} // namespace maker
