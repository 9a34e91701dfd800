// Reading and showing invite codes.
#include "net/online/invitecode.h"

#include <cctype>

namespace marvoke::online {

namespace {

std::optional<char> codeChar(char c)
{
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u == 'O') {
        return '0';
    }
    if (u == 'I' || u == 'L') {
        return '1';
    }
    if (codeAlphabet.find(u) != std::string_view::npos) {
        return u;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> parseCode(std::string_view typed)
{
    while (!typed.empty() && std::isspace(static_cast<unsigned char>(typed.front()))) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && std::isspace(static_cast<unsigned char>(typed.back()))) {
        typed.remove_suffix(1);
    }
    // "k7m-q2p" is seven long with its separator at index 3 and becomes "k7mq2p". The joined text
    // has six characters, so this branch cannot be taken twice.
    if (typed.size() == codeLength + 1 && (typed[3] == '-' || typed[3] == ' ')) {
        std::string joined(typed.substr(0, 3));
        joined += typed.substr(4);
        return parseCode(joined);
    }
    if (typed.size() != codeLength) {
        return std::nullopt;
    }
    std::string out;
    for (char c : typed) {
        const std::optional<char> k = codeChar(c);
        if (!k) {
            return std::nullopt;
        }
        out += *k;
    }
    return out;
}

bool looksLikeCode(std::string_view typed)
{
    if (typed.find_first_of(".:[]") != std::string_view::npos || !parseCode(typed)) {
        return false;
    }
    if (typed.size() == codeLength + 1) {
        return true;
    }
    // "server" and "123456" both parse as codes, yet could be a host's name or a number. A code of
    // only letters or only digits therefore has to be typed in its grouped form.
    bool letter = false;
    bool digit = false;
    for (char c : typed) {
        letter = letter || std::isalpha(static_cast<unsigned char>(c));
        digit = digit || std::isdigit(static_cast<unsigned char>(c));
    }
    return letter && digit;
}

std::string groupCode(std::string_view canonical)
{
    // Text of another length, such as a code still empty, is shown as it is.
    if (canonical.size() != codeLength) {
        return std::string(canonical);
    }
    return std::string(canonical.substr(0, 3)) + "-" + std::string(canonical.substr(3));
}

}  // namespace marvoke::online
