// The event store: day table, repeating list, UID index, clipboard, search results and seen set, and
// the store operations on them.
#include "store/eventstore.h"

#include "model/calendar.h"
#include "platform/clock.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

void EraseFirst(std::vector<CEventItem*>& list, const CEventItem* event) {
    const auto it = std::find(list.begin(), list.end(), event);
    if (it != list.end())
        list.erase(it);
}

bool Contains(const std::vector<CEventItem*>& list, const CEventItem* event) {
    return std::find(list.begin(), list.end(), event) != list.end();
}

// The day number of a date that is a whole day (midnight); false for any other date.
bool WholeDay(const COleDateTime& date, long& day) {
    return date.GetDayNumber(day) && double(day) == COleDateTime::ToLinear(date.m_dt);
}

// Whether an event of day's array is listed from the array: a repeating event that starts on day is
// listed by its rule instead.
bool ListedByArray(const CEventItem& event, DayKey day) {
    return !event.IsRepeating() || DayKeyOf(event.GetStartDate()) != day;
}

COleDateTime DateOfDay(long day) {
    return COleDateTime(double(day), DateTimeStatus::Valid);
}

// Days first..last (day numbers) of one calendar month.
struct SMonthSpan {
    long first = 0;
    long last = 0;
    long monthStart = 0; // day number of the month's day 1
    int year = 0;
    int month = 0;
    int daysInMonth = 0;
    // The month as the rules' month index numbers it: 12 * year + month.
    std::int32_t Number() const { return 12 * year + month; }
};

// The span from day (a whole day) to the end of its month or to last, whichever comes first.
SMonthSpan SpanFrom(long day, long last) {
    const SDateFields f = DateOfDay(day).GetFields();
    SMonthSpan span;
    span.first = day;
    span.monthStart = day - (f.day - 1);
    span.year = f.year;
    span.month = f.month;
    span.daysInMonth = GetDaysInMonth(f.month, f.year);
    span.last = std::min(last, span.monthStart + span.daysInMonth - 1);
    return span;
}

// The days of the month (from, to) on which an ordinal and day kind can fall; from > to for none.
// Wider than the position itself where that is simpler: the occurrence test decides.
std::pair<int, int> PositionDays(int ordinal, int dayKind, int daysInMonth) {
    const bool named = dayKind >= 1 && dayKind <= 7;
    if (ordinal == kOrdinalLast) {
        if (named || dayKind == kDayKindWeekendDay)
            return {daysInMonth - 6, daysInMonth};
        if (dayKind == kDayKindDay)
            return {daysInMonth, daysInMonth};
        if (dayKind == kDayKindWeekday) // a Friday up to two days before the end
            return {daysInMonth - 2, daysInMonth};
        return {1, 0};
    }
    if (ordinal < 0 || ordinal > 3)
        return {1, 0};
    if (named)
        return {7 * ordinal + 1, 7 * ordinal + 7};
    switch (dayKind) {
    case kDayKindDay:
        return {ordinal + 1, ordinal + 1};
    case kDayKindWeekday: // at most one weekend comes before the fourth weekday
        return {ordinal + 1, ordinal + 3};
    case kDayKindWeekendDay: // each run of seven days holds two weekend days
        return ordinal < 2 ? std::pair{1, 7} : std::pair{8, 14};
    default:
        return {1, 0};
    }
}

// Calls test(day) for every day of span on which the event's rule may occur: every day on which
// OccursOn(start, day, checkEnd = true) holds, and some on which it does not. Found from the rule's
// values and the span, without a date computation per day.
template <typename Test> void ForEachCandidate(const CEventItem& event, const SMonthSpan& span, Test&& test) {
    const CEventRepeat& rule = event.m_repeat;
    const COleDateTime& start = event.GetStartDate();
    if (!rule.IsOn() || !start.IsValid())
        return;
    long lo = span.first;
    long hi = span.last;
    long startDay = 0;
    const bool splitStart = start.GetDayNumber(startDay);
    // Never before the start: a day on or after it is on or after its day (the start's day is rounded
    // to the second, which can only carry it into the next day).
    if (splitStart)
        lo = std::max(lo, startDay);
    // Never after the "To" date, whose day is at or after its own date.
    long toDay = 0;
    if (rule.m_to.IsValid() && rule.m_to.GetDayNumber(toDay))
        hi = std::min(hi, toDay);
    if (lo > hi)
        return;
    const auto each = [&](long from, long to) {
        for (long d = std::max(from, lo); d <= std::min(to, hi); ++d)
            test(d);
    };
    const auto position = [&](int ordinal, int dayKind) {
        const auto [first, last] = PositionDays(ordinal, dayKind, span.daysInMonth);
        const long from = span.monthStart + std::max(first, 1) - 1;
        const long to = span.monthStart + std::min(last, span.daysInMonth) - 1;
        if (dayKind >= 1 && dayKind <= 7) {
            for (long d = std::max(from, lo); d <= std::min(to, hi); ++d)
                if (COleDateTime::DayOfWeekOf(d) == dayKind)
                    test(d);
        } else {
            each(from, to);
        }
    };
    const auto dayOfMonth = [&](int day) {
        if (day >= 1 && day <= span.daysInMonth)
            each(span.monthStart + day - 1, span.monthStart + day - 1);
    };
    if (!splitStart) { // a damaged start: leave every day to the test
        each(lo, hi);
        return;
    }
    switch (RepeatKind(rule.m_kind)) {
    case RepeatKind::Daily: {
        if (rule.m_first == 0)
            return;
        if (double(startDay) != COleDateTime::ToLinear(start.m_dt)) { // a start with a time of day
            each(lo, hi);
            return;
        }
        // Every interval-th day from the start, the interval counted either way round.
        const long step = long(std::abs(std::int64_t(rule.m_first)));
        const long offset = ((startDay - lo) % step + step) % step;
        for (long d = lo + offset; d <= hi; d += step)
            test(d);
        return;
    }
    case RepeatKind::Weekly: {
        if (rule.m_first == 0)
            return;
        int dow = COleDateTime::DayOfWeekOf(lo);
        for (long d = lo; d <= hi; ++d, dow = dow % 7 + 1)
            if (rule.m_weekdays[size_t(dow - 1)])
                test(d);
        return;
    }
    case RepeatKind::MonthlyByDay:
        dayOfMonth(rule.m_first);
        return;
    case RepeatKind::MonthlyByPosition:
        position(rule.m_first, rule.m_second);
        return;
    case RepeatKind::YearlyByDate:
        if (rule.m_first == span.month)
            dayOfMonth(rule.m_second);
        return;
    case RepeatKind::YearlyByPosition:
        if (rule.m_third == span.month)
            position(rule.m_first, rule.m_second);
        return;
    }
}

