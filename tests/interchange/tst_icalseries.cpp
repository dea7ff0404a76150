// iCalendar import of repeating events as the other program shows them: files in the forms Google,
// Outlook and Exchange, Apple Calendar and Thunderbird write, read in Berlin, New York and London. The
// occurrences the calendar shows (its day listing, as the agenda reads it) are compared with the ones
// the producer meant, expanded here by libical's recurrence iterator in the event's own zone and taken to
// local time by the zone database; where the pieces would be too many, the report names the days that
// differ, and only those.
#include "icalfields.h"
#include "interchange/icalexport.h"
#include "interchange/icalimport.h"
#include "interchange/icalzones.h"
#include "interchange/windowszones.h"
#include "model/calendar.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QTimeZone>

#include <libical/ical.h>

#include <ctime>
#include <map>

namespace {

// ORVANA_TEST_DATA must be a string literal, as the folder is joined to it by the preprocessor. A
// file that cannot be opened ends the whole run, so that it is not taken for an empty calendar.
QByteArray ReadSeries(const QString& name) {
    QFile file(QStringLiteral(ORVANA_TEST_DATA "/series/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}

// The process's zone, for the C library and Qt alike.
void SetZone(const QByteArray& zone) {
    // The variable alone is not enough: tzset makes the C library read TZ again. Each test that
    // depends on local time calls this before it imports or expands anything.
    qputenv("TZ", zone);
    tzset();
}

// Both sides of a comparison go through this format, so they are compared as plain text. With the
// date first, sorting the strings sorts by time: "2025-03-10 14:00 Weekly planning" comes before
// "2025-03-17 14:00 Weekly planning". On the same day timed entries sort before "all day" ones, as
// digits come before letters.
QString Shown(const QDateTime& local, bool allDay, const QString& summary) {
    return local.toString(allDay ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd HH:mm")) +
           (allDay ? QStringLiteral(" all day ") : QStringLiteral(" ")) + summary;
}

// What the calendar shows from from through to, one "yyyy-MM-dd HH:mm summary" per occurrence.
QStringList CalendarShows(std::vector<std::unique_ptr<CEventItem>> events, QDate from, QDate to) {
    // The document takes the events over, so it has to live until the listing is done; the lists
    // handed to the callback hold plain pointers.
    CVantryDoc doc;
    doc.AddEvents(std::move(events));
    QStringList shown;
    doc.ForEachDayWithEvents(FromQDate(from), FromQDate(to), [&](const COleDateTime& day, EventList& list) {
        for (const CEventItem* e : list) {
            // Midnight is only a placeholder for an event without a begin time; Shown then prints
            // "all day" in its place.
            QDateTime at(ToQDate(day), QTime(0, 0));
            if (e->m_begin.IsSet())
                at.setTime(QTime(e->m_begin.GetHour(), e->m_begin.GetMinute()));
            shown << Shown(at, !e->m_begin.IsSet(), e->GetDescription());
        }
        return true;
    });
    // Sorted as ProducerMeant sorts its list, so the order of events within a day does not count
    // in the comparison.
    shown.sort();
    return shown;
}

// The zone a TZID means to the oracle: the row's own names first, then the zone database as it is.
QTimeZone OracleZone(const QByteArray& tzid, const QMap<QString, QString>& names) {
    // The map is for names Qt may not know or that a file made up, such as "Club Time". With an
    // empty map, as beyondTheBound passes, the TZID itself has to be a name Qt knows.
    if (names.contains(QString::fromUtf8(tzid)))
        return QTimeZone(names.value(QString::fromUtf8(tzid)).toUtf8());
    return QTimeZone(tzid);
}

struct SMoment {
    QDateTime at; // in its zone (UTC, the TZID's, or local for a floating time)
    bool allDay = false;
};

// Turns one property's value into a moment. A date returns early, before any TZID is looked at, so
// it stays the same calendar day everywhere. After that UTC comes first, then the TZID, and a time
// with neither is taken as local, which is what a floating time means.
SMoment MomentOf(icaltimetype t, icalproperty* p, const QMap<QString, QString>& names) {
    SMoment m;
    const QDate day(t.year, t.month, t.day);
    m.allDay = t.is_date != 0;
    if (m.allDay) {
        m.at = QDateTime(day, QTime(0, 0));
        return m;
    }
    const QTime time(t.hour, t.minute, t.second);
    icalparameter* tz = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    if (icaltime_is_utc(t))
        m.at = QDateTime(day, time, Qt::UTC);
    else if (tz)
        m.at = QDateTime(day, time, OracleZone(icalparameter_get_tzid(tz), names));
    else
        m.at = QDateTime(day, time);
    return m;
}

// The occurrences the producer meant from from through to, in local time. producer is the zone the
// producer wrote an all-day rule's UTC UNTIL in (its local midnight).
QStringList ProducerMeant(const QByteArray& text, const QMap<QString, QString>& names,
                          const QByteArray& producer, QDate from, QDate to) {
    // Two passes over the file. The first collects the original starts of all overrides, because
    // an override may stand before or after its series; the second expands the events. libical
    // keeps the position of first/next in the root component, so these loops may follow each other
    // but must not be nested. The root owns all that is read from it and is freed at the end.
    icalcomponent* root = icalparser_parse_string(text.constData());
    QStringList meant;
    // Kept in UTC so that an override matches its occurrence however either was written: 10:00 in
    // New York on 10 March 2025 and 14:00Z are the same start.
    QMap<QString, QList<QDateTime>> moved; // by UID: the original starts, UTC
    for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
        if (icalproperty* r = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY))
            moved[QString::fromUtf8(icalcomponent_get_uid(e))]
                << MomentOf(icalproperty_get_recurrenceid(r), r, names).at.toUTC();
    for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        // A cancelled override shows nothing itself, but the first pass has already noted its
        // RECURRENCE-ID, so the series still loses that occurrence.
        if (icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED)
            continue;
        const QString summary = QString::fromUtf8(icalcomponent_get_summary(e));
        icalproperty* dtstart = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
        const icaltimetype start = icalproperty_get_dtstart(dtstart);
        const SMoment first = MomentOf(start, dtstart, names);
        // The range is tested on the local date, after the conversion. An event at 23:00 on 31
        // December in New York counts as 05:00 on 1 January in Berlin.
        const auto add = [&](const SMoment& m) {
            const QDateTime local = m.allDay ? m.at : m.at.toLocalTime();
            if (local.date() >= from && local.date() <= to)
                meant << Shown(local, m.allDay, summary);
        };
        // Single events and overrides at their new time carry no rule and give just one
        // occurrence.
        icalproperty* rrule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        if (!rrule) {
            add(first);
            continue;
        }
        // Overrides and timed EXDATEs are treated alike: the original start disappears from the
        // series. The override's new time is added when the loop reaches its own VEVENT.
        QList<QDateTime> excluded = moved.value(QString::fromUtf8(icalcomponent_get_uid(e)));
        // An EXDATE given as a date has no moment to compare, so it is kept apart. In a timed
        // series it takes out whatever falls on that day in the event's own zone.
        QSet<QDate> excludedDays;
        for (icalproperty* x = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); x;
             x = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY)) {
            const SMoment m = MomentOf(icalproperty_get_exdate(x), x, names);
            if (m.allDay)
                excludedDays << m.at.date();
            else
                excluded << m.at.toUTC();
        }
        // This is a copy, so the change to UNTIL below does not reach the parsed property.
        icalrecurrencetype recur = icalproperty_get_rrule(rrule);
        // The iterator walks the wall clock of the event's zone; UNTIL is read in that zone too.
        if (!icaltime_is_null_time(recur.until) && icaltime_is_utc(recur.until)) {
            // UNTIL in UTC has to become a wall time, as the iterator compares it with wall times.
            // For a New York series 20250310T140000Z becomes 10:00 on 10 March. For an all-day
            // rule written in Berlin 20250630T220000Z is midnight of 1 July there, so the last day
            // is 1 July; read as a UTC date it would be 30 June and lose a day.
            const QDateTime until(QDate(recur.until.year, recur.until.month, recur.until.day),
                                  QTime(recur.until.hour, recur.until.minute, recur.until.second), Qt::UTC);
            const QDateTime wall =
                first.allDay ? until.toTimeZone(QTimeZone(producer)) : until.toTimeZone(first.at.timeZone());
            // Starting from the null time drops the UTC mark; only the wall clock fields are
            // filled in again, as a date for an all-day rule.
            recur.until = icaltime_null_time();
            recur.until.year = wall.date().year();
            recur.until.month = wall.date().month();
            recur.until.day = wall.date().day();
            recur.until.is_date = first.allDay ? 1 : 0;
            recur.until.hour = wall.time().hour();
            recur.until.minute = wall.time().minute();
            recur.until.second = wall.time().second();
        }
        // Without a zone the iterator steps through plain wall times and no clock change shifts
        // them. The zone comes back in below, where each occurrence gets its own UTC offset: a
        // weekly 10:00 in New York is 15:00Z in February and 14:00Z in April.
        icaltimetype wallStart = start;
        wallStart.zone = nullptr;
        // DTSTART is an occurrence in RFC 5545 even where the rule does not give it; libical's iterator
        // gives only the rule's.
        bool startSeen = false;
        icalrecur_iterator* it = icalrecur_iterator_new(recur, wallStart);
        // A null time ends a finite rule. An endless one never gives it, so the year of the
        // range's end stops the loop; add cuts to the exact days.
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t) && t.year <= to.year();
             t = icalrecur_iterator_next(it)) {
            // Copied from the first occurrence for its all-day mark; only the moment is replaced.
            SMoment m = first;
            m.at = first.allDay ? QDateTime(QDate(t.year, t.month, t.day), QTime(0, 0))
                                : QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second),
                                            first.at.timeZone());
            // Gives occurrences of a UTC series the same plain UTC form that MomentOf gave their
            // start.
            if (first.at.timeSpec() == Qt::UTC)
                m.at = QDateTime(m.at.date(), m.at.time(), Qt::UTC);
            // Must come before the exclusion test. If DTSTART is on the rule but excluded, it
            // still counts as seen here; otherwise the code after the loop would add it back.
            startSeen = startSeen || icaltime_compare(t, wallStart) == 0;
            if (first.allDay ? excludedDays.contains(m.at.date())
                             : excluded.contains(m.at.toUTC()) || excludedDays.contains(m.at.date()))
                continue;
            add(m);
        }
        icalrecur_iterator_free(it);
        // In google-summer.ics DTSTART is 2025-01-05 and the rule's first day is 2025-07-05. The
        // iterator never gives the January day, startSeen stays false and the day is added here.
        if (!startSeen)
            add(first);
    }
    icalcomponent_free(root);
    // Overrides and series were appended in file order, which need not be the order of time.
    meant.sort();
    return meant;
}

