// Rendering on off-screen QImages: the sprite sheets, the window's pictures, the backdrop and the
// sprite layer, checked pixel by pixel.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "combat/flow.h"
#include "game/outline.h"
#include "render/backdrop.h"
#include "render/bitmaps.h"
#include "render/pictures.h"
#include "render/sheets.h"
#include "render/spritelayer.h"
#include "support/counting_new.h"

namespace marvoke {
namespace {

constexpr int W = 785;
constexpr int H = 372;

constexpr QRgb white = 0xffffffff;
constexpr QRgb black = 0xff000000;
constexpr QRgb darkRed = 0xff800000;
constexpr QRgb brown = 0xff804000;

bool opaque(const QImage& picture, int x, int y)
{
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && qAlpha(picture.pixel(x, y)) == 255;
}

std::set<QRgb> opaquecolours(const QImage& picture, int top = 0, int bottom = -1)
{
    if (bottom < 0) {
        bottom = picture.height() - 1;
    }
    std::set<QRgb> colours;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (opaque(picture, x, y)) {
                colours.insert(picture.pixel(x, y));
            }
        }
    }
    return colours;
}

bool samemask(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (opaque(a, x, y) != opaque(b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

// A picture in which every pixel differs from its neighbours, so a misplaced copy shows.
QImage noise(int width, int height, unsigned seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    unsigned v = seed;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            v = v * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xff000000u | (v >> 8));
        }
    }
    return image;
}

// Ridge and ground at one flat height each (ridge first, as a new game builds them), no trees.
void landscape(GameState& s, int groundHeight, int ridgeHeight, int height = H)
{
    for (int& h : s.terrain) {
        h = ridgeHeight;
    }
    buildterrainpoints(s, height);
    s.mountainpoints = s.terrainpoints;
    for (int& h : s.terrain) {
        h = groundHeight;
    }
    buildterrainpoints(s, height);
    for (TTree& tree : s.fronttrees) {
        tree.visible = false;
    }
    for (TTree& tree : s.backtrees) {
        tree.visible = false;
    }
}

const SpriteSheets& sheets()
{
    static const SpriteSheets loaded = loadspritesheets();
    return loaded;
}

// ---------------------------------------------------------------------------------------------
// Sprite sheets

// Guards against pictures of the wrong size or count, or with half-transparent pixels that a
// masked draw would treat inconsistently.
TEST(SheetsTest, SizesCountsAndAllOrNothingAlpha)
{
    struct Case {
        const ImageList* sheet;
        int count;
        int size;
    };
    for (const Case& c : {Case{&sheets().ImageList1, 6, 32}, Case{&sheets().ImageList2, 2, 10}}) {
        ASSERT_EQ(c.sheet->count(), c.count);
        for (int i = 0; i < c.count; ++i) {
            const QImage& picture = (*c.sheet)[i];
            EXPECT_EQ(picture.size(), QSize(c.size, c.size)) << "image " << i;
            EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const int alpha = qAlpha(picture.pixel(x, y));
                    ASSERT_TRUE(alpha == 0 || alpha == 255) << "image " << i << " at " << x << "," << y;
                }
            }
        }
    }
}

