// Whole sentences by rule kind, ordinal and day kind. English is the source text: without a translation
// the sentences read as the string table's printf-style ones always did.
#include "model/describetext.h"

#include "model/calendar.h"
#include "model/eventrepeat.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

constexpr const char* kContext = "DescribeText";

// Columns of the position tables: a named weekday (%1 its full name), day, weekday, weekend day.
constexpr int kNamedDay = 0;
constexpr int kPositionKinds = 4;
constexpr int kOrdinals = 5; // first, second, third, fourth, last

// clang-format off
const char* const kMonthlyPosition[kOrdinals][kPositionKinds] = {
    {QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the first %1 of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the first day of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the first weekday of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the first weekend day of every %n month(s).")},
    {QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the second %1 of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the second day of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the second weekday of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the second weekend day of every %n month(s).")},
    {QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the third %1 of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the third day of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the third weekday of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the third weekend day of every %n month(s).")},
    {QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the fourth %1 of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the fourth day of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the fourth weekday of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the fourth weekend day of every %n month(s).")},
    {QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the last %1 of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the last day of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the last weekday of every %n month(s)."),
     QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on the last weekend day of every %n month(s).")},
};

// %1 the full weekday name where there is one, and the month name last.
const char* const kYearlyPosition[kOrdinals][kPositionKinds] = {
    {QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the first %1 of %2."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the first day of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the first weekday of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the first weekend day of %1.")},
    {QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the second %1 of %2."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the second day of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the second weekday of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the second weekend day of %1.")},
    {QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the third %1 of %2."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the third day of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the third weekday of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the third weekend day of %1.")},
    {QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the fourth %1 of %2."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the fourth day of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the fourth weekday of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the fourth weekend day of %1.")},
    {QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the last %1 of %2."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the last day of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the last weekday of %1."),
     QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on the last weekend day of %1.")},
};

const char* const kReminders[3] = {
    QT_TRANSLATE_N_NOOP("DescribeText", "You will be reminded of this event %n minute(s) in advance."),
    QT_TRANSLATE_N_NOOP("DescribeText", "You will be reminded of this event %n hour(s) in advance."),
    QT_TRANSLATE_N_NOOP("DescribeText", "You will be reminded of this event %n day(s) in advance."),
};
// clang-format on

QString Translated(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

// A sentence with the count n in place of %n, its plural form chosen by n. Qt leaves %n alone for a
// negative count, which only a damaged file holds; it still shows as the number.
QString Counted(const char* source, int n) {
    if (n >= 0)
        return QCoreApplication::translate(kContext, source, nullptr, n);
    QString text = QCoreApplication::translate(kContext, source, nullptr, -1);
    text.replace(QLatin1String("%Ln"), QLocale().toString(n));
    text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

// A damaged position (ordinal or day kind out of range): the string table's sentence from its words,
// the missing ones empty.
QString PositionPieces(int id, int ordinal, int dayKind, const CFormatArg& last) {
    const int ordinalId = OrdinalStringId(ordinal);
    QString what;
    if (dayKind >= 1 && dayKind <= 7)
        what = GetDayName(dayKind, false);
    else if (const int kindId = DayKindStringId(dayKind - kDayKindDay))
        what = LoadString(kindId);
    return FormatString(id, {ordinalId != 0 ? LoadString(ordinalId) : QString(), what, last});
}

// The column of a day kind in the position tables, -1 outside 1..10.
int PositionColumn(int dayKind) {
    if (dayKind >= 1 && dayKind <= 7)
        return kNamedDay;
    if (dayKind >= kDayKindDay && dayKind <= kDayKindWeekendDay)
        return 1 + dayKind - kDayKindDay;
    return -1;
}

// The weekdays of a weekly rule, abbreviated, Sunday first.
QString DayList(const WeekdayFlags& days) {
    //: Stands between the abbreviated day names of a weekly rule ("Mon Fri").
    const QString separator = QCoreApplication::translate("DescribeText", " ", "weekday list");
    QStringList names;
    for (int i = 0; i < 7; ++i)
        if (days[size_t(i)])
            names << GetDayName(i + 1, true);
    return names.join(separator);
}

} // namespace

QString RepeatSentence(const CEventRepeat& rule) {
    int kind = 0, first = 0, second = 0, third = 0;
    WeekdayFlags days{};
    rule.GetRule(kind, first, second, third, days);
    switch (kind) {
    case 0:
        //: %n is the number of days between occurrences.
        return Counted(QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats every %n day(s)."), first);
    case 1:
        //: %n is the number of weeks between occurrences, %1 the abbreviated weekday names.
        return Counted(QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats every %n week(s) on %1."), first)
            .arg(DayList(days));
    case 2:
        //: %1 is the day of the month, %n the number of months between occurrences.
        return Counted(QT_TRANSLATE_N_NOOP("DescribeText", "Event repeats on day %1 of every %n month(s)."),
                       second)
            .arg(first);
    case 3: {
        const int column = PositionColumn(second);
        if (first < 0 || first >= kOrdinals || column < 0)
            return PositionPieces(kStrRepeatsMonthlyByPosition, first, second, third);
        const QString sentence = Counted(kMonthlyPosition[first][column], third);
        return column == kNamedDay ? sentence.arg(GetDayName(second, false)) : sentence;
    }
    case 4:
        // The day as the string table's number; a translation orders month and day by %1 and %2.
        return ReorderGroups(
            //: %1 is the month name, %2 the day of the month.
            Translated(QT_TRANSLATE_NOOP("DescribeText", "Event repeats every year on %1 %2."))
                .arg(GetMonthName(first), FormatString(kStrNumber, {second})));
    case 5: {
        const int column = PositionColumn(second);
        if (first < 0 || first >= kOrdinals || column < 0)
            return PositionPieces(kStrRepeatsYearlyByPosition, first, second, GetMonthName(third));
        const QString sentence = Translated(kYearlyPosition[first][column]);
        return column == kNamedDay ? sentence.arg(GetDayName(second, false), GetMonthName(third))
                                   : sentence.arg(GetMonthName(third));
    }
    default:
        break;
    }
    return {};
}

QString ReminderSentence(int unit, int amount) {
    if (unit < 0 || unit > 2)
        return {};
    return Counted(kReminders[unit], amount);
}

QString EffectiveSentence(const COleDateTime& from, const COleDateTime& to, int days) {
    //: %1 and %2 are long dates, %n the number of days from the first to the last, both counted.
    return Counted(QT_TRANSLATE_N_NOOP("DescribeText", "Event is effective from %1 to %2 (%n days)."), days)
        .arg(FormatLongDate(from), FormatLongDate(to));
}
