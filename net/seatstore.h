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
    // The seat kept under `where` ("ADDRESS:PORT" for a joiner), if any and touched within maxAge seconds.
    std::optional<SeatToken> load(const std::string& where, long maxAge = maxAgeSeconds) const;
    // False when it could not be written (the game goes on; only a return after a crash needs it).
    [[nodiscard]] bool save(const std::string& where, const SeatToken& token) const;
    void forget(const std::string& where) const;
    // The seat is still in use: its age counts from now. False when it is not there.
    [[nodiscard]] bool touch(const std::string& where) const;

private:
    std::string path(const std::string& where) const;
    std::string folder_;
};

}  // namespace marvoke::net
