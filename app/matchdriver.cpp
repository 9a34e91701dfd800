/*
 * Turns the gathered keys and current controls into one match tick, and passes each report to the
 * picture, then to the sink. Without a source a new game plays at once; with one it waits as a
 * flag for the next tick's input. Keys and flag are cleared once a tick has its input.
 */
#include "app/matchdriver.h"

namespace marvoke {

MatchDriver::MatchDriver(RandomSource& random, const SpriteSheets& sheets, ReportSink& sink)
    : match_(random), sheets_(sheets), sink_(sink)
{
}

void MatchDriver::start(const SettingValues& settings)
{
    // A restart destroys the earlier picture, so pointers taken from view() before it dangle.
    view_.emplace(sheets_, settings.gameWidth(), settings.gameHeight());
    keys_ = KeyChanges{};
    newgamebefore_ = false;
    show(match_.start(settings));
}

void MatchDriver::stop()
{
    view_.reset();
}

void MatchDriver::newgame(const SettingValues& settings)
{
    keys_ = KeyChanges{};
    newgamebefore_ = true;
    if (source_ == nullptr) {
        show(match_.newgame(settings));
    }
}

std::optional<TickReport> MatchDriver::tick(const SettingValues& settings)
{
    if (source_ == nullptr) {
        // The new game, if any, has been played already; a recording keeps it as part of this tick's input.
        last_ = TickInput{keys_, settings, newgamebefore_};
        keys_ = KeyChanges{};
        newgamebefore_ = false;
        // Keys come from last_ because keys_ was just emptied; false keeps the new game from being
        // played twice.
        return show(match_.tick(TickInput{last_.keys, settings, false}));
    }
    const std::optional<TickInput> input = source_->next(TickInput{keys_, settings, newgamebefore_});
    if (!input) {
        // Keys and flag stay, so the next call offers them again.
        return std::nullopt;
    }
    last_ = *input;
    keys_ = KeyChanges{};
    newgamebefore_ = false;
    return show(match_.tick(*input));
}

TickReport MatchDriver::show(const TickReport& report)
{
    // After stop() the sink alone gets the report.
    if (view_) {
        view_->show(match_.state(), report);
    }
    sink_.showreport(report);
    return report;
}

}  // namespace marvoke
