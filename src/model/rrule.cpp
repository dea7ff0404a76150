// Recurrence rules as RRULE values and back. How each kind reads:
// - daily every N days: FREQ=DAILY;INTERVAL=N.
// - weekly every N weeks: FREQ=WEEKLY;INTERVAL=N;BYDAY=<flagged days>;WKST=<first day of the week>; both
//   count weeks from the week holding the start, weeks beginning on WKST.
// - monthly day D every M months: FREQ=MONTHLY;INTERVAL=M;BYMONTHDAY=D; a month without day D has no
//   occurrence in both (RFC 5545 ignores invalid dates).
// - monthly position every M months: a named weekday is BYDAY=1SU..4SU or -1SU (the fourth Sunday is the
//   one on day 22..28 in both); "day" is BYMONTHDAY=1..4 or -1; "weekday" and "weekend day" are
//   BYDAY=MO,TU,WE,TH,FR or BYDAY=SA,SU with BYSETPOS=1..4 or -1.
// - yearly by date: FREQ=YEARLY;BYMONTH=m;BYMONTHDAY=d (29 February only in leap years in both).
// - yearly by position: FREQ=YEARLY;BYMONTH=m and the position part above, counted within the month.
// - "To" date: UNTIL, inclusive in both.
#include "model/rrule.h"

#include "model/calendar.h"

#include <QMap>
#include <QStringList>

