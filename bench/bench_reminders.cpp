// Speed of the once-a-minute reminder check on the store benchmark's calendar (100,000 events over 20
// years, 1,000 of them repeating): CheckNewReminders with the seen set already filled (a quiet minute),
// after the seen set was emptied (every due reminder new, as at start-up), and with the batch collected
// for the alert.
#include "model/calendar.h"
#include "platform/clock.h"
#include "store/vantrydoc.h"

#include <benchmark/benchmark.h>

#include "calendargen.h"

namespace {

// The check reads the clock: a fixed moment in the middle of the calendar.
struct SFixture {
    CVantryDoc doc;
    SFixture() {
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2010, 6, 15), QTime(10, 30, 0))));
        bench::FillStore(doc);
    }
};

SFixture& Fixture() {
    static SFixture fixture;
    return fixture;
}

// A minute in which nothing new came due: every due reminder is in the seen set already.
void BM_CheckNewReminders(benchmark::State& state) {
    SFixture& f = Fixture();
    f.doc.CheckNewReminders();
    bool alerted = false;
    for (auto _ : state) {
        alerted = f.doc.CheckNewReminders();
        benchmark::DoNotOptimize(alerted);
    }
    EventList due;
    f.doc.GetDueReminders(GetLocalNow(), due);
    state.counters["due"] = double(due.size());
    state.counters["alerted"] = alerted ? 1 : 0;
}
BENCHMARK(BM_CheckNewReminders)->Unit(benchmark::kMillisecond);

// Every due reminder new (the seen set emptied, untimed, by moving the clock to a moment with none due).
void BM_CheckNewRemindersAllNew(benchmark::State& state) {
    SFixture& f = Fixture();
    auto clock = std::make_shared<CFakeClock>(QDateTime(QDate(1990, 1, 1), QTime(0, 0, 0)));
    const QDateTime moment(QDate(2010, 6, 15), QTime(10, 30, 0));
    SetClock(clock);
    for (auto _ : state) {
        state.PauseTiming();
        clock->Set(QDateTime(QDate(1990, 1, 1), QTime(0, 0, 0)));
        f.doc.CheckNewReminders();
        clock->Set(moment);
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.doc.CheckNewReminders());
    }
    SetClock(std::make_shared<CFakeClock>(moment));
}
BENCHMARK(BM_CheckNewRemindersAllNew)->Unit(benchmark::kMillisecond);

// The alerting minute as the view runs it: the check, then the newly due reminders collected for the
// notification and the sound.
void BM_CheckAndCollectBatch(benchmark::State& state) {
    SFixture& f = Fixture();
    EventList due;
    EventList batch;
    for (auto _ : state) {
        f.doc.CheckNewReminders();
        f.doc.GetDueReminders(GetLocalNow(), due);
        batch.clear();
        for (CEventItem* e : due)
            if (e->m_notify.IsNewlyDue())
                batch.append(e);
        benchmark::DoNotOptimize(batch.size());
    }
}
BENCHMARK(BM_CheckAndCollectBatch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
