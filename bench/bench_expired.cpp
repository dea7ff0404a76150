// Speed of GetExpiredEvents, the query behind the Delete Expired Events window, on the generated calendar of
// bench_store (100,000 events over 2000..2019, 1,000 of them repeating, a third of those with a "To" date),
// at cutoffs that leave none, half and all of the single events expired.
#include "model/calendar.h"
#include "store/vantrydoc.h"

#include <benchmark/benchmark.h>

#include "calendargen.h"

namespace {

CVantryDoc& Calendar() {
    static CVantryDoc* doc = [] {
        auto* store = new CVantryDoc;
        bench::FillStore(*store);
        return store;
    }();
    return *doc;
}

// The cutoff is 1 January of the argument's year, as the window's arrows make it.
void BM_GetExpiredEvents(benchmark::State& state) {
    CVantryDoc& doc = Calendar();
    const COleDateTime cutoff(int(state.range(0)), 1, 1, 0, 0, 0);
    EventList expired;
    for (auto _ : state) {
        doc.GetExpiredEvents(cutoff, expired);
        benchmark::DoNotOptimize(expired.size());
    }
    state.counters["expired"] = double(expired.size());
}
BENCHMARK(BM_GetExpiredEvents)->Arg(2000)->Arg(2010)->Arg(2020)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
