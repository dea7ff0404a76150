// Pieces the benchmark programs share: the peak memory counter, the run of the benchmarks named on the
// command line for programs that make their own application object first, and where the widgets are
// built, the delete of every row of a window's list.
#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#if defined(ORVANA_BENCH_WIDGETS)
#include "platform/widgets/messagebox.h"
#endif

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

#if defined(ORVANA_BENCH_WIDGETS)
// Delete with every row of the window's list selected, confirmed: only the delete is timed, then it is
// undone and reload() brings the window back, untimed. The fixture has List(), boxes, dialog and
// commands. The rows deleted, as the last delete counted them.
template <class Fixture, class Reload>
int DeleteSelectedAll(benchmark::State& state, Fixture& f, Reload reload) {
    int deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.List().selectAll();
        deleted = f.List().GetSelectedCount();
        f.boxes->Answer(MsgResult::Yes);
        state.ResumeTiming();
        f.dialog->OnDelete();
        state.PauseTiming();
        if (f.List().GetItemCount() != 0)
            state.SkipWithError("Delete left rows");
        f.commands.Undo();
        reload();
        state.ResumeTiming();
    }
    return deleted;
}
#endif

} // namespace bench