// The exchange sort on a flat copy of the keys, for short lists.
struct SSortScratch {
    std::vector<std::int64_t> keys;
    std::vector<std::int32_t> byTime;
    std::vector<std::int32_t> start;
    std::vector<std::int32_t> tree;
    std::vector<std::int32_t> queue;
    std::vector<CEventItem*> sorted;
};

void ExchangeSort(EventList& list, std::int64_t* keys) {
    const qsizetype n = list.size();
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = i + 1; j < n; ++j)
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(list[i], list[j]);
            }
}

// Counts of marked positions below a position: the places that taking events one at a time gives.
class CMarkedCount {
public:
    void Reset(size_t positions) { m_tree.assign(positions + 1, 0); }
    void Mark(size_t position) {
        for (size_t i = position + 1; i < m_tree.size(); i += i & (0 - i))
            ++m_tree[i];
    }
    std::int32_t Below(size_t position) const {
        std::int32_t count = 0;
        for (size_t i = position; i > 0; i -= i & (0 - i))
            count += m_tree[i];
        return count;
    }

private:
    std::vector<std::int32_t> m_tree;
};

// The month number (12 * year + month) of a day number.
std::int32_t MonthOfDay(long day) {
    const SDateFields f = DateOfDay(day).GetFields();
    return 12 * f.year + f.month;
}

// The months in which ForEachCandidate can find a day of the event's rule: every month it visits a day
// in, and perhaps others. Yearly rules fall in one month of the year; a monthly rule every interval-th
// month from its start's, as the occurrence test counts them.
SRuleMonths RuleMonthsOf(const CEventItem& event) {
    constexpr SRuleMonths kNever{1, 0, 1, 0};
    const CEventRepeat& rule = event.m_repeat;
    const COleDateTime& start = event.GetStartDate();
    if (!rule.IsOn() || !start.IsValid())
        return kNever;
    SRuleMonths months{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 1,
                       0};
    long startDay = 0;
    const bool splitStart = start.GetDayNumber(startDay);
    if (splitStart)
        months.first = MonthOfDay(startDay);
    long toDay = 0;
    if (rule.m_to.IsValid() && rule.m_to.GetDayNumber(toDay))
        months.last = MonthOfDay(toDay);
    if (!splitStart) // a damaged start: every day up to the "To" date is tested
        return months;
    std::int64_t interval = 1;
    switch (RepeatKind(rule.m_kind)) {
    case RepeatKind::Daily:
    case RepeatKind::Weekly:
        return rule.m_first == 0 ? kNever : months;
    case RepeatKind::MonthlyByDay:
        if (rule.m_first < 1 || rule.m_first > 31)
            return kNever;
        interval = rule.m_second;
        break;
    case RepeatKind::MonthlyByPosition:
        interval = rule.m_third;
        break;
    case RepeatKind::YearlyByDate:
    case RepeatKind::YearlyByPosition: {
        const int month = RepeatKind(rule.m_kind) == RepeatKind::YearlyByDate ? rule.m_first : rule.m_third;
        if (month < 1 || month > 12)
            return kNever;
        months.period = 12;
        months.phase = month;
        return months;
    }
    default:
        return kNever;
    }
    if (interval == 0) // never occurs
        return kNever;
    // Any month for an interval too long to matter.
    interval = interval < 0 ? -interval : interval;
    if (interval > 1 && interval <= 12 * 10000) {
        const SDateFields f = start.GetFields();
        months.period = std::int32_t(interval);
        months.phase = 12 * f.year + f.month;
    }
    return months;
}

// The moment of a change, as kept with an event.
qint64 ChangeTime() {
    return Clock().Now().toMSecsSinceEpoch();
}

} // namespace

CEventStore::CEventStore(QObject* parent) : QObject(parent) {}

CEventStore::~CEventStore() = default;

CEventArray** CEventStore::IndexSlot(DayKey key) {
    if (key < 0 || key >= kIndexedDays)
        return nullptr;
    if (m_dayIndex.empty())
        m_dayIndex.resize(size_t(kIndexedDays), nullptr);
    return &m_dayIndex[size_t(key)];
}

CEventArray& CEventStore::ArrayFor(DayKey key) {
    // A file's records come day by day: the same day again, or a later one appended without a search.
    if (m_lastArray && key == m_lastKey)
        return *m_lastArray;
    CEventArray** slot = IndexSlot(key);
    if (slot && *slot) {
        m_lastArray = *slot;
    } else if (!m_dayTable.empty() && m_dayTable.rbegin()->first < key) {
        m_lastArray =
            m_dayTable.emplace_hint(m_dayTable.end(), key, std::make_unique<CEventArray>())->second.get();
    } else {
        auto it = m_dayTable.lower_bound(key);
        if (it == m_dayTable.end() || it->first != key)
            it = m_dayTable.emplace_hint(it, key, std::make_unique<CEventArray>());
        m_lastArray = it->second.get();
    }
    if (slot)
        *slot = m_lastArray;
    m_lastKey = key;
    return *m_lastArray;
}

const CEventArray* CEventStore::FindDayArray(DayKey key) const {
    if (key >= 0 && key < kIndexedDays)
        return m_dayIndex.empty() ? nullptr : m_dayIndex[size_t(key)];
    const auto it = m_dayTable.find(key);
    return it == m_dayTable.end() ? nullptr : it->second.get();
}

const CEventArray* CEventStore::FindDayArray(const QString& key) const {
    const DayKey day = DayKeyFromText(key);
    return day == kNoDayKey ? nullptr : FindDayArray(day);
}