// The report's notes for the summary, but COUNT's "To" date.
QString SeriesNotes(const QStringList& lines, const QString& summary) {
    // A report line has the form "...: summary: note; note". Section 1 has to equal the summary
    // and all from section 2 on is notes. "STATUS:CANCELLED" stays whole because its colon has no
    // space after it. Several lines with the same summary end up in one string, in report order.
    QStringList notes;
    for (const QString& line : lines)
        if (line.section(QStringLiteral(": "), 1, 1) == summary)
            for (const QString& note : line.section(QStringLiteral(": "), 2).split(QStringLiteral("; ")))
                if (!note.startsWith(QLatin1String("COUNT=")))
                    notes << note;
    return notes.join(QStringLiteral("; "));
}

// Takes out one copy for each entry of b, so duplicates count: an occurrence shown twice but meant
// once is left over once. A set difference would hide that.
QStringList Minus(const QStringList& a, const QStringList& b) {
    QStringList left = a;
    for (const QString& s : b)
        left.removeOne(s);
    return left;
}

// A macro and not a constant, because the rows below join it to neighbouring string literals,
// which the compiler does only with literals.
#define kOffRule                                                                                             \
    "DTSTART 2025-01-05 is not an occurrence of the rule, which starts 2025-07-05; that day became an "      \
    "event "                                                                                                 \
    "of its own"

