// Loading the online module on first use, from beside the program or from the installed library folder.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <string>

#include "net/online/link.h"

namespace marvoke::online {

namespace {

using OpenFunction = Link* (*)(const LinkConfig*, std::string*);

// The folder keeps its closing slash, so a file name can be appended directly:
// "/opt/game/bin/prog" gives "/opt/game/bin/". It is empty when the link cannot be read.
std::string programFolder()
{
    std::array<char, 4096> buf{};
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) {
        return {};
    }
    // readlink writes no closing zero, so the length has to come from its result.
    std::string path(buf.data(), static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

OpenFunction load(std::string& error)
{
    static std::mutex mutex;
    static OpenFunction open = nullptr;
    static std::string failure;
    std::lock_guard lock(mutex);
    // The outcome of the first attempt holds for the life of the process: a failure is not tried
    // again, even if the module turns up later.
    if (open != nullptr || !failure.empty()) {
        error = failure;
        return open;
    }
    const std::string folder = programFolder();
    // The build tree keeps the module beside the programs, an installation in its own library folder.
    for (const std::string& path : {folder + MARVOKE_ONLINE_MODULE, folder + MARVOKE_ONLINE_INSTALLED}) {
        // RTLD_NOW makes a missing symbol fail here, where the next folder can still be tried,
        // rather than in the middle of a game. The handle is never closed, as the function and the
        // links' code live in the module.
        if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            open = reinterpret_cast<OpenFunction>(::dlsym(handle, "marvoke_online_open"));
            if (open != nullptr) {
                return open;
            }
        }
    }
    // dlerror tells of the latest failure, so the reason shown is the one for the second path.
    const char* why = ::dlerror();
    failure = std::string("Playing over the Internet is not available: ") + (why != nullptr ? why : "no module") + ".";
    error = failure;
    return nullptr;
}

}  // namespace

std::unique_ptr<Link> openLink(const LinkConfig& config, std::string& error)
{
    const OpenFunction open = load(error);
    if (open == nullptr) {
        return nullptr;
    }
    // The module makes the link with new and hands it over; Link's virtual destructor lets it be
    // deleted from here. A null result stays null, with the module's reason in error.
    return std::unique_ptr<Link>(open(&config, &error));
}

ServerAddress parseServer(const std::string& text)
{
    ServerAddress a;
    std::string name = text;
    // Splitting at the last colon turns "chat:5223" into "chat" and 5223. An IPv6 address leaves
    // colons in the name, which the character check below refuses.
    if (const auto colon = text.rfind(':'); colon != std::string::npos) {
        name = text.substr(0, colon);
        const std::string port = text.substr(colon + 1);
        unsigned long p = 0;
        // The order matters: at most five digits and nothing else reach std::stoul, so it cannot
        // throw. "99999" gets that far and fails the range check.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
            (p = std::stoul(port)) < 1 || p > 65535) {
            a.error = "'" + port.substr(0, 8) + "' is not a port number (1..65535)";
            return a;
        }
        a.port = static_cast<std::uint16_t>(p);
    }
    if (name.empty() || name.size() > 253 ||
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") !=
            std::string::npos) {
        a.error = "the server must be given by its name, as its XMPP address has it";
        return a;
    }
    if (name.find_first_not_of("0123456789.") == std::string::npos) {
        a.error = "the server must be given by its name, not a number, as its XMPP address has it";
        return a;
    }
    a.host = name;
    return a;
}

// The result points into `s`, so the status must outlive it: don't pass the temporary that
// status() returns and keep the pointer.
const PathInfo* pathFrom(const LinkStatus& s, std::uint16_t loopbackPort)
{
    for (const PathInfo& p : s.paths) {
        if (p.loopbackPort == loopbackPort) {
            return &p;
        }
    }
    return nullptr;
}

const char* pathName(Path p)
{
    switch (p) {
    case Path::direct: return "direct";
    case Path::relayed: return "relayed";
    case Path::none: break;
    }
    return "none";
}

}  // namespace marvoke::online
