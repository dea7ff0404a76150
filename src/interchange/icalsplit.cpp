// Splitting a repeating event at the changes of its local time and around its exceptions.
#include "interchange/icalsplit.h"

#include "model/calendar.h"
#include "res/ids_interchange.h"
#include "res/strings.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

using namespace InterchangeIds;

namespace {

// An occurrence of the series: the day a rule gives it, and how far its local time lies from the
// rules' begin time on that day.
struct SOccurrence {
    QDate day;
    int delta = 0; // minutes
    bool excluded = false;
    // Expand stores the index of the first rule that gives the day. FollowSeries also makes
    // entries with -1 to stand in for other rules' occurrences, so -1 must be skipped before
    // indexing by rule.
    int rule = -1; // the rule that gives the day
};

// The longest series examined; a rule beyond it is one daily rule of some 55 years.
constexpr int kMaxOccurrences = 20000;

struct SExpansion {
    std::vector<SOccurrence> occurrences;
    bool complete = true;   // every occurrence up to the series' end (or the rest as the last one)
    bool reachedEnd = true; // the last occurrence examined is the series' last
};

// UTC has no clock changes, so differences between two such times are plain minutes. An all-day
// event has a negative begin and is put at midnight.
QDateTime Naive(QDate day, int minute) {
    return QDateTime(day, QTime(0, 0), Qt::UTC).addSecs(qint64(std::max(minute, 0)) * 60);
}

// A date exception is compared with the day in the event's own zone, a timed one with the local
// time to the second. For an all-day event a timed exception counts by its date alone, as the
// occurrence has no time but midnight.
bool Matches(const SSeriesException& x, const QDate& source, const QDateTime& local, bool allDay) {
    if (x.isDate || allDay)
        return x.isDate ? x.sourceDate == source : x.local.date() == local.date();
    return x.local == local;
}

// Walks the days from the earliest start to the latest end and records each occurrence with its
// time difference and whether an exception hits it. The rules must not be empty. The walk stops
// early once the rest can add nothing; complete and reachedEnd tell the caller how to take the
// last entry.
SExpansion Expand(const std::vector<SSeriesRule>& rules, const SSeriesInput& in) {
    SExpansion out;
    COleDateTime first = rules.front().start;
    COleDateTime lastTo = COleDateTime::Null();
    bool bounded = true;
    for (const SSeriesRule& r : rules) {
        if (r.start < first)
            first = r.start;
        const COleDateTime& to = r.rule.GetEndDate();
        if (!to.IsValid())
            bounded = false;
        else if (!lastTo.IsValid() || to > lastTo)
            lastTo = to;
    }
    // One rule without an end makes the whole series endless, whatever the others say. Such a
    // series, or one that ends later, is walked to the end of kLastTrackedYear, which keeps the
    // loop finite.
    if (!bounded || !lastTo.IsValid() || lastTo.GetYear() > kLastTrackedYear)
        lastTo = COleDateTime(kLastTrackedYear, 12, 31, 0, 0, 0);
    if (!first.IsValid())
        return out;
    // The latest exception with a day's margin, so that the walk can't stop on the exception's own
    // day. A date exception of 10 March with shift 0 gives 11 March 00:00: an occurrence at 09:00
    // on the 10th is not past it, one at 09:00 on the 11th is.
    QDateTime lastException;
    for (const SSeriesException& x : in.exceptions) {
        const QDateTime at = x.isDate ? Naive(x.sourceDate.addDays(in.shift + 1), 0) : x.local.addDays(1);
        if (!lastException.isValid() || at > lastException)
            lastException = at;
    }

    // The days the rules give, in order: the calendar's own occurrences.
    const bool allDay = in.begin < 0;
    const QDate firstDay = ToQDate(first);
    const qint64 years = firstDay.daysTo(ToQDate(lastTo)) / 365 + 1;
    int changes = 0;
    int previous = 0;
    bool any = false;
    out.occurrences.reserve(256);
    // Weekly rules occur only on their weekdays: other days need no test.
    std::array<bool, 7> weekdays{}; // Sunday first
    bool allWeekly = true;
    for (const SSeriesRule& r : rules) {
        allWeekly = allWeekly && r.rule.GetKind() == int(RepeatKind::Weekly);
        for (size_t w = 0; w < 7; ++w)
            weekdays[w] = weekdays[w] || r.rule.m_weekdays[w] != 0;
    }
    const QDate yearLater = firstDay.addYears(1);
    const qint64 last = ToQDate(lastTo).toJulianDay();
    for (qint64 j = firstDay.toJulianDay(); j <= last; ++j) {
        // Julian day 0 was a Monday, so j % 7 is 0 for Monday and 6 for Sunday; adding 1 modulo 7
        // gives the Sunday-first index: Monday 1, Sunday 0. The test holds only while all rules
        // are weekly, as any other kind may fall on any weekday.
        if (allWeekly && !weekdays[size_t((j % 7 + 1) % 7)])
            continue;
        const QDate day = QDate::fromJulianDay(j);
        const COleDateTime d = FromQDate(day);
        int rule = -1;
        // The first rule that matches takes the day, so a day given by two rules is one occurrence
        // and belongs to the earlier rule in the list.
        for (size_t k = 0; k < rules.size() && rule < 0; ++k)
            if (d >= rules[k].start && rules[k].rule.OccursOn(rules[k].start, d, true, in.firstDay))
                rule = int(k);
        if (rule < 0)
            continue;
        // Rules run on calendar days, but the event's time is defined on the day in its own zone,
        // which lies shift days before.
        const QDate source = day.addDays(-in.shift);
        SOccurrence o;
        o.day = day;
        o.rule = rule;
        const QDateTime shown = Naive(day, in.begin);
        QDateTime local = shown;
        if (!in.sameClock && !allDay && in.toLocal) {
            icaltimetype t = in.dtstart;
            // Only the date is replaced: the time of day and the zone stay those of DTSTART, so
            // toLocal applies the offset in force on that day. If the conversion fails, local
            // stays at the shown time and the difference is 0.
            t.year = source.year();
            t.month = source.month();
            t.day = source.day();
            const QDateTime at = in.toLocal(t);
            if (at.isValid())
                local = at;
        }
        // Positive when the true time is later than the shown one: begin 600 (10:00) with a local
        // time of 11:00 gives 60. The result may reach into the day before or after; Pieces sorts
        // that out.
        o.delta = int(shown.secsTo(local) / 60);
        for (const SSeriesException& x : in.exceptions)
            o.excluded = o.excluded || Matches(x, source, local, allDay);
        if (any && o.delta != previous)
            ++changes;
        previous = o.delta;
        any = true;
        out.occurrences.push_back(o);
        const bool pastExceptions = !lastException.isValid() || local > lastException;
        // The clock keeps its time: nothing after the last exception splits the series.
        if (in.sameClock && pastExceptions) {
            // complete stays true, since the occurrence just stored stands for all that follow.
            // reachedEnd must be false, or Pieces would turn a last run of one occurrence into a
            // single day and lose the rest of the series.
            out.reachedEnd = false;
            break;
        }
        // Too many changes for pieces: a year of them is enough to tell the pattern, and the series'
        // years at that rate tell that they would be too many.
        if (pastExceptions && day > yearLater &&
            (changes > kMaxSeriesPieces || qint64(changes) * years > 2 * kMaxSeriesPieces)) {
            // This rules out the exact split in FollowSeries and makes its notes describe one year
            // as the pattern.
            out.complete = false;
            out.reachedEnd = false;
            break;
        }
        if (int(out.occurrences.size()) >= kMaxOccurrences) {
            out.complete = false;
            out.reachedEnd = false;
            break;
        }
    }
    return out;
}

// Runs of one rule's occurrences that one piece can show: the same time, no exception between.
struct SRun {
    int rule = 0;
    size_t first = 0; // indexes into the occurrences
    size_t last = 0;
    int delta = 0;
    bool final = false; // holds the rule's last occurrence: keeps its "To" date
};

// fixed: every occurrence taken at that delta (only exceptions split); else each at its own.
std::vector<SRun> Runs(const std::vector<SOccurrence>& occurrences, size_t rules, const int* fixed) {
    // Each rule is walked on its own, so occurrences of other rules in between don't break a run.
    // Differences 0, 0, 60, 60, 0 give three runs: indexes 0 to 1, 2 to 3, and 4, of which the
    // last is final.
    std::vector<SRun> runs;
    for (size_t r = 0; r < rules; ++r) {
        std::optional<SRun> open;
        size_t lastOfRule = 0;
        bool any = false;
        for (size_t i = 0; i < occurrences.size(); ++i) {
            const SOccurrence& o = occurrences[i];
            if (o.rule != int(r))
                continue;
            // Set before the exclusion test on purpose: if the rule's last occurrence is excluded,
            // no run is final, and the run before it ends at its own last day instead of the
            // rule's end date.
            lastOfRule = i;
            any = true;
            const int delta = fixed ? *fixed : o.delta;
            if (o.excluded || (open && open->delta != delta)) {
                if (open)
                    runs.push_back(*open);
                open.reset();
            }
            if (o.excluded)
                continue;
            if (!open)
                open = SRun{int(r), i, i, delta, false};
            open->last = i;
        }
        if (open) {
            open->final = any && open->last == lastOfRule;
            runs.push_back(*open);
        }
    }
    return runs;
}

// Callers pass a difference other than 0. Whole hours are given in hours, anything else in
// minutes: 120 is 2 hours, 90 is 90 minutes.
QString ShiftText(int minutes) {
    const int size = std::abs(minutes);
    const bool later = minutes > 0;
    if (size == 60)
        return LoadString(later ? kStrHourLater : kStrHourEarlier);
    if (size % 60 == 0)
        return FormatPlural(later ? kStrHoursLater : kStrHoursEarlier, size / 60, {size / 60});
    return FormatPlural(later ? kStrMinutesLater : kStrMinutesEarlier, size, {size});
}

QString MonthText(const QDate& day, bool withYear) {
    // The C locale gives English month names whatever the user's locale is.
    const QString month = QLocale::c().monthName(day.month());
    return withYear ? month + u' ' + QString::number(day.year()) : month;
}

// "10, 17, 24 March 2025, 3 November 2025": days of the same month share its name; runs of more than
// three occurrences as "27 October to 23 March".
QString DaysText(const std::vector<std::vector<QDate>>& runs, bool withYear, int limit) {
    // A range counts once towards the limit, a day listed singly counts once each, but what is
    // left over is counted in days. With ten items shown, a further run of 22 days adds 22 to
    // left.
    QStringList items;
    QList<int> pending; // days of the month of last
    QDate last;
    int shown = 0;
    int left = 0;
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        QStringList days;
        for (const int d : std::as_const(pending))
            days << QString::number(d);
        items << days.join(QStringLiteral(", ")) + u' ' + MonthText(last, withYear);
        pending.clear();
    };
    for (const std::vector<QDate>& run : runs) {
        if (shown >= limit) {
            left += int(run.size());
            continue;
        }
        if (run.size() > 3) {
            // Days still waiting come before the range, so they are written first to keep the
            // order of the dates.
            flush();
            items << FormatString(
                kStrDayRange, {QString::number(run.front().day()) + u' ' + MonthText(run.front(), withYear),
                               QString::number(run.back().day()) + u' ' + MonthText(run.back(), withYear)});
            ++shown;
            continue;
        }
        for (const QDate& day : run) {
            if (shown >= limit) {
                ++left;
                continue;
            }
            // Must come before last is overwritten, because flush takes the month and year of the
            // waiting days from it.
            if (last.isValid() && (day.month() != last.month() || day.year() != last.year()))
                flush();
            pending << day.day();
            last = day;
            ++shown;
        }
    }
    flush();
    QString text = items.join(QStringLiteral(", "));
    if (left > 0)
        text = FormatPlural(kStrAndMore, left, {text, left});
    return text;
}

