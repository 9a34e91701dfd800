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

std::string programFolder()
{
    std::array<char, 4096> buf{};
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) {
        return {};
    }
    std::string path(buf.data(), static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

OpenFunction load(std::string& error)
{
    static std::mutex mutex;
    static OpenFunction open = nullptr;
    static std::string failure;
    std::lock_guard lock(mutex);
    if (open != nullptr || !failure.empty()) {
        error = failure;
        return open;
    }
    const std::string folder = programFolder();
    // The build tree keeps the module beside the programs, an installation in its own library folder.
    for (const std::string& path : {folder + MARVOKE_ONLINE_MODULE, folder + MARVOKE_ONLINE_INSTALLED}) {
        if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            open = reinterpret_cast<OpenFunction>(::dlsym(handle, "marvoke_online_open"));
            if (open != nullptr) {
                return open;
            }
        }
    }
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
    return std::unique_ptr<Link>(open(&config, &error));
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