CEventItem* CEventStore::FileEvent(std::unique_ptr<CEventItem> event, qint64* changeTime) {
    if (!event)
        return nullptr;
    OnEventsChanged();
    ForgetRuleMonths();
    CEventItem* item = event.get();
    UidIndex();
    const bool fresh = item->m_uid.IsNull() || m_byUid.contains(item->m_uid);
    IndexUid(item);
    if (fresh || item->m_modifiedTime == 0) {
        // One moment for the events of one operation: reading the clock (and the zone) per event was a
        // quarter of a large import.
        if (!changeTime)
            item->m_modifiedTime = ChangeTime();
        else
            item->m_modifiedTime = *changeTime != 0 ? *changeTime : (*changeTime = ChangeTime());
    }
    ArrayFor(item->GetStartDate()).Add(std::move(event));
    if (item->IsRepeating())
        m_repeating.push_back(item);
    return item;
}

QHash<CEventUid, CEventItem*>& CEventStore::UidIndex() const {
    if (m_uidIndexBuilt)
        return m_byUid;
    // Built on first use after a load, so that opening a calendar pays nothing for it; a UID found
    // twice (a damaged sidecar) goes to the first event that has it, and the others get new ones.
    m_uidIndexBuilt = true;
    m_byUid.reserve(GetEventCount());
    for (CEventItem* event : GetAllEvents())
        const_cast<CEventStore*>(this)->IndexUid(event);
    return m_byUid;
}

void CEventStore::IndexUid(CEventItem* event) {
    if (!m_uidIndexBuilt) { // indexed when the index is built
        if (event->m_uid.IsNull())
            event->m_uid = CEventUid::Create();
        return;
    }
    // One lookup for the usual case: a UID the index does not hold yet.
    CEventItem** slot = event->m_uid.IsNull() ? nullptr : &m_byUid[event->m_uid];
    if (slot && !*slot) {
        *slot = event;
        return;
    }
    ++m_changeCount; // an identity changed
    event->m_uid = CEventUid::Create();
    event->m_sequence = 0;
    event->m_savedFingerprint = 0; // a new event: no saved state of its own
    event->m_changedSinceSaved = true;
    m_byUid.insert(event->m_uid, event);
}

CEventItem* CEventStore::FindByUid(const CEventUid& uid) const {
    return UidIndex().value(uid, nullptr);
}

EventList CEventStore::FindByUids(const QList<CEventUid>& uids) const {
    EventList found;
    found.reserve(uids.size());
    for (const CEventUid& uid : uids)
        if (CEventItem* event = FindByUid(uid))
            found.append(event);
    return found;
}

void CEventStore::Emit(EventChange kind, QList<const CEventItem*> events) {
    if (events.isEmpty())
        return;
    ++m_changeCount;
    SEventChange change;
    change.kind = kind;
    change.uids.reserve(events.size());
    for (const CEventItem* event : std::as_const(events))
        change.uids.append(event->m_uid);
    change.events = std::move(events);
    Q_EMIT EventsChanged(change);
}

CEventItem* CEventStore::AddEvent(std::unique_ptr<CEventItem> event) {
    CEventItem* item = FileEvent(std::move(event));
    if (item)
        Emit(EventChange::Added, {item});
    return item;
}

EventList CEventStore::AddEvents(std::vector<std::unique_ptr<CEventItem>> events) {
    EventList added;
    added.reserve(qsizetype(events.size()));
    UidIndex().reserve(m_byUid.size() + qsizetype(events.size()));
    qint64 changeTime = 0;
    for (auto& event : events)
        if (CEventItem* item = FileEvent(std::move(event), &changeTime))
            added.append(item);
    Emit(EventChange::Added, {added.cbegin(), added.cend()});
    return added;
}

const std::vector<SRuleMonths>& CEventStore::RuleMonths() const {
    if (!m_ruleMonthsBuilt) {
        m_ruleMonths.clear();
        m_ruleMonths.reserve(m_repeating.size());
        for (const CEventItem* event : m_repeating)
            m_ruleMonths.push_back(RuleMonthsOf(*event));
        m_ruleMonthsBuilt = true;
    }
    return m_ruleMonths;
}

SEventPlace CEventStore::PlaceOf(const CEventItem* event) const {
    SEventPlace place;
    if (!event)
        return place;
    place.key = DayKeyOf(event->GetStartDate());
    if (const CEventArray* array = FindDayArray(place.key))
        place.dayIndex = array->Find(event);
    const auto it = std::find(m_repeating.begin(), m_repeating.end(), event);
    if (it != m_repeating.end())
        place.repeatingIndex = qsizetype(it - m_repeating.begin());
    return place;
}

bool CEventStore::Holds(const CEventItem* event) const {
    if (!event)
        return false;
    const CEventArray* array = FindDayArray(DayKeyOf(event->GetStartDate()));
    return array && array->Find(event) >= 0;
}

EventList CEventStore::KeepHeld(const EventList& events) const {
    const SLocatedEvents located = LocateEvents(events);
    const std::vector<qsizetype>& indexOf = located.indexOf;
    EventList held;
    held.reserve(events.size());
    for (CEventItem* event : events)
        if (event && indexOf[size_t(located.numbers.Find(event))] >= 0)
            held.append(event);
    return held;
}

CEventStore::SLocatedEvents CEventStore::LocateEvents(const EventList& list) const {
    SLocatedEvents located;
    CPointerSet& numbers = located.numbers;
    numbers = CPointerSet(size_t(list.size()));
    std::vector<CEventItem*>& events = located.distinct;
    events.reserve(size_t(list.size()));
    for (CEventItem* event : list)
        if (numbers.Insert(event))
            events.push_back(event);
    std::vector<DayKey>& keyOf = located.keyOf;
    std::vector<CEventArray*>& arrayOf = located.arrayOf;
    std::vector<qsizetype>& indexOf = located.indexOf;
    std::vector<CEventArray*>& arrays = located.arrays;
    keyOf.resize(events.size());
    arrayOf.assign(events.size(), nullptr);
    indexOf.assign(events.size(), -1);
    CPointerSet named;
    const CEventArray* last = nullptr;
    for (size_t i = 0; i < events.size(); ++i) {
        // The store owns its arrays; the caller may change them.
        keyOf[i] = DayKeyOf(events[i]->GetStartDate());
        auto* array = const_cast<CEventArray*>(FindDayArray(keyOf[i]));
        arrayOf[i] = array;
        if (array && array != last && named.Insert(array))
            arrays.push_back(array);
        last = array;
    }
    // The first index of each event in its own array, as Find gives it.
    for (CEventArray* array : arrays)
        for (qsizetype k = 0; k < array->GetSize(); ++k) {
            const std::int32_t i = numbers.Find(array->GetAt(k));
            if (i >= 0 && arrayOf[size_t(i)] == array && indexOf[size_t(i)] < 0)
                indexOf[size_t(i)] = k;
        }
    return located;
}