// The notes on occurrences shown at another time than their own: one per difference.
void NoteDiffering(const std::vector<SOccurrence>& occurrences, const std::vector<int>& shownDelta,
                   bool yearly, const QString& zone, QStringList& notes) {
    // The first occurrence that is really shown; the year described by a yearly note starts here.
    QDate first;
    for (const SOccurrence& o : occurrences)
        if (o.rule >= 0 && !o.excluded) {
            first = o.day;
            break;
        }
    std::map<int, std::vector<std::vector<QDate>>> byShift;
    std::map<int, int> counts;
    int previous = 0;
    size_t previousIndex = 0;
    for (size_t i = 0; i < occurrences.size(); ++i) {
        const SOccurrence& o = occurrences[i];
        if (o.rule < 0 || o.excluded)
            continue;
        // Yearly notes give dates without a year, so a second year would only repeat them. With a
        // first day of 10 March 2025 the last one looked at is 9 March 2026.
        if (yearly && o.day >= first.addYears(1))
            break;
        const int off = o.delta - shownDelta[size_t(o.rule)];
        if (off != 0) {
            std::vector<std::vector<QDate>>& runs = byShift[off];
            // A run goes on only from the directly preceding index with the same difference. An
            // excluded occurrence leaves a gap in the indexes and so starts a new run, which keeps
            // a range from spanning it.
            if (runs.empty() || previous != off || previousIndex + 1 != i)
                runs.emplace_back();
            runs.back().push_back(o.day);
            ++counts[off];
        }
        previous = off;
        previousIndex = i;
    }
    for (const auto& [off, runs] : byShift) {
        const int n = counts[off];
        const int id = yearly ? (n == 1 ? kStrClockOneYearly : kStrClockDaysYearly)
                              : (n == 1 ? kStrClockOneDay : kStrClockDays);
        const QString days = DaysText(runs, !yearly, 10);
        if (n == 1)
            notes << FormatString(id, {zone, ShiftText(off), days});
        else
            notes << FormatPlural(id, n, {zone, n, ShiftText(off), days});
    }
}

