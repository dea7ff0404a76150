// The calendar toolkit: today, date keys, weekday tests, month lengths, the tracked range and locale texts.
#pragma once

#include "model/oledatetime.h"

#include <QDate>
#include <QString>

constexpr int kFirstTrackedYear = 1900;
constexpr int kLastTrackedYear = 2100;

// The local date and time to the second, from the clock service.
COleDateTime GetLocalNow();
// Today at midnight.
COleDateTime GetToday();
// The day of a date at midnight (invalid for an invalid date).
COleDateTime DayOf(const COleDateTime& date);
// The day of a date as a QDate; a null QDate when the date cannot be split.
QDate ToQDate(const COleDateTime& date);
COleDateTime FromQDate(QDate date);

// "%04d%02d%02d" of the date's year, month and day.
QString GetDateKey(const COleDateTime& date);
bool IsSameDay(const COleDateTime& a, const COleDateTime& b);
// True unless Sunday or Saturday (an invalid date counts as a weekday).
bool IsWeekday(const COleDateTime& date);
bool IsWeekendDay(const COleDateTime& date);
// Year 1900..2100 and a real day.
bool IsValidDate(int year, int month, int day);
// A month and day that exist in a leap year.
bool IsValidMonthDay(int month, int day);
int GetDaysInMonth(int month, int year);

QString FormatLongDate(const COleDateTime& date);
QString FormatShortDate(const COleDateTime& date);
// Time of day with seconds, in the locale's form.
QString FormatClockTime(const COleDateTime& date);
// Month and day names in the form used inside a date or a sentence; day 1..7 = Sunday..Saturday.
QString GetMonthName(int month);
QString GetDayName(int day, bool abbreviated);
// The same names as they stand alone: for lists, headings and selectors.
QString GetStandaloneMonthName(int month);
QString GetStandaloneDayName(int day, bool abbreviated);
// Day-of-week number (1 = Sunday .. 7 = Saturday) of the locale's first day of the week.
int GetFirstDayOfWeek();
// 0 = AM text, 1 = PM text.
QString GetAmPmDesignator(int index);
QString GetTimeSeparator();
bool Is12HourClock();
bool HasHourLeadingZero();