STakenEvent CEventStore::Take(CEventItem* event) {
    STakenEvent taken;
    if (!event)
        return taken;
    OnEventsChanged();
    ForgetRuleMonths();
    taken.place = PlaceOf(event);
    if (event->IsRepeating())
        EraseFirst(m_repeating, event);
    EraseFirst(m_searchResults, event);
    if (taken.place.dayIndex < 0) {
        ArrayFor(taken.place.key); // looked up under its key, as filing does
        return taken;
    }
    // No list may keep a reference to a removed event, whatever its rule says by now.
    std::erase(m_repeating, event);
    std::erase(m_searchResults, event);
    m_seen.erase(event);
    UidIndex().remove(event->m_uid);
    taken.event = ArrayFor(taken.place.key).TakeAt(taken.place.dayIndex);
    return taken;
}

void CEventStore::PutAt(std::unique_ptr<CEventItem> event, const SEventPlace& place) {
    ForgetRuleMonths();
    CEventItem* item = event.get();
    UidIndex();
    IndexUid(item);
    ArrayFor(place.key == kNoDayKey ? DayKeyOf(item->GetStartDate()) : place.key)
        .InsertAt(place.dayIndex < 0 ? std::numeric_limits<qsizetype>::max() : place.dayIndex,
                  std::move(event));
    if (place.repeatingIndex >= 0)
        m_repeating.insert(m_repeating.begin() +
                               std::min<qsizetype>(place.repeatingIndex, qsizetype(m_repeating.size())),
                           item);
}

void CEventStore::RemoveEvent(CEventItem* event) {
    STakenEvent taken = Take(event);
    if (taken.event)
        Emit(EventChange::Removed, {taken.event.get()});
}

std::vector<STakenEvent> CEventStore::TakeOneByOne(const std::vector<CEventItem*>& events) {
    std::vector<STakenEvent> taken;
    QList<const CEventItem*> removed;
    for (CEventItem* event : events) {
        STakenEvent t = Take(event);
        if (!t.event)
            continue;
        removed.append(t.event.get());
        taken.push_back(std::move(t));
    }
    Emit(EventChange::Removed, removed);
    return taken;
}

std::vector<STakenEvent> CEventStore::TakeEvents(const EventList& events) {
    return TakeMany(events, false);
}

std::vector<STakenEvent> CEventStore::TakeHeldEvents(const EventList& events) {
    return TakeMany(events, true);
}

std::vector<STakenEvent> CEventStore::TakeMany(const EventList& events, bool heldOnly) {
    // Each event once, numbered in order.
    const SLocatedEvents located = LocateEvents(events);
    const CPointerSet& numbers = located.numbers;
    const std::vector<CEventItem*>& distinct = located.distinct;
    const std::vector<DayKey>& keyOf = located.keyOf;
    const std::vector<CEventArray*>& arrayOf = located.arrayOf;
    const std::vector<qsizetype>& indexOf = located.indexOf;
    const std::vector<CEventArray*>& arrays = located.arrays;
    // An event not filed under its start date's key (changed in place) leaves the lists as Take says,
    // unless only the stored events are to go.
    const size_t held =
        size_t(std::count_if(indexOf.begin(), indexOf.end(), [](qsizetype i) { return i >= 0; }));
    if (!heldOnly && held != distinct.size())
        return TakeOneByOne(distinct);
    const size_t n = distinct.size();
    std::vector<STakenEvent> taken(n); // by number; none for an event not stored
    if (held == 0)
        return {};
    // Whether the event of a number is taken.
    const auto isTaken = [&numbers, &indexOf](const CEventItem* e) {
        const std::int32_t i = numbers.Find(e);
        return i >= 0 && indexOf[size_t(i)] >= 0;
    };
    // All at once, with the places that taking them one after another in order gives.
    OnEventsChanged();
    ForgetRuleMonths();
    QHash<CEventUid, CEventItem*>& uids = UidIndex();
    // Most of the index going: it is built again from the events that stay when next asked.
    const bool dropUids = held > size_t(uids.size()) / 2;
    // The events of each array in order: a count per array, then the events placed.
    CPointerSet arrayNumbers(arrays.size());
    for (const CEventArray* array : arrays)
        arrayNumbers.Insert(array);
    std::vector<std::int32_t> firstOf(arrays.size() + 1, 0);
    std::vector<std::int32_t> arrayNumber(n, -1);
    for (size_t i = 0; i < n; ++i) {
        if (indexOf[i] < 0)
            continue;
        arrayNumber[i] = arrayNumbers.Find(arrayOf[i]);
        ++firstOf[size_t(arrayNumber[i]) + 1];
    }
    for (size_t a = 1; a < firstOf.size(); ++a)
        firstOf[a] += firstOf[a - 1];
    std::vector<std::int32_t> byArray(held);
    {
        std::vector<std::int32_t> next(firstOf.begin(), firstOf.end() - 1);
        for (size_t i = 0; i < n; ++i)
            if (arrayNumber[i] >= 0)
                byArray[size_t(next[size_t(arrayNumber[i])]++)] = std::int32_t(i);
    }
    CMarkedCount marked;
    std::vector<std::int32_t> members;
    std::vector<qsizetype> indexes;
    for (size_t a = 0; a < arrays.size(); ++a) {
        CEventArray& array = *arrays[a];
        const auto from = byArray.begin() + firstOf[a];
        const auto to = byArray.begin() + firstOf[a + 1];
        // Each one's index once those taken before it from lower indexes are gone.
        marked.Reset(size_t(array.GetSize()));
        for (auto it = from; it != to; ++it) {
            const size_t i = size_t(*it);
            taken[i].place.key = keyOf[i];
            taken[i].place.dayIndex = indexOf[i] - marked.Below(size_t(indexOf[i]));
            marked.Mark(size_t(indexOf[i]));
        }
        members.assign(from, to);
        std::sort(members.begin(), members.end(), [&indexOf](std::int32_t x, std::int32_t y) {
            return indexOf[size_t(x)] < indexOf[size_t(y)];
        });
        indexes.clear();
        for (const std::int32_t i : members)
            indexes.push_back(indexOf[size_t(i)]);
        std::vector<std::unique_ptr<CEventItem>> out = array.TakeAt(indexes);
        for (size_t k = 0; k < members.size(); ++k)
            taken[size_t(members[k])].event = std::move(out[k]);
    }
    // The repeating list: each event's first index there once those before it are gone (every entry
    // of theirs), whatever its rule says by now.
    std::vector<std::pair<std::int32_t, std::int32_t>> listed; // (event, index in the list)
    for (size_t r = 0; r < m_repeating.size(); ++r)
        if (const std::int32_t i = numbers.Find(m_repeating[r]); i >= 0 && indexOf[size_t(i)] >= 0)
            listed.emplace_back(i, std::int32_t(r));
    if (!listed.empty()) {
        std::stable_sort(listed.begin(), listed.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        marked.Reset(m_repeating.size());
        for (size_t k = 0; k < listed.size();) {
            const std::int32_t i = listed[k].first;
            taken[size_t(i)].place.repeatingIndex = listed[k].second - marked.Below(size_t(listed[k].second));
            for (; k < listed.size() && listed[k].first == i; ++k)
                marked.Mark(size_t(listed[k].second));
        }
        std::erase_if(m_repeating, isTaken);
    }
    if (!m_searchResults.empty())
        std::erase_if(m_searchResults, isTaken);
    if (held != n)
        std::erase_if(taken, [](const STakenEvent& t) { return !t.event; });
    QList<const CEventItem*> removed;
    removed.reserve(qsizetype(held));
    for (const STakenEvent& t : taken) {
        const CEventItem* event = t.event.get();
        if (!m_seen.empty())
            m_seen.erase(event);
        if (!dropUids)
            uids.remove(event->m_uid);
        removed.append(event);
    }
    if (dropUids) {
        m_byUid.clear();
        m_uidIndexBuilt = false;
    }
    Emit(EventChange::Removed, removed);
    return taken;
}

void CEventStore::RestoreEvents(std::vector<STakenEvent>& taken) {
    QList<const CEventItem*> restored;
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (!it->event)
            continue;
        OnEventsChanged();
        CEventItem* item = it->event.get();
        PutAt(std::move(it->event), it->place);
        if (it->place.repeatingIndex < 0 && item->IsRepeating())
            m_repeating.push_back(item);
        restored.prepend(item);
    }
    Emit(EventChange::Added, restored);
}