// Berlin and London change their clocks at the same moment, New York on other dates: in 2025 on 9
// March and 2 November against 30 March and 26 October. So a Berlin series keeps one local time in
// London, but in New York it moves by an hour for some weeks a year.
const QByteArray kZones[] = {"Europe/Berlin", "America/New_York", "Europe/London"};

} // namespace

// Qt Test runs each slot once per row of its _data partner. The rows change the TZ of the whole
// process, so the tests depend on cleanup running after each row, and they cannot share a process
// with other code that needs a steady zone.
class TstIcalSeries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void asTheProducerMeant_data();
    void asTheProducerMeant();
    void beyondTheBound_data();
    void beyondTheBound();
    void zoneNames_data();
    void zoneNames();
    void windowsTableResolves();
    void offsetTable_data();
    void offsetTable();
    void ownExportUnchanged_data();
    void ownExportUnchanged();
    void splitSeriesRoundTrip_data();
    void splitSeriesRoundTrip();

private:
    // TZ as it was before the first test; cleanup puts it back after each row.
    QByteArray m_zone;
};

void TstIcalSeries::initTestCase() {
    // The expected report lines hold English dates such as "24 March", so the default locale is
    // fixed and the machine's own does not matter.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    m_zone = qgetenv("TZ");
}

void TstIcalSeries::cleanup() {
    // Qt Test calls this after a failed row too, so one row's zone does not leak into the next
    // test.
    SetZone(m_zone);
}