// The rule moved by days; false where the day moves the rule's pattern (only the daily rule and a
// weekly one of every week follow).
bool MoveRule(CEventRepeat& rule, int days) {
    if (days == 0)
        return true;
    if (rule.m_kind == int(RepeatKind::Daily))
        return true;
    // A rule of another kind is tied to its place in the month or year, and a weekly one with a
    // longer interval to its weeks, so new weekdays alone would not move it by a day.
    if (rule.m_kind != int(RepeatKind::Weekly) || rule.m_first != 1)
        return false;
    rule.m_weekdays = ShiftWeekdays(rule.m_weekdays, days);
    return true;
}

// The pieces of the runs; false where one of them cannot be a rule at its time.
bool Pieces(const std::vector<SSeriesRule>& rules, const std::vector<SOccurrence>& occurrences,
            const std::vector<SRun>& runs, int begin, bool reachedEnd, std::vector<SSeriesPiece>& pieces) {
    for (const SRun& run : runs) {
        const SSeriesRule& r = rules[size_t(run.rule)];
        const int minute = std::max(begin, 0) + run.delta;
        // Rounded down, not towards zero, so that a time before midnight falls on the day before.
        // Begin 30 (00:30) with a difference of -60 is minute -30: days is -1 and the piece begins
        // at 1410, 23:30. Minute 1500 gives days 1 and begin 60.
        const int days = int(std::floor(minute / 1440.0));
        SSeriesPiece p;
        // -1 means that the piece keeps the event's own begin.
        p.begin = run.delta == 0 ? -1 : minute - days * 1440;
        p.start = FromQDate(occurrences[run.first].day.addDays(days));
        // A final run of one occurrence is a single day only if the walk got to the end of the
        // series. Otherwise the rule goes on after it and must be kept.
        if (run.first == run.last && (!run.final || reachedEnd)) {
            pieces.push_back(p); // a single day
            continue;
        }
        p.rule = r.rule;
        // Pieces already added stay in the list, so the caller has to discard it on false.
        if (!MoveRule(p.rule, days))
            return false;
        // A run cut short ends on its own last day. The final one keeps the rule's end, moved by
        // the same days as its start; without an end date it stays endless.
        if (!run.final)
            p.rule.SetEndDate(FromQDate(occurrences[run.last].day.addDays(days)));
        else if (r.rule.GetEndDate().IsValid())
            p.rule.SetEndDate(r.rule.GetEndDate() + COleDateTimeSpan(double(days)));
        pieces.push_back(p);
    }
    return true;
}

} // namespace