void CEventStore::ApplyEdit(CEventItem* event, const CEventItem& edited) {
    if (!event)
        return;
    OnEventsChanged();
    ForgetRuleMonths();
    const COleDateTime oldStart = event->GetStartDate();
    const CEventUid uid = event->m_uid;
    const std::int32_t sequence = event->m_sequence;
    event->Copy(edited);
    // The same event in a new revision, whatever identity the edited copy carried.
    event->m_uid = uid;
    event->m_sequence = sequence + 1;
    event->m_modifiedTime = ChangeTime();
    event->m_changedSinceSaved = true;
    // The event starts on its first occurrence on or after the start date chosen.
    const COleDateTime next = event->GetNextOccurrence(event->GetStartDate());
    if (next.IsValid())
        event->SetStartDate(next);
    UpdateRepeatingList(event);
    MoveEvent(event, oldStart);
    Emit(EventChange::Modified, {event});
}

void CEventStore::MoveToDate(CEventItem* event, const COleDateTime& startDate) {
    if (!event)
        return;
    CEventItem moved(*event);
    moved.SetStartDate(startDate);
    ApplyEdit(event, moved);
}

void CEventStore::RestoreEdit(CEventItem* event, const CEventItem& values, const SEventPlace& place) {
    if (!event)
        return;
    const SEventPlace now = PlaceOf(event);
    if (now.dayIndex < 0)
        return;
    OnEventsChanged();
    ForgetRuleMonths();
    std::unique_ptr<CEventItem> item = ArrayFor(now.key).TakeAt(now.dayIndex);
    if (now.repeatingIndex >= 0)
        m_repeating.erase(m_repeating.begin() + now.repeatingIndex);
    // Going back is a change too: the identity stays and the revision only ever grows.
    const CEventUid uid = item->m_uid;
    const std::int32_t sequence = std::max(item->m_sequence, values.m_sequence);
    UidIndex().remove(uid);
    item->Copy(values);
    item->m_uid = uid;
    item->m_sequence = sequence + 1;
    item->m_modifiedTime = ChangeTime();
    item->m_changedSinceSaved = true;
    PutAt(std::move(item), place);
    if (!event->IsReminderDue(GetLocalNow()))
        m_seen.erase(event);
    Emit(EventChange::Modified, {event});
}

std::vector<std::unique_ptr<CEventItem>>
CEventStore::MakePasteCopies(const COleDateTime& day, const std::function<bool(CEventItem&)>& accept) const {
    const COleDateTime target = DayOf(day);
    std::vector<std::unique_ptr<CEventItem>> copies;
    for (const auto& source : m_clipboard) {
        auto copy = std::make_unique<CEventItem>(*source);
        copy->m_uid = CEventUid(); // a pasted event is a new event
        copy->m_sequence = 0;
        copy->m_modifiedTime = 0;
        copy->m_savedFingerprint = 0;
        copy->m_changedSinceSaved = true;
        copy->SetStartDate(copy->IsRepeating() ? copy->GetNextOccurrence(target) : target);
        if (accept && !accept(*copy))
            break;
        copies.push_back(std::move(copy));
    }
    return copies;
}