// Guards against trees that do not stand on the ground, reach outside their stated spans or carry
// colours of the other kind.
TEST(SheetsTest, TreeSpansTrunksAndColours)
{
    struct Case {
        int index;
        int firstColumn;
        int lastColumn;
        int trunkWidth;
        std::set<QRgb> colours;
    };
    const Case cases[] = {
        {0, 5, 24, 3, {0xff808040, 0xff008000, brown}},
        {1, 0, 25, 4, {0xff006030, 0xff808000, brown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const QImage& tree = sheets().ImageList1[c.index];
        int first = 32;
        int last = -1;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (opaque(tree, x, y)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        EXPECT_EQ(first, c.firstColumn);
        EXPECT_EQ(last, c.lastColumn);
        EXPECT_EQ(opaquecolours(tree), c.colours);
        EXPECT_EQ(opaquecolours(tree, 0, 20).count(brown), 0U) << "the trunk starts at row 21";

        int trunkLeft = -1;
        for (int y = 21; y <= 31; ++y) {
            int width = 0;
            int left = -1;
            for (int x = 0; x < 32; ++x) {
                if (opaque(tree, x, y)) {
                    EXPECT_EQ(tree.pixel(x, y), brown) << x << "," << y;
                    left = left < 0 ? x : left;
                    ++width;
                    EXPECT_EQ(x, left + width - 1) << "trunk row " << y << " has a gap";
                }
            }
            EXPECT_EQ(width, c.trunkWidth) << "row " << y;
            trunkLeft = trunkLeft < 0 ? left : trunkLeft;
            EXPECT_EQ(left, trunkLeft) << "the trunk is straight";
        }
    }
}

// Guards against ships whose parts sit in the wrong rows, whose shape differs between the players,
// or whose opaque pixels leave the hit area anywhere but along the hull's widest rows.
TEST(SheetsTest, ShipShapeHitAreaAndColours)
{
    const QImage& ship1 = sheets().ImageList1[2];
    const QImage& ship2 = sheets().ImageList1[3];
    EXPECT_TRUE(samemask(ship1, ship2));
    EXPECT_EQ(opaquecolours(ship1), (std::set<QRgb>{darkRed, 0xffff8040, 0xff808080, 0xff008080, black}));
    EXPECT_EQ(opaquecolours(ship2), (std::set<QRgb>{darkRed, 0xff0080ff, 0xff808080, 0xff0000ff, black}));

    for (const QImage* ship : {&ship1, &ship2}) {
        // The mast: rows 0 to 6, dark red, one or two pixels wide, just left of the centre.
        for (int y = 0; y <= 6; ++y) {
            int width = 0;
            for (int x = 0; x < 32; ++x) {
                if (opaque(*ship, x, y)) {
                    EXPECT_EQ(ship->pixel(x, y), darkRed);
                    EXPECT_GE(x, 12);
                    EXPECT_LE(x, 15);
                    ++width;
                }
            }
            EXPECT_TRUE(width == 1 || width == 2) << "mast row " << y;
        }
        const QRgb dome = ship->pixel(16, 10);
        EXPECT_EQ(opaquecolours(*ship, 7, 14), (std::set<QRgb>{darkRed, dome})) << "dome outlined in dark red";
        EXPECT_EQ(opaquecolours(*ship, 15, 31).count(dome), 0U);
        for (int y = 0; y < 32; ++y) {
            const bool fullWidth = opaque(*ship, 0, y) && opaque(*ship, 31, y);
            EXPECT_EQ(fullWidth, y >= 18 && y <= 21) << "row " << y;
            for (int x = 0; x < 32; ++x) {
                if (opaque(*ship, x, y) && y >= 9 && !(y >= 18 && y <= 21)) {
                    EXPECT_TRUE(x >= 3 && x <= 29) << x << "," << y << " lies outside the hit area";
                }
            }
        }
        // Down the middle: dome, then the hull's light colour above its black underside, down to
        // the bottom row, with no hole a shot could pass through.
        const QRgb hull = ship->pixel(16, 17);
        int lastLight = -1;
        int firstBlack = 32;
        for (int y = 7; y <= 31; ++y) {
            ASSERT_TRUE(opaque(*ship, 16, y)) << "row " << y;
            if (ship->pixel(16, y) == hull) {
                lastLight = y;
            }
            if (ship->pixel(16, y) == black) {
                firstBlack = std::min(firstBlack, y);
            }
        }
        EXPECT_LT(lastLight, firstBlack);
        EXPECT_GE(31 - firstBlack, 8) << "mostly black below";
    }
}

// Guards against back-tree silhouettes whose shape strays from their trees or whose grey is not flat.
TEST(SheetsTest, SilhouettesAreTheTreeMasksInFlatGrey)
{
    for (int kind = 0; kind <= 1; ++kind) {
        const QImage& silhouette = sheets().ImageList1[kind + 4];
        EXPECT_TRUE(samemask(silhouette, sheets().ImageList1[kind])) << "kind " << kind;
        EXPECT_EQ(opaquecolours(silhouette), std::set<QRgb>{sheet::silhouetteGrey});
    }
}

// Guards against a ball with opaque corners, an outline of another colour, or frames that differ
// in shape or show the wrong fill.
TEST(SheetsTest, BallFramesShareShapeWithClearCorners)
{
    const QImage& red = sheets().ImageList2[0];
    const QImage& olive = sheets().ImageList2[1];
    EXPECT_TRUE(samemask(red, olive));
    EXPECT_EQ(opaquecolours(red), (std::set<QRgb>{black, 0xffff0000, 0xff007f00}));
    EXPECT_EQ(opaquecolours(olive), (std::set<QRgb>{black, 0xff7f7f00, 0xff007f00}));
    for (const QImage* ball : {&red, &olive}) {
        for (const QPoint corner : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 9), QPoint(9, 9)}) {
            EXPECT_FALSE(opaque(*ball, corner.x(), corner.y()));
        }
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (!opaque(*ball, x, y)) {
                    continue;
                }
                const bool edge = !opaque(*ball, x - 1, y) || !opaque(*ball, x + 1, y) || !opaque(*ball, x, y - 1) ||
                                  !opaque(*ball, x, y + 1);
                if (edge) {
                    EXPECT_EQ(ball->pixel(x, y), black) << x << "," << y;
                }
                if (ball->pixel(x, y) == 0xff007f00) {
                    EXPECT_TRUE(x < 5 && y < 5) << "highlight at the upper left";
                }
            }
        }
        EXPECT_TRUE(opaque(*ball, 4, 4) && opaque(*ball, 5, 5));
    }
}