namespace {

const char* const kDayCodes[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

constexpr int kMaxDailyInterval = 999;
constexpr int kMaxInterval = 99; // weeks and months

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

QString DayCode(int day) {
    return QString::fromLatin1(kDayCodes[day - 1]);
}

// 1..7 (Sunday first) of a two-letter day code, 0 when it is none.
int DayOfCode(const QString& code) {
    for (int day = 1; day <= 7; ++day)
        if (code == QLatin1String(kDayCodes[day - 1]))
            return day;
    return 0;
}

// BYDAY, BYMONTHDAY or BYSETPOS of an ordinal and day kind within a month; empty when out of range.
// The fourth named weekday is the fourth in RFC terms too (days 22..28), and "last" is -1.
QString PositionPart(int ordinal, int dayKind) {
    if (!InRange(ordinal, 0, kOrdinalLast))
        return {};
    const QString n = ordinal == kOrdinalLast ? QStringLiteral("-1") : QString::number(ordinal + 1);
    if (InRange(dayKind, 1, 7))
        return QStringLiteral(";BYDAY=") + n + DayCode(dayKind);
    if (dayKind == kDayKindDay)
        return QStringLiteral(";BYMONTHDAY=") + n;
    if (dayKind == kDayKindWeekday)
        return QStringLiteral(";BYDAY=MO,TU,WE,TH,FR;BYSETPOS=") + n;
    if (dayKind == kDayKindWeekendDay)
        return QStringLiteral(";BYDAY=SA,SU;BYSETPOS=") + n;
    return {};
}

// A whole number of at most nine digits, with a sign where allowed.
bool ParseInt(const QString& text, bool sign, int& value) {
    qsizetype i = 0;
    if (sign && !text.isEmpty() && (text[0] == u'+' || text[0] == u'-'))
        i = 1;
    const qsizetype digits = text.size() - i;
    if (digits < 1 || digits > 9)
        return false;
    for (qsizetype k = i; k < text.size(); ++k)
        if (text[k] < u'0' || text[k] > u'9')
            return false;
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

SRRuleParse Failure(RRuleError error, const QString& part) {
    SRRuleParse result;
    result.error = error;
    result.part = part;
    return result;
}

// The parts of an RRULE by upper-case name, with each part as written for messages.
struct SParts {
    QMap<QString, QString> values;
    QMap<QString, QString> written;
    bool Has(const char* name) const { return values.contains(QLatin1String(name)); }
    QString Value(const char* name) const { return values.value(QLatin1String(name)); }
    QString Written(const char* name) const {
        return written.value(QLatin1String(name), QString::fromLatin1(name));
    }
};

// Where a monthly or yearly rule falls within its month: a day of the month, or an ordinal and day kind.
struct SMonthPlace {
    bool byDay = true;
    int day = 0;
    int ordinal = 0;
    int dayKind = 0;
};

// An ordinal of BYDAY or BYSETPOS: 1..4 and -1 (last); false for the positions we have no name for.
bool OrdinalOf(int n, int& ordinal) {
    if (InRange(n, 1, 4)) {
        ordinal = n - 1;
        return true;
    }
    if (n == -1) {
        ordinal = kOrdinalLast;
        return true;
    }
    return false;
}

// BYMONTHDAY, BYDAY and BYSETPOS of a monthly or yearly rule; without any, DTSTART's day.
SRRuleParse MonthPlace(const SParts& parts, const SDateFields& start, SMonthPlace& place) {
    const bool monthDay = parts.Has("BYMONTHDAY");
    const bool byDay = parts.Has("BYDAY");
    const bool setPos = parts.Has("BYSETPOS");
    if (monthDay && (byDay || setPos))
        return Failure(RRuleError::Unsupported, parts.Written(byDay ? "BYDAY" : "BYSETPOS"));
    if (setPos && !byDay)
        return Failure(RRuleError::Unsupported, parts.Written("BYSETPOS"));

    if (monthDay) {
        const QString value = parts.Value("BYMONTHDAY");
        int n = 0;
        if (value.contains(u','))
            return Failure(RRuleError::Unsupported, parts.Written("BYMONTHDAY"));
        if (!ParseInt(value, true, n) || n == 0)
            return Failure(RRuleError::Syntax, parts.Written("BYMONTHDAY"));
        if (InRange(n, 1, 31)) {
            place.day = n;
        } else if (n == -1) {
            place.byDay = false;
            place.ordinal = kOrdinalLast;
            place.dayKind = kDayKindDay;
        } else {
            return Failure(InRange(n, -31, -2) ? RRuleError::Unsupported : RRuleError::OutOfRange,
                           parts.Written("BYMONTHDAY"));
        }
        return {};
    }

    if (byDay) {
        const QString written = parts.Written("BYDAY");
        WeekdayFlags days{};
        int count = 0;
        int ordinalNumber = 0;
        bool anyOrdinal = false;
        const QStringList items = parts.Value("BYDAY").split(u',');
        for (const QString& item : items) {
            const int day = DayOfCode(item.right(2));
            int n = 0;
            const QString number = item.left(item.size() - 2);
            if (day == 0 || (!number.isEmpty() && (!ParseInt(number, true, n) || n == 0)))
                return Failure(RRuleError::Syntax, written);
            if (!number.isEmpty()) {
                anyOrdinal = true;
                ordinalNumber = n;
            }
            if (!days[size_t(day - 1)]++)
                ++count;
        }
        place.byDay = false;
        if (!setPos) {
            // Only a single day with its position ("2SU"); every Monday of a month has no rule of ours.
            if (items.size() != 1 || !anyOrdinal)
                return Failure(RRuleError::Unsupported, written);
            if (!OrdinalOf(ordinalNumber, place.ordinal))
                return Failure(RRuleError::Unsupported, written);
            place.dayKind = DayOfCode(items.first().right(2));
            return {};
        }
        if (anyOrdinal)
            return Failure(RRuleError::Unsupported, written);
        if (count == 1) {
            for (int d = 1; d <= 7; ++d)
                if (days[size_t(d - 1)])
                    place.dayKind = d;
        } else if (count == 7) {
            place.dayKind = kDayKindDay;
        } else if (count == 5 && !days[0] && !days[6]) {
            place.dayKind = kDayKindWeekday;
        } else if (count == 2 && days[0] && days[6]) {
            place.dayKind = kDayKindWeekendDay;
        } else {
            return Failure(RRuleError::Unsupported, written);
        }
        const QString position = parts.Value("BYSETPOS");
        int n = 0;
        if (position.contains(u','))
            return Failure(RRuleError::Unsupported, parts.Written("BYSETPOS"));
        if (!ParseInt(position, true, n) || n == 0)
            return Failure(RRuleError::Syntax, parts.Written("BYSETPOS"));
        if (!OrdinalOf(n, place.ordinal))
            return Failure(RRuleError::Unsupported, parts.Written("BYSETPOS"));
        return {};
    }

    if (start.day < 0)
        return Failure(RRuleError::Unsupported, QStringLiteral("BYMONTHDAY"));
    place.day = start.day;
    return {};
}

} // namespace

QString RepeatToRRule(const CEventRepeat& rule, int firstDayOfWeek, UntilForm until) {
    if (!rule.IsOn() || !InRange(firstDayOfWeek, 1, 7))
        return {};
    int kind = 0, first = 0, second = 0, third = 0;
    WeekdayFlags flags{};
    rule.GetRule(kind, first, second, third, flags);
    QString text;
    switch (kind) {
    case int(RepeatKind::Daily):
        if (!InRange(first, 1, kMaxDailyInterval))
            return {};
        text = QStringLiteral("FREQ=DAILY;INTERVAL=%1").arg(first);
        break;
    case int(RepeatKind::Weekly): {
        QStringList days;
        for (int day = 1; day <= 7; ++day)
            if (flags[size_t(day - 1)])
                days << DayCode(day);
        if (!InRange(first, 1, kMaxInterval) || days.isEmpty())
            return {};
        text = QStringLiteral("FREQ=WEEKLY;INTERVAL=%1;BYDAY=%2").arg(first).arg(days.join(u','));
        break;
    }
    case int(RepeatKind::MonthlyByDay):
        if (!InRange(first, 1, 31) || !InRange(second, 1, kMaxInterval))
            return {};
        text = QStringLiteral("FREQ=MONTHLY;INTERVAL=%1;BYMONTHDAY=%2").arg(second).arg(first);
        break;
    case int(RepeatKind::MonthlyByPosition): {
        const QString position = PositionPart(first, second);
        if (position.isEmpty() || !InRange(third, 1, kMaxInterval))
            return {};
        text = QStringLiteral("FREQ=MONTHLY;INTERVAL=%1").arg(third) + position;
        break;
    }
    case int(RepeatKind::YearlyByDate):
        if (!IsValidMonthDay(first, second))
            return {};
        text = QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYMONTHDAY=%2").arg(first).arg(second);
        break;
    case int(RepeatKind::YearlyByPosition): {
        const QString position = PositionPart(first, second);
        if (position.isEmpty() || !InRange(third, 1, 12))
            return {};
        text = QStringLiteral("FREQ=YEARLY;BYMONTH=%1").arg(third) + position;
        break;
    }
    default:
        return {};
    }
    // Only a valid "To" date ends the rule (OccursOn); one that cannot be split ends nothing.
    const COleDateTime& to = rule.GetEndDate();
    if (to.IsValid() && to.GetYear() >= 0)
        text += QStringLiteral(";UNTIL=") + GetDateKey(to) +
                (until == UntilForm::LocalDateTime ? QStringLiteral("T235959") : QString());
    return text + QStringLiteral(";WKST=") + DayCode(firstDayOfWeek);
}

SRRuleParse RRuleToRepeat(const QString& rrule, const COleDateTime& start, int firstDayOfWeek) {
    QString text = rrule.trimmed();
    if (text.startsWith(QLatin1String("RRULE:"), Qt::CaseInsensitive))
        text = text.mid(6);

    SParts parts;
    for (const QString& piece : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = piece.indexOf(u'=');
        if (equals <= 0)
            return Failure(RRuleError::Syntax, piece);
        const QString name = piece.left(equals).trimmed().toUpper();
        if (parts.values.contains(name))
            return Failure(RRuleError::Syntax, piece);
        parts.values.insert(name, piece.mid(equals + 1).trimmed().toUpper());
        parts.written.insert(name, piece);
    }
    if (!parts.Has("FREQ"))
        return Failure(RRuleError::Syntax, text);

    const QString freq = parts.Value("FREQ");
    QStringList allowed{QStringLiteral("FREQ"), QStringLiteral("INTERVAL"), QStringLiteral("UNTIL"),
                        QStringLiteral("WKST")};
    if (freq == QLatin1String("WEEKLY"))
        allowed << QStringLiteral("BYDAY");
    else if (freq == QLatin1String("MONTHLY"))
        allowed << QStringLiteral("BYDAY") << QStringLiteral("BYMONTHDAY") << QStringLiteral("BYSETPOS");
    else if (freq == QLatin1String("YEARLY"))
        allowed << QStringLiteral("BYMONTH") << QStringLiteral("BYDAY") << QStringLiteral("BYMONTHDAY")
                << QStringLiteral("BYSETPOS");
    else if (freq == QLatin1String("SECONDLY") || freq == QLatin1String("MINUTELY") ||
             freq == QLatin1String("HOURLY"))
        return Failure(RRuleError::Unsupported, parts.Written("FREQ"));
    else if (freq != QLatin1String("DAILY"))
        return Failure(RRuleError::Syntax, parts.Written("FREQ"));
    // COUNT, BYHOUR, BYWEEKNO, extension parts, ...: nothing of ours counts or narrows that way.
    for (auto it = parts.values.cbegin(); it != parts.values.cend(); ++it)
        if (!allowed.contains(it.key()))
            return Failure(RRuleError::Unsupported, parts.written.value(it.key()));

    int interval = 1;
    if (parts.Has("INTERVAL") && (!ParseInt(parts.Value("INTERVAL"), false, interval) || interval == 0))
        return Failure(RRuleError::Syntax, parts.Written("INTERVAL"));
    // RFC 5545: weeks begin on Monday unless WKST says otherwise.
    const int weekStart = parts.Has("WKST") ? DayOfCode(parts.Value("WKST")) : 2;
    if (weekStart == 0)
        return Failure(RRuleError::Syntax, parts.Written("WKST"));

    COleDateTime to = COleDateTime::Null();
    if (parts.Has("UNTIL")) {
        // A DATE, or a DATE-TIME whose date part is taken as written (local or UTC).
        const QString until = parts.Value("UNTIL");
        int time = 0;
        const bool shape =
            until.size() == 8 || ((until.size() == 15 || (until.size() == 16 && until.back() == u'Z')) &&
                                  until[8] == u'T' && ParseInt(until.mid(9, 6), false, time));
        int year = 0, month = 0, day = 0;
        if (!shape || !ParseInt(until.left(4), false, year) || !ParseInt(until.mid(4, 2), false, month) ||
            !ParseInt(until.mid(6, 2), false, day) || !COleDateTime().SetDateTime(year, month, day, 0, 0, 0))
            return Failure(RRuleError::Syntax, parts.Written("UNTIL"));
        // After 2100 every day we track comes before it: effective indefinitely, as the editor can hold.
        if (year < kFirstTrackedYear)
            return Failure(RRuleError::OutOfRange, parts.Written("UNTIL"));
        if (year <= kLastTrackedYear)
            to = COleDateTime(year, month, day, 0, 0, 0);
    }

    const SDateFields s = start.GetFields();
    SRRuleParse result;
    if (freq == QLatin1String("DAILY")) {
        if (interval > kMaxDailyInterval)
            return Failure(RRuleError::OutOfRange, parts.Written("INTERVAL"));
        result.rule.SetRule(int(RepeatKind::Daily), interval, 0, 0, WeekdayFlags{});
    } else if (freq == QLatin1String("WEEKLY")) {
        if (interval > kMaxInterval)
            return Failure(RRuleError::OutOfRange, parts.Written("INTERVAL"));
        WeekdayFlags days{};
        if (parts.Has("BYDAY")) {
            for (const QString& item : parts.Value("BYDAY").split(u',')) {
                const int day = DayOfCode(item);
                if (day == 0)
                    return Failure(DayOfCode(item.right(2)) ? RRuleError::Unsupported : RRuleError::Syntax,
                                   parts.Written("BYDAY"));
                days[size_t(day - 1)] = 1;
            }
        } else if (s.dayOfWeek > 0) {
            days[size_t(s.dayOfWeek - 1)] = 1;
        } else {
            return Failure(RRuleError::Unsupported, QStringLiteral("BYDAY"));
        }
        // Weeks counted from another first day give other days, unless only the start's own weekday
        // occurs: then every interval-th week is the same whichever day begins it.
        int count = 0;
        for (const auto flag : days)
            count += flag ? 1 : 0;
        const bool startsOnItsDay = count == 1 && s.dayOfWeek > 0 && days[size_t(s.dayOfWeek - 1)];
        if (interval > 1 && weekStart != firstDayOfWeek && !startsOnItsDay)
            return Failure(RRuleError::WeekStart, parts.Written("WKST"));
        result.rule.SetRule(int(RepeatKind::Weekly), interval, 0, 0, days);
    } else if (freq == QLatin1String("MONTHLY")) {
        if (interval > kMaxInterval)
            return Failure(RRuleError::OutOfRange, parts.Written("INTERVAL"));
        SMonthPlace place;
        if (const SRRuleParse failed = MonthPlace(parts, s, place); !failed.Ok())
            return failed;
        if (place.byDay)
            result.rule.SetRule(int(RepeatKind::MonthlyByDay), place.day, interval, 0, WeekdayFlags{});
        else
            result.rule.SetRule(int(RepeatKind::MonthlyByPosition), place.ordinal, place.dayKind, interval,
                                WeekdayFlags{});
    } else {
        if (interval != 1)
            return Failure(RRuleError::Unsupported, parts.Written("INTERVAL"));
        // Without BYMONTH, RFC 5545 spreads BYMONTHDAY over every month and counts BYDAY in the year.
        if (!parts.Has("BYMONTH") && (parts.Has("BYMONTHDAY") || parts.Has("BYDAY") || parts.Has("BYSETPOS")))
            return Failure(RRuleError::Unsupported, QStringLiteral("BYMONTH"));
        int month = s.month;
        if (parts.Has("BYMONTH")) {
            const QString value = parts.Value("BYMONTH");
            if (value.contains(u','))
                return Failure(RRuleError::Unsupported, parts.Written("BYMONTH"));
            if (!ParseInt(value, false, month))
                return Failure(RRuleError::Syntax, parts.Written("BYMONTH"));
            if (!InRange(month, 1, 12))
                return Failure(RRuleError::OutOfRange, parts.Written("BYMONTH"));
        } else if (month < 0) {
            return Failure(RRuleError::Unsupported, QStringLiteral("BYMONTH"));
        }
        SMonthPlace place;
        if (const SRRuleParse failed = MonthPlace(parts, s, place); !failed.Ok())
            return failed;
        if (place.byDay) {
            if (!IsValidMonthDay(month, place.day))
                return Failure(RRuleError::OutOfRange, parts.Written("BYMONTHDAY"));
            result.rule.SetRule(int(RepeatKind::YearlyByDate), month, place.day, 0, WeekdayFlags{});
        } else {
            result.rule.SetRule(int(RepeatKind::YearlyByPosition), place.ordinal, place.dayKind, month,
                                WeekdayFlags{});
        }
    }
    result.rule.SetEndDate(to);
    return result;
}
