/*
 * Runs a match without a window. The first showing, ticks and new games all go to the match, and
 * each report passes through show(), which counts redraws and, with rendering on, draws the frame.
 * Only the two step() overloads advance the tick count.
 */
#include "sim/simulator.h"

namespace marvoke::sim {

int TracingRandom::Random(int n)
{
    const int r = pcg_.Random(n);
    if (log_ != nullptr) {
        log_->push_back(RandomCall{n, r});
    }
    return r;
}

Simulator::Simulator(const SimConfig& config)
    : settings_(config.settings), random_(config.seed), match_(random_, settings_)
{
    if (config.render) {
        sheets_ = loadspritesheets();
        view_.emplace(sheets_, settings_.width, settings_.height);
        screen_ = QImage(settings_.width, settings_.height, QImage::Format_RGB32);
        // A QImage made from a size alone has uninitialised pixels, so it is blackened before
        // anything is painted.
        screen_.fill(Qt::black);
        painter_.emplace(&screen_);
    }
}

TickReport Simulator::start()
{
    return show(match_.start(settings_));
}

TickReport Simulator::step(const KeyChanges& keys)
{
    ++ticks_;
    return show(match_.tick(TickInput{keys, settings_, false}));
}

TickReport Simulator::step(const TickInput& input)
{
    ++ticks_;
    // Kept, so that a later newgame() or step with keys alone uses these settings too.
    settings_ = input.settings;
    return show(match_.tick(input));
}

TickReport Simulator::newgame()
{
    return show(match_.newgame(settings_));
}

TickReport Simulator::show(const TickReport& report)
{
    redraws_ += framesteps(report).redraws();
    if (view_) {
        view_->show(match_.state(), report);
        // The window repaints only the changed parts; the screen here takes the whole frame.
        if (report.stepped) {
            present(*painter_, view_->bitmaps());
        }
    }
    return report;
}

}  // namespace marvoke::sim
