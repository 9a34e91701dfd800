// The backdrop redraw: six steps in a fixed order, so the ground covers the ridge and its trees.
#include "render/backdrop.h"

#include <QPainter>
#include <QPoint>
#include <array>


namespace marvoke {

namespace {

// A closed outline filled with one colour and edged with a one-pixel black pen, not antialiased.
void polygon(QImage& canvas, const Outline& points, QRgb fill)
{
    std::array<QPoint, Outline::size> corners{};
    for (int i = Outline::first; i <= Outline::last; ++i) {
        corners[static_cast<std::size_t>(i - Outline::first)] = QPoint(points[i].x, points[i].y);
    }
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(backdrop::outline), 1));
    painter.setBrush(QColor::fromRgb(fill));
    painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
}

void drawtrees(const TreeRow& trees, const ImageList& sheet, QImage& canvas, int indexOffset)
{
    for (const TTree& tree : trees) {
        if (tree.visible) {
            imagelistdraw(sheet, canvas, tree.x, tree.y, tree.kind + indexOffset);
        }
    }
}

}  // namespace

void refresha(const GameState& s, Bitmaps& b, const SpriteSheets& sheets, int width)
{
    QImage& canvas = b.backbuffer;

    // Each band's pen has its fill colour, so the band is exactly its rectangle: 15 whole rows.
    {
        QPainter painter(&canvas);
        for (int i = 0; i < backdrop::skyBands; ++i) {
            painter.fillRect(QRect(0, backdrop::skyBandHeight * i, width, backdrop::skyBandHeight),
                             QColor::fromRgb(backdrop::sky(i)));
        }
    }

    polygon(canvas, s.mountainpoints, backdrop::ridge);
    drawtrees(s.backtrees, sheets.ImageList1, canvas, sheet::backTreeOffset);

    polygon(canvas, s.terrainpoints, backdrop::ground);
    drawtrees(s.fronttrees, sheets.ImageList1, canvas, 0);
}

}  // namespace marvoke
