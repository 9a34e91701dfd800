// The key script and its text form, and key storms.
#include "sim/keys.h"

#include <algorithm>
#include <charconv>

namespace marvoke::sim {

namespace {

// Returns a view into the caller's text, copying nothing. '\r' counts as blank because lines are
// split at '\n' alone, so CRLF scripts read the same. With first 2 and last 5 it keeps 4
// characters.
std::string_view trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool parsechange(std::string_view word, KeyChange& change)
{
    // The length test must come first, as it makes the indexing that follows valid. In
    // "+p2.keyleft" the sign is at 0, the ship's digit at 2 and the name starts at 4.
    if (word.size() < 5 || (word[0] != '+' && word[0] != '-') || word[1] != 'p' || word[3] != '.') {
        return false;
    }
    if (word[2] != '1' && word[2] != '2') {
        return false;
    }
    const std::string_view name = word.substr(4);
    const auto found =
        std::find_if(keyTable.begin(), keyTable.end(), [name](const KeyFlagInfo& k) { return k.name == name; });
    if (found == keyTable.end()) {
        return false;
    }
    // The change is written only after the whole word has matched; its tick is left to the caller.
    change.set = word[0] == '+';
    change.ship = word[2] - '0';
    change.key = found->flag;
    return true;
}

// CONTROL=VALUE with the value in the setting's range; an error text when it is not one.
std::string parsecontrol(std::string_view word, ControlChange& change)
{
    if (word == "newgame") {
        change.setting = nullptr;
        return {};
    }
    const auto equals = word.find('=');
    if (equals == std::string_view::npos) {
        // parsekeyscript compares this exact text to tell a word that is no control from a control
        // with a bad value, so both places must change together.
        return "no change";
    }
    const SettingInfo* setting = findsetting(word.substr(0, equals));
    if (setting == nullptr) {
        return "no change";
    }
    const std::string_view value = word.substr(equals + 1);
    int number = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The words are tried before the number's result is judged, since from_chars fails on them.
    // They fit any setting and still pass the range check. "5x" is refused because ptr stops
    // before the end.
    if (value == "on" || value == "computer") {
        number = 1;
    } else if (value == "off" || value == "human") {
        number = 0;
    } else if (ec != std::errc() || ptr != value.data() + value.size()) {
        return "'" + std::string(word) + "' has no value";
    }
    if (number < setting->low || number > setting->high) {
        return "'" + std::string(word) + "' is outside " + std::to_string(setting->low) + ".." +
               std::to_string(setting->high);
    }
    change.setting = setting;
    change.value = number;
    return {};
}

}  // namespace

void KeyScript::add(ControlChange change)
{
    // upper_bound puts a change behind those of the same tick: a new 5 among 3, 5, 5, 8 goes just
    // before the 8. The list is thus always sorted, as applycontrols needs for its search.
    const auto at = std::upper_bound(controls_.begin(), controls_.end(), change,
                                     [](const ControlChange& a, const ControlChange& b) { return a.tick < b.tick; });
    controls_.insert(at, change);
}

bool KeyScript::applycontrols(long tick, SettingValues& settings) const
{
    bool newgame = false;
    // Searching afresh leaves no position behind, so unlike apply this may be asked for ticks in
    // any order.
    const auto [first, last] =
        std::equal_range(controls_.begin(), controls_.end(), ControlChange{tick},
                         [](const ControlChange& a, const ControlChange& b) { return a.tick < b.tick; });
    for (auto c = first; c != last; ++c) {
        // The loop goes on after a new game, so the tick's settings are set whichever side of it
        // they were written on.
        if (c->setting == nullptr) {
            newgame = true;
        } else {
            c->setting->set(settings, c->value);
        }
    }
    return newgame;
}

void KeyScript::add(KeyChange change)
{
    // One step back clears the flag until apply sorts: ticks 4, 9, 7 clear it at the 7, and a
    // later 10 does not restore it.
    sorted_ = sorted_ && (changes_.empty() || changes_.back().tick <= change.tick);
    changes_.push_back(change);
}

void KeyScript::apply(long tick, KeyChanges& changes)
{
    // Sorted once, at the first tick, however the lines were ordered; stable, so the changes of one tick keep
    // the order they were given in.
    if (!sorted_) {
        // Sorting starts at next_ because the changes before it are already used up and must not
        // come round again.
        std::stable_sort(changes_.begin() + static_cast<std::ptrdiff_t>(next_), changes_.end(),
                         [](const KeyChange& a, const KeyChange& b) { return a.tick < b.tick; });
        sorted_ = true;
    }
    // Changes for ticks already passed are dropped, not applied late; left in place they would
    // block the ones behind them.
    while (next_ < changes_.size() && changes_[next_].tick < tick) {
        ++next_;
    }
    while (next_ < changes_.size() && changes_[next_].tick == tick) {
        const KeyChange& c = changes_[next_];
        changes.write(c.ship, c.key, c.set);
        ++next_;
    }
}

ScriptParse parsekeyscript(std::string_view text)
{
    ScriptParse result;
    int lineno = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so an error names the line an editor shows.
        ++lineno;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        const auto space = line.find_first_of(" \t");
        const std::string_view tickword = line.substr(0, space);
        long tick = 0;
        const auto [ptr, ec] = std::from_chars(tickword.data(), tickword.data() + tickword.size(), tick);
        // The whole word must be a number, so "12x" is refused, and so is 0, as ticks count from
        // 1.
        if (ec != std::errc() || ptr != tickword.data() + tickword.size() || tick < 1) {
            result.error = "line " + std::to_string(lineno) + ": a tick number from 1 expected, not '" +
                           std::string(tickword) + "'";
            // The first error ends the reading, with the earlier changes still in the script;
            // callers must ask ok() before using it.
            return result;
        }
        std::string_view rest = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
        while (!rest.empty()) {
            const auto gap = rest.find_first_of(" \t");
            const std::string_view word = rest.substr(0, gap);
            KeyChange change;
            // Both candidates get the line's tick beforehand because the parsers fill in only the
            // rest. "12 +p1.keyup newgame" gives one key change and one control change, both for
            // tick 12.
            change.tick = tick;
            ControlChange control;
            control.tick = tick;
            if (parsechange(word, change)) {
                result.script.add(change);
            } else if (const std::string why = parsecontrol(word, control); why.empty()) {
                result.script.add(control);
            } else if (why != "no change") {
                result.error = "line " + std::to_string(lineno) + ": " + why;
                return result;
            } else {
                result.error = "line " + std::to_string(lineno) + ": '" + std::string(word) +
                               "' is not +pN.FLAG or -pN.FLAG (N 1 or 2, FLAG keyup keydown keyleft keyright "
                               "keycharge keysuper), CONTROL=VALUE or newgame";
                return result;
            }
            rest = gap == std::string_view::npos ? std::string_view{} : trim(rest.substr(gap));
        }
    }
    return result;
}

void KeyStorm::apply(const GameState& s, KeyChanges& changes)
{
    // Taken once, with the script's changes already in, so the storm flips what the script has
    // just set. Each flag is visited once, so the copy need not follow the storm's own writes.
    const KeyFlags now = changes.applied(keyflags(s));
    for (int j = 1; j <= 2; ++j) {
        for (const KeyFlagInfo& k : keyTable) {
            // Every flag takes its draw whether or not it flips, so the order of draws does not
            // depend on the game's state.
            if (random_.Random(1000) < permille_) {
                changes.write(j, k.flag, !now[j][static_cast<std::size_t>(k.flag)]);
            }
        }
    }
}

}  // namespace marvoke::sim
