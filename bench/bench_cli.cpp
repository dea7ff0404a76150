// orvana-cli's status-bar commands on the 100,000-event store calendar (20 years from 2000, 1,000 rules):
// reminders and next, as the command's function in this process (reading the file included) and as
// the whole orvana-cli process a status bar starts every minute. And export and import as whole
// processes on store calendars of 100,000 and 1,000,000 events (one rule in a hundred), beside reading
// the .ics file's bytes, their floor; the child's peak memory (child_max_rss_MB) through GNU time, as a
// child forked from this process would count this process's own pages.
#include "benchsupport.h"
#include "calendargen.h"
#include "cli/clicommands.h"
#include "cli/clistream.h"
#include "interchange/icalfile.h"
#include "platform/localetexts.h"
#include "store/vantrydoc.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>

namespace {

struct SFixture {
    QTemporaryDir dir;
    QString path;
    SFixture() : path(dir.filePath("bench.orv")) {
        CVantryDoc doc;
        bench::FillStore(doc);
        if (!doc.OnSaveDocument(path, false).ok)
            std::abort();
    }
};

SFixture& Fixture() {
    static SFixture fixture;
    return fixture;
}

// A moment inside the calendar's years, where reminders and occurrences are dense.
const char kAt[] = "2010-06-15T12:00";

void RunInProcess(benchmark::State& state, const char* command, const QStringList& extra) {
    SFixture& f = Fixture();
    const QStringList args = QStringList{QStringLiteral("orvana-cli"), QString::fromLatin1(command), f.path,
                                         QStringLiteral("--at"), QString::fromLatin1(kAt)} +
                             extra;
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray out;
        QByteArray err;
        if (RunCli(args, out, err) != CliStatus::Ok)
            state.SkipWithError(err.constData());
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["output_bytes"] = double(bytes);
    bench::ReportPeakMemory(state);
}

// ORVANA_CLI names another orvana-cli to time in its place (a baseline build).
QString CliProgram() {
    const QString given = qEnvironmentVariable("ORVANA_CLI");
    return given.isEmpty() ? QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli") : given;
}

void RunProcess(benchmark::State& state, const char* command, const QStringList& extra) {
    SFixture& f = Fixture();
    const QString program = CliProgram();
    const QStringList args =
        QStringList{QString::fromLatin1(command), f.path, QStringLiteral("--at"), QString::fromLatin1(kAt)} +
        extra;
    for (auto _ : state) {
        QProcess process;
        process.start(program, args);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            state.SkipWithError("orvana-cli failed");
    }
}

void BM_RemindersFunction(benchmark::State& state) {
    RunInProcess(state, "reminders", {});
}
BENCHMARK(BM_RemindersFunction)->Unit(benchmark::kMillisecond);

void BM_NextFunction(benchmark::State& state) {
    RunInProcess(state, "next", {QStringLiteral("--count"), QString::number(state.range(0))});
}
BENCHMARK(BM_NextFunction)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_RemindersProcess(benchmark::State& state) {
    RunProcess(state, "reminders", {});
}
BENCHMARK(BM_RemindersProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NextProcess(benchmark::State& state) {
    RunProcess(state, "next", {});
}
BENCHMARK(BM_NextProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// A store calendar of n events and its export, made once per size with this build's orvana-cli.
struct SInterchangeFixture {
    QTemporaryDir dir;
    QString calendar;
    QString ics;
    bool ok = false;
    explicit SInterchangeFixture(int n)
        : calendar(dir.filePath(QStringLiteral("cal.orv"))), ics(dir.filePath(QStringLiteral("cal.ics"))) {
        CVantryDoc doc;
        doc.AddEvents(bench::StoreCalendar(n, n / 100));
        ok = doc.OnSaveDocument(calendar, false).ok;
        SExportResult exported;
        ok = ok && WriteICalendarEvents(ics, doc.GetAllEvents(), exported).ok;
    }
};

SInterchangeFixture& InterchangeFixture(int n) {
    static std::map<int, std::unique_ptr<SInterchangeFixture>> fixtures;
    auto& fixture = fixtures[n];
    if (!fixture)
        fixture = std::make_unique<SInterchangeFixture>(n);
    return *fixture;
}

void RunInterchange(benchmark::State& state, bool import) {
    SInterchangeFixture& f = InterchangeFixture(int(state.range(0)));
    if (!f.ok) {
        state.SkipWithError("the calendar was not made");
        return;
    }
    const QString out = f.dir.filePath(import ? QStringLiteral("new.orv") : QStringLiteral("out.ics"));
    const QStringList args = import ? QStringList{QStringLiteral("import"), f.ics, out}
                                    : QStringList{QStringLiteral("export"), f.calendar, out};
    // GNU time, where it is installed, runs the child and writes its peak memory (KB) to a file.
    const QString time = QStringLiteral("/usr/bin/time");
    const QString memory = f.dir.filePath(QStringLiteral("peak.txt"));
    const bool timed = QFileInfo(time).isExecutable();
    const QString program = timed ? time : CliProgram();
    const QStringList arguments = timed ? QStringList{QStringLiteral("-f"), QStringLiteral("%M"),
                                                      QStringLiteral("-o"), memory, CliProgram()} +
                                              args
                                        : args;
    double peakMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each import into an empty calendar: the one made last time goes first.
        for (const QString& name :
             {out, out + QStringLiteral(".meta"), f.dir.filePath(QStringLiteral("new.BAK"))})
            QFile::remove(name);
        state.ResumeTiming();
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            state.SkipWithError("orvana-cli failed");
        state.PauseTiming();
        QFile peak(memory);
        if (timed && peak.open(QIODevice::ReadOnly))
            peakMB = std::max(peakMB, peak.readAll().trimmed().toDouble() / 1024.0);
        state.ResumeTiming();
    }
    if (timed)
        state.counters["child_max_rss_MB"] = peakMB;
}

void BM_ExportProcess(benchmark::State& state) {
    RunInterchange(state, false);
}
BENCHMARK(BM_ExportProcess)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportProcess(benchmark::State& state) {
    RunInterchange(state, true);
}
BENCHMARK(BM_ImportProcess)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of both: reading the .ics file's bytes, as the import reads them.
void BM_ReadIcsBytes(benchmark::State& state) {
    SInterchangeFixture& f = InterchangeFixture(int(state.range(0)));
    for (auto _ : state) {
        QByteArray bytes;
        QString problem;
        if (!ReadICalendarFile(f.ics, bytes, problem))
            state.SkipWithError("the file was not read");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadIcsBytes)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    LocaleTexts::PinUserLocale();
    return bench::RunBenchmarks(argc, argv);
}
