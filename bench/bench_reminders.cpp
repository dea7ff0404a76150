// Speed of the once-a-minute reminder check on the store benchmark's calendar (100,000 events over 20
// years, 1,000 of them repeating): CheckNewReminders with the seen set already filled (a quiet minute),
// after the seen set was emptied (every due reminder new, as at start-up), and with the batch collected
// for the alert.
#include "model/calendar.h"
#include "platform/clock.h"
#include "store/vantrydoc.h"

#include <benchmark/benchmark.h>

#include <random>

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

// The check reads the clock: a fixed moment in the middle of the calendar.
struct SFixture {
    CVantryDoc doc;
    SFixture() {
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2010, 6, 15), QTime(10, 30, 0))));
        Generate(doc);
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
