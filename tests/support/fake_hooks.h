// Test GameHooks: one that records which hooks ran, one that only counts and checks backdrop redraws.
#pragma once

#include <functional>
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

// Does nothing but count the backdrop redraws and run an optional check at each; allocates nothing itself.
class RefreshHooks final : public GameHooks {
public:
    void refresha() override
    {
        ++refreshes;
        if (onrefresh) {
            onrefresh();
        }
    }
    void rewindAndPlayMusic() override {}
    void restorabackcolpi() override {}
    void salvabackcolpi() override {}
    void disegnacolpi() override {}
    void aggiornabarre() override {}
    void present() override {}

    int refreshes = 0;
    std::function<void()> onrefresh;
};

}  // namespace marvoke::test
