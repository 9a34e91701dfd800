// Loading a translation at start-up: the game's own (built in) and Qt's (from its translations folder), each
// language, and the resident memory one load adds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <fstream>
#include <string>

#include "i18n/language.h"

namespace {

// Resident memory now, in KiB, as the kernel counts it (VmRSS).
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

void LoadTranslation(benchmark::State& state, const char* code)
{
    int argc = 1;
    char name[] = "bench_translations";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    {
        // The first load, as the game does once: what it adds to the resident memory.
        const long before = residentKiB();
        marvoke::i18n::Translations once;
        if (!once.use(QString::fromLatin1(code))) {
            state.SkipWithError("the translation did not load");
            return;
        }
        state.counters["first_load_KiB"] = static_cast<double>(residentKiB() - before);
        state.counters["qt_dialogs"] = once.qtLoaded() ? 1 : 0;
    }
    for (auto _ : state) {
        marvoke::i18n::Translations t;
        benchmark::DoNotOptimize(t.use(QString::fromLatin1(code)));
    }
}

BENCHMARK_CAPTURE(LoadTranslation, de, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadTranslation, ru, "ru")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadTranslation, pt_BR, "pt_BR")->Unit(benchmark::kMicrosecond);

}  // namespace
