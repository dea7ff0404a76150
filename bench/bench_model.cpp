// Speed of the recurrence rule: OccursOn over a year of days per rule kind, and the longest
// GetNextOccurrence search (a rule with no occurrence from 1900 to the end of 2100); the agenda's
// engine without its output: the day walk over random rules with each day sorted by begin time.
#include "calendargen.h"
#include "model/calendar.h"
#include "model/eventrepeat.h"
#include "platform/localetexts.h"
#include "store/vantrydoc.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct SRuleCase {
    std::string name;
    int kind;
    int first;
    int second;
    int third;
    WeekdayFlags weekdays;
};

constexpr WeekdayFlags kNoDays{};
constexpr WeekdayFlags kMonThu{0, 1, 0, 0, 1, 0, 0};
constexpr WeekdayFlags kSatSun{1, 0, 0, 0, 0, 0, 1};
constexpr WeekdayFlags kMonday{0, 1, 0, 0, 0, 0, 0};
constexpr WeekdayFlags kEveryDay{1, 1, 1, 1, 1, 1, 1};

const std::vector<SRuleCase>& RuleCases() {
    static const std::vector<SRuleCase> cases = {
        {"daily/every 3 days", 0, 3, 0, 0, kNoDays},
        {"weekly/every week on Monday", 1, 1, 0, 0, kMonday},
        {"weekly/every 2 weeks on Mon Thu", 1, 2, 0, 0, kMonThu},
        {"weekly/every 3 weeks on Sat Sun", 1, 3, 0, 0, kSatSun},
        {"weekly/every 2 weeks on every day", 1, 2, 0, 0, kEveryDay},
        {"monthly by day/day 15 every month", 2, 15, 1, 0, kNoDays},
        {"monthly by day/day 31 every 2 months", 2, 31, 2, 0, kNoDays},
        {"monthly by position/first Monday", 3, 0, 2, 1, kNoDays},
        {"monthly by position/last Friday", 3, kOrdinalLast, 6, 1, kNoDays},
        {"monthly by position/second day every 2 months", 3, 1, kDayKindDay, 2, kNoDays},
        {"monthly by position/third weekday", 3, 2, kDayKindWeekday, 1, kNoDays},
        {"monthly by position/last weekday", 3, kOrdinalLast, kDayKindWeekday, 1, kNoDays},
        {"monthly by position/fourth weekend day", 3, 3, kDayKindWeekendDay, 1, kNoDays},
        {"monthly by position/last weekend day", 3, kOrdinalLast, kDayKindWeekendDay, 1, kNoDays},
        {"yearly by date/29 February", 4, 2, 29, 0, kNoDays},
        {"yearly by position/first weekend day of May", 5, 0, kDayKindWeekendDay, 5, kNoDays},
        {"yearly by position/last weekday of December", 5, kOrdinalLast, kDayKindWeekday, 12, kNoDays},
    };
    return cases;
}

std::vector<COleDateTime> DaysOf(int year) {
    std::vector<COleDateTime> days;
    for (COleDateTime d(year, 1, 1, 0, 0, 0); d.GetYear() == year; d += COleDateTimeSpan(1.0))
        days.push_back(d);
    return days;
}