// Every occurrence where the producer shows it, in each zone; the report line names the split.
void TstIcalSeries::asTheProducerMeant_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("producer"); // the zone an all-day UTC UNTIL was written in
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("what"); // the report's line for it; "-" for none

    // One case becomes three rows, one per zone. A zone with no entry in what gives an empty text,
    // and then only the occurrences are compared; "-" demands that the report has no note for the
    // summary.
    struct SCase {
        const char* file;
        const char* producer;
        QDate from;
        QDate to;
        const char* summary;
        std::map<QByteArray, const char*> what;
    };
    // The expected splits follow from whose clock changes. A series fixed in UTC is split in all
    // three zones, as each has summer time. One in New York time needs no split in New York, and
    // one in Berlin time needs none in London.
    const SCase cases[] = {
        {"outlook-newyork.ics",
         "",
         {2025, 1, 1},
         {2025, 12, 31},
         "New York sync",
         {{"Europe/Berlin",
           "in Europe/Berlin the clocks change during the series; split into 3 events at the changes"},
          {"America/New_York", "-"},
          {"Europe/London",
           "in Europe/London the clocks change during the series; split into 3 events at the changes"}}},
        {"google-utc.ics",
         "",
         {2025, 1, 1},
         {2025, 12, 31},
         "Release window",
         {{"Europe/Berlin",
           "in Europe/Berlin the clocks change during the series; split into 2 events at the changes"},
          {"America/New_York",
           "in America/New_York the clocks change during the series; split into 2 events at the changes"},
          {"Europe/London",
           "in Europe/London the clocks change during the series; split into 2 events at the changes"}}},
        {"feed-berlin.ics",
         "",
         {2018, 1, 1},
         {2019, 12, 31},
         "Training",
         {{"Europe/Berlin", "-"},
          {"America/New_York",
           "in America/New_York the clocks change during the series; split into 5 events at the changes"},
          {"Europe/London", "-"}}},
        {"feed-berlin.ics", "", {2018, 1, 1}, {2019, 12, 31}, "Board meeting", {}},
        {"outlook-exceptions.ics",
         "",
         {2025, 1, 1},
         {2025, 12, 31},
         "Design review",
         {{"Europe/Berlin", "2 excluded or moved day(s) left out; split into 3 events"},
          {"America/New_York",
           "in America/New_York the clocks change during the series, and 2 excluded or moved "
           "day(s) are left out; split into 4 events"},
          {"Europe/London", "2 excluded or moved day(s) left out; split into 3 events"}}},
        {"outlook-exceptions.ics", "", {2025, 1, 1}, {2025, 12, 31}, "Design review (moved)", {}},
        {"apple-moved.ics",
         "",
         {2025, 1, 1},
         {2025, 12, 31},
         "Choir",
         // The cancelled occurrence shares the summary.
         {{"Europe/Berlin",
           "STATUS:CANCELLED; skipped; 3 excluded or moved day(s) left out; split into 3 events"},
          {"Europe/London",
           "STATUS:CANCELLED; skipped; 3 excluded or moved day(s) left out; split into 3 events"}}},
        {"apple-moved.ics", "", {2025, 1, 1}, {2025, 12, 31}, "Choir (Thursday this week)", {}},
        // Every occurrence in summer time, DTSTART (off the rule) in winter.
        {"google-summer.ics",
         "",
         {2025, 1, 1},
         {2027, 12, 31},
         "Summer check",
         {{"Europe/Berlin",
           "in Europe/Berlin the occurrences lie at another time of day than DTSTART; imported at "
           "theirs; " kOffRule},
          {"America/New_York", "in America/New_York the occurrences lie at another time of day than DTSTART; "
                               "imported at theirs; " kOffRule}}},
        // Paris keeps Berlin's clock; its name behind Thunderbird's old prefix.
        {"thunderbird-paris.ics",
         "",
         {2025, 1, 1},
         {2025, 12, 31},
         "French lesson",
         {{"Europe/Berlin", "-"},
          {"America/New_York",
           "in America/New_York the clocks change during the series; split into 3 events at the changes"},
          {"Europe/London", "-"}}},
        {"exchange-allday-berlin.ics", "Europe/Berlin", {2025, 1, 1}, {2025, 12, 31}, "Office closed", {}},
        {"exchange-allday-newyork.ics",
         "America/New_York",
         {2025, 1, 1},
         {2025, 12, 31},
         "Office closed",
         {}},
    };
    // The summary is part of the row name because some files appear twice with different events.
    // The values must come in the order of the columns above.
    for (const SCase& c : cases)
        for (const QByteArray& zone : kZones)
            QTest::addRow("%s, %s in %s", c.file, c.summary, zone.constData())
                << zone << QString::fromLatin1(c.file) << QByteArray(c.producer) << c.from << c.to
                << QString::fromUtf8(c.summary)
                << QString::fromUtf8(c.what.count(zone) ? c.what.at(zone) : "");
}

