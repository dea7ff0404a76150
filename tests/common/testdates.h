// Dates for tests: whole days and moments by their fields, a readable text of a date, and the date types
// as test data.
#pragma once

#include "model/oledatetime.h"

#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(COleDateTime)
Q_DECLARE_METATYPE(DateTimeStatus)

// A whole date at midnight.
inline COleDateTime Day(int y, int m, int d) {
    return COleDateTime(y, m, d, 0, 0, 0);
}

// A moment to the minute.
inline COleDateTime At(int y, int m, int d, int h, int mi, int s = 0) {
    return COleDateTime(y, m, d, h, mi, s);
}

// "1999-03-05 14:05:09" for valid dates, the status name otherwise; for failure messages and comparisons.
inline QString Text(const COleDateTime& date) {
    if (date.GetStatus() == DateTimeStatus::Invalid)
        return QStringLiteral("invalid");
    if (date.GetStatus() == DateTimeStatus::Null)
        return QStringLiteral("null");
    const SDateFields f = date.GetFields();
    if (f.year < 0)
        return QStringLiteral("unsplittable %1").arg(date.m_dt);
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(f.year, 4, 10, QLatin1Char('0'))
        .arg(f.month, 2, 10, QLatin1Char('0'))
        .arg(f.day, 2, 10, QLatin1Char('0'))
        .arg(f.hour, 2, 10, QLatin1Char('0'))
        .arg(f.minute, 2, 10, QLatin1Char('0'))
        .arg(f.second, 2, 10, QLatin1Char('0'));
}