WeekdayFlags ShiftWeekdays(const WeekdayFlags& weekdays, int days) {
    WeekdayFlags moved{};
    // Adding 7 before the second modulo keeps the index from going negative: Sunday (0) moved by
    // -1 gives 6, Saturday.
    for (int d = 0; d < 7; ++d)
        moved[size_t(((d + days) % 7 + 7) % 7)] = weekdays[size_t(d)];
    return moved;
}

// Tries two ways in turn: first pieces that show each occurrence at its true time, then, if those
// are too many or a rule can't be moved, one usual time per rule with notes on the days that
// differ. In the second way exceptions still split the series if the pieces stay within
// kMaxSeriesPieces.
SSeriesResult FollowSeries(const std::vector<SSeriesRule>& rules, const SSeriesInput& input,
                           const QString& zone) {
    SSeriesResult result;
    if (rules.empty() || (input.sameClock && input.exceptions.empty()))
        return result;
    const SExpansion x = Expand(rules, input);
    const std::vector<SOccurrence>& all = x.occurrences;
    int excluded = 0;
    bool clockMoves = false;
    for (const SOccurrence& o : all) {
        if (o.rule < 0)
            continue;
        excluded += o.excluded ? 1 : 0;
        clockMoves = clockMoves || (!o.excluded && o.delta != 0);
    }
    // Also set when exceptions match no occurrence, and when they later remain visible with a
    // note: either way they have been dealt with here.
    result.exceptionsDone = true;
    if (excluded == 0 && !clockMoves)
        return result;

    // Each occurrence at its own time.
    if (x.complete) {
        const std::vector<SRun> runs = Runs(all, rules.size(), nullptr);
        std::vector<SSeriesPiece> pieces;
        // On failure the local list is dropped and the second way starts afresh.
        if (int(runs.size()) <= kMaxSeriesPieces &&
            Pieces(rules, all, runs, input.begin, x.reachedEnd, pieces)) {
            result.changed = true;
            result.pieces = std::move(pieces);
            const int n = int(result.pieces.size());
            if (clockMoves && excluded > 0)
                result.notes << FormatPlural(kStrSplitClockAndDays, excluded, {zone, excluded, n});
            else if (clockMoves && n == 1)
                result.notes << FormatString(kStrClockOnePiece, {zone});
            else if (clockMoves)
                result.notes << FormatPlural(kStrSplitClock, n, {zone, n});
            else if (n == 1)
                result.notes << FormatPlural(kStrDaysLeftOut, excluded, {excluded});
            else
                result.notes << FormatPlural(kStrSplitDays, excluded, {excluded, n});
            return result;
        }
    }

    // Too many pieces: the time most occurrences have, per rule.
    std::vector<int> shownDelta(rules.size(), 0);
    for (size_t r = 0; r < rules.size(); ++r) {
        std::map<int, int> votes;
        for (const SOccurrence& o : all)
            if (o.rule == int(r) && !o.excluded) {
                const int minute = std::max(input.begin, 0) + o.delta;
                // Only a time within the same day may win, because the pieces below keep the
                // rule's own start date and weekdays.
                if (minute >= 0 && minute < 1440)
                    ++votes[o.delta];
            }
        int best = 0;
        int most = -1;
        for (const auto& [delta, n] : votes)
            if (n > most || (n == most && delta == 0)) {
                best = delta;
                most = n;
            }
        shownDelta[r] = best;
    }
    const bool yearly = !x.complete;
    result.changed = true;
    std::vector<SSeriesPiece> pieces;
    bool split = false;
    if (excluded > 0) {
        std::vector<SRun> runs;
        // Runs takes one fixed difference for a whole call, but each rule has its own, hence a
        // call per rule.
        for (size_t r = 0; r < rules.size(); ++r) {
            std::vector<SOccurrence> one;
            for (const SOccurrence& o : all)
                one.push_back(o.rule == int(r) ? o : SOccurrence{o.day, 0, o.excluded, -1});
            for (const SRun& run : Runs(one, rules.size(), &shownDelta[r]))
                if (run.rule == int(r))
                    runs.push_back(run);
        }
        split = int(runs.size()) <= kMaxSeriesPieces &&
                Pieces(rules, all, runs, input.begin, x.reachedEnd, pieces);
    }
    if (split) {
        result.notes << (pieces.size() == 1
                             ? FormatPlural(kStrDaysLeftOut, excluded, {excluded})
                             : FormatPlural(kStrSplitDays, excluded, {excluded, int(pieces.size())}));
    } else {
        pieces.clear();
        // One piece per rule over its full length, with start and end as they were; only the begin
        // may change. The excluded days therefore still show, and the note names them.
        for (size_t r = 0; r < rules.size(); ++r) {
            SSeriesPiece p;
            p.rule = rules[r].rule;
            p.start = rules[r].start;
            p.begin = shownDelta[r] == 0 ? -1 : std::max(input.begin, 0) + shownDelta[r];
            pieces.push_back(p);
        }
        if (excluded > 0) {
            std::vector<std::vector<QDate>> days;
            for (const SOccurrence& o : all)
                if (o.rule >= 0 && o.excluded)
                    days.push_back({o.day});
            result.notes << FormatPlural(kStrDaysStillShown, excluded,
                                         {excluded, kMaxSeriesPieces, DaysText(days, true, 10)});
        }
    }
    result.pieces = std::move(pieces);
    NoteDiffering(all, shownDelta, yearly, zone, result.notes);
    return result;
}
