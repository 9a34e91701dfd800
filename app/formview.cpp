// What the window shows of a match: the report of each start, new game and tick on the status panel, the win
// messages and the game area, which repaints only what the tick changed.
#include "app/form1.h"

#include "app/netsection.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QRegion>

#include <algorithm>
#include <cmath>

#include "game/rules.h"
#include "render/spritelayer.h"
#include "ui/gauge.h"
#include "ui/winmessage.h"

namespace marvoke {

void TForm1::showreport(const TickReport& report)
{
    netsection_->ticked();
    // The match so far, replayed by a returning game or a late spectator, was played long ago: its wins, new
    // games and figures are not shown again. The first live tick brings the panel and the picture up to date.
    if (netsection_->pasttick()) {
        replayedpast_ = true;
        return;
    }
    if (replayedpast_) {
        replayedpast_ = false;
        const GameState& g = driver_.state();
        Label18->setText(QString::number(g.wins1));
        Label21->setText(QString::number(g.wins2));
        TickReport now = report;
        for (int j = 1; j <= 2; ++j) {
            const TShip& s = g.ships[j];
            now.status[j] = ShipStatus{s.energy, s.supershots, s.recharge, s.charge};
        }
        aggiornabarre(now);
        present();
        return;
    }
    if (report.restarttune()) {
        rewindAndPlayMusic();
    }
    if (report.stepped) {
        aggiornabarre(report);
        present();
    }
}

void TForm1::aggiornabarre(const TickReport& report)
{
    const ShipStatus& ship1 = report.status[1];
    const ShipStatus& ship2 = report.status[2];
    const QColor red(255, 0, 0);
    Gauge1->setProgress(ship1.energy);
    Gauge2->setProgress(ship2.energy);
    Gauge1->setForeColor(ship1.energy < 20 ? red : QColor(0, 0, 255));
    Gauge2->setForeColor(ship2.energy < 20 ? red : QColor(255, 255, 0));
    Label5->setText(QString::number(ship1.supershots));
    Label8->setText(QString::number(ship2.supershots));
    Label6->setText(QString::number(rules::rechargeshown(ship1.recharge)));
    Label7->setText(QString::number(rules::rechargeshown(ship2.recharge)));
    ProgressBar3->setValue(ship1.charge / 2);
    ProgressBar4->setValue(ship2.charge / 2);

    // The next game is already set up; the box does not block, so the game plays on behind it.
    for (int i = 1; i <= report.end.count; ++i) {
        const Win& win = report.end.wins[i];
        (win.winner == Winner::player1 ? Label18 : Label21)->setText(QString::number(win.wins));
        // The count takes the plural form of the language; in English the text is winmessage()'s.
        const QString text = win.winner == Winner::player1 ? tr("Player 1 Wins! total games won: %n", nullptr, win.wins)
                                                          : tr("Player 2 Wins! total games won: %n", nullptr, win.wins);
        winmessages_->show(text);
    }
}

void TForm1::present()
{
    GameView* view = driver_.view();
    if (view == nullptr) {
        return;
    }
    const ChangedParts parts = view->takechanged();
    if (parts.all) {
        shown_.clear();
        PaintBox1->update();
        return;
    }
    // The sprites are put back and drawn again at every tick; where they stand still, their pixels are the same.
    const QImage& picture = view->bitmaps().backbuffer;
    std::vector<std::pair<QRect, QImage>> shown;
    QRegion changed;
    for (int i = 0; i < parts.count; ++i) {
        const QRect part = parts.rects[static_cast<std::size_t>(i)] & picture.rect();
        if (part.isEmpty()) {
            continue;
        }
        QImage pixels = picture.copy(part);
        const bool same = std::any_of(shown_.begin(), shown_.end(),
            [&](const std::pair<QRect, QImage>& s) { return s.first == part && s.second == pixels; });
        if (!same) {
            changed += part;
        }
        shown.emplace_back(part, std::move(pixels));
    }
    shown_ = std::move(shown);
    if (!changed.isEmpty()) {
        PaintBox1->update(changed);
    }
}

void TForm1::PaintBox1Paint()
{
    QPainter painter(PaintBox1);
    // At a whole-number scale every game pixel becomes a square of device pixels; between them, nearest-pixel
    // copies would be uneven, so the picture is filtered instead.
    const qreal scale = PaintBox1->devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    if (driver_.view() != nullptr && !hidden_) {
        marvoke::present(painter, driver_.view()->bitmaps());
    } else {
        painter.fillRect(PaintBox1->rect(), Qt::black);
    }
}

}  // namespace marvoke
