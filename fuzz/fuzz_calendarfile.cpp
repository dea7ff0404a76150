// libFuzzer target for the calendar file reader: any bytes either load or fail with the format
// message and an empty store; what loads saves and reloads to the same bytes, answers the queries
// the month view makes right after opening, and sorts and lists as the event lists do.
#include "model/calendar.h"
#include "platform/clock.h"
#include "store/vantrydoc.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void Query(CVantryDoc& doc) {
    const COleDateTime now(1999, 1, 10, 12, 0, 0);
    EventList list;
    // A month grid from the first event's start date (so its rule occurs), else from today.
    const EventList all = doc.GetAllEvents();
    COleDateTime day = DayOf(now);
    if (!all.isEmpty() && DayOf(all.first()->GetStartDate()).IsValid())
        day = DayOf(all.first()->GetStartDate());
    for (int i = 0; i < 42 && day.IsValid(); ++i, day += COleDateTimeSpan(1.0)) {
        doc.GetEventsOnDay(day, list);
        Check(doc.HasEventsOnDay(day) == !list.isEmpty());
    }
    doc.GetDueReminders(now, list);
    doc.GetExpiredEvents(DayOf(now), list);
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Sorts the first events (the sorts are quadratic) by begin time as every listing does, and by each
// column order of the event lists, checking that each order is consistent; then makes each row's texts.
void SortAndList(CVantryDoc& doc) {
    EventList events = doc.GetAllEvents().mid(0, 64);
    CVantryDoc::SortByBeginTime(events);
    for (qsizetype i = 1; i < events.size(); ++i)
        Check(!CEventTime::IsEarlierThan(events[i]->m_begin, events[i - 1]->m_begin));

    using Order = std::function<int(const CEventItem&, const CEventItem&)>;
    const Order orders[] = {
        CEventItem::CompareByBeginTime,
        CEventItem::CompareByEndTime,
        CEventItem::CompareByPriority,
        [](const CEventItem& a, const CEventItem& b) {
            return COleDateTime::Compare(a.GetStartDate(), b.GetStartDate());
        },
    };
    for (const Order& order : orders) {
        for (const CEventItem* a : events)
            for (const CEventItem* b : events)
                Check(Sign(order(*a, *b)) == -Sign(order(*b, *a)));
        EventList sorted = events;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const CEventItem* a, const CEventItem* b) { return order(*a, *b) < 0; });
        for (qsizetype i = 1; i < sorted.size(); ++i)
            Check(order(*sorted[i - 1], *sorted[i]) <= 0);
    }

    QStringList texts;
    for (const CEventItem* event : events) {
        texts << event->GetDescription() << event->m_begin.Format() << event->m_end.Format()
              << QString::number(event->GetPriority()) << event->GetFlagsText()
              << FormatShortDate(event->GetStartDate());
        event->GetDescriptionLines(texts);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool clockSet = [] {
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(1999, 1, 10), QTime(12, 0))));
        return true;
    }();
    Check(clockSet);

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    CVantryDoc doc;
    const SDocResult result = doc.LoadFromBytes(bytes, QStringLiteral("/fuzz/input.orv"));
    if (!result.ok) {
        Check(doc.GetEventCount() == 0);
        Check(!result.errors.isEmpty());
        Check(!doc.IsModified());
        return 0;
    }
    Check(result.errors.isEmpty());
    Check(!doc.IsModified());

    const QByteArray saved = doc.SaveToBytes();
    CVantryDoc again;
    Check(again.LoadFromBytes(saved, QStringLiteral("/fuzz/again.orv")).ok);
    Check(again.GetEventCount() == doc.GetEventCount());
    Check(again.SaveToBytes() == saved);

    // The sidecar: the calendar's own gives every event back its UID; the input read as a sidecar
    // (damage of any kind) costs identities, never events, and leaves no UID to two events.
    const QByteArray meta = doc.SaveMetaToBytes();
    for (const QByteArray& sidecar : {meta, bytes}) {
        CVantryDoc withMeta;
        Check(withMeta.LoadFromBytes(saved, QStringLiteral("/fuzz/meta.orv"), sidecar).ok);
        Check(withMeta.SaveToBytes() == saved);
        const EventList events = withMeta.GetAllEvents();
        QSet<QString> uids;
        for (const CEventItem* event : events) {
            Check(!event->m_uid.IsNull());
            uids.insert(event->m_uid.Text());
        }
        Check(uids.size() == events.size());
        if (sidecar == meta)
            Check(withMeta.SaveMetaToBytes() == meta);
    }

    Query(doc);
    SortAndList(doc);
    return 0;
}
