// libFuzzer target for the calendar file reader: any bytes either load or fail with the format
// message and an empty store; what loads saves and reloads to the same bytes and answers the
// queries the month view makes right after opening.
#include "model/calendar.h"
#include "platform/clock.h"
#include "store/vantrydoc.h"

#include <cstdint>
#include <cstdlib>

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
        Check(!result.messages.isEmpty());
        Check(!doc.IsModified());
        return 0;
    }
    Check(result.messages.isEmpty());
    Check(!doc.IsModified());

    const QByteArray saved = doc.SaveToBytes();
    CVantryDoc again;
    Check(again.LoadFromBytes(saved, QStringLiteral("/fuzz/again.orv")).ok);
    Check(again.GetEventCount() == doc.GetEventCount());
    Check(again.SaveToBytes() == saved);

    Query(doc);
    return 0;
}