// Guards against a masked draw that paints transparent pixels, wraps round the canvas or writes
// outside it when a sprite hangs over an edge.
TEST(SheetsTest, MaskedDrawCopiesOpaquePixelsClipped)
{
    const QPoint places[] = {{100, 100}, {-10, -7}, {W - 20, H - 12}, {-31, 200}, {W - 1, -31}, {-40, 10}};
    const QImage& ship = sheets().ImageList1[3];
    for (const QPoint place : places) {
        SCOPED_TRACE(testing::Message() << place.x() << "," << place.y());
        const QImage before = noise(W, H, 5);
        QImage canvas = before;
        imagelistdraw(sheets().ImageList1, canvas, place.x(), place.y(), 3);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const int sx = x - place.x();
                const int sy = y - place.y();
                const QRgb expected = opaque(ship, sx, sy) ? ship.pixel(sx, sy) : before.pixel(x, y);
                ASSERT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The window's pictures

// Guards against pictures of the wrong size, an icon beyond 16 colours, or a cassette whose
// magenta background still shows.
TEST(PicturesTest, SizesColoursAndTransparency)
{
    const QImage icon = windowIcon();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_LE(opaquecolours(icon).size(), 16U);
    EXPECT_EQ(icon.pixel(0, 0), white);
    EXPECT_EQ(icon.pixel(31, 31), white);
    EXPECT_TRUE(opaquecolours(icon).count(0xffffff00)) << "yellow dome";
    EXPECT_TRUE(opaquecolours(icon).count(0xff008080)) << "teal hull";

    EXPECT_EQ(settingsPicture().size(), QSize(101, 165));

    const QImage cassette = cassettePicture();
    EXPECT_EQ(cassette.size(), QSize(17, 17));
    EXPECT_TRUE(cassette.hasAlphaChannel());
    EXPECT_FALSE(opaque(cassette, 0, 0));
    EXPECT_FALSE(opaque(cassette, 16, 16));
    EXPECT_TRUE(opaque(cassette, 8, 8));
    EXPECT_EQ(opaquecolours(cassette).count(0xffff00ff), 0U);
}

// ---------------------------------------------------------------------------------------------
// Backdrop

class BackdropTest : public testing::Test {
protected:
    QRgb at(int x, int y) const { return b.backbuffer.pixel(x, y); }
    void draw() { refresha(s, b, sheets(), W); }

    GameState s{};
    Bitmaps b{W, H};
};

// Guards against sky bands of the wrong colour or height, and a band boundary off by one row.
TEST_F(BackdropTest, SkyBandsFifteenRowsEachCutAtTheBottom)
{
    landscape(s, -10, -10);
    draw();
    const int rows[] = {0, 14, 15, 29, 30, 180, 359, 360, 370, 371};
    for (const int row : rows) {
        for (const int column : {0, 392, W - 1}) {
            EXPECT_EQ(at(column, row), backdrop::sky(row / 15)) << column << "," << row;
        }
    }
    EXPECT_EQ(at(5, 371), qRgb(10, 10, 242)) << "the 25th band is cut at the last row";

    // A taller area shows all 26 bands whole; the lowest is (10, 10, 250).
    constexpr int tall = 390;
    Bitmaps taller(W, tall);
    landscape(s, -10, -10, tall);
    refresha(s, taller, sheets(), W);
    EXPECT_EQ(taller.backbuffer.pixel(100, 374), qRgb(10, 10, 242));
    EXPECT_EQ(taller.backbuffer.pixel(100, 375), qRgb(10, 10, 250));
    EXPECT_EQ(taller.backbuffer.pixel(100, 389), qRgb(10, 10, 250));
}

// Guards against fills of the wrong colour, a missing or thick outline, the ridge showing over
// the ground, or the outline missing along column 0.
TEST_F(BackdropTest, RidgeAndGroundFillsAndOutlines)
{
    struct Case {
        int ground;
        int ridge;
    };
    for (const Case c : {Case{100, 200}, Case{200, 100}}) {
        SCOPED_TRACE(testing::Message() << "ground " << c.ground << " ridge " << c.ridge);
        landscape(s, c.ground, c.ridge);
        draw();
        const int groundTop = H - c.ground;
        const int ridgeTop = H - c.ridge;
        for (const int column : {1, 300, W - 1}) {
            for (int y = 0; y < H; ++y) {
                QRgb expected = backdrop::sky(y / 15);
                if (y == groundTop) {
                    expected = black;
                } else if (y > groundTop) {
                    expected = backdrop::ground;
                } else if (y == ridgeTop) {
                    expected = black;
                } else if (y > ridgeTop) {
                    expected = backdrop::ridge;
                }
                ASSERT_EQ(at(column, y), expected) << column << "," << y;
            }
        }
        for (int y = std::min(groundTop, ridgeTop); y < H; ++y) {
            ASSERT_EQ(at(0, y), black) << "column 0 is outlined from the bottom edge up, row " << y;
        }
        EXPECT_EQ(at(0, std::min(groundTop, ridgeTop) - 1), backdrop::sky((std::min(groundTop, ridgeTop) - 1) / 15));
    }
}

// Guards against ground showing where a crater has driven the height to zero or below, and the
// outline losing its last points or the fixed corners being rewritten.
TEST_F(BackdropTest, ZeroAndNegativeHeightsShowNoGround)
{
    landscape(s, 100, 200);
    for (int c = 400; c <= 440; ++c) {
        s.terrain[c] = -30;
    }
    for (int c = 500; c <= 540; ++c) {
        s.terrain[c] = 0;
    }
    s.terrainpoints[793] = TPoint{792, H};
    s.terrainpoints[794] = TPoint{0, H};
    refreshterrainpoints(s, H);  // as a blast leaves it
    draw();
    for (const int column : {405, 420, 435, 505, 520, 535}) {
        for (int y = H - 200 + 1; y < H; ++y) {
            ASSERT_EQ(at(column, y), backdrop::ridge) << column << "," << y;
        }
    }
    EXPECT_EQ(s.terrainpoints[420], (TPoint{420, H + 30}));
    EXPECT_EQ(s.terrainpoints[520], (TPoint{520, H}));
    EXPECT_EQ(s.terrainpoints[300], (TPoint{300, H - 100}));
    EXPECT_EQ(s.terrainpoints[795], s.terrainpoints[0]);
    EXPECT_EQ(s.terrainpoints[793], (TPoint{792, H}));
    EXPECT_EQ(s.terrainpoints[794], (TPoint{0, H}));

    // A height changed after the last redraw appears with the next one.
    s.terrain[0] = 150;
    refreshterrainpoints(s, H);
    EXPECT_EQ(s.terrainpoints[0], (TPoint{0, H - 150}));
    EXPECT_EQ(s.terrainpoints[795], (TPoint{0, H - 150}));
    draw();
    EXPECT_EQ(at(0, H - 149), black) << "column 0's outline reaches the new height";
}

// Guards against hidden front trees being drawn, back trees drawn in colour or over the ground,
// and front trees drawn under the ground.
TEST_F(BackdropTest, TreesGreyBehindTheGroundAndHiddenWhenCleared)
{
    landscape(s, 100, 200);
    draw();
    const QImage bare = b.backbuffer;

    // A back tree half in the sky, half below the ground's outline.
    s.backtrees[3] = TTree{true, 200, H - 100 - 16, 1};
    // A front tree sunk into the ground (as on a slope), one cleared by a blast, one hanging over
    // the right edge.
    s.fronttrees[1] = TTree{true, 500, H - 100 - 20, 0};
    s.fronttrees[2] = TTree{false, 300, H - 100 - 32, 1};
    s.fronttrees[20] = TTree{true, W - 10, H - 100 - 32, 1};
    draw();

    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const QRgb pixel = at(x, y);
            const QImage& back = sheets().ImageList1[5];
            const QImage& front0 = sheets().ImageList1[0];
            const QImage& front1 = sheets().ImageList1[1];
            QRgb expected = bare.pixel(x, y);
            if (opaque(back, x - 200, y - (H - 116)) && y < H - 100) {
                expected = sheet::silhouetteGrey;
            }
            if (opaque(front0, x - 500, y - (H - 120))) {
                expected = front0.pixel(x - 500, y - (H - 120));
            }
            if (opaque(front1, x - (W - 10), y - (H - 132))) {
                expected = front1.pixel(x - (W - 10), y - (H - 132));
            }
            ASSERT_EQ(pixel, expected) << x << "," << y;
        }
    }
}

