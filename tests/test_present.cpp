// The game area's repaints: each tick asks for the part of the frame it changed, and the screen then shows the
// whole frame as it stands in the off-screen picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QPaintEvent>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "render/spritelayer.h"
#include "ui/mediaplayer.h"

namespace marvoke {
namespace {

// Notes the region of every paint event of the game area.
class PaintWatch final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
    QRegion painted;
    int paints = 0;
};

// Every pixel of rect lies in the region (QRegion::contains only asks for an overlap).
bool covers(const QRegion& region, const QRect& rect)
{
    return QRegion(rect).subtracted(region).isEmpty();
}

long area(const QRegion& r)
{
    long a = 0;
    for (const QRect& rect : r) {
        a += static_cast<long>(rect.width()) * rect.height();
    }
    return a;
}

struct Present : ::testing::Test {
    static void SetUpTestSuite() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    Present()
    {
        form.MediaPlayer1->setOutput(MusicOutput::Offline);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.Timer1->stop();
        form.PageControl1->setCurrentWidget(form.TabSheet1);
        form.PaintBox1->installEventFilter(&watch);
        // The first ticks show the new game and the newly shown page whole.
        tickandpaint();
        tickandpaint();
    }
    void tickandpaint()
    {
        watch.painted = QRegion();
        watch.paints = 0;
        form.Timer1Timer();
        QApplication::processEvents();
    }

    TForm1 form;
    PaintWatch watch;
};

// Guards against a repaint that leaves trails (an old sprite place not repainted, a blast's new crater not shown)
// and against repainting the whole game area every tick when only the sprites moved.
TEST_F(Present, EachTickRepaintsWhatItChanged)
{
    GameState& g = form.game();
    const TShip before = g.ships[1];
    g.ships[1].keyright = true;
    g.ships[1].keyup = true;
    tickandpaint();
    ASSERT_EQ(watch.paints, 1);
    EXPECT_TRUE(covers(watch.painted, shippatch(before))) << "the ship's old place is not repainted";
    EXPECT_TRUE(covers(watch.painted, shippatch(g.ships[1]))) << "the ship's new place is not repainted";
    EXPECT_FALSE(watch.painted.intersects(shippatch(g.ships[2]).intersected(QRect(0, 0, 785, 372))))
        << "the right ship stood still, yet its place was repainted";
    EXPECT_LT(area(watch.painted), 785L * 372 / 10) << "a tick without a blast repainted most of the game area";

    // Both ships at rest: the tick draws the same picture, and nothing is repainted or sent to the display.
    g.ships[1].keyright = false;
    g.ships[1].keyup = false;
    tickandpaint();
    tickandpaint();
    EXPECT_EQ(watch.paints, 0) << "a tick at rest repainted " << area(watch.painted) << " pixels";
    // Back where it stood two ticks ago is still a change from the last frame.
    g.ships[1].keyleft = true;
    tickandpaint();
    g.ships[1].keyleft = false;
    EXPECT_TRUE(covers(watch.painted, shippatch(g.ships[1]))) << "the ship's move back is not repainted";

    // A new game redraws the backdrop: the next frame shows all of it.
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    tickandpaint();
    EXPECT_EQ(watch.painted, QRegion(0, 0, 785, 372));

    // A shot flies from the ship's cannon and lands: its patches are repainted while it flies, then the blast
    // repaints the whole area.
    g.ships[1].keycharge = true;
    for (int k = 0; k < 10; ++k) {
        tickandpaint();
    }
    g.ships[1].keycharge = false;
    bool sawshot = false;
    bool sawblast = false;
    const QImage& frame = form.driver().view()->bitmaps().backbuffer;
    for (int k = 0; k < 200 && !sawblast; ++k) {
        const TColpoList& shots = g.colpi[g.curcolpi];
        const int flying = shots.count;
        const QRect patch = flying > 0 ? shotpatch(shots.items[1]).intersected(QRect(0, 0, 785, 372)) : QRect();
        const QImage shown = frame.copy(patch);
        tickandpaint();
        if (flying > 0 && g.colpi[g.curcolpi].count > 0) {
            sawshot = true;
            // Every pixel of the shot's old place that the tick changed is repainted. (A place only partly in
            // the game area, just below its top edge, may show none of the ball and need no repaint.)
            for (int y = 0; y < patch.height(); ++y) {
                for (int x = 0; x < patch.width(); ++x) {
                    const QPoint at = patch.topLeft() + QPoint(x, y);
                    if (shown.pixel(x, y) != frame.pixel(at)) {
                        EXPECT_TRUE(watch.painted.contains(at)) << "tick " << k << " at " << at.x() << "," << at.y();
                    }
                }
            }
        }
        sawblast = watch.painted == QRegion(0, 0, 785, 372) && sawshot;
    }
    EXPECT_TRUE(sawshot);
    EXPECT_TRUE(sawblast) << "no full repaint after the shot landed";
}

}  // namespace
}  // namespace marvoke
