// libFuzzer target for the iCalendar import: any bytes either import or are refused with a message and
// no events; what imports has a start day for every event, and importing the same bytes again beside
// the events of the first import adds nothing (every event is already there).
#include "interchange/icalimport.h"
#include "platform/clock.h"

#include <QDateTime>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool clockSet = [] {
        SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2024, 6, 1), QTime(12, 0))));
        return true;
    }();
    Check(clockSet);

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    SImportOptions options;
    options.firstDayOfWeek = 2;
    options.now = COleDateTime(2024, 6, 1, 12, 0, 0);
    SImportResult first = ImportICalendar(bytes, {}, options);
    if (!first.ok) {
        Check(first.events.empty());
        Check(!first.error.isEmpty());
        return 0;
    }
    Check(first.error.isEmpty());
    EventList existing;
    for (const auto& event : first.events) {
        Check(event->GetStartDate().IsValid());
        existing.push_back(event.get());
    }
    const SImportResult again = ImportICalendar(bytes, existing, options);
    Check(again.ok);
    Check(again.events.empty());
    (void)first.ReportText();
    return 0;
}
