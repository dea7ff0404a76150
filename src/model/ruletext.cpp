// The command line's rule text: a few English words per kind of CEventRepeat, read by a small
// recursive descent over the words and written back in its shortest form.
#include "model/ruletext.h"

#include "model/calendar.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace {

// Day-of-week numbers (1 = Sunday) by name; the first name of each is the one written.
struct SName {
    const char* name;
    int value;
};
const SName kDayNames[] = {
    {"sun", 1},      {"sunday", 1}, {"mon", 2},       {"monday", 2}, {"tue", 3},      {"tues", 3},
    {"tuesday", 3},  {"wed", 4},    {"wednesday", 4}, {"thu", 5},    {"thur", 5},     {"thurs", 5},
    {"thursday", 5}, {"fri", 6},    {"friday", 6},    {"sat", 7},    {"saturday", 7},
};
const SName kMonthNames[] = {
    {"jan", 1},  {"january", 1},  {"feb", 2},    {"february", 2},  {"mar", 3},  {"march", 3},
    {"apr", 4},  {"april", 4},    {"may", 5},    {"jun", 6},       {"june", 6}, {"jul", 7},
    {"july", 7}, {"aug", 8},      {"august", 8}, {"sep", 9},       {"sept", 9}, {"september", 9},
    {"oct", 10}, {"october", 10}, {"nov", 11},   {"november", 11}, {"dec", 12}, {"december", 12},
};
const SName kOrdinals[] = {
    {"first", 0},  {"1st", 0}, {"second", 1},          {"2nd", 1}, {"third", 2}, {"3rd", 2},
    {"fourth", 3}, {"4th", 3}, {"last", kOrdinalLast},
};
// Indexed by the values of kOrdinals (0 for "first"), with "last" at index kOrdinalLast;
// PositionText relies on the two tables agreeing.
const char* const kOrdinalWords[] = {"first", "second", "third", "fourth", "last"};
// Indexed by day number minus 1, which is also the index of the day in the weekday flags, so
// Sunday is at 0.
const char* const kDayWords[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
const char* const kMonthWords[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                   "jul", "aug", "sep", "oct", "nov", "dec"};

// The match is exact, so words must already be lower case, as CRuleWords makes them. An empty word
// matches no entry and gives -1. Since 0 is a real value in kOrdinals, callers test an ordinal
// with < 0.
template <size_t N> int Lookup(const SName (&names)[N], const QString& word) {
    for (const SName& n : names)
        if (word == QLatin1String(n.name))
            return n.value;
    return -1;
}

// The words of a rule, lower case, with commas as separators.
class CRuleWords {
public:
    explicit CRuleWords(const QString& text) {
        // A run of blanks and commas counts as one separator, so "mon, thu", "mon,thu" and "mon
        // thu" give the same words. Skipping empty parts keeps leading and trailing separators
        // from producing an empty word.
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        m_words = text.toLower().split(separators, Qt::SkipEmptyParts);
    }
    bool AtEnd() const { return m_next >= m_words.size(); }
    // Past the last word this gives an empty string, so callers can compare it with a keyword or
    // look it up without testing AtEnd first.
    QString Peek(qsizetype ahead = 0) const {
        return m_next + ahead < m_words.size() ? m_words[m_next + ahead] : QString();
    }
    // At the end the position stays put and the result is empty; callers use that to tell a
    // missing word from a wrong one in their messages.
    QString Take() { return AtEnd() ? QString() : m_words[m_next++]; }
    // Takes the word when it is one of the given.
    bool Accept(std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (Peek() == QLatin1String(w)) {
                ++m_next;
                return true;
            }
        return false;
    }
    bool Empty() const { return m_words.isEmpty(); }

private:
    QStringList m_words;
    qsizetype m_next = 0;
};

// A whole number of at most four digits, with "st", "nd", "rd" or "th" allowed after it; -1 otherwise.
int ReadNumber(const QString& word) {
    // The suffix is not matched against the number, and 0 is accepted: "15th" gives 15, "0" gives
    // 0, "10000" gives -1. Callers must check the range themselves.
    static const QRegularExpression number(QStringLiteral("^(\\d{1,4})(st|nd|rd|th)?$"));
    const QRegularExpressionMatch match = number.match(word);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString Quoted(const QString& word) {
    return u'\'' + word + u'\'';
}

class CRuleParser {
public:
    CRuleParser(const QString& text, const COleDateTime& start) : m_words(text), m_start(start) {}

    // Reads the first word, lets the method for that kind fill the m_ fields, and copies them into
    // rule only when the whole text has been read. On failure rule is therefore unchanged and
    // problem says why. The words are used up on the way, so a parser serves for one call.
    bool Parse(CEventRepeat& rule, QString& problem) {
        if (m_words.Empty())
            return Fail(problem, QStringLiteral("the rule is empty"));
        bool ok = false;
        const QString first = m_words.Take();
        if (first == QLatin1String("daily"))
            ok = Daily(1, problem);
        else if (first == QLatin1String("weekly"))
            ok = Weekly(1, problem);
        else if (first == QLatin1String("monthly"))
            ok = Monthly(1, problem);
        else if (first == QLatin1String("yearly") || first == QLatin1String("annually"))
            ok = Yearly(problem);
        else if (first == QLatin1String("every"))
            ok = Every(problem);
        else
            return Fail(problem, QStringLiteral("%1 is not a rule: one begins with daily, weekly, monthly, "
                                                "yearly or every")
                                     .arg(Quoted(first)));
        if (!ok)
            return false;
        // The methods stop where their own form ends, so leftovers show up here: "daily mon" reads
        // as daily and then fails on 'mon'.
        if (!m_words.AtEnd())
            return Fail(
                problem,
                QStringLiteral("%1 does not belong at the end of the rule").arg(Quoted(m_words.Peek())));
        rule.SetRule(m_kind, m_first, m_second, m_third, m_weekdays);
        return true;
    }

private:
    static bool Fail(QString& problem, const QString& text) {
        problem = text;
        return false;
    }
    // A value outside the editor's range: the editor's message, naming the value.
    static bool OutOfRange(QString& problem, int value, int messageId) {
        return Fail(problem, QStringLiteral("'%1': %2").arg(value).arg(LoadString(messageId)));
    }

    // Settles the interval, then hands over to the method for the unit, which checks the range.
    // "every week" gives 1, "every other week" 2, and "every 3rd month" 3, because ReadNumber
    // allows the suffix.
    bool Every(QString& problem) {
        const QString word = m_words.Take();
        int interval = 1;
        QString unit = word;
        // Zero counts as a number here, so "every 0 days" gets the range message from Daily
        // instead of being taken for an unknown unit.
        if (const int n = ReadNumber(word); n >= 0) {
            interval = n;
            unit = m_words.Take();
        } else if (word == QLatin1String("other")) {
            interval = 2;
            unit = m_words.Take();
        }
        if (unit == QLatin1String("day") || unit == QLatin1String("days"))
            return Daily(interval, problem);
        if (unit == QLatin1String("week") || unit == QLatin1String("weeks"))
            return Weekly(interval, problem);
        if (unit == QLatin1String("month") || unit == QLatin1String("months"))
            return Monthly(interval, problem);
        if (unit == QLatin1String("year") || unit == QLatin1String("years")) {
            // The yearly kinds have no field for an interval, so anything but 1 is refused rather
            // than dropped: "every 1 year" passes, "every 2 years" fails.
            if (interval != 1)
                return Fail(problem,
                            QStringLiteral("a yearly rule has no interval: 'every %1 years'").arg(interval));
            return Yearly(problem);
        }
        if (unit.isEmpty())
            return Fail(problem, QStringLiteral("'every' needs days, weeks or months after it"));
        return Fail(
            problem,
            QStringLiteral("%1 after 'every' is not a number, days, weeks or months").arg(Quoted(unit)));
    }

    bool Daily(int interval, QString& problem) {
        if (interval < 1 || interval > 999)
            return OutOfRange(problem, interval, kStrDailyDaysRange);
        m_kind = int(RepeatKind::Daily);
        m_first = interval;
        return true;
    }

    // Reads day words until the text ends, so any word that is not a day fails here. Naming a day
    // twice, or "weekdays" next to "mon", just sets the same flag again.
    bool Weekly(int interval, QString& problem) {
        if (interval < 1 || interval > 99)
            return OutOfRange(problem, interval, kStrWeeksRange);
        m_kind = int(RepeatKind::Weekly);
        m_first = interval;
        m_words.Accept({"on"});
        bool any = false;
        while (!m_words.AtEnd()) {
            const QString word = m_words.Peek();
            if (word == QLatin1String("weekdays")) {
                // Days 2 to 6 are Monday to Friday and set flags 1 to 5.
                for (int day = 2; day <= 6; ++day)
                    m_weekdays[size_t(day - 1)] = 1;
            } else if (word == QLatin1String("weekends")) {
                m_weekdays[0] = m_weekdays[6] = 1;
            } else {
                const int day = Lookup(kDayNames, word);
                if (day < 0)
                    return Fail(problem,
                                QStringLiteral("%1 is not a day of the week (mon to sun)").arg(Quoted(word)));
                m_weekdays[size_t(day - 1)] = 1;
            }
            // The word was only peeked at until now; it must be taken in every branch that accepts
            // it, or the loop would not move on.
            m_words.Take();
            any = true;
            m_words.Accept({"and"});
        }
        // Without days: the start date's.
        if (!any) {
            const int day = m_start.GetDayOfWeek();
            // Guards the index below: a start date that yields no weekday from 1 to 7 cannot
            // supply the missing day.
            if (day < 1 || day > 7)
                return Fail(problem, LoadString(kStrNoDaySelected));
            m_weekdays[size_t(day - 1)] = 1;
        }
        return true;
    }

    // "first friday", "last weekend day": the ordinal and the day kind into ordinal and kind.
    bool Position(int& ordinal, int& kind, QString& problem) {
        m_words.Accept({"the"});
        const QString word = m_words.Take();
        ordinal = Lookup(kOrdinals, word);
        if (ordinal < 0)
            return Fail(problem,
                        QStringLiteral("%1 is not first, second, third, fourth or last").arg(Quoted(word)));
        const QString what = m_words.Take();
        kind = Lookup(kDayNames, what);
        if (kind > 0)
            return true;
        if (what == QLatin1String("day"))
            kind = kDayKindDay;
        else if (what == QLatin1String("weekday"))
            kind = kDayKindWeekday;
        else if (what == QLatin1String("weekend-day") || what == QLatin1String("weekendday"))
            kind = kDayKindWeekendDay;
        else if (what == QLatin1String("weekend") && m_words.Accept({"day"}))
            kind = kDayKindWeekendDay;
        else if (what.isEmpty())
            return Fail(problem, QStringLiteral("%1 needs a day after it (a day of the week, day, weekday "
                                                "or weekend day)")
                                     .arg(Quoted(word)));
        else
            return Fail(
                problem,
                QStringLiteral("%1 is not a day of the week, day, weekday or weekend day").arg(Quoted(what)));
        return true;
    }

    // An ordinal followed by a day kind ("2nd sunday"; "2nd" alone is a day of the month).
    bool StartsPosition() const {
        const qsizetype at = m_words.Peek() == QLatin1String("the") ? 1 : 0;
        // After "the", a word that is no ordinal still counts as a position, so that Position
        // reports that word rather than "the".
        if (Lookup(kOrdinals, m_words.Peek(at)) < 0)
            return at == 1;
        const QString what = m_words.Peek(at + 1);
        // With an unknown or missing word after it, a spelled-out ordinal still counts as a
        // position, so "monthly first" leads to Position's message about the missing day. A
        // numeric one such as "2nd" does not, and neither does one followed by a month.
        return Lookup(kDayNames, what) > 0 || what == QLatin1String("day") ||
               what == QLatin1String("weekday") || what.startsWith(QLatin1String("weekend")) ||
               (Lookup(kMonthNames, what) < 0 && ReadNumber(m_words.Peek(at)) < 0);
    }

    // Chooses between a day of the month and a position. "monthly 15" stores 15 and the interval;
    // "monthly last fri" stores ordinal, day kind and interval.
    bool Monthly(int interval, QString& problem) {
        if (interval < 1 || interval > 99)
            return OutOfRange(problem, interval, kStrMonthsRange);
        m_words.Accept({"on"});
        // The position test comes first because "2nd" also reads as a number: without it, "2nd
        // sunday" would become day 2 with "sunday" left over.
        if (!StartsPosition() &&
            (m_words.AtEnd() || m_words.Peek() == QLatin1String("day") || ReadNumber(m_words.Peek()) >= 0)) {
            m_words.Accept({"day"});
            // Stands when no number follows, as in "monthly" or "monthly day"; the range check
            // below covers this value too.
            int day = m_start.GetDay();
            if (!m_words.AtEnd()) {
                const QString word = m_words.Take();
                day = ReadNumber(word);
                if (day < 0)
                    return Fail(problem,
                                QStringLiteral("%1 is not a day of the month (1 to 31)").arg(Quoted(word)));
            }
            if (day < 1 || day > 31)
                return OutOfRange(problem, day, kStrDayRange);
            m_kind = int(RepeatKind::MonthlyByDay);
            m_first = day;
            m_second = interval;
            return true;
        }
        if (!StartsPosition())
            return Fail(problem,
                        QStringLiteral("%1 is not a day of the month or first, second, third, fourth "
                                       "or last")
                            .arg(Quoted(m_words.Peek())));
        int ordinal = 0;
        int kind = 0;
        if (!Position(ordinal, kind, problem))
            return false;
        m_kind = int(RepeatKind::MonthlyByPosition);
        m_first = ordinal;
        m_second = kind;
        m_third = interval;
        return true;
    }

    // Takes one word. An empty one means the text ended, which gets its own message; month is -1
    // after a failure.
    bool Month(int& month, QString& problem) {
        const QString word = m_words.Take();
        month = Lookup(kMonthNames, word);
        if (month < 0) {
            if (word.isEmpty())
                return Fail(problem, QStringLiteral("the rule needs a month (jan to dec) at its end"));
            return Fail(problem, QStringLiteral("%1 is not a month (jan to dec)").arg(Quoted(word)));
        }
        return true;
    }

    // Three forms: a position with "of" or "in" and a month, a month and day in either order, or
    // nothing, which keeps the start's month and day.
    bool Yearly(QString& problem) {
        m_words.Accept({"on"});
        int month = m_start.GetMonth();
        int day = m_start.GetDay();
        if (StartsPosition()) {
            int ordinal = 0;
            int kind = 0;
            if (!Position(ordinal, kind, problem))
                return false;
            if (!m_words.Accept({"of", "in"}))
                return Fail(problem, m_words.AtEnd()
                                         ? QStringLiteral("the rule needs 'of' and a month at its end")
                                         : QStringLiteral("%1 stands where 'of' and a month belong")
                                               .arg(Quoted(m_words.Peek())));
            if (!Month(month, problem))
                return false;
            m_kind = int(RepeatKind::YearlyByPosition);
            m_first = ordinal;
            m_second = kind;
            m_third = month;
            return true;
        }
        if (!m_words.AtEnd()) {
            // "may 15" or "15 may".
            if (const int n = ReadNumber(m_words.Peek()); n >= 0) {
                m_words.Take();
                day = n;
                if (!Month(month, problem))
                    return false;
            } else {
                if (!Month(month, problem))
                    return false;
                const QString word = m_words.Take();
                day = ReadNumber(word);
                if (day < 0)
                    return Fail(
                        problem,
                        word.isEmpty()
                            ? QStringLiteral("the month needs a day after it (1 to 31)")
                            : QStringLiteral("%1 is not a day of the month (1 to 31)").arg(Quoted(word)));
            }
            // Checked before the pair as a whole, so "may 32" gets the message about the day's
            // range, while "apr 31" goes on to the date check below.
            if (day < 1 || day > 31)
                return OutOfRange(problem, day, kStrDayRange);
        }
        if (!IsValidMonthDay(month, day))
            return Fail(problem,
                        QStringLiteral("'%1 %2': %3")
                            .arg(QLatin1String(month >= 1 && month <= 12 ? kMonthWords[month - 1] : "?"))
                            .arg(day)
                            .arg(LoadString(kStrDateInvalid)));
        m_kind = int(RepeatKind::YearlyByDate);
        m_first = month;
        m_second = day;
        return true;
    }

    CRuleWords m_words;
    COleDateTime m_start;
    int m_kind = 0;
    // The meaning depends on the kind. Daily and Weekly: first is the interval. MonthlyByDay: day,
    // interval. MonthlyByPosition: ordinal, day kind, interval. YearlyByDate: month, day.
    // YearlyByPosition: ordinal, day kind, month. RuleText reads the rule's values in the same
    // layout.
    int m_first = 0;
    int m_second = 0;
    int m_third = 0;
    WeekdayFlags m_weekdays{};
};

// Ends in a blank so that the days or position can be appended directly: 2 and "weeks" give "every
// 2 weeks ".
QString Every(int interval, const char* unit) {
    return interval == 1 ? QString() : QStringLiteral("every %1 %2 ").arg(interval).arg(QLatin1String(unit));
}

// Empty for an ordinal or day kind out of range, which RuleText passes on as a rule it cannot
// write. The words are ones Position reads, "weekend day" included.
QString PositionText(int ordinal, int kind) {
    if (ordinal < 0 || ordinal > kOrdinalLast)
        return {};
    QString what;
    if (kind >= 1 && kind <= 7)
        what = QLatin1String(kDayWords[kind - 1]);
    else if (kind == kDayKindDay)
        what = QStringLiteral("day");
    else if (kind == kDayKindWeekday)
        what = QStringLiteral("weekday");
    else if (kind == kDayKindWeekendDay)
        what = QStringLiteral("weekend day");
    else
        return {};
    return QLatin1String(kOrdinalWords[ordinal]) + u' ' + what;
}

} // namespace

bool ParseRuleText(const QString& text, const COleDateTime& start, CEventRepeat& rule, QString& problem) {
    // A new parser for each text, since the reading position and the collected values live in it.
    CRuleParser parser(text, start);
    return parser.Parse(rule, problem);
}

// Checks the same ranges as the parser before writing, which also keeps the indexes into the word
// tables within bounds. Days, positions and dates are written out even where the parser could take
// them from a start date, so the text reads the same whatever the start.
QString RuleText(const CEventRepeat& rule) {
    switch (RepeatKind(rule.m_kind)) {
    case RepeatKind::Daily:
        if (rule.m_first < 1 || rule.m_first > 999)
            return {};
        return rule.m_first == 1 ? QStringLiteral("daily")
                                 : QStringLiteral("every %1 days").arg(rule.m_first);
    case RepeatKind::Weekly: {
        if (rule.m_first < 1 || rule.m_first > 99)
            return {};
        QStringList days;
        // Monday first, Sunday last.
        for (int i = 1; i <= 7; ++i)
            if (rule.m_weekdays[size_t(i % 7)])
                days << QLatin1String(kDayWords[i % 7]);
        // A bare "weekly" would read back as the start date's weekday, so a rule without days has
        // no text.
        if (days.isEmpty())
            return {};
        // Interval 2 with flags 1 and 4 set gives "every 2 weeks mon,thu".
        return (rule.m_first == 1 ? QStringLiteral("weekly ") : Every(rule.m_first, "weeks")) +
               days.join(u',');
    }
    case RepeatKind::MonthlyByDay:
        if (rule.m_first < 1 || rule.m_first > 31 || rule.m_second < 1 || rule.m_second > 99)
            return {};
        return (rule.m_second == 1 ? QStringLiteral("monthly ") : Every(rule.m_second, "months")) +
               QString::number(rule.m_first);
    case RepeatKind::MonthlyByPosition: {
        const QString position = PositionText(rule.m_first, rule.m_second);
        if (position.isEmpty() || rule.m_third < 1 || rule.m_third > 99)
            return {};
        return (rule.m_third == 1 ? QStringLiteral("monthly ") : Every(rule.m_third, "months")) + position;
    }
    case RepeatKind::YearlyByDate:
        // Must come before the month is used as an index below.
        if (!IsValidMonthDay(rule.m_first, rule.m_second))
            return {};
        return QStringLiteral("yearly %1 %2")
            .arg(QLatin1String(kMonthWords[rule.m_first - 1]))
            .arg(rule.m_second);
    case RepeatKind::YearlyByPosition: {
        const QString position = PositionText(rule.m_first, rule.m_second);
        // The third value is a month here, not an interval, hence the limit of 12.
        if (position.isEmpty() || rule.m_third < 1 || rule.m_third > 12)
            return {};
        return QStringLiteral("yearly ") + position + QStringLiteral(" of ") +
               QLatin1String(kMonthWords[rule.m_third - 1]);
    }
    }
    // Reached when m_kind matches none of the cases above.
    return {};
}