void TstIcalSeries::asTheProducerMeant() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, file);
    QFETCH(QByteArray, producer);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, summary);
    QFETCH(QString, what);
    SetZone(zone);
    const QByteArray text = ReadSeries(file);
    // Only the oracle gets this map. The importer has to find out by itself what these names mean,
    // from the file or from its own tables.
    const QMap<QString, QString> names{
        {QStringLiteral("Eastern Standard Time"), QStringLiteral("America/New_York")},
        {QStringLiteral("W. Europe Standard Time"), QStringLiteral("Europe/Berlin")},
        {QStringLiteral("Club Time"), QStringLiteral("UTC+05:30")},
        {QStringLiteral("/mozilla.org/20050126_1/Europe/Paris"), QStringLiteral("Europe/Paris")}};
    // The empty list stands for the events already in the calendar, so nothing can be counted as
    // already there.
    SImportResult result = ImportICalendar(text, {}, {1, At(2024, 1, 1, 12, 0)});
    QVERIFY2(result.ok, qPrintable(result.error));
    const QStringList lines = result.lines;
    QStringList meant;
    // Matches on the end of the line: "Choir" does not catch "Choir (Thursday this week)", which
    // ends differently and has its own case. A summary that is the last words of another one in
    // the same file would catch both.
    for (const QString& s : ProducerMeant(text, names, producer, from, to))
        if (s.endsWith(u' ' + summary))
            meant << s;
    QStringList shown;
    for (const QString& s : CalendarShows(std::move(result.events), from, to))
        if (s.endsWith(u' ' + summary))
            shown << s;
    // Two empty lists would be equal, so a misspelt summary or a wrong range would pass without
    // testing anything.
    QVERIFY(!meant.isEmpty());
    // Duplicates count here, so two pieces of a split that overlap by a day fail as surely as a
    // gap between them.
    QCOMPARE(shown, meant);
    if (!what.isEmpty())
        QCOMPARE(SeriesNotes(lines, summary), what == QLatin1String("-") ? QString() : what);
    // Checks the lines of the whole file, not only those of this row's summary.
    for (const QString& line : lines)
        QVERIFY2(!line.contains(QLatin1String("not a known time zone")), qPrintable(line));
}

// Beyond kMaxSeriesPieces pieces the calendar differs from the producer on exactly the days named.
void TstIcalSeries::beyondTheBound_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("what");    // the report's notes for it
    QTest::addColumn<QStringList>("missing"); // occurrences of 2025 the calendar shows at another time
    QTest::addColumn<QStringList>("extra");   // ... and where it shows them instead

    // The meeting is at 9:00 in New York. On 10 March 2025 summer time has begun there but not in
    // Berlin, so it is 13:00Z, 14:00 in Berlin, while the calendar keeps 15:00. After 30 March
    // both are in summer time and 15:00 is right again; on 27 October only Berlin has gone back,
    // and the hour is off once more.
    QTest::newRow("Google, endless New York series, in Berlin")
        << QByteArray("Europe/Berlin") << "google-endless.ics"
        << "Weekly planning"
        << QStringList{"1 excluded or moved day(s) left out; split into 2 events",
                       "in Europe/Berlin 4 occurrences a year are an hour earlier: 10, 17, 24 March, 27 "
                       "October"}
        << QStringList{"2025-03-10 14:00 Weekly planning", "2025-03-17 14:00 Weekly planning",
                       "2025-03-24 14:00 Weekly planning", "2025-10-27 14:00 Weekly planning"}
        << QStringList{"2025-03-10 15:00 Weekly planning", "2025-03-17 15:00 Weekly planning",
                       "2025-03-24 15:00 Weekly planning", "2025-10-27 15:00 Weekly planning"};
    // In the producer's own zone no clock change gets in the way, so only the exclusion splits the
    // series and no day differs.
    QTest::newRow("Google, endless New York series, in New York")
        << QByteArray("America/New_York") << "google-endless.ics"
        << "Weekly planning" << QStringList{"1 excluded or moved day(s) left out; split into 2 events"}
        << QStringList() << QStringList();
    QTest::newRow("Google, endless New York series, in London")
        << QByteArray("Europe/London") << "google-endless.ics"
        << "Weekly planning"
        << QStringList{"1 excluded or moved day(s) left out; split into 2 events",
                       "in Europe/London 4 occurrences a year are an hour earlier: 10, 17, 24 March, 27 "
                       "October"}
        << QStringList{"2025-03-10 13:00 Weekly planning", "2025-03-17 13:00 Weekly planning",
                       "2025-03-24 13:00 Weekly planning", "2025-10-27 13:00 Weekly planning"}
        << QStringList{"2025-03-10 14:00 Weekly planning", "2025-03-17 14:00 Weekly planning",
                       "2025-03-24 14:00 Weekly planning", "2025-10-27 14:00 Weekly planning"};
    QStringList excluded;
    // From 5 to 29 in steps of two makes 13 days, padded to two digits ("05"). They are extra and
    // not missing: the producer left them out and the calendar still shows them.
    for (int d = 5; d <= 29; d += 2)
        excluded << QStringLiteral("2025-01-%1 07:30 Physiotherapy exercises").arg(d, 2, 10, QChar(u'0'));
    // Two excluded days can cut a series into 3 events, so 13 can need 14, over the limit of 12
    // the note names. The days then stay in; the note lists the first ten and counts the other 3.
    QTest::newRow("Thunderbird, 13 excluded days, in Berlin")
        << QByteArray("Europe/Berlin") << "thunderbird-many.ics"
        << "Physiotherapy exercises"
        << QStringList{"13 excluded or moved day(s) still show, as leaving them out would take more than 12 "
                       "events: 5, 7, 9, 11, 13, 15, 17, 19, 21, 23 January 2025 and 3 more"}
        << QStringList() << excluded;
}