EventList CEventStore::PasteClipboard(const COleDateTime& day,
                                      const std::function<bool(CEventItem&)>& accept) {
    return AddEvents(MakePasteCopies(day, accept));
}

void CEventStore::SetAcknowledged(const QList<std::pair<CEventItem*, COleDateTime>>& moments) {
    QList<const CEventItem*> changed;
    for (const auto& [event, moment] : moments) {
        if (!event)
            continue;
        event->m_notify.SetAcknowledged(moment);
        event->m_modifiedTime = ChangeTime();
        event->m_changedSinceSaved = true;
        OnEventsChanged();
        changed.append(event);
    }
    Emit(EventChange::Modified, changed);
}

void CEventStore::MoveEvent(CEventItem* event, const COleDateTime& oldStartDate) {
    ForgetRuleMonths(); // the event may have changed in place before this call
    if (!event || IsSameDay(event->GetStartDate(), oldStartDate))
        return;
    OnEventsChanged();
    CEventArray& from = ArrayFor(oldStartDate);
    const qsizetype index = from.Find(event);
    if (index < 0)
        return;
    std::unique_ptr<CEventItem> item = from.TakeAt(index);
    ArrayFor(event->GetStartDate()).Add(std::move(item));
}

void CEventStore::UpdateRepeatingList(CEventItem* event) {
    ForgetRuleMonths(); // also for a rule changed in place
    if (!event)
        return;
    const bool listed = Contains(m_repeating, event);
    if (!event->IsRepeating() && listed)
        EraseFirst(m_repeating, event);
    else if (event->IsRepeating() && !listed)
        m_repeating.push_back(event);
    if (!event->IsReminderDue(GetLocalNow()))
        m_seen.erase(event);
}

void CEventStore::GetEventsOnAnyDay(const COleDateTime& day, EventList& out) const {
    out.clear();
    if (const CEventArray* array = FindDayArray(day)) {
        for (qsizetype i = 0; i < array->GetSize(); ++i) {
            CEventItem* event = array->GetAt(i);
            if (!event->IsRepeating() || !IsSameDay(event->GetStartDate(), day))
                out.append(event);
        }
    }
    if (m_repeating.empty())
        return;
    const int firstDay = GetFirstDayOfWeek();
    for (CEventItem* event : m_repeating)
        if (event->m_repeat.OccursOn(event->GetStartDate(), day, true, firstDay))
            out.append(event);
}

void CEventStore::GetEventsOnDay(const COleDateTime& day, EventList& out) const {
    long number = 0;
    if (!WholeDay(day, number)) {
        GetEventsOnAnyDay(day, out);
        return;
    }
    out.clear();
    // The array's events start on this day unless one was changed without being filed again.
    if (const CEventArray* array = FindDayArray(DayKey(number))) {
        for (qsizetype i = 0; i < array->GetSize(); ++i) {
            CEventItem* event = array->GetAt(i);
            if (ListedByArray(*event, number))
                out.append(event);
        }
    }
    if (m_repeating.empty())
        return;
    const int firstDay = GetFirstDayOfWeek();
    const SMonthSpan span = SpanFrom(number, number);
    const std::vector<SRuleMonths>& months = RuleMonths();
    for (size_t r = 0; r < m_repeating.size(); ++r) {
        if (!months[r].Holds(span.Number()))
            continue;
        CEventItem* event = m_repeating[r];
        ForEachCandidate(*event, span, [&](long) {
            if (event->m_repeat.OccursOn(event->GetStartDate(), day, true, firstDay))
                out.append(event);
        });
    }
}

bool CEventStore::HasEventsOnDay(const COleDateTime& day) const {
    long number = 0;
    if (!WholeDay(day, number)) {
        EventList events;
        GetEventsOnAnyDay(day, events);
        return !events.isEmpty();
    }
    if (const CEventArray* array = FindDayArray(DayKey(number))) {
        for (qsizetype i = 0; i < array->GetSize(); ++i) {
            const CEventItem* event = array->GetAt(i);
            if (ListedByArray(*event, number))
                return true;
        }
    }
    if (m_repeating.empty())
        return false;
    const int firstDay = GetFirstDayOfWeek();
    const SMonthSpan span = SpanFrom(number, number);
    const std::vector<SRuleMonths>& months = RuleMonths();
    bool found = false;
    for (size_t r = 0; r < m_repeating.size(); ++r) {
        if (!months[r].Holds(span.Number()))
            continue;
        const CEventItem* event = m_repeating[r];
        ForEachCandidate(*event, span, [&](long) {
            found = found || event->m_repeat.OccursOn(event->GetStartDate(), day, true, firstDay);
        });
        if (found)
            return true;
    }
    return false;
}

bool CEventStore::IsEventOnDay(const CEventItem* event, const COleDateTime& day) const {
    if (!event)
        return false;
    if (!event->IsRepeating())
        return IsSameDay(event->GetStartDate(), day);
    // Membership in GetEventsOnDay(day), without building the list.
    if (const CEventArray* array = FindDayArray(day))
        if (array->Find(event) >= 0 && !IsSameDay(event->GetStartDate(), day))
            return true;
    return Contains(m_repeating, event) &&
           event->m_repeat.OccursOn(event->GetStartDate(), day, true, GetFirstDayOfWeek());
}

int CEventStore::GetEventCount() const {
    qsizetype count = 0;
    for (const auto& entry : m_dayTable)
        count += entry.second->GetSize();
    return int(count);
}

EventList CEventStore::GetAllEvents() const {
    EventList all;
    all.reserve(GetEventCount());
    for (const auto& entry : m_dayTable)
        for (qsizetype i = 0; i < entry.second->GetSize(); ++i)
            all.append(entry.second->GetAt(i));
    return all;
}

void CEventStore::GetDueReminders(const COleDateTime& moment, EventList& out) {
    out.clear();
    for (const auto& entry : m_dayTable)
        for (qsizetype i = 0; i < entry.second->GetSize(); ++i) {
            CEventItem* event = entry.second->GetAt(i);
            if (event->IsReminderDue(moment))
                out.append(event);
        }
}