// Guards against a new game's backdrop that still holds sprites or colours of no backdrop part.
TEST_F(BackdropTest, NewGameBackdropHoldsOnlyScenery)
{
    SettingValues settings;
    Pcg32 random(2024);
    Game g(settings, random);
    newgame(g);
    ASSERT_EQ(g.events.newgames, 1);
    refresha(g, b, sheets(), W);

    std::set<QRgb> allowed{black, backdrop::ridge, backdrop::ground, sheet::silhouetteGrey};
    for (int i = 0; i < backdrop::skyBands; ++i) {
        allowed.insert(backdrop::sky(i));
    }
    for (int kind = 0; kind <= 1; ++kind) {
        const std::set<QRgb> tree = opaquecolours(sheets().ImageList1[kind]);
        allowed.insert(tree.begin(), tree.end());
    }
    std::set<QRgb> seen;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            seen.insert(at(x, y));
        }
    }
    for (const QRgb colour : seen) {
        EXPECT_TRUE(allowed.count(colour)) << std::hex << colour;
    }
    EXPECT_TRUE(seen.count(backdrop::ground) && seen.count(backdrop::ridge) && seen.count(backdrop::sky(0)));
}

// ---------------------------------------------------------------------------------------------
// Sprite layer

class SpriteLayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        s.curcolpi = 1;
        s.nextcolpi = 2;
        s.ships[1].sprite = 2;
        s.ships[2].sprite = 3;
        s.ships[1].angle = 25;
        s.ships[2].angle = 25;
        backdrop = noise(W, H, 77);
        b.backbuffer = backdrop.copy();
    }

    void placeship(int i, int x, int y, int angle = 25)
    {
        s.ships[i].x = x;
        s.ships[i].y = y;
        s.ships[i].angle = angle;
    }

    void addshot(int x, int y, int frame = 1)
    {
        TColpoList& list = s.colpi[s.curcolpi];
        ++list.count;
        list.items[list.count] = TColpo{x, y, 0, 0, frame};
    }

    GameState s{};
    Bitmaps b{W, H};
    QImage backdrop;
};