void TstIcalSeries::beyondTheBound() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, file);
    QFETCH(QString, summary);
    QFETCH(QStringList, what);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, extra);
    SetZone(zone);
    const QByteArray text = ReadSeries(file);
    SImportResult result = ImportICalendar(text, {}, {1, At(2024, 1, 1, 12, 0)});
    QVERIFY(result.ok);
    const QDate from(2025, 1, 1);
    const QDate to(2025, 12, 31);
    // Nothing is filtered by summary here, so each event of the file has to agree but for the
    // listed days.
    const QStringList meant = ProducerMeant(text, {}, {}, from, to);
    const QStringList shown = CalendarShows(std::move(result.events), from, to);
    // Both directions are needed: the first finds occurrences the calendar lost, the second those
    // it shows without the producer meaning them.
    QCOMPARE(Minus(meant, shown), missing);
    QCOMPARE(Minus(shown, meant), extra);
    // A single line for the whole file means that all notes on the series are gathered in it.
    QCOMPARE(result.lines.size(), 1);
    QCOMPARE(SeriesNotes(result.lines, summary), what.join(QStringLiteral("; ")));
}

// Names the zone database holds (links included) and Windows names, with no VTIMEZONE in the file.
void TstIcalSeries::zoneNames_data() {
    QTest::addColumn<QByteArray>("zone");
    for (const QByteArray& zone : kZones)
        QTest::newRow(zone.constData()) << zone;
}

void TstIcalSeries::zoneNames() {
    QFETCH(QByteArray, zone);
    SetZone(zone);
    const QByteArray text = ReadSeries(QStringLiteral("zones.ics"));
    // Fixed offsets are enough because the events lie around 15 January 2025: Europe/Kiev is at
    // UTC+02:00 only in winter. The sign in "Etc/GMT+5" is turned round by convention, so it means
    // five hours behind UTC.
    const QMap<QString, QString> names{
        {QStringLiteral("US/Central"), QStringLiteral("America/Chicago")},
        {QStringLiteral("US/Eastern"), QStringLiteral("America/New_York")},
        {QStringLiteral("GMT"), QStringLiteral("UTC")},
        {QStringLiteral("Etc/GMT+5"), QStringLiteral("UTC-05:00")},
        {QStringLiteral("Asia/Calcutta"), QStringLiteral("UTC+05:30")},
        {QStringLiteral("Europe/Kiev"), QStringLiteral("UTC+02:00")},
        {QStringLiteral("Central Standard Time"), QStringLiteral("America/Chicago")},
        {QStringLiteral("W. Europe Standard Time"), QStringLiteral("Europe/Berlin")}};
    SImportResult result = ImportICalendar(text, {}, {1, At(2024, 1, 1, 12, 0)});
    QVERIFY(result.ok);
    QCOMPARE(result.lines, QStringList());
    // The report is empty, so an event dropped without a word would show only in this count.
    QCOMPARE(result.imported, 8);
    const QDate day(2025, 1, 15);
    // A day on either side, since the change to local time can carry an event past midnight.
    QCOMPARE(CalendarShows(std::move(result.events), day.addDays(-1), day.addDays(1)),
             ProducerMeant(text, names, {}, day.addDays(-1), day.addDays(1)));
}

