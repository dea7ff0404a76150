// The calendar toolkit shared by every window.
#include "model/calendar.h"

#include "platform/clock.h"
#include "platform/localetexts.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <chrono>

namespace {

// Date and time of a valid date, for the locale calls; null values when it cannot be split.
QDateTime ToQDateTime(const COleDateTime& date) {
    const SDateFields f = date.GetFields();
    // A negative year is how GetFields reports a date it cannot split.
    if (f.year < 0)
        return {};
    return QDateTime(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second));
}

} // namespace

COleDateTime GetLocalNow() {
    const QDateTime now = Clock().Now();
    const QDate d = now.date();
    const QTime t = now.time();
    // The milliseconds of the clock are dropped, so two readings within the same second compare
    // equal.
    return COleDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

COleDateTime GetToday() {
    return DayOf(GetLocalNow());
}

COleDateTime DayOf(const COleDateTime& date) {
    const SDateFields f = date.GetFields();
    // The fields go to the constructor unchecked, so a date that cannot be split comes out invalid
    // instead of as some real day.
    return COleDateTime(f.year, f.month, f.day, 0, 0, 0);
}

QDate ToQDate(const COleDateTime& date) {
    const SDateFields f = date.GetFields();
    return f.year < 0 ? QDate() : QDate(f.year, f.month, f.day);
}

COleDateTime FromQDate(QDate date) {
    if (!date.isValid())
        return COleDateTime::Invalid();
    return COleDateTime(date.year(), date.month(), date.day(), 0, 0, 0);
}

QString GetDateKey(const COleDateTime& date) {
    const SDateFields f = date.GetFields();
    // Writes the digits by hand, the year from its last digit backwards: 5 March 2024 gives 2024,
    // then 03, then 05. The fixed width makes keys sort in date order. The length of 8 is passed
    // on, so the buffer needs no closing NUL.
    if (f.year >= 0) { // fast path for the common case
        char key[9];
        int y = f.year;
        for (int i = 3; i >= 0; --i, y /= 10)
            key[i] = char('0' + y % 10);
        key[4] = char('0' + f.month / 10);
        key[5] = char('0' + f.month % 10);
        key[6] = char('0' + f.day / 10);
        key[7] = char('0' + f.day % 10);
        return QString::fromLatin1(key, 8);
    }
    // Reached only with a negative year, so the key of an unsplittable date never equals that of a
    // real day.
    return FormatText(QStringLiteral("%04d%02d%02d"), {f.year, f.month, f.day});
}

bool IsSameDay(const COleDateTime& a, const COleDateTime& b) {
    const SDateFields fa = a.GetFields();
    const SDateFields fb = b.GetFields();
    return fa.year == fb.year && fa.month == fb.month && fa.day == fb.day;
}

bool IsWeekday(const COleDateTime& date) {
    const int dow = date.GetDayOfWeek();
    return dow != 1 && dow != 7;
}

bool IsWeekendDay(const COleDateTime& date) {
    const int dow = date.GetDayOfWeek();
    return dow == 1 || dow == 7;
}

bool IsValidDate(int year, int month, int day) {
    // The tracked range is narrower than what a COleDateTime can hold, so it is tested separately
    // from the day.
    if (year < kFirstTrackedYear || year > kLastTrackedYear)
        return false;
    COleDateTime d;
    return d.SetDateTime(year, month, day, 0, 0, 0);
}

bool IsValidMonthDay(int month, int day) {
    // 1996 is a leap year inside the tracked range, so 29 February passes and 30 February does
    // not.
    return IsValidDate(1996, month, day);
}

int GetDaysInMonth(int month, int year) {
    const COleDateTime first(year, month, 1, 0, 0, 0);
    // The length is the distance between two firsts of the month: 1 February to 1 March 2024 is 29
    // days. December has to step into January of the next year, since there is no month 13.
    const COleDateTime next =
        month == 12 ? COleDateTime(year + 1, 1, 1, 0, 0, 0) : COleDateTime(year, month + 1, 1, 0, 0, 0);
    return int((next - first).GetDays());
}

// The day alone: a local date and time would consult the time zone (its file, each call) and fail in a
// gap of summer time at midnight.
QString FormatLongDate(const COleDateTime& date) {
    const QDate day = ToQDate(date);
    return day.isValid() ? LocaleTexts::LongDate(day) : QString();
}

QString FormatShortDate(const COleDateTime& date) {
    const QDate day = ToQDate(date);
    return day.isValid() ? LocaleTexts::ShortDate(day) : QString();
}

QString FormatClockTime(const COleDateTime& date) {
    const QDateTime dt = ToQDateTime(date);
    return dt.isValid() ? LocaleTexts::ClockTime(dt.time()) : QString();
}

QString GetMonthName(int month) {
    // The year is arbitrary; the first is a day that every month has. A month outside 1..12 makes
    // the date invalid and the name empty.
    const QDate date(1996, month, 1);
    return date.isValid() ? LocaleTexts::DatePicture(date, LoadString(kStrMonthNamePicture)) : QString();
}

QString GetDayName(int day, bool abbreviated) {
    // 1 September 1996 was a Sunday, so the day of that month equals the day number: 1 is Sunday,
    // 7 is Saturday. Another month or year would shift the names.
    const QDate date(1996, 9, day);
    return date.isValid() ? LocaleTexts::DatePicture(
                                date, LoadString(abbreviated ? kStrShortDayPicture : kStrLongDayPicture))
                          : QString();
}

QString GetStandaloneMonthName(int month) {
    return LocaleTexts::StandaloneMonthName(month);
}

QString GetStandaloneDayName(int day, bool abbreviated) {
    // Qt counts from Monday: Sunday (1) is its 7.
    return day >= 1 && day <= 7 ? LocaleTexts::StandaloneDayName(day == 1 ? 7 : day - 1, abbreviated)
                                : QString();
}

int GetFirstDayOfWeek() {
    const int qtDay = LocaleTexts::FirstDayOfWeek(); // 1 = Monday .. 7 = Sunday
    if (qtDay < 1 || qtDay > 7)
        return 1;
    // Turns Qt's Monday-based number into the Sunday-based one: Monday 1 becomes 2, Saturday 6
    // becomes 7, and Sunday 7 wraps to 1.
    return qtDay % 7 + 1;
}

QString GetAmPmDesignator(int index) {
    return index == 0 ? LocaleTexts::AmText() : LocaleTexts::PmText();
}
QString GetTimeSeparator() {
    return LocaleTexts::TimeSeparator();
}
bool Is12HourClock() {
    return LocaleTexts::Is12HourClock();
}
bool HasHourLeadingZero() {
    return LocaleTexts::HasHourLeadingZero();
}
