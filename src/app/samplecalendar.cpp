// Making the sample calendar.
#include "app/samplecalendar.h"

#include "model/calendar.h"
#include "model/eventitem.h"
#include "store/docresult.h"
#include "store/vantrydoc.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace {

// Builds a small demonstration calendar dated around a given day and stores it once as an ordinary
// calendar file. Each row of literal data becomes an event, which is handed to the store either on
// a fixed day or on the first date its repeat rule yields. Dates outside the tracked years are
// left out or moved before anything is filed. The file step fills a temporary store of its own and
// saves it, so the caller gets only a path to open like any other calendar.
struct SSampleEvent {
    const char* description;
    const char* details;
    int priority;
    int beginHour, beginMinute;
    int endHour, endMinute;       // -1: no end time
    int notifyUnit, notifyAmount; // amount 0: no reminder
};

std::unique_ptr<CEventItem> MakeEvent(const SSampleEvent& s) {
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(QString::fromUtf8(s.description));
    event->SetDetails(QString::fromUtf8(s.details));
    event->SetPriority(s.priority);
    event->m_begin.Set(s.beginHour, s.beginMinute, true);
    // Only the hour is tested, so a row without an end time passes -1 for it and m_end stays as
    // constructed.
    if (s.endHour >= 0)
        event->m_end.Set(s.endHour, s.endMinute, true);
    if (s.notifyAmount > 0)
        event->m_notify.SetReminder(s.notifyUnit, s.notifyAmount);
    return event;
}

bool IsTracked(QDate day) {
    return IsValidDate(day.year(), day.month(), day.day());
}

// A one-off event on a day; none outside the tracked years.
void AddOnce(CVantryDoc& doc, const SSampleEvent& s, QDate day) {
    if (!IsTracked(day))
        return;
    auto event = MakeEvent(s);
    event->SetStartDate(FromQDate(day));
    doc.AddEvent(std::move(event));
}

// A repeating event, starting at the rule's first occurrence on or after from, as the editor files it.
void AddRepeating(CVantryDoc& doc, const SSampleEvent& s, QDate from, RepeatKind kind, int first, int second,
                  int third, const WeekdayFlags& weekdays = {}, QDate to = QDate()) {
    // A start outside the tracked years is replaced by 1 January of the first tracked year, so the
    // search below begins on a tracked day.
    if (!IsTracked(from))
        from = QDate(kFirstTrackedYear, 1, 1);
    auto event = MakeEvent(s);
    event->m_repeat.SetRule(int(kind), first, second, third, weekdays);
    // The default QDate() is invalid and means the rule gets no end date.
    if (to.isValid() && IsTracked(to))
        event->m_repeat.SetEndDate(FromQDate(to));
    // The rule must be set before this call, because the event's start date is computed from it: a
    // Monday and Thursday rule searched from a Tuesday starts on that week's Thursday.
    const COleDateTime start = event->m_repeat.GetNextOccurrence(FromQDate(from));
    // A rule that yields no tracked date files nothing; the event is freed on return.
    if (start.GetStatus() != DateTimeStatus::Valid || !IsTracked(ToQDate(start)))
        return;
    event->SetStartDate(start);
    doc.AddEvent(std::move(event));
}

} // namespace