// Guards against the patch of a shot being placed with the wrong rounding of its hundredths.
TEST(SpritePatchTest, ShotPatchFromHundredths)
{
    struct Case {
        int x;
        int y;
        QRect patch;
    };
    const Case cases[] = {
        {12345, 6789, QRect(QPoint(118, 62), QPoint(127, 71))},
        {-50, -50, QRect(-5, -5, 10, 10)},  // -50 div 100 is 0
        {-150, 99, QRect(-6, -5, 10, 10)},
        {500, 100, QRect(0, -4, 10, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shotpatch(TColpo{c.x, c.y, 0, 0, 0}), c.patch) << c.x << "," << c.y;
    }
}

// Guards against a shot drawn off its patch, or a patch saved from anywhere but under the ball.
TEST_F(SpriteLayerTest, ShotDrawnAtItsPatchAndSavedFromIt)
{
    addshot(12345, 6789, 0);
    placeship(1, 600, 100);
    placeship(2, 700, 100);
    salvabackcolpi(s, b);
    EXPECT_EQ(b.colpiback[1], backdrop.copy(118, 62, 10, 10));
    disegnacolpi(s, b, sheets());

    const QImage& ball = sheets().ImageList2[0];
    QRect changed;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (b.backbuffer.pixel(x, y) != backdrop.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
                EXPECT_EQ(b.backbuffer.pixel(x, y), ball.pixel(x - 118, y - 62));
            }
        }
    }
    EXPECT_EQ(changed, QRect(118, 62, 10, 10));
    EXPECT_EQ(b.backbuffer.pixel(118, 62), backdrop.pixel(118, 62)) << "the ball's corner is transparent";
}

