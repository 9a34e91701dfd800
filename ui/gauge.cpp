// TGauge: bar plus percentage text, clamped to 0..100.
#include "ui/gauge.h"

#include <QPainter>
#include <algorithm>

namespace marvoke {

TGauge::TGauge(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGauge::setProgress(int value)
{
    const int clamped = std::clamp(value, 0, 100);
    if (clamped != progress_) {
        progress_ = clamped;
        update();
    }
}

void TGauge::setForeColor(const QColor& color)
{
    if (color != foreColor_) {
        foreColor_ = color;
        update();
    }
}

QString TGauge::text() const
{
    return QString::number(progress_) + u'%';
}

void TGauge::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), Qt::black);
    p.fillRect(inside, Qt::white);
    QRect bar = inside;
    bar.setWidth(inside.width() * progress_ / 100);
    p.fillRect(bar, foreColor_);
    // The text reads in black over the white part; over the bar it takes whichever of black and white
    // stands out from the bar's colour, so it stays legible on yellow as on blue.
    p.setPen(Qt::black);
    p.drawText(inside, Qt::AlignCenter, text());
    p.setClipRect(bar);
    p.setPen(qGray(foreColor_.rgb()) > 150 ? Qt::black : Qt::white);
    p.drawText(inside, Qt::AlignCenter, text());
}

}  // namespace marvoke
