// The joiner's seat tokens on disk, one small file per host in the user's state folder, readable by the user
// only: a game that ended without a goodbye finds its seat there when it joins the same host again.
#pragma once

#include <optional>
#include <string>

#include "net/message.h"

namespace marvoke::net {

// $XDG_STATE_HOME/marvoke, or ~/.local/state/marvoke; empty when neither can be found.
std::string stateFolder();

class SeatStore {
public:
    // Tokens older than this are not shown: a match that long over is not coming back.
    static constexpr long maxAgeSeconds = 15 * 60;

    explicit SeatStore(std::string folder) : folder_(std::move(folder)) {}
    // The seat kept for the host at `where` ("ADDRESS:PORT"), if any and recent.
    std::optional<SeatToken> load(const std::string& where) const;
    // False when it could not be written (the game goes on; only a return after a crash needs it).
    [[nodiscard]] bool save(const std::string& where, const SeatToken& token) const;
    void forget(const std::string& where) const;

private:
    std::string path(const std::string& where) const;
    std::string folder_;
};

}  // namespace marvoke::net
