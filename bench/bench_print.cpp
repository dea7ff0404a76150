// Speed of the printed pages on the generated calendar of 100,000 events over 20 years, 1,000 of them
// repeating: a 12-month monthly PDF and a 31-day daily listing as PDF, each a whole job.
#include "model/calendar.h"
#include "print/pdfoutput.h"
#include "print/printpage.h"
#include "store/vantrydoc.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "calendargen.h"

namespace {

struct SFixture {
    QTemporaryDir dir;
    CVantryDoc doc;
    SFixture() { bench::FillStore(doc); }
};

SFixture& Fixture() {
    static SFixture fixture;
    return fixture;
}

SPrinterFont TenPoint() {
    SPrinterFont font;
    font.height = -10;
    return font;
}

SMargins HalfInch() {
    return SMargins();
}

// Prints the range as the print command does: a new job, every page written to a PDF file.
void PrintRange(benchmark::State& state, const SPrintSettings& settings, const char* name) {
    SFixture& f = Fixture();
    const QString path = f.dir.filePath(QString::fromLatin1(name));
    int pages = 0;
    for (auto _ : state) {
        CPrintJob job(f.doc, settings, TenPoint(), QStringLiteral("bench.orv"));
        job.SetMargins(HalfInch());
        QString error;
        if (!WritePdf(job, path, error))
            state.SkipWithError(qPrintable(error));
        pages = std::max(1, job.GetPageCount());
    }
    state.counters["pages"] = pages;
    state.counters["pdf_KB"] = double(QFileInfo(path).size()) / 1024.0;
    bench::ReportPeakMemory(state);
}

// January to December 2010, one month a page.
void BM_MonthlyPdf12Months(benchmark::State& state) {
    SPrintSettings settings;
    settings.from = COleDateTime(2010, 1, 1, 0, 0, 0);
    settings.to = COleDateTime(2010, 12, 31, 0, 0, 0);
    settings.format = kPrintMonthly;
    PrintRange(state, settings, "monthly.pdf");
}
BENCHMARK(BM_MonthlyPdf12Months)->Unit(benchmark::kMillisecond);

// The events of March 2010, day by day.
void BM_DailyPdf31Days(benchmark::State& state) {
    SPrintSettings settings;
    settings.from = COleDateTime(2010, 3, 1, 0, 0, 0);
    settings.to = COleDateTime(2010, 3, 31, 0, 0, 0);
    settings.format = kPrintDaily;
    PrintRange(state, settings, "daily.pdf");
}
BENCHMARK(BM_DailyPdf31Days)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts and pages without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::RunBenchmarks(argc, argv);
}
