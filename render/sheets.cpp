// The sprite sheets ImageList1 and ImageList2: pixel art kept as XPM text, one character a pixel,
// '.' transparent.
#include "render/sheets.h"

#include <array>
#include <initializer_list>

#include "render/blit.h"

namespace marvoke {

namespace {

// Khaki foliage streaked with green boughs on a brown trunk three pixels wide.
constexpr std::array<const char*, 32> coniferRows = {
    "...............G................",
    "..............yyy...............",
    "..............GGG...............",
    "..............yyyy..............",
    "............yGyGyyy.............",
    ".............yyyyy..............",
    "............yyGGyyy.............",
    "...........yyGGyGGyy............",
    "..........yGGyyGyyGGy...........",
    "..........GyyyyyyyyyGG..........",
    "...........yyyyGGyyy............",
    "..........yGyyyyyyyyy...........",
    ".........yyyyGGGGGyyyy..........",
    ".........yyGGyyyyyGGyyy.........",
    ".......GyGGyyyyGyyGyGGyy........",
    ".........yyyyGyyyyyyyy..........",
    "........GyyyyyyGyyyGyyy.........",
    "........yyyyyGGyGGyyyyyy........",
    "......yyyGyGGyyGyyGGGyyyy.......",
    ".....yyyyGGyyyyGyyyyGGyyy.......",
    "......yGGyGyyyyGyyyyyGGGy.......",
    "..............bbb...............",
    "..............bbb...............",
    "..............bbb...............",
    "..............bbb...............",
    "..............bbb...............",
    "..............bbb...............",
    "..............bbb...............",
    "..............bbb...............",
    "..............bbb...............",
    "..............bbb...............",
    "..............bbb...............",
};

// A round crown of olive and dark green leaves on a brown trunk four pixels wide.
constexpr std::array<const char*, 32> broadleafRows = {
    "..........O.O..O................",
    ".......OO.OOOOOOO.O.............",
    ".....OOOOODOOODOOOD.............",
    "....OOOOOOOOOODDOODOOD..........",
    "...OOOOOOODODDDDDDDODD..........",
    "..OOOOOOOODOOOODOOODOODD........",
    "..OOOOODOOODDDODDDOODDODD.......",
    ".OOOODODODDDDOOOOOODDODDD.......",
    "OOOOOOOOOOOOODDDDDODDDDD.D......",
    "OODOODOODOOODDOODDDDDDDDD.......",
    ".OOOOOOODODOODDOODDDODDDDD......",
    "OOODOODDODDDDDODDDDODDDDDD......",
    "OODDODODDDDDOOODOODDDDDDD.......",
    ".DODDOODODDDDDDODDDDDDDDD.......",
    "..OOODDDDDDDODDDDDDDDDDDD.......",
    "..OOODDOOOODDDDDDDDDDDDDD.......",
    "..D.OODDDDDDDDDDDDDDDDDD........",
    "...ODOODDDDDDDDDDDDDD.D.........",
    "....D.DDDODDDDDDDDDDDD..........",
    ".......DDDDDDDDDDD.D............",
    "........DD.DDD.DD...............",
    "...........bbbb.................",
    "...........bbbb.................",
    "...........bbbb.................",
    "...........bbbb.................",
    "...........bbbb.................",
    "...........bbbb.................",
    "...........bbbb.................",
    "...........bbbb.................",
    "...........bbbb.................",
    "...........bbbb.................",
    "...........bbbb.................",
};

// Mast, dome (o) and hull (t, black below) shared by both ships; only the palette tells them apart.
constexpr std::array<const char*, 32> shipRows = {
    ".............rr.................",
    ".............rr.................",
    "..............r.................",
    "..............r.................",
    "..............r.................",
    "..............r.................",
    "..............r.................",
    "............rrrrrrrr............",
    "..........rroooooooorr..........",
    ".........roooooooooooor.........",
    "........roooooooooooooor........",
    "........roooooooooooooor........",
    ".......roooooooooooooooor.......",
    ".......roooooooooooooooor.......",
    ".......roooooooooooooooor.......",
    "....gggggggggggggggggggggggg....",
    "...gttttttttttttttttttttttttg...",
    "...gttttttttttttttttttttttttg...",
    "ggggttttttttttttttttttttttttgggg",
    "gttttttttttttttttttttttttttttttg",
    "gkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkg",
    "ggggkkkkkkkkkkkkkkkkkkkkkkkkgggg",
    "...gkkkkkkkkkkkkkkkkkkkkkkkkg...",
    "...gkkkkkkkkkkkkkkkkkkkkkkkkg...",
    "....gkkkkkkkkkkkkkkkkkkkkkkg....",
    "....gkkkgkkkkgkkkkgkkkkgkkkg....",
    "....gkkgggkkgggkkgggkkgggkkg....",
    ".....gkkgkkkkgkkkkgkkkkgkkg.....",
    ".....gkkkkkkkkkkkkkkkkkkkkg.....",
    "......gkkkkkkkkkkkkkkkkkkg......",
    "......gkkkkkkkkkkkkkkkkkkg......",
    ".......gggggggggggggggggg.......",
};

// Black outline, highlight (h) at the upper left, fill (f) red or olive.
constexpr std::array<const char*, 10> ballRows = {
    "...kkkk...",
    ".kkffffkk.",
    ".khhffffk.",
    "khhffffffk",
    "khfffffffk",
    "kffffffffk",
    "kffffffffk",
    ".kffffffk.",
    ".kkffffkk.",
    "...kkkk...",
};

// Assembles an XPM from its header and colour lines and its pixel rows, so that pictures of the
// same shape share one set of rows.
template <std::size_t Rows>
QImage fromxpm(std::initializer_list<const char*> header, const std::array<const char*, Rows>& rows)
{
    // XPM order is fixed: the size line, one line per colour, then the pixel rows. A tree has 5
    // header strings and 32 rows, 37 in all. The size line gives width, height, number of colours
    // and characters per pixel, so adding a colour to a palette means raising its third number
    // too.
    std::vector<const char*> xpm(header);
    xpm.insert(xpm.end(), rows.begin(), rows.end());
    // The constructor reads the text into pixels of its own, so the vector is needed only until it
    // returns.
    QImage picture(xpm.data());
    // A header that disagrees with its colour lines or rows can leave a null image; the assert
    // stops on it in builds that keep asserts.
    assert(!picture.isNull());
    // drawopaque() asserts ARGB32 and tells pixels apart by alpha, so the picture is converted
    // from whatever format the loader chose. The colour None arrives as alpha 0, the other colours
    // as alpha 255.
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// The shape of a picture in flat grey: the back trees' silhouettes.
QImage silhouette(const QImage& picture)
{
    // The pixels start uninitialised, so the loops write each of them, the transparent ones
    // included.
    QImage grey(picture.size(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The test is the same as in drawopaque(), so the silhouette covers just the pixels
            // the original would draw. The 0u is alpha 0 and leaves the canvas alone; the grey
            // itself needs alpha 255 to show at all.
            grey.setPixel(x, y, qAlpha(picture.pixel(x, y)) == 255 ? sheet::silhouetteGrey : 0u);
        }
    }
    return grey;
}

}  // namespace

SpriteSheets loadspritesheets()
{
    // Each letter used in the rows needs a colour line here, and the dot must stay None so that
    // the background is skipped when drawing.
    const QImage conifer = fromxpm({"32 32 4 1", ". c None", "y c #808040", "G c #008000", "b c #804000"},
                                   coniferRows);
    const QImage broadleaf = fromxpm({"32 32 4 1", ". c None", "D c #006030", "O c #808000", "b c #804000"},
                                     broadleafRows);
    // Both ships are built from the same rows and so cover the same pixels. The palettes differ in
    // two letters: the dome o is #FF8040 here and #0080FF on the second ship, the hull t #008080
    // here and #0000FF there. A change to shipRows alters both.
    const QImage ship1 = fromxpm({"32 32 6 1", ". c None", "r c #800000", "o c #FF8040", "g c #808080",
                                  "t c #008080", "k c #000000"},
                                 shipRows);
    const QImage ship2 = fromxpm({"32 32 6 1", ". c None", "r c #800000", "o c #0080FF", "g c #808080",
                                  "t c #0000FF", "k c #000000"},
                                 shipRows);
    // The two balls differ only in the fill f; outline and highlight have the same colours in
    // both.
    const QImage redball = fromxpm({"10 10 4 1", ". c None", "k c #000000", "h c #007F00", "f c #FF0000"},
                                   ballRows);
    const QImage oliveball = fromxpm({"10 10 4 1", ". c None", "k c #000000", "h c #007F00", "f c #7F7F00"},
                                     ballRows);
    return SpriteSheets{
        ImageList({conifer, broadleaf, ship1, ship2, silhouette(conifer), silhouette(broadleaf)}),
        ImageList({redball, oliveball}),
    };
}

void imagelistdraw(const ImageList& sheet, QImage& canvas, int x, int y, int index)
{
    // An index outside the sheet draws nothing: ImageList1 takes 0 to 5, ImageList2 takes 0 and 1.
    // The test knows only the length of the sheet, so an index that is in range but meant for
    // another kind of picture is still drawn.
    if (index < 0 || index >= sheet.count()) {
        return;
    }
    // x and y are the top-left corner and may lie off the canvas, since drawopaque() clips. At x =
    // -5 the first five columns of the picture are skipped and the rest starts at the left edge.
    drawopaque(canvas, x, y, sheet[index]);
}

}  // namespace marvoke
