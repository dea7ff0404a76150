// Speed of GetExpiredEvents, the query behind the Delete Expired Events window, on the generated calendar of
// bench_store (100,000 events over 2000..2019, 1,000 of them repeating, a third of those with a "To" date),
// at cutoffs that leave none, half and all of the single events expired.
#include "model/calendar.h"
#include "store/vantrydoc.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kEvents = 100000;
constexpr int kRepeating = 1000;
constexpr int kFirstYear = 2000;
constexpr int kYears = 20;

// The same calendar as bench_store's (same seed, same draws), so that the figures compare.
void Generate(CVantryDoc& doc) {
    std::mt19937 rng(20240229);
    const COleDateTime first(kFirstYear, 1, 1, 0, 0, 0);
    const int days = int((COleDateTime(kFirstYear + kYears, 1, 1, 0, 0, 0) - first).GetDays());
    const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    for (int i = 0; i < kEvents; ++i) {
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(QStringLiteral("Event %1 with a short description").arg(i));
        if (pick(3) == 0)
            e->SetDetails(QStringLiteral("Details of event %1\r\non a second line").arg(i));
        e->SetPriority(1 + pick(10));
        e->SetStartDate(first + COleDateTimeSpan(double(pick(days))));
        e->m_begin.Set(pick(24), pick(4) * 15, true);
        if (pick(2))
            e->m_end.Set(qMin(23, e->m_begin.GetHour() + 1), e->m_begin.GetMinute(), true);
        const bool repeating = i % (kEvents / kRepeating) == 0;
        if (repeating) {
            WeekdayFlags weekdays{};
            weekdays[size_t(pick(7))] = 1;
            weekdays[size_t(pick(7))] = 1;
            switch (pick(6)) {
            case 0:
                e->m_repeat.SetRule(int(RepeatKind::Daily), 1 + pick(14), 0, 0, weekdays);
                break;
            case 1:
                e->m_repeat.SetRule(int(RepeatKind::Weekly), 1 + pick(4), 0, 0, weekdays);
                break;
            case 2:
                e->m_repeat.SetRule(int(RepeatKind::MonthlyByDay), 1 + pick(31), 1 + pick(3), 0, weekdays);
                break;
            case 3:
                e->m_repeat.SetRule(int(RepeatKind::MonthlyByPosition), pick(5), 1 + pick(10), 1 + pick(3),
                                    weekdays);
                break;
            case 4:
                e->m_repeat.SetRule(int(RepeatKind::YearlyByDate), 1 + pick(12), 1 + pick(28), 0, weekdays);
                break;
            default:
                e->m_repeat.SetRule(int(RepeatKind::YearlyByPosition), pick(5), 1 + pick(10), 1 + pick(12),
                                    weekdays);
                break;
            }
            if (pick(3) == 0)
                e->m_repeat.SetEndDate(e->GetStartDate() + COleDateTimeSpan(double(365 * (1 + pick(10)))));
        }
        if (pick(repeating ? 2 : 5) == 0)
            e->m_notify.SetReminder(pick(3), 1 + pick(20));
        doc.AddEvent(std::move(e));
    }
    doc.SetModifiedFlag(false);
}

CVantryDoc& Calendar() {
    static CVantryDoc* doc = [] {
        auto* store = new CVantryDoc;
        Generate(*store);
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
