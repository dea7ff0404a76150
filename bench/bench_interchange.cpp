// Speed of iCalendar export and import on the 100,000-event store calendar (1,000 of them repeating),
// beside libical's own parse of the same .ics text in the same run: export to a file, import into an
// empty calendar, import into the calendar the file came from (every event already there), and
// icalparser_parse_string of the whole text.
#include "benchsupport.h"
#include "calendargen.h"
#include "interchange/icalexport.h"
#include "interchange/icalfile.h"
#include "interchange/icalimport.h"
#include "store/vantrydoc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libical/ical.h>

#include <cstdlib>

namespace {

struct SFixture {
    QTemporaryDir dir;
    CVantryDoc doc;
    EventList events;
    QByteArray text; // the export of events
    SFixture() {
        bench::FillStore(doc);
        events = doc.GetAllEvents();
        text = ExportICalendar(events).text;
        if (text.isEmpty())
            std::abort();
    }
};

SFixture& Fixture() {
    static SFixture fixture;
    return fixture;
}

void BM_ExportToFile(benchmark::State& state) {
    SFixture& f = Fixture();
    const QString path = f.dir.filePath(QStringLiteral("export.ics"));
    int exported = 0;
    for (auto _ : state) {
        const SExportResult result = ExportICalendar(f.events);
        if (!WriteICalendarFile(path, result.text).ok)
            state.SkipWithError("the file was not written");
        exported = result.exported;
    }
    state.counters["events"] = exported;
    state.counters["MB"] = double(f.text.size()) / (1024.0 * 1024.0);
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_ExportToFile)->Unit(benchmark::kMillisecond);

// The same without the file: the text alone.
void BM_ExportText(benchmark::State& state) {
    SFixture& f = Fixture();
    for (auto _ : state) {
        const SExportResult result = ExportICalendar(f.events);
        benchmark::DoNotOptimize(result.text.constData());
    }
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_ExportText)->Unit(benchmark::kMillisecond);

void BM_ImportIntoEmpty(benchmark::State& state) {
    SFixture& f = Fixture();
    size_t imported = 0;
    for (auto _ : state) {
        SImportResult result = ImportICalendar(f.text, {});
        imported = result.events.size();
        benchmark::DoNotOptimize(result.events.data());
        // Freeing 100,000 events belongs to the caller's store, not to the import.
        state.PauseTiming();
        result.events.clear();
        state.ResumeTiming();
    }
    state.counters["events"] = double(imported);
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_ImportIntoEmpty)->Unit(benchmark::kMillisecond);

void BM_ImportAlreadyThere(benchmark::State& state) {
    SFixture& f = Fixture();
    int already = 0;
    for (auto _ : state) {
        const SImportResult result = ImportICalendar(f.text, f.events);
        already = result.already;
    }
    state.counters["already"] = already;
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_ImportAlreadyThere)->Unit(benchmark::kMillisecond);

// libical's own parser on the same text: the tree of every component, then freed.
void BM_LibicalParse(benchmark::State& state) {
    SFixture& f = Fixture();
    QByteArray copy = f.text; // icalparser_parse_string takes a C string
    int components = 0;
    for (auto _ : state) {
        icalcomponent* calendar = icalparser_parse_string(copy.constData());
        components = calendar ? icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT) : 0;
        state.PauseTiming();
        if (calendar)
            icalcomponent_free(calendar);
        state.ResumeTiming();
    }
    state.counters["events"] = components;
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_LibicalParse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
