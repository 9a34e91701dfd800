// A horizontal gauge: a bar in a settable colour with its value as a whole percentage in the middle.
#pragma once

#include <QColor>
#include <QWidget>

namespace marvoke {

class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent = nullptr);

    // Values below 0 show as 0 and above 100 as 100.
    void setProgress(int value);
    void setForeColor(const QColor& color);
    QColor foreColor() const { return foreColor_; }
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int progress_ = 0;
    QColor foreColor_{0, 0, 255};
};

}  // namespace marvoke