bool CEventStore::CheckNewReminders() {
    EventList due;
    GetDueReminders(GetLocalNow(), due);
    bool result = false;
    for (CEventItem* event : due) {
        const bool seen = m_seen.count(event) != 0;
        event->m_notify.SetNewlyDue(!seen);
        if (!seen)
            result = true;
    }
    m_seen.clear();
    m_seen.insert(due.cbegin(), due.cend());
    return result;
}

bool CEventStore::IsReminderSeen(const CEventItem* event) const {
    return m_seen.count(event) != 0;
}

void CEventStore::MarkReminderSeen(const CEventItem* event) {
    if (event)
        m_seen.insert(event);
}

void CEventStore::GetExpiredEvents(const COleDateTime& before, EventList& out) const {
    out.clear();
    for (const auto& entry : m_dayTable)
        for (qsizetype i = 0; i < entry.second->GetSize(); ++i) {
            CEventItem* event = entry.second->GetAt(i);
            if (event->IsExpired(before))
                out.append(event);
        }
}

void CEventStore::GetEventsInRange(const COleDateTime& from, const COleDateTime& to, EventList& events,
                                   QStringList& dayTexts) const {
    events.clear();
    dayTexts.clear();
    ForEachDayWithEvents(from, to, [&](const COleDateTime& d, EventList& day) {
        SortByBeginTime(day);
        const QString text = FormatLongDate(d);
        for (CEventItem* event : std::as_const(day)) {
            events.append(event);
            dayTexts.append(text);
        }
        return true;
    });
}

void CEventStore::ForEachDayWithEvents(
    const COleDateTime& from, const COleDateTime& to,
    const std::function<bool(const COleDateTime&, EventList&)>& visit) const {
    EventList list;
    long first = 0;
    long last = 0;
    if (!WholeDay(from, first) || !WholeDay(to, last)) {
        // Days with a time of day: one at a time. An invalid day stays invalid when stepped: the
        // status test ends the walk.
        for (COleDateTime d = from; d.IsValid() && d <= to; d += COleDateTimeSpan(1.0)) {
            GetEventsOnDay(d, list);
            if (!list.isEmpty() && !visit(d, list))
                return;
        }
        return;
    }
    const int firstDay = m_repeating.empty() ? 1 : GetFirstDayOfWeek();
    // A month at a time: each rule puts itself, in list order, on the days of the month it occurs on.
    std::vector<std::vector<CEventItem*>> occurring(31);
    auto array = m_dayTable.lower_bound(DayKey(first));
    for (long monthFirst = first; monthFirst <= last;) {
        const SMonthSpan span = SpanFrom(monthFirst, last);
        for (auto& day : occurring)
            day.clear();
        const std::vector<SRuleMonths>& months = RuleMonths();
        for (size_t r = 0; r < m_repeating.size(); ++r) {
            if (!months[r].Holds(span.Number()))
                continue;
            CEventItem* event = m_repeating[r];
            ForEachCandidate(*event, span, [&](long d) {
                if (event->m_repeat.OccursOn(event->GetStartDate(), DateOfDay(d), true, firstDay))
                    occurring[size_t(d - span.first)].push_back(event);
            });
        }
        for (long d = span.first; d <= span.last; ++d) {
            list.clear();
            while (array != m_dayTable.end() && array->first < d)
                ++array;
            if (array != m_dayTable.end() && array->first == d) {
                const CEventArray& events = *array->second;
                for (qsizetype i = 0; i < events.GetSize(); ++i) {
                    CEventItem* event = events.GetAt(i);
                    if (ListedByArray(*event, d))
                        list.append(event);
                }
            }
            const std::vector<CEventItem*>& repeating = occurring[size_t(d - span.first)];
            for (CEventItem* event : repeating)
                list.append(event);
            if (!list.isEmpty() && !visit(DateOfDay(d), list))
                return;
        }
        monthFirst = span.last + 1;
    }
}

// The exchange sort puts in each position the first of the earliest events after it, and moves the
// events it passes on the way: each time an earlier one is found, the one held so far is left in its
// place. Followed for one begin time v: in each of the passes that place an earlier event, the first
// event of v still waiting (in list order) moves to the place of the first earlier event, if that
// lies behind it; those places are, pass by pass, the places the earlier events had at the start, in
// order. So the events of v ahead of the k-th such place have turned like a queue once for each place
// from theirs to the k-th: they keep their order apart from turns of a queue that grows at the back.
// Counting the places ahead of each event of v (a Fenwick tree over positions) gives the turns.
void CEventStore::SortByBeginTime(EventList& list) {
    const qsizetype n = list.size();
    if (n < 2)
        return;
    // Working room kept from call to call: an agenda sorts every day it lists.
    thread_local SSortScratch scratch;
    std::vector<std::int64_t>& keys = scratch.keys;
    keys.assign(size_t(n), 0);
    bool ordered = true;
    bool small = true; // every key a minute of a day, so counting sorts them
    for (qsizetype i = 0; i < n; ++i) {
        keys[size_t(i)] = list[i]->m_begin.GetMinuteOfDay();
        ordered = ordered && (i == 0 || keys[size_t(i - 1)] <= keys[size_t(i)]);
        small = small && keys[size_t(i)] >= 0 && keys[size_t(i)] < 24 * 60;
    }
    if (ordered) // nothing is ever swapped
        return;
    if (n <= 16) {
        ExchangeSort(list, keys.data());
        return;
    }
    // Positions by begin time, each time's positions in list order.
    std::vector<std::int32_t>& byTime = scratch.byTime;
    byTime.resize(size_t(n));
    // Counting pays for its 1,441 counters only on a crowded day.
    if (small && n >= 128) {
        std::vector<std::int32_t>& start = scratch.start;
        start.assign(24 * 60 + 1, 0);
        for (const std::int64_t k : keys)
            ++start[size_t(k) + 1];
        for (size_t m = 1; m < start.size(); ++m)
            start[m] += start[m - 1];
        for (qsizetype i = 0; i < n; ++i)
            byTime[size_t(start[size_t(keys[size_t(i)])]++)] = std::int32_t(i);
    } else {
        for (qsizetype i = 0; i < n; ++i)
            byTime[size_t(i)] = std::int32_t(i);
        std::stable_sort(byTime.begin(), byTime.end(), [&keys](std::int32_t a, std::int32_t b) {
            return keys[size_t(a)] < keys[size_t(b)];
        });
    }
    // Fenwick tree of the positions of the earlier times.
    std::vector<std::int32_t>& tree = scratch.tree;
    tree.assign(size_t(n) + 1, 0);
    const auto countBefore = [&tree](std::int32_t position) {
        std::int64_t count = 0;
        for (std::int32_t i = position; i > 0; i -= i & -i)
            count += tree[size_t(i)];
        return count;
    };
    const auto mark = [&tree, n](std::int32_t position) {
        for (qsizetype i = position + 1; i <= n; i += i & -i)
            ++tree[size_t(i)];
    };
    std::vector<CEventItem*>& sorted = scratch.sorted;
    sorted.clear();
    std::vector<std::int32_t>& queue = scratch.queue;
    std::int64_t placed = 0; // events of earlier times
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i + 1;
        while (j < n && keys[size_t(byTime[size_t(j)])] == keys[size_t(byTime[size_t(i)])])
            ++j;
        if (j - i == 1 || placed == 0) {
            for (qsizetype k = i; k < j; ++k)
                sorted.push_back(list[byTime[size_t(k)]]);
        } else {
            queue.clear();
            size_t head = 0;
            const auto turn = [&](std::int64_t turns) {
                const std::int64_t size = std::int64_t(queue.size() - head);
                for (std::int64_t t = turns % size; t > 0; --t)
                    queue.push_back(queue[head++]);
            };
            std::int64_t before = 0;
            for (qsizetype k = i; k < j; ++k) {
                const std::int32_t position = byTime[size_t(k)];
                const std::int64_t count = countBefore(position);
                if (k > i)
                    turn(count - before);
                queue.push_back(position);
                before = count;
            }
            turn(placed - before);
            for (size_t h = head; h < queue.size(); ++h)
                sorted.push_back(list[queue[h]]);
        }
        for (qsizetype k = i; k < j; ++k)
            mark(byTime[size_t(k)]);
        placed += j - i;
        i = j;
    }
    std::copy(sorted.begin(), sorted.end(), list.begin());
}