// Guards against cannons that point the wrong way, round their ends wrongly, stray outside the
// ship's patch, or are not three pixels wide.
TEST_F(SpriteLayerTest, CannonEndsAndWidth)
{
    struct Case {
        int angle;
        QPoint end;  // relative to the ship's top-left corner
    };
    const Case cases[] = {
        {25, {16, 4}}, {0, {28, 16}}, {50, {4, 16}}, {12, {25, 8}}, {75, {16, 28}},
        {125, {16, 4}}, {-75, {16, 4}}, {-25, {16, 28}},
    };
    const QPoint ship(300, 150);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        b.backbuffer.fill(Qt::black);
        placeship(1, ship.x(), ship.y(), c.angle);
        placeship(2, 600, 150, 0);
        EXPECT_EQ(cannonend(s.ships[1]), ship + c.end);
        disegnacolpi(s, b, sheets());

        const QPoint from = ship + QPoint(16, 16);
        const QPoint to = ship + c.end;
        EXPECT_EQ(b.backbuffer.pixel(from), white);
        EXPECT_EQ(b.backbuffer.pixel(to), white);
        const QPoint beyond = to + (to - from) / 6;  // two pixels past the end
        EXPECT_NE(b.backbuffer.pixel(beyond), white);
        // Across the middle of a level or upright line, the width is three pixels.
        if (from.x() == to.x() || from.y() == to.y()) {
            const QPoint middle = (from + to) / 2;
            const QPoint across = from.x() == to.x() ? QPoint(1, 0) : QPoint(0, 1);
            EXPECT_EQ(b.backbuffer.pixel(middle - across), white);
            EXPECT_EQ(b.backbuffer.pixel(middle + across), white);
            EXPECT_NE(b.backbuffer.pixel(middle - 2 * across), white);
            EXPECT_NE(b.backbuffer.pixel(middle + 2 * across), white);
        }

        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < 500; ++x) {
                if (b.backbuffer.pixel(x, y) != white) {
                    continue;
                }
                ASSERT_TRUE(shippatch(s.ships[1]).contains(x, y)) << x << "," << y;
            }
        }
    }
}

