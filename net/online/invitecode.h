// Invite codes: six characters from an alphabet of 32 without look-alikes (30 bits), shown as K7M-Q2P.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marvoke::online {

constexpr std::string_view codeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t codeLength = 6;

// The code as typed into its canonical six characters: case, a dash or space between the halves, and the
// letters O, I and L (read as 0, 1 and 1) forgiven. Empty when it is no code.
std::optional<std::string> parseCode(std::string_view typed);
// Whether `--join` text is meant as a code rather than an address: the grouped form, or six characters with a
// letter and a digit and nothing an address has (a dot, a colon).
bool looksLikeCode(std::string_view typed);
// The canonical code grouped for showing: "K7MQ2P" -> "K7M-Q2P".
std::string groupCode(std::string_view canonical);

}  // namespace marvoke::online
