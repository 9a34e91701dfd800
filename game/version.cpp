// The version the build was configured with.
#include "game/version.h"

namespace marvoke {

const char* gameVersion()
{
    return MARVOKE_VERSION;
}

}  // namespace marvoke
