// Pieces the benchmark programs share: the peak memory counter, and the run of the benchmarks named on
// the command line for programs that make their own application object first.
#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace bench {

// The process's peak resident memory so far, as the counter "max_rss_MB".
inline void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// Runs the benchmarks the arguments select, taking their flags out of argc and argv as the application
// object sees them; 1 for an argument it does not know.
inline int RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
