// The editor's checks without a window: each gives the message the editor shows, or nothing.
#include "model/eventchecks.h"

#include "model/calendar.h"
#include "res/stringids.h"
#include "res/strings.h"

QString StripBlanks(const QString& text) {
    static const QString kBlanks = QStringLiteral(" \t\r\n\v\f");
    qsizetype b = 0, e = text.size();
    while (b < e && kBlanks.contains(text[b]))
        ++b;
    while (e > b && kBlanks.contains(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}

QString WithCrLf(const QString& text) {
    QString out = text;
    // CR LF goes first so that it counts as one break, and all breaks become LF before the last
    // step, which would otherwise turn an existing CR LF into CR CR LF.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return out;
}

QString CheckEventTimes(const CEventItem& event) {
    if (event.m_end.IsSet() && CEventTime::IsEarlierThan(event.m_end, event.m_begin))
        return LoadString(kStrEndBeforeBegin);
    return {};
}

QString CheckEventRule(const CEventItem& event, bool toChecked, COleDateTime& next) {
    next = event.GetStartDate();
    if (!event.m_repeat.IsOn())
        return {};
    // The start date is itself a candidate, so next equals it when the rule matches that day.
    next = event.m_repeat.GetNextOccurrence(event.GetStartDate());
    if (!next.IsValid())
        return FormatString(kStrNextAfterLastYear, {kLastTrackedYear, kFirstTrackedYear, kLastTrackedYear});
    const COleDateTime& to = event.m_repeat.GetEndDate();
    if (!to.IsValid())
        return {};
    // Tested before the comparison with next: next is never earlier than the start date, so a "To"
    // date before the start would otherwise get the message below.
    if (toChecked && to < event.GetStartDate())
        return FormatString(kStrToBeforeStart, {FormatLongDate(event.GetStartDate())});
    // The "To" date is inclusive, so an occurrence on that very day passes.
    if (next > to)
        return toChecked
                   ? FormatString(kStrToBeforeNextOccurrence, {FormatLongDate(next), FormatLongDate(next)})
                   : FormatString(kStrNextAfterToDate, {FormatLongDate(next), FormatLongDate(to)});
    return {};
}