// Reports the mean time of one call as the counter "per_call" (shown in seconds with an SI prefix).
void ReportPerCall(benchmark::State& state, size_t callsPerIteration) {
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(callsPerIteration));
    state.counters["per_call"] =
        benchmark::Counter(double(state.iterations()) * double(callsPerIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// OccursOn for each day of 2000, the rule counted from its first occurrence in December 1999.
void BM_OccursOn(benchmark::State& state, const SRuleCase& c, bool givenFirstDay) {
    CEventRepeat rule;
    rule.SetRule(c.kind, c.first, c.second, c.third, c.weekdays);
    const COleDateTime start = rule.GetNextOccurrence(COleDateTime(1999, 12, 1, 0, 0, 0));
    const std::vector<COleDateTime> days = DaysOf(2000);
    const int firstDay = GetFirstDayOfWeek();
    int hits = 0;
    for (auto _ : state) {
        for (const COleDateTime& d : days) {
            const bool on =
                givenFirstDay ? rule.OccursOn(start, d, true, firstDay) : rule.OccursOn(start, d, true);
            hits += on ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    ReportPerCall(state, days.size());
}

// Rules without any occurrence in the tracked range: the search walks every day to 31 December 2100.
void BM_NextOccurrenceNone(benchmark::State& state, int kind, int first, int second, int third,
                           WeekdayFlags weekdays, COleDateTime from) {
    CEventRepeat rule;
    rule.SetRule(kind, first, second, third, weekdays);
    for (auto _ : state) {
        const COleDateTime next = rule.GetNextOccurrence(from);
        if (next.IsValid())
            state.SkipWithError("the rule was expected to have no occurrence");
        benchmark::DoNotOptimize(next);
    }
}

// The longest search that finds a day: 29 February from 1 March 1900 is 29 February 1904; from
// 1 March 2096 it finds none. A daily rule from 1 January 1900 stops at once.
void BM_NextOccurrenceFound(benchmark::State& state, int kind, int first, int second, COleDateTime from) {
    CEventRepeat rule;
    rule.SetRule(kind, first, second, 0, kNoDays);
    for (auto _ : state)
        benchmark::DoNotOptimize(rule.GetNextOccurrence(from));
}

// The days of the rules calendar of compare_agenda.py (count random rules of firstYear..lastYear) with
// their events, each day sorted, as orvana-cli agenda lists them; the counter is the occurrences.
void BM_AgendaDays(benchmark::State& state, int count, int firstYear, int lastYear) {
    CVantryDoc doc;
    doc.AddEvents(bench::RuleCalendar(count, firstYear, lastYear));
    const COleDateTime from(firstYear, 1, 1, 0, 0, 0);
    const COleDateTime to(lastYear, 12, 31, 0, 0, 0);
    size_t listed = 0;
    for (auto _ : state) {
        listed = 0;
        doc.ForEachDayWithEvents(from, to, [&listed](const COleDateTime&, EventList& events) {
            CVantryDoc::SortByBeginTime(events);
            listed += size_t(events.size());
            return true;
        });
        benchmark::DoNotOptimize(listed);
    }
    state.counters["occurrences"] = double(listed);
}

void RegisterAll() {
    for (const SRuleCase& c : RuleCases()) {
        benchmark::RegisterBenchmark(("OccursOn/" + c.name).c_str(),
                                     [&c](benchmark::State& s) { BM_OccursOn(s, c, false); });
        if (c.kind == 1)
            benchmark::RegisterBenchmark(("OccursOnGivenFirstDay/" + c.name).c_str(),
                                         [&c](benchmark::State& s) { BM_OccursOn(s, c, true); });
    }
    const COleDateTime from1900(1900, 1, 1, 0, 0, 0);
    benchmark::RegisterBenchmark("GetNextOccurrence/none/day 31 every 12 months from April",
                                 [](benchmark::State& s) {
                                     BM_NextOccurrenceNone(s, 2, 31, 12, 0, kNoDays,
                                                           COleDateTime(1900, 4, 1, 0, 0, 0));
                                 })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GetNextOccurrence/none/weekly without days", [from1900](
                                                                                   benchmark::State& s) {
        BM_NextOccurrenceNone(s, 1, 1, 0, 0, kNoDays, from1900);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GetNextOccurrence/none/yearly 30 February", [from1900](
                                                                                  benchmark::State& s) {
        BM_NextOccurrenceNone(s, 4, 2, 30, 0, kNoDays, from1900);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "GetNextOccurrence/found/29 February from 1 March 1900",
        [](benchmark::State& s) { BM_NextOccurrenceFound(s, 4, 2, 29, COleDateTime(1900, 3, 1, 0, 0, 0)); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("AgendaDays/200 rules 2000-2009", [](benchmark::State& s) {
        BM_AgendaDays(s, 200, 2000, 2009);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AgendaDays/2000 rules 1900-2100", [](benchmark::State& s) {
        BM_AgendaDays(s, 2000, 1900, 2100);
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    // The user's locale is pinned as the default, as the programs do at start; "--locale=de_DE" pins
    // that one instead, "--system-locale" leaves Qt's system locale as the default.
    LocaleTexts::PinUserLocale();
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--locale=", 0) == 0)
            QLocale::setDefault(QLocale(QString::fromStdString(arg.substr(9))));
        else if (arg == "--system-locale")
            QLocale::setDefault(QLocale::system());
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
