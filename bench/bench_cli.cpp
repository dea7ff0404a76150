// orvana-cli's status-bar commands on the 100,000-event store calendar (20 years from 2000, 1,000 rules):
// reminders and next, as the command's function in this process (reading the file included) and as
// the whole orvana-cli process a status bar starts every minute.
#include "benchsupport.h"
#include "calendargen.h"
#include "cli/clicommands.h"
#include "cli/clistream.h"
#include "platform/localetexts.h"
#include "store/vantrydoc.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    LocaleTexts::PinUserLocale();
    return bench::RunBenchmarks(argc, argv);
}
