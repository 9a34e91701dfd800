// The online module: its entry point lives in onlinelink.cpp, kept in the module by this reference.
#include <string>

#include "net/online/link.h"

extern "C" marvoke::online::Link* marvoke_online_open(const marvoke::online::LinkConfig*, std::string*);

[[maybe_unused]] __attribute__((used)) static auto* const keepEntry = &marvoke_online_open;
