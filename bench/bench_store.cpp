// Speed of the event store on a generated calendar of 100,000 events over 20 years, 1,000 of them
// repeating: opening and saving the file with its sidecar of UIDs, one month grid of day listings, one
// reminder check; the month grid sorted as the views show it, also at 1,000,000 events; the begin-time sort
// of one crowded day.
#include "benchsupport.h"
#include "calendargen.h"
#include "model/calendar.h"
#include "store/vantrydoc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

struct SFixture {
    QTemporaryDir dir;
    QString path;
    CVantryDoc doc;
    SFixture() : path(dir.filePath("bench.orv")) {
        bench::FillStore(doc);
        if (!doc.OnSaveDocument(path, false).ok)
            std::abort();
    }
};

SFixture& Fixture() {
    static SFixture fixture;
    return fixture;
}

// Opening into an empty store (the store of the generated calendar, emptied untimed first), so one
// calendar is in memory at a time.
void BM_OpenDocument(benchmark::State& state) {
    SFixture& f = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.doc.DeleteContents();
        state.ResumeTiming();
        if (!f.doc.OnOpenDocument(f.path).ok)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(f.doc.GetEventCount());
    }
    state.counters["events"] = f.doc.GetEventCount();
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

// Opening the 1,000,000-event calendar (10,000 rules) with its sidecar, from a file written once, into an
// empty store; the peak memory counter is the process's, the generated calendar freed before.
void BM_OpenMillionDocument(benchmark::State& state) {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath("million.orv");
        CVantryDoc made;
        made.AddEvents(bench::StoreCalendar(1000000, 10000));
        if (!made.OnSaveDocument(file, false).ok)
            std::abort();
        return file;
    }();
    CVantryDoc doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.DeleteContents();
        state.ResumeTiming();
        if (!doc.OnOpenDocument(path).ok)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc.GetEventCount());
    }
    state.counters["events"] = doc.GetEventCount();
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_OpenMillionDocument)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state) {
    SFixture& f = Fixture();
    const QString path = f.dir.filePath("saved.orv");
    for (auto _ : state) {
        f.doc.SetModifiedFlag(true);
        if (!f.doc.OnSaveDocument(path, true).ok)
            state.SkipWithError("save failed");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
    state.counters["meta bytes"] = double(QFileInfo(path + QStringLiteral(".meta")).size());
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

// The bytes alone, without the file system.
void BM_SaveToBytes(benchmark::State& state) {
    SFixture& f = Fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.doc.SaveToBytes());
}
BENCHMARK(BM_SaveToBytes)->Unit(benchmark::kMillisecond);

// One month grid: 42 consecutive days from the Sunday before 1 June 2010.
void BM_MonthGrid(benchmark::State& state) {
    SFixture& f = Fixture();
    EventList list;
    size_t listed = 0;
    for (auto _ : state) {
        listed = 0;
        COleDateTime day(2010, 5, 30, 0, 0, 0);
        for (int i = 0; i < 42; ++i, day += COleDateTimeSpan(1.0)) {
            f.doc.GetEventsOnDay(day, list);
            listed += size_t(list.size());
        }
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = double(listed);
}
BENCHMARK(BM_MonthGrid)->Unit(benchmark::kMillisecond);

// The 1,000,000-event calendar of calendargen.h (10,000 rules), in memory only.
CVantryDoc& MillionStore() {
    static CVantryDoc* doc = [] {
        auto* d = new CVantryDoc;
        d->AddEvents(bench::StoreCalendar(1000000, 10000));
        return d;
    }();
    return *doc;
}

// The month grid's listings: the 42 days from the Sunday before 1 June 2010, each sorted by begin
// time, through the day walk (each rule tested a month at a time, on the days its kind allows).
// Argument: the calendar's events.
void BM_MonthGridSorted(benchmark::State& state) {
    CVantryDoc& doc = state.range(0) >= 1000000 ? MillionStore() : Fixture().doc;
    const COleDateTime first(2010, 5, 30, 0, 0, 0);
    const COleDateTime last = first + COleDateTimeSpan(41.0);
    size_t listed = 0;
    for (auto _ : state) {
        listed = 0;
        doc.ForEachDayWithEvents(first, last, [&listed](const COleDateTime&, EventList& list) {
            CVantryDoc::SortByBeginTime(list);
            listed += size_t(list.size());
            return true;
        });
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = double(listed);
}
BENCHMARK(BM_MonthGridSorted)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same 42 listings asked for one day at a time (GetEventsOnDay), as a single day's list is made.
void BM_MonthGridSortedByDay(benchmark::State& state) {
    CVantryDoc& doc = state.range(0) >= 1000000 ? MillionStore() : Fixture().doc;
    EventList list;
    size_t listed = 0;
    for (auto _ : state) {
        listed = 0;
        COleDateTime day(2010, 5, 30, 0, 0, 0);
        for (int i = 0; i < 42; ++i, day += COleDateTimeSpan(1.0)) {
            doc.GetEventsOnDay(day, list);
            CVantryDoc::SortByBeginTime(list);
            listed += size_t(list.size());
        }
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = double(listed);
}
BENCHMARK(BM_MonthGridSortedByDay)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One day of 1,000 events in random order, begin times on the quarter hour (many ties), as the agenda
// and the lists sort it; each run sorts a fresh copy. ExchangeSort: the literal exchange sort the
// store's sort reproduces, for comparison.
struct SCrowdedDay {
    std::vector<std::unique_ptr<CEventItem>> events;
    EventList list;
    SCrowdedDay() {
        std::mt19937 rng(1000);
        for (int i = 0; i < 1000; ++i) {
            auto e = std::make_unique<CEventItem>();
            e->m_begin.Set(int(rng() % 24), int(rng() % 4) * 15, true);
            list.append(e.get());
            events.push_back(std::move(e));
        }
    }
};

const SCrowdedDay& CrowdedDay() {
    static const SCrowdedDay day;
    return day;
}

void BM_SortOneDay(benchmark::State& state) {
    const EventList& day = CrowdedDay().list;
    EventList list;
    for (auto _ : state) {
        list = day;
        list.detach();
        CVantryDoc::SortByBeginTime(list);
        benchmark::DoNotOptimize(list.constData());
    }
}
BENCHMARK(BM_SortOneDay)->Unit(benchmark::kMicrosecond);

void BM_ExchangeSortOneDay(benchmark::State& state) {
    const EventList& day = CrowdedDay().list;
    EventList list;
    for (auto _ : state) {
        list = day;
        list.detach();
        const qsizetype n = list.size();
        for (qsizetype i = 0; i < n; ++i)
            for (qsizetype j = i + 1; j < n; ++j)
                if (CEventTime::IsLaterThan(list[i]->m_begin, list[j]->m_begin))
                    std::swap(list[i], list[j]);
        benchmark::DoNotOptimize(list.constData());
    }
}
BENCHMARK(BM_ExchangeSortOneDay)->Unit(benchmark::kMicrosecond);

void BM_DueReminders(benchmark::State& state) {
    SFixture& f = Fixture();
    EventList due;
    const COleDateTime moment(2010, 6, 15, 10, 30, 0);
    for (auto _ : state) {
        f.doc.GetDueReminders(moment, due);
        benchmark::DoNotOptimize(due.size());
    }
    state.counters["due"] = double(due.size());
}
BENCHMARK(BM_DueReminders)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
