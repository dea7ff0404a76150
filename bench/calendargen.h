// Generated calendars for the benchmarks and the side-by-side agenda comparison: the 100,000-event
// store calendar (single events with a few rules) and calendars of random rules of every kind.
#pragma once

#include "model/calendar.h"
#include "model/eventitem.h"
#include "store/vantrydoc.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace bench {

// A rule of every kind with random values that the editor accepts; weekdays for the weekly kind.
inline void RandomRule(CEventRepeat& rule, const std::function<int(int)>& pick) {
    WeekdayFlags weekdays{};
    weekdays[size_t(pick(7))] = 1;
    weekdays[size_t(pick(7))] = 1;
    switch (pick(6)) {
    case 0:
        rule.SetRule(int(RepeatKind::Daily), 1 + pick(14), 0, 0, weekdays);
        break;
    case 1:
        rule.SetRule(int(RepeatKind::Weekly), 1 + pick(4), 0, 0, weekdays);
        break;
    case 2:
        rule.SetRule(int(RepeatKind::MonthlyByDay), 1 + pick(31), 1 + pick(3), 0, weekdays);
        break;
    case 3:
        rule.SetRule(int(RepeatKind::MonthlyByPosition), pick(5), 1 + pick(10), 1 + pick(3), weekdays);
        break;
    case 4:
        rule.SetRule(int(RepeatKind::YearlyByDate), 1 + pick(12), 1 + pick(28), 0, weekdays);
        break;
    default:
        rule.SetRule(int(RepeatKind::YearlyByPosition), pick(5), 1 + pick(10), 1 + pick(12), weekdays);
        break;
    }
}

// The store calendar: `events` single events spread over `years` years from firstYear, a fifth with
// reminders; every (events / repeating)-th event repeats (half with reminders, a third with a "To"
// date). With the defaults, the calendar of bench_store.
inline std::vector<std::unique_ptr<CEventItem>> StoreCalendar(int events = 100000, int repeating = 1000,
                                                              int firstYear = 2000, int years = 20,
                                                              unsigned seed = 20240229) {
    std::mt19937 rng(seed);
    const COleDateTime first(firstYear, 1, 1, 0, 0, 0);
    const int days = int((COleDateTime(firstYear + years, 1, 1, 0, 0, 0) - first).GetDays());
    const std::function<int(int)> pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    std::vector<std::unique_ptr<CEventItem>> out;
    out.reserve(size_t(events));
    const int every = repeating > 0 ? std::max(1, events / repeating) : 0;
    for (int i = 0; i < events; ++i) {
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(QStringLiteral("Event %1 with a short description").arg(i));
        if (pick(3) == 0)
            e->SetDetails(QStringLiteral("Details of event %1\r\non a second line").arg(i));
        e->SetPriority(1 + pick(10));
        e->SetStartDate(first + COleDateTimeSpan(double(pick(days))));
        e->m_begin.Set(pick(24), pick(4) * 15, true);
        if (pick(2))
            e->m_end.Set(qMin(23, e->m_begin.GetHour() + 1), e->m_begin.GetMinute(), true);
        const bool repeats = every > 0 && i % every == 0;
        if (repeats) {
            RandomRule(e->m_repeat, pick);
            if (pick(3) == 0)
                e->m_repeat.SetEndDate(e->GetStartDate() + COleDateTimeSpan(double(365 * (1 + pick(10)))));
        }
        if (pick(repeats ? 2 : 5) == 0)
            e->m_notify.SetReminder(pick(3), 1 + pick(20));
        out.push_back(std::move(e));
    }
    return out;
}

// The store calendar filed in doc, unmodified as a file just opened: the benchmarks that share it compare.
inline void FillStore(CVantryDoc& doc) {
    for (auto& e : StoreCalendar())
        doc.AddEvent(std::move(e));
    doc.SetModifiedFlag(false);
}

// `count` repeating events starting on random days of firstYear..lastYear, each on its first
// occurrence (as the editor files it), a quarter with a "To" date; begin times on the quarter hour
// (many ties), half with an end time.
inline std::vector<std::unique_ptr<CEventItem>> RuleCalendar(int count, int firstYear, int lastYear,
                                                             unsigned seed = 19991231) {
    std::mt19937 rng(seed);
    const std::function<int(int)> pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    const COleDateTime first(firstYear, 1, 1, 0, 0, 0);
    const int days = int((COleDateTime(lastYear + 1, 1, 1, 0, 0, 0) - first).GetDays());
    std::vector<std::unique_ptr<CEventItem>> out;
    while (int(out.size()) < count) {
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(QStringLiteral("Rule %1").arg(out.size()));
        e->SetPriority(1 + pick(10));
        RandomRule(e->m_repeat, pick);
        const COleDateTime start =
            e->m_repeat.GetNextOccurrence(first + COleDateTimeSpan(double(pick(days))));
        if (!start.IsValid() || start.GetYear() > lastYear)
            continue;
        e->SetStartDate(start);
        if (pick(4) == 0)
            e->m_repeat.SetEndDate(start + COleDateTimeSpan(double(30 + pick(days))));
        e->m_begin.Set(8 + pick(10), pick(4) * 15, true);
        if (pick(2))
            e->m_end.Set(qMin(23, e->m_begin.GetHour() + 1), e->m_begin.GetMinute(), true);
        out.push_back(std::move(e));
    }
    return out;
}

// The records in a random order, as a file written by another program might hold them.
inline void Shuffle(std::vector<std::unique_ptr<CEventItem>>& events, unsigned seed = 7) {
    std::mt19937 rng(seed);
    std::shuffle(events.begin(), events.end(), rng);
}

} // namespace bench