// Guards against drawing in the wrong order: shots go under the ships, and ship 2 with its cannon
// over ship 1 and its cannon.
TEST_F(SpriteLayerTest, ShotsUnderShipsAndShipTwoOnTop)
{
    placeship(1, 100, 100, 0);  // cannon pointing right, into ship 2
    placeship(2, 110, 100, 25);
    addshot(10600, 12500, 0);   // ball centred on ship 1's black underside
    disegnacolpi(s, b, sheets());
    const QImage& ship1 = sheets().ImageList1[2];
    const QImage& ship2 = sheets().ImageList1[3];
    EXPECT_EQ(b.backbuffer.pixel(106, 125), ship1.pixel(6, 25));
    EXPECT_EQ(b.backbuffer.pixel(120, 112), ship2.pixel(10, 12)) << "ship 2's dome over ship 1's";
    EXPECT_EQ(b.backbuffer.pixel(122, 116), ship2.pixel(12, 16)) << "ship 2 over ship 1's cannon";
    EXPECT_EQ(b.backbuffer.pixel(126, 110), white) << "ship 2's cannon on top";
}

// Guards against sprites that leave a trace on the backdrop once taken off: overlapping patches,
// a ship over a shot, ship 2 over ship 1, and sprites hanging over every edge of the area.
TEST_F(SpriteLayerTest, DrawThenRestoreLeavesNoTrace)
{
    struct Frame {
        QPoint ship1;
        QPoint ship2;
        std::vector<QPoint> shots;  // hundredths
        int list;
    };
    const Frame frames[] = {
        {{100, 200}, {600, 220}, {{12345, 6789}, {12645, 6889}, {11645, 21000}}, 1},  // shot under ship 1
        {{110, 200}, {125, 210}, {{13000, 7000}, {13300, 7200}}, 2},                   // ships overlap
        {{-20, -10}, {W - 12, H - 20}, {{-300, 5000}, {100, -400}, {78400, 37100}, {40000, -150}}, 1},
        {{W - 1, 0}, {-31, H - 1}, {{78600, 100}, {-480, 37600}}, 2},
        {{300, 300}, {300, 300}, {{31600, 31600}, {31600, 31600}, {31650, 31580}}, 1},  // all on one spot
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << "ship 1 at " << f.ship1.x() << "," << f.ship1.y());
        s.curcolpi = f.list;
        s.nextcolpi = 3 - f.list;
        s.colpi[f.list].count = 0;
        for (const QPoint shot : f.shots) {
            addshot(shot.x(), shot.y(), shot.x() % 2);
        }
        placeship(1, f.ship1.x(), f.ship1.y(), 12);
        placeship(2, f.ship2.x(), f.ship2.y(), 40);
        const SavedPatches saved = salvabackcolpi(s, b);
        disegnacolpi(s, b, sheets());
        EXPECT_NE(b.backbuffer, backdrop) << "something was drawn";
        restorabackcolpi(saved, b);
        ASSERT_EQ(b.backbuffer, backdrop);
    }
}

