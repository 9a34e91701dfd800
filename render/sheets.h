// The two sprite sheets of the game (trees and ships, shot balls) and the masked draw that puts
// one of their pictures on a canvas.
#pragma once

#include <QImage>
#include <cassert>
#include <utility>
#include <vector>

namespace marvoke {

namespace sheet {
// ImageList1
constexpr int conifer = 0;
constexpr int broadleaf = 1;
constexpr int ship1 = 2;
constexpr int ship2 = 3;
constexpr int backTreeOffset = 4;  // image kind + 4: the grey silhouette of tree `kind`
constexpr int imageList1Count = 6;
constexpr int imageList1Size = 32;
// ImageList2: the ball in its two frames
constexpr int imageList2Count = 2;
constexpr int imageList2Size = 10;
constexpr QRgb silhouetteGrey = 0xff4f4f4f;  // (79, 79, 79)
}  // namespace sheet

// Pictures of one size addressed by index from 0; every pixel is either fully opaque or fully
// transparent (ARGB32 with alpha 0 or 255).
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(std::vector<QImage> pictures) : pictures_(std::move(pictures)) {}

    int count() const { return static_cast<int>(pictures_.size()); }
    const QImage& operator[](int index) const
    {
        assert(index >= 0 && index < count());
        return pictures_[static_cast<std::size_t>(index)];
    }

private:
    std::vector<QImage> pictures_;
};

struct SpriteSheets {
    ImageList ImageList1;  // 0, 1 trees; 2, 3 ships; 4, 5 grey tree silhouettes (32 x 32)
    ImageList ImageList2;  // 0 red ball, 1 olive ball (10 x 10)
};

// Builds both sheets from the pixel art compiled into the program.
[[nodiscard]] SpriteSheets loadspritesheets();

// Paints the opaque pixels of picture `index` with its top-left corner at (x, y), clipped at the
// canvas's edges, never scaled or blended. An index the sheet does not hold draws nothing.
void imagelistdraw(const ImageList& sheet, QImage& canvas, int x, int y, int index);

}  // namespace marvoke
