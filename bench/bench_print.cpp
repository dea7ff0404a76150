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

#include <random>
#include <sys/resource.h>

namespace {

constexpr int kEvents = 100000;
constexpr int kRepeating = 1000;
constexpr int kFirstYear = 2000;
constexpr int kYears = 20;

// The calendar of the store benchmark: single events spread over 2000..2019, a fifth with reminders;
// repeating events of every rule kind, half with reminders, a third with a "To" date.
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

struct SFixture {
    QTemporaryDir dir;
    CVantryDoc doc;
    SFixture() { Generate(doc); }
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

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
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
    ReportPeakMemory(state);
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