int CEventStore::GetSearchResultCount() const {
    return int(m_searchResults.size());
}

CEventItem* CEventStore::GetSearchResult(int index) const {
    if (index < 0 || size_t(index) >= m_searchResults.size())
        return nullptr;
    return m_searchResults[size_t(index)];
}

void CEventStore::ClearSearchResults() {
    m_searchResults.clear();
}

void CEventStore::AddSearchResult(CEventItem* event) {
    if (event)
        m_searchResults.push_back(event);
}

void CEventStore::CopyToClipboard(const CEventItem* event) {
    if (!event)
        return;
    auto copy = std::make_unique<CEventItem>(*event);
    // A pasted event reminds afresh, as an event of its own.
    copy->m_notify.SetAcknowledged(COleDateTime::Null());
    copy->m_uid = CEventUid();
    copy->m_sequence = 0;
    copy->m_modifiedTime = 0;
    copy->m_savedFingerprint = 0;
    copy->m_changedSinceSaved = true;
    m_clipboard.push_back(std::move(copy));
}

void CEventStore::ClearClipboard(bool deleteCopies) {
    Q_UNUSED(deleteCopies); // nothing else can own the copies, so they are freed in both cases
    m_clipboard.clear();
}

int CEventStore::GetClipboardCount() const {
    return int(m_clipboard.size());
}

CEventItem* CEventStore::GetClipboardEvent(int index) const {
    if (index < 0 || size_t(index) >= m_clipboard.size())
        return nullptr;
    return m_clipboard[size_t(index)].get();
}

void CEventStore::ClearEvents() {
    Q_EMIT ContentsDeleting();
    ++m_changeCount;
    ForgetRuleMonths();
    m_repeating.clear();
    m_searchResults.clear();
    m_seen.clear();
    m_byUid.clear();
    m_uidIndexBuilt = true;
    m_lastArray = nullptr;
    m_lastKey = kNoDayKey;
    m_dayIndex.clear();
    m_dayTable.clear();
}

void CEventStore::FileRecords(std::vector<std::unique_ptr<CEventItem>> records) {
    if (records.empty())
        return;
    ++m_changeCount;
    OnEventsChanged();
    ForgetRuleMonths();
    // The UIDs are indexed when first looked up.
    m_uidIndexBuilt = false;
    m_byUid.clear();
    std::vector<DayKey> keys;
    keys.reserve(records.size());
    for (const auto& event : records) {
        keys.push_back(DayKeyOf(event->GetStartDate()));
        IndexUid(event.get());
    }
    // The repeating list in file order; the day arrays day by day, each in file order and sized once,
    // which is what filing the records one by one gives, without a jump between days for each record
    // of a file out of day order.
    for (const auto& event : records)
        if (event->IsRepeating())
            m_repeating.push_back(event.get());
    const auto indexed = [](DayKey key) { return key >= 0 && key < kIndexedDays; };
    std::vector<std::int32_t> count(size_t(kIndexedDays) + 1, 0);
    for (const DayKey key : keys)
        if (indexed(key))
            ++count[size_t(key) + 1];
    for (size_t day = 1; day < count.size(); ++day)
        count[day] += count[day - 1];
    std::vector<std::int32_t> order(records.size());
    std::vector<std::int32_t> next(count.begin(), count.end() - 1);
    for (size_t i = 0; i < records.size(); ++i)
        if (indexed(keys[i]))
            order[size_t(next[size_t(keys[i])]++)] = std::int32_t(i);
    const size_t inIndex = size_t(count.back());
    for (size_t k = 0; k < inIndex;) {
        const DayKey key = keys[size_t(order[k])];
        const size_t end = size_t(count[size_t(key) + 1]);
        CEventArray& array = ArrayFor(key);
        array.Reserve(qsizetype(end - k));
        for (; k < end; ++k)
            array.Add(std::move(records[size_t(order[k])]));
    }
    // Dates outside the index's days (a damaged file) one by one.
    for (size_t i = 0; i < records.size(); ++i)
        if (!indexed(keys[i]))
            ArrayFor(keys[i]).Add(std::move(records[i]));
}
