// Speed of iCalendar export and import on the 100,000-event store calendar (1,000 of them repeating),
// beside libical's own parse of the same .ics text in the same run: export to a file, import into an
// empty calendar, import into the calendar the file came from (every event already there), and
// icalparser_parse_string of the whole text; and 10,000 endless weekly New York series, each with an
// excluded day, imported in Berlin (each followed across the clock changes and split around its day).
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
#include <ctime>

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

// The same written to the file in pieces as it is made (WriteICalendarEvents), never held whole.
void BM_ExportInPieces(benchmark::State& state) {
    SFixture& f = Fixture();
    const QString path = f.dir.filePath(QStringLiteral("pieces.ics"));
    for (auto _ : state) {
        SExportResult result;
        if (!WriteICalendarEvents(path, f.events, result).ok)
            state.SkipWithError("the file was not written");
    }
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_ExportInPieces)->Unit(benchmark::kMillisecond);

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

// Into an empty calendar; the argument is the threads that read the events (0: as many as help).
void BM_ImportIntoEmpty(benchmark::State& state) {
    SFixture& f = Fixture();
    size_t imported = 0;
    SImportOptions options;
    options.threads = int(state.range(0));
    for (auto _ : state) {
        SImportResult result = ImportICalendar(f.text, {}, options);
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
BENCHMARK(BM_ImportIntoEmpty)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// Repeating events of another zone: the series are expanded up to a year past the point where the
// pieces would be too many.
void BM_ImportZonedSeries(benchmark::State& state) {
    static const QByteArray text = [] {
        QByteArray t = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Zones//EN\r\n";
        for (int i = 0; i < 10000; ++i) {
            const int hour = 6 + i % 14;
            t += "BEGIN:VEVENT\r\nUID:zoned-" + QByteArray::number(i) +
                 "@bench\r\nDTSTAMP:20250101T000000Z\r\nDTSTART;TZID=America/New_York:20250106T" +
                 QByteArray::number(hour).rightJustified(2, '0') +
                 "0000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\nEXDATE;TZID=America/New_York:20250217T" +
                 QByteArray::number(hour).rightJustified(2, '0') + "0000\r\nSUMMARY:Series " +
                 QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
        }
        return t + "END:VCALENDAR\r\n";
    }();
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    size_t imported = 0;
    for (auto _ : state) {
        SImportResult result = ImportICalendar(text, {});
        imported = result.events.size();
        benchmark::DoNotOptimize(result.events.data());
    }
    qputenv("TZ", zone);
    tzset();
    state.counters["events"] = double(imported);
    bench::ReportPeakMemory(state);
}
BENCHMARK(BM_ImportZonedSeries)->Unit(benchmark::kMillisecond);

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
