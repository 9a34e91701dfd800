// This build's version of the game, from the project's version: what network peers compare and replay files keep.
#pragma once

namespace marvoke {

const char* gameVersion();

}  // namespace marvoke
