/*
 * Paints a shaft, its ribbon and its ticks in a subclassed QProgressBar, whose value is the arm's
 * tick. Tick positions are worked out from the present width at each painting, so the ticks spread
 * when the window grows.
 */
#include "platform/ui/progress_indicator.h"

#include "platform/ui/qt/peer.h"

#include <QPainter>
#include <QProgressBar>

#include <vector>

namespace {

class Shaft : public QProgressBar {
public:
    Shaft(QWidget* parent, int tickCount) : QProgressBar(parent), tickLengths(tickCount)
    {
        setRange(0, tickCount - 1);
    }

    QSize sizeHint() const override { return {2 * margin + 2 * maximum(), breadth + 2 * margin}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    int breadth = 0;
    std::vector<int> tickLengths;

private:
    static constexpr int margin = 5;

    void paintEvent(QPaintEvent*) override
    {
        // At the hinted height with breadth 10, the shaft takes rows 4 to 13 and the ticks have
        // rows 15 to 19.
        const QRect shaft(margin, (height() - breadth) / 2 - 1, width() - 2 * margin, breadth);
        // At width 110 with 11 ticks the shaft spans 5 to 104: tick 5 stands at 5 + 5 * 99 / 10 =
        // 54 and tick 10 at 104.
        const auto xOf = [&](int tick) { return margin + tick * (shaft.width() - 1) / maximum(); };

        QPainter painter(this);
        painter.fillRect(shaft, palette().dark());
        QRect inside = shaft.adjusted(1, 1, -1, -1);
        painter.fillRect(inside, palette().base());
        // QProgressBar's value is -1 until it is set, hence the lower limit; the upper one keeps
        // the shaft's right border visible at the last tick.
        inside.setRight(std::min(xOf(std::max(value(), 0)), inside.right()));
        painter.fillRect(inside, palette().highlight());
        for (int tick = 0; tick <= maximum(); ++tick)
            painter.fillRect(xOf(tick), shaft.bottom() + 2, 1, tickLengths[tick],
                             palette().windowText());
    }
};

} // namespace

IProgressIndicator::IProgressIndicator(WindowId id, IDisplayWindow& parent, int tickCount)
    : IDisplayWindow(id, &parent, {new Shaft(widgetOf(parent), tickCount)})
{
}

void IProgressIndicator::setShaftBreadth(int pixels)
{
    widgetOf<Shaft>(*this)->breadth = pixels;
    widgetOf(*this)->updateGeometry();
}

void IProgressIndicator::setTickLength(int pixels)
{
    std::ranges::fill(widgetOf<Shaft>(*this)->tickLengths, pixels);
}

void IProgressIndicator::setTickLength(int tick, int pixels)
{
    widgetOf<Shaft>(*this)->tickLengths.at(tick) = pixels;
}

void IProgressIndicator::moveArmToTick(int tick)
{
    widgetOf<Shaft>(*this)->setValue(tick);
}