// Every IANA name of the Windows table names a zone of the system's database.
void TstIcalSeries::windowsTableResolves() {
    for (const char* name : {"Central Standard Time", "W. Europe Standard Time", "GMT Standard Time",
                             "India Standard Time", "FLE Standard Time", "UTC", "Dateline Standard Time"}) {
        // Two things have to hold: the table knows the Windows name, and the system's zone
        // database knows the name it gives.
        const QByteArray iana = IanaOfWindowsZone(name);
        QVERIFY2(!iana.isEmpty() && QTimeZone(iana).isValid(), name);
    }
    QCOMPARE(IanaOfWindowsZone("W. Europe Standard Time"), QByteArray("Europe/Berlin"));
    QCOMPARE(IanaOfWindowsZone("Central Standard Time"), QByteArray("America/Chicago"));
    // This name begins with another valid one, so a lookup by prefix would wrongly give
    // America/Chicago.
    QCOMPARE(IanaOfWindowsZone("Central Standard Time (Mexico)"), QByteArray("America/Mexico_City"));
    // An unknown name gives an empty array and is not passed through.
    QCOMPARE(IanaOfWindowsZone("Mars Standard Time"), QByteArray());
}

// The offset table gives the zone database's moment for every half hour of a year; a wall time the
// clock skips lands after the gap, of a wall time that comes twice the first is taken.
void TstIcalSeries::offsetTable_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("skipped"); // a wall time in the spring gap (naive)
    QTest::addColumn<qint64>("skippedAt");  // its moment, UTC
    QTest::addColumn<QDateTime>("twice");   // a wall time of the autumn's repeated hour (naive)
    QTest::addColumn<qint64>("twiceAt");
    // Labelled UTC only so that no zone rule touches the fields; its seconds since the epoch are
    // then the wall clock's seconds, the form MomentOf of the table takes.
    const auto naive = [](int m, int d, int h, int mi) {
        return QDateTime(QDate(2025, m, d), QTime(h, mi), Qt::UTC);
    };
    const auto utc = [&naive](int m, int d, int h, int mi) { return naive(m, d, h, mi).toSecsSinceEpoch(); };
    // 2:30 on 9 March does not exist in New York. Read with the offset before the change, -5
    // hours, it is 7:30Z, which the clock shows as 3:30. 1:30 on 2 November comes at 5:30Z and
    // again at 6:30Z; the first is expected.
    QTest::newRow("America/New_York") << QByteArray("America/New_York") << naive(3, 9, 2, 30)
                                      << utc(3, 9, 7, 30) << naive(11, 2, 1, 30) << utc(11, 2, 5, 30);
    // The same in Berlin: 2:30 on 30 March read at +1 hour is 1:30Z, shown as 3:30, and the first
    // 2:30 on 26 October, still in summer time, is 0:30Z.
    QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin") << naive(3, 30, 2, 30) << utc(3, 30, 1, 30)
                                   << naive(10, 26, 2, 30) << utc(10, 26, 0, 30);
}

void TstIcalSeries::offsetTable() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, skipped);
    QFETCH(qint64, skippedAt);
    QFETCH(QDateTime, twice);
    QFETCH(qint64, twiceAt);
    const QTimeZone tz(zone);
    const COffsetTable table(tz);
    // The loop counts in UTC, so it passes through each half hour on the wall clock, even those
    // the zone skips.
    for (QDateTime wall(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC); wall.date().year() == 2025;
         wall = wall.addSecs(1800)) {
        const QDateTime at(wall.date(), wall.time(), tz);
        const qint64 moment = table.MomentOf(wall.toSecsSinceEpoch());
        // OffsetAt is checked from the moment and not from the wall time, so it has one right
        // answer even on the days of a change.
        QCOMPARE(table.OffsetAt(moment), tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, Qt::UTC)));
        // On the two days of a change Qt may settle a skipped or repeated time in its own way, so
        // they are left out here; the exact moments are checked at the end.
        if (wall.date() != skipped.date() && wall.date() != twice.date())
            QCOMPARE(moment, at.toSecsSinceEpoch());
    }
    // Past the zone file's own list of changes (2037), as its rule goes on.
    for (const int year : {2040, 2075, 2100}) {
        // Summer and winter are both tried: a table that kept its last known offset for ever would
        // be right in one and wrong in the other.
        const QDateTime summer(QDate(year, 7, 1), QTime(12, 0), Qt::UTC);
        QCOMPARE(table.OffsetAt(summer.toSecsSinceEpoch()), tz.offsetFromUtc(summer));
        const QDateTime winter(QDate(year, 1, 15), QTime(12, 0), Qt::UTC);
        QCOMPARE(table.OffsetAt(winter.toSecsSinceEpoch()), tz.offsetFromUtc(winter));
    }
    QCOMPARE(table.MomentOf(skipped.toSecsSinceEpoch()), skippedAt);
    QCOMPARE(table.MomentOf(twice.toSecsSinceEpoch()), twiceAt);
}

// A file Orvana wrote (floating times) comes back the same in every zone, without a report line.
void TstIcalSeries::ownExportUnchanged_data() {
    // Takes over the same column and the same three zone rows.
    zoneNames_data();
}