void FillSampleCalendar(CVantryDoc& doc, const COleDateTime& today) {
    const QDate day = ToQDate(today);
    if (!day.isValid())
        return;
    // Repeating events count from the 1st of last month, so the previous month shows them too.
    const QDate from = QDate(day.year(), day.month(), 1).addMonths(-1);
    // Rules by position number Thursday 5, while the weekday flags below use index 4 for it: the
    // numbers count from Sunday as 1, the flags from Sunday as 0.
    constexpr int kThursday = 5;
    constexpr int kNovember = 11;
    WeekdayFlags mondayThursday{};
    mondayThursday[1] = 1;
    mondayThursday[4] = 1;
    WeekdayFlags tuesday{};
    tuesday[2] = 1;

    // One-off events, with and without end time and reminder.
    AddOnce(doc, {"Lunch with Sam", "At the corner café.", 5, 12, 30, 13, 30, 0, 0}, day);
    AddOnce(doc,
            {"Dentist appointment", "Bring the insurance card.\r\nAsk about the follow-up visit.", 2, 14, 30,
             15, 15, int(NotifyUnit::Days), 1},
            day.addDays(3));
    AddOnce(doc, {"Car service", "Oil change and new wiper blades.", 6, 8, 0, 10, 0, 0, 0}, day.addDays(-9));
    AddOnce(doc, {"Submit the tax return", "", 1, 9, 0, -1, -1, int(NotifyUnit::Hours), 4}, day.addDays(11));

    // Every kind of rule.
    AddRepeating(doc, {"Water the plants", "The balcony first.", 8, 8, 0, -1, -1, 0, 0}, from,
                 RepeatKind::Daily, 3, 0, 0);
    AddRepeating(doc,
                 {"Team meeting", "Room 2.14; the agenda goes round the day before.", 3, 9, 0, 10, 0,
                  int(NotifyUnit::Minutes), 15},
                 from, RepeatKind::Weekly, 1, 0, 0, mondayThursday);
    AddRepeating(doc, {"Evening course", "Ten lessons, every other Tuesday.", 4, 18, 0, 19, 30, 0, 0}, from,
                 RepeatKind::Weekly, 2, 0, 0, tuesday, day.addDays(70));
    AddRepeating(doc, {"Pay the rent", "", 1, 10, 0, -1, -1, int(NotifyUnit::Days), 2}, from,
                 RepeatKind::MonthlyByDay, 1, 1, 0);
    AddRepeating(doc, {"Book club", "This month's book is on the shelf by the door.", 6, 19, 30, 21, 0, 0, 0},
                 from, RepeatKind::MonthlyByPosition, kOrdinalLast, kThursday, 1);
    AddRepeating(doc, {"Progress report", "", 3, 11, 0, -1, -1, 0, 0}, from, RepeatKind::MonthlyByPosition, 0,
                 kDayKindWeekday, 1);
    AddRepeating(doc, {"Hike with the walking group", "Meet at the station.", 7, 8, 30, 16, 0, 0, 0}, from,
                 RepeatKind::MonthlyByPosition, 1, kDayKindWeekendDay, 1);
    // Taken from the shifted date, so month and year ends work out: on 28 December the rule gets
    // month 1, day 2.
    const QDate birthday = day.addDays(5);
    AddRepeating(doc,
                 {"Ann's birthday", "Call her in the morning.", 2, 9, 0, -1, -1, int(NotifyUnit::Days), 3},
                 from, RepeatKind::YearlyByDate, birthday.month(), birthday.day(), 0);
    // Ordinals count from 0, so 3 is the fourth Thursday of November, just as 0 and 1 above are
    // the first weekday and the second weekend day.
    AddRepeating(doc, {"Thanksgiving dinner", "At Grandma's.", 4, 18, 0, 22, 0, 0, 0}, from,
                 RepeatKind::YearlyByPosition, 3, kThursday, kNovember);
    // Comes after the last AddEvent, so the filled store does not count as having unsaved changes.
    doc.SetModifiedFlag(false);
}

// The data folder depends on the organization and application names, so those must be set first,
// as InitInstance does.
QString SampleCalendarPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("Sample Calendar.orv"));
}

QString EnsureSampleCalendar(QString* error) {
    const QString path = SampleCalendarPath();
    // The dates are fixed when the file is first written; later calls do not move the events to
    // the current day.
    if (QFileInfo::exists(path))
        return path;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QFileInfo(path).absolutePath();
        return {};
    }
    CVantryDoc doc;
    FillSampleCalendar(doc, GetToday());
    // The second argument is the backup setting, off here because no earlier file exists at this
    // path.
    const SDocResult result = doc.OnSaveDocument(path, false);
    if (!result.ok) {
        // The reason is the first reported error, or the path itself when the save failed without
        // one.
        if (error)
            *error = result.errors.isEmpty() ? path : DocErrorText(result.errors.first());
        return {};
    }
    return path;
}
