// The user's locale: date and time texts, names, first day of the week and clock conventions.
// Everything is read from the default QLocale at each call, so a changed default takes effect at once.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace LocaleTexts {

// Makes the user's locale (LC_ALL, else LC_TIME, else LANG) the default for the whole run. A process's
// locale is fixed by its environment, and a plain default answers much faster than the system locale,
// which Qt asks its back end for at every call. Tests set their own default instead.
void PinUserLocale();

// Where the locale cannot be read (Qt's C locale) the short date is MM/dd/yyyy, the short time HH:mm
// and the week starts on Sunday.
QString LongDate(QDate date);
// The picture LongDate fills (for DatePicture), for a caller that formats many dates in one locale.
QString LongDatePicture();
QString ShortDate(QDate date);
// Time of day with seconds, without a time zone.
QString ClockTime(QTime time);
// Hour and minute in the locale's short form.
QString ShortTime(QTime time);
// Fills a date picture ("MMMM", "ddd", "dddd", ...) for the date: names in the form used inside a date.
QString DatePicture(QDate date, const QString& picture);
// Names as they stand alone, for lists, headings and selectors (Russian "декабрь", not the "декабря" of
// a date). month 1..12; day a Qt::DayOfWeek (1 = Monday .. 7 = Sunday); empty when out of range.
QString StandaloneMonthName(int month);
QString StandaloneDayName(int day, bool abbreviated);
// Qt::DayOfWeek of the first day of the week (1 = Monday .. 7 = Sunday).
int FirstDayOfWeek();
QString AmText();
QString PmText();
// The text between hours and minutes in the locale's short time format.
QString TimeSeparator();
bool Is12HourClock();
bool HasHourLeadingZero();

} // namespace LocaleTexts
