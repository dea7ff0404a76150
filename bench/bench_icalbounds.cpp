// iCalendar import of hostile and large files, each generated in memory: a huge VTIMEZONE, 200,000
// events with a large COUNT, 1,000,000 damaged lines, one 500 MB SUMMARY line, 1,000,000 plain
// VEVENTs and one RDATE line of 70,000 days. Each reports the file's size, the time per 100 MB and the peak
// memory as a multiple of the file's size. Run one shape a process, so that the peak is that shape's:
//   bench_icalbounds --benchmark_filter=BM_PlainEvents
#include "benchsupport.h"
#include "interchange/icalimport.h"

#include <QDate>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The resident memory now, in bytes.
double ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The peak resident memory since ClearPeak (VmHWM), in bytes, so that generating the text (which
// grows and copies it) does not count.
double PeakBytes() {
    double peak = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof(line), f))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                peak = std::atof(line + 6) * 1024.0;
        std::fclose(f);
    }
    return peak;
}

void ClearPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

const QByteArray kHead = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvana//Bench//EN\r\n";
const QByteArray kTail = "END:VCALENDAR\r\n";

QByteArray Event(int i, const QByteArray& extra = {}) {
    QByteArray e = "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) +
                   "@bench.example\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:2025" +
                   QByteArray::number(1 + i % 12).rightJustified(2, '0') +
                   QByteArray::number(1 + i % 28).rightJustified(2, '0') + "T" +
                   QByteArray::number(i % 24).rightJustified(2, '0') + "0000\r\nSUMMARY:Event " +
                   QByteArray::number(i) + "\r\n";
    return e + extra + "END:VEVENT\r\n";
}

// One VTIMEZONE of `parts` yearly parts from 1601, and 1,000 events in it.
QByteArray HugeTimezone(int parts) {
    QByteArray text = kHead + "BEGIN:VTIMEZONE\r\nTZID:Bench/Huge\r\n";
    for (int i = 0; i < parts; ++i) {
        const bool daylight = i % 2;
        text += daylight ? "BEGIN:DAYLIGHT\r\n" : "BEGIN:STANDARD\r\n";
        text += "DTSTART:1601" + QByteArray::number(1 + i % 12).rightJustified(2, '0') + "01T020000\r\n";
        text += daylight ? "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
                         : "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n";
        text += "RRULE:FREQ=YEARLY;BYMONTH=" + QByteArray::number(1 + i % 12) + ";BYDAY=-1SU\r\n";
        text += daylight ? "END:DAYLIGHT\r\n" : "END:STANDARD\r\n";
    }
    text += "END:VTIMEZONE\r\n";
    for (int i = 0; i < 1000; ++i)
        text += Event(i).replace("DTSTART:", "DTSTART;TZID=Bench/Huge:");
    return text + kTail;
}

// Events with a rule of a large COUNT: daily, weekly on three days and monthly by position in turn.
QByteArray CountEvents(int events) {
    static const char* const kRules[] = {"RRULE:FREQ=DAILY;COUNT=50000\r\n",
                                         "RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=30000\r\n",
                                         "RRULE:FREQ=MONTHLY;BYDAY=2TU;COUNT=5000\r\n"};
    QByteArray text = kHead;
    for (int i = 0; i < events; ++i)
        text += Event(i, kRules[i % 3]);
    return text + kTail;
}

// One event holding `lines` lines that are no property.
QByteArray DamagedLines(int lines) {
    QByteArray body;
    body.reserve(qsizetype(lines) * 24);
    for (int i = 0; i < lines; ++i)
        body += "this is no property " + QByteArray::number(i % 1000) + "\r\n";
    return kHead + Event(0, body) + kTail;
}

// One event whose SUMMARY is megabytes long (on one unfolded line).
QByteArray LongSummary(int megabytes) {
    QByteArray text = kHead + "BEGIN:VEVENT\r\nUID:long@bench.example\r\nDTSTART:20250301T090000\r\nSUMMARY:";
    text += QByteArray(qsizetype(megabytes) * 1024 * 1024, 'x');
    return text + "\r\nEND:VEVENT\r\n" + kTail;
}

QByteArray PlainEvents(int events) {
    QByteArray text = kHead;
    text.reserve(qsizetype(events) * 170);
    for (int i = 0; i < events; ++i)
        text += Event(i);
    return text + kTail;
}

// One event with days days on one RDATE line (every day from 1905 on).
QByteArray ManyDates(int days) {
    QByteArray text = kHead + "BEGIN:VEVENT\r\nUID:dates@bench.example\r\nDTSTART;VALUE=DATE:19050101\r\n"
                              "SUMMARY:Every day\r\nRDATE;VALUE=DATE:";
    QDate day(1905, 1, 2);
    for (int i = 0; i < days; ++i, day = day.addDays(1)) {
        if (i > 0)
            text += ',';
        text += day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    }
    return text + "\r\nEND:VEVENT\r\n" + kTail;
}

void Measure(benchmark::State& state, QByteArray text) {
    const double size = double(text.size());
    ClearPeak();
    const double before = ResidentBytes();
    double seconds = 0;
    SImportResult result;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Handed over as the programs do, so that the text is decoded in the file's own buffer.
        result = ImportICalendar(std::move(text), {});
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(result.events.data());
    }
    const double peak = PeakBytes();
    state.counters["file_MB"] = size / (1024.0 * 1024.0);
    state.counters["s_per_100MB"] = seconds * 100.0 * 1024.0 * 1024.0 / size;
    // The file and all the import held at its peak, as a multiple of the file's size (the process's
    // own memory before the import, less the file, is not counted).
    state.counters["peak_x_file"] = (peak - before + size) / size;
    state.counters["events"] = double(result.events.size());
    state.counters["refused"] = result.ok ? 0 : 1;
    bench::ReportPeakMemory(state);
}

void BM_HugeTimezone(benchmark::State& state) {
    Measure(state, HugeTimezone(int(state.range(0))));
}
BENCHMARK(BM_HugeTimezone)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CountEvents(benchmark::State& state) {
    Measure(state, CountEvents(int(state.range(0))));
}
BENCHMARK(BM_CountEvents)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DamagedLines(benchmark::State& state) {
    Measure(state, DamagedLines(int(state.range(0))));
}
BENCHMARK(BM_DamagedLines)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongSummary(benchmark::State& state) {
    Measure(state, LongSummary(int(state.range(0))));
}
BENCHMARK(BM_LongSummary)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PlainEvents(benchmark::State& state) {
    Measure(state, PlainEvents(int(state.range(0))));
}
BENCHMARK(BM_PlainEvents)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ManyDates(benchmark::State& state) {
    Measure(state, ManyDates(int(state.range(0))));
}
BENCHMARK(BM_ManyDates)->Arg(10000)->Arg(70000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