// Guards against pasting ship patches that belong to the previous game's scene over a fresh backdrop, or
// skipping the shots' patches, or the ships' patches once they are the scene's own.
TEST_F(SpriteLayerTest, RestorePutsBackOnlyThePatchesItHolds)
{
    placeship(1, 40, 100);
    placeship(2, 700, 100);
    addshot(40000, 20000);
    SavedPatches saved = salvabackcolpi(s, b);
    for (int i = 1; i <= 2; ++i) {
        b.shipback[i].fill(Qt::magenta);
    }
    b.colpiback[1].fill(Qt::cyan);

    saved.ships = false;
    restorabackcolpi(saved, b);
    QImage expected = backdrop.copy();
    {
        QPainter painter(&expected);
        painter.fillRect(QRect(395, 195, 10, 10), Qt::cyan);
    }
    EXPECT_EQ(b.backbuffer, expected) << "only the shot's patch is put back";

    saved.ships = true;
    restorabackcolpi(saved, b);
    EXPECT_EQ(b.backbuffer.pixel(40, 100), QColor(Qt::magenta).rgb());
    EXPECT_EQ(b.backbuffer.pixel(731, 131), QColor(Qt::magenta).rgb());
    EXPECT_EQ(b.backbuffer.pixel(39, 100), backdrop.pixel(39, 100));
}

// Guards against a sprite layer that allocates on every tick, with the list full and both ships.
TEST_F(SpriteLayerTest, FullCycleAllocatesNothing)
{
    for (int d = 0; d < limits::shotsPerList; ++d) {
        addshot(1000 + 3700 * d, 500 + 1800 * d, d % 2);
    }
    placeship(1, 20, 250, 30);
    placeship(2, 740, 260, 60);
    SavedPatches saved = salvabackcolpi(s, b);
    disegnacolpi(s, b, sheets());

    long probed = 0;
    long cycles = 0;
    {
        const test::heap::Counting counting;
        auto probe = std::make_unique<int>(1);  // the counter must see an allocation when there is one
        probed = test::heap::allocations();
        for (int tick = 0; tick < 50; ++tick) {
            restorabackcolpi(saved, b);
            s.ships[1].angle += 1;
            saved = salvabackcolpi(s, b);
            disegnacolpi(s, b, sheets());
        }
        cycles = test::heap::allocations() - probed;
    }
    EXPECT_EQ(probed, 1);
    EXPECT_EQ(cycles, 0);
}

// Guards against bitmaps of the wrong size or format, which would clip or convert on every copy.
TEST(BitmapsTest, SizesAndFormats)
{
    const Bitmaps b(W, H);
    EXPECT_EQ(b.backbuffer.size(), QSize(W, H));
    EXPECT_EQ(b.backbuffer.format(), QImage::Format_RGB32);
    for (const QImage& patch : b.shipback) {
        EXPECT_EQ(patch.size(), QSize(32, 32));
        EXPECT_EQ(patch.format(), QImage::Format_RGB32);
    }
    for (const QImage& patch : b.colpiback) {
        EXPECT_EQ(patch.size(), QSize(10, 10));
        EXPECT_EQ(patch.format(), QImage::Format_RGB32);
    }
}

// Guards against a present step that scales the frame or paints beyond the game area.
TEST(PresentTest, CopiesTheFrameAtTheOriginOnly)
{
    Bitmaps b(W, H);
    b.backbuffer = noise(W, H, 3);
    QImage screen(W + 8, H + 82, QImage::Format_RGB32);
    screen.fill(Qt::darkGray);
    {
        QPainter painter(&screen);
        present(painter, b);
    }
    EXPECT_EQ(screen.copy(0, 0, W, H), b.backbuffer);
    EXPECT_EQ(screen.pixel(W, 10), QColor(Qt::darkGray).rgb());
    EXPECT_EQ(screen.pixel(10, H), QColor(Qt::darkGray).rgb());
}

}  // namespace
}  // namespace marvoke