void TstIcalSeries::ownExportUnchanged() {
    QFETCH(QByteArray, zone);
    SetZone(zone);
    std::vector<std::unique_ptr<CEventItem>> events;
    // Each event starts on 3 March 2025, before the spring change of all three zones, so the
    // repeats run across it. As the times are floating, that must not cause a split. An untimed
    // event leaves m_begin and m_end unset.
    const auto add = [&events](const char* text, int kind, int first, int second, int third, bool timed,
                               const COleDateTime& to) {
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(QString::fromLatin1(text));
        e->SetStartDate(Day(2025, 3, 3));
        if (timed) {
            e->m_begin.Set(9, 0, true);
            e->m_end.Set(10, 0, true);
        }
        WeekdayFlags flags{0, 1, 0, 1, 0, 0, 0};
        e->m_repeat.SetRule(kind, first, second, third, flags);
        e->m_repeat.SetEndDate(to);
        events.push_back(std::move(e));
    };
    add("Weekly across the change", int(RepeatKind::Weekly), 1, 0, 0, true, Day(2025, 4, 30));
    add("Daily, endless", int(RepeatKind::Daily), 2, 0, 0, true, COleDateTime::Null());
    add("Monthly all day", int(RepeatKind::MonthlyByDay), 3, 1, 0, false, COleDateTime::Null());
    // Holds plain pointers; events stays the owner and has to outlive both imports below.
    EventList list;
    for (const auto& e : events)
        list.push_back(e.get());
    const SExportResult exported = ExportICalendar(list, {1, At(2025, 1, 1, 0, 0)});
    SImportResult result = ImportICalendar(exported.text, {}, {1, At(2024, 1, 1, 12, 0)});
    QVERIFY(result.ok);
    QCOMPARE(result.lines, QStringList());
    // Checked before the loop, which indexes both lists with the same number.
    QCOMPARE(result.events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i)
        QCOMPARE(IcalFields(*result.events[i]), IcalFields(*events[i]));
    // With the originals given as existing events, the importer has to recognise all three.
    const SImportResult again = ImportICalendar(exported.text, list, {1, At(2024, 1, 1, 12, 0)});
    QCOMPARE(again.already, 3);
}

// The pieces of a split export as a VEVENT each, and that file imports as the same pieces: all already
// there, the same occurrences, no report line.
void TstIcalSeries::splitSeriesRoundTrip_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("file");
    // The three files cover splits at clock changes, splits at excluded days, and a series whose
    // clock changes are reported instead of split.
    for (const QByteArray& zone : kZones)
        for (const char* file : {"outlook-newyork.ics", "outlook-exceptions.ics", "google-endless.ics"})
            QTest::addRow("%s in %s", file, zone.constData()) << zone << QString::fromLatin1(file);
}

void TstIcalSeries::splitSeriesRoundTrip() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, file);
    SetZone(zone);
    SImportResult first = ImportICalendar(ReadSeries(file), {}, {1, At(2024, 1, 1, 12, 0)});
    QVERIFY(first.ok);
    // first.events keeps the pieces and is not moved from, as the list is used until the end of
    // the test.
    EventList list;
    for (const auto& e : first.events)
        list.push_back(e.get());
    const SExportResult exported = ExportICalendar(list, {1, At(2025, 1, 1, 0, 0)});
    QCOMPARE(exported.exported, int(list.size()));
    // Counted in the text as well: no pieces may be merged back into one VEVENT, and none may be
    // written twice.
    QCOMPARE(exported.text.count("BEGIN:VEVENT"), qsizetype(list.size()));
    const SImportResult again = ImportICalendar(exported.text, list, {1, At(2024, 1, 1, 12, 0)});
    QCOMPARE(again.lines, QStringList());
    QCOMPARE(again.already, int(list.size()));
    // Imported once more into an empty calendar, so that there are new events whose occurrences
    // can be compared with those of the pieces.
    SImportResult fresh = ImportICalendar(exported.text, {}, {1, At(2024, 1, 1, 12, 0)});
    // CalendarShows takes its events over, while the list still points to the originals, so it is
    // given copies.
    std::vector<std::unique_ptr<CEventItem>> copies;
    for (const CEventItem* e : list)
        copies.push_back(std::make_unique<CEventItem>(*e));
    // Two years, so that the endless series is also compared after its first year.
    QCOMPARE(CalendarShows(std::move(fresh.events), {2025, 1, 1}, {2026, 12, 31}),
             CalendarShows(std::move(copies), {2025, 1, 1}, {2026, 12, 31}));
}

// Gives a main without a GUI application, so the test runs without a display. The moc include
// below is needed because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TstIcalSeries)
#include "tst_icalseries.moc"
