// Speed of the Week View on a generated calendar of 100,000 events over 20 years, 1,000 of them
// repeating: filling its seven day columns (store queries, ordering, list items) for one week.
#include "dialogs/daycolumn.h"
#include "dialogs/weekviewdlg.h"
#include "model/calendar.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "store/vantrydoc.h"
#include "undo/eventcommands.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kEvents = 100000;
constexpr int kRepeating = 1000;
constexpr int kFirstYear = 2000;
constexpr int kYears = 20;

// The calendar of the store benchmark: single events spread over 2000..2019; repeating events of every
// rule kind, a third with a "To" date.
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
        if (i % (kEvents / kRepeating) == 0) {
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
        doc.AddEvent(std::move(e));
    }
    doc.SetModifiedFlag(false);
}

struct SFixture {
    QTemporaryDir profile;
    CVantryDoc doc;
    CEventCommands commands{&doc};
    std::unique_ptr<CWeekViewDlg> dialog;
    SFixture() {
        CProfile::SetProfileRoot(profile.path());
        CSettingsSection::WriteWeekend(true);
        Generate(doc);
        dialog = std::make_unique<CWeekViewDlg>(&commands, COleDateTime(2010, 6, 16, 0, 0, 0));
        dialog->show();
        QCoreApplication::processEvents();
    }
};

// Made on first use and freed before the application object, which its window needs.
std::unique_ptr<SFixture> g_fixture;

SFixture& Fixture() {
    if (!g_fixture)
        g_fixture = std::make_unique<SFixture>();
    return *g_fixture;
}

// The seven columns of the week of Monday 14 June 2010, refilled from the store.
void BM_FillDayColumns(benchmark::State& state) {
    SFixture& f = Fixture();
    for (auto _ : state)
        f.dialog->FillDayColumns();
    int listed = 0;
    for (int id = 2001; id <= 2007; ++id)
        listed += f.dialog->Column(id)->count();
    state.counters["listed"] = listed;
}
BENCHMARK(BM_FillDayColumns)->Unit(benchmark::kMillisecond);

// A move to the next week: range text, headers and the seven columns.
void BM_NextWeek(benchmark::State& state) {
    SFixture& f = Fixture();
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            f.dialog->OnNextWeek();
        else
            f.dialog->OnPreviousWeek();
        forward = !forward;
    }
}
BENCHMARK(BM_NextWeek)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // No display is needed: the window is measured on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture.reset();
    return 0;
}
