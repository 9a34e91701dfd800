// What one guess at an invite code costs: deriving its room and confirmation key (the memory-hard hash), and the
// tag each side makes and checks.
#include <benchmark/benchmark.h>
#include <sodium.h>

#include <string>

#include "net/online/codekeys.h"
#include "net/online/invitecode.h"

using namespace marvoke::online;

namespace {

void DeriveCodeKeys(benchmark::State& state)
{
    if (sodium_init() < 0) {
        state.SkipWithError("libsodium could not be set up");
        return;
    }
    std::string code = "K7MQ2P";
    std::size_t i = 0;
    for (auto _ : state) {
        code[5] = codeAlphabet[i++ % codeAlphabet.size()];
        std::optional<CodeKeys> keys = deriveCodeKeys(code, "rooms.example.org");
        benchmark::DoNotOptimize(keys);
    }
}
BENCHMARK(DeriveCodeKeys)->Unit(benchmark::kMillisecond)->Iterations(10);

void ConfirmationTag(benchmark::State& state)
{
    if (sodium_init() < 0) {
        state.SkipWithError("libsodium could not be set up");
        return;
    }
    const std::optional<CodeKeys> keys = deriveCodeKeys("K7MQ2P", "rooms.example.org");
    const PublicKey key{};
    const std::string sdp(600, 'a');
    for (auto _ : state) {
        benchmark::DoNotOptimize(confirmationTag(*keys, Side::host, key, sdp));
    }
}
BENCHMARK(ConfirmationTag);

}  // namespace
