// A GameHooks that only records which hooks ran, in order.
#pragma once

#include <string>
#include <vector>

#include "game/hooks.h"

namespace marvoke::test {

class RecordingHooks final : public GameHooks {
public:
    void refresha() override { calls.emplace_back("refresha"); }
    void rewindAndPlayMusic() override { calls.emplace_back("music"); }
    void restorabackcolpi() override { calls.emplace_back("restorabackcolpi"); }
    void salvabackcolpi() override { calls.emplace_back("salvabackcolpi"); }
    void disegnacolpi() override { calls.emplace_back("disegnacolpi"); }
    void aggiornabarre() override { calls.emplace_back("aggiornabarre"); }
    void present() override { calls.emplace_back("present"); }

    std::vector<std::string> calls;
};

}  // namespace marvoke::test
