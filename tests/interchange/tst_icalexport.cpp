// iCalendar export against libical: random rules of every kind, with Sunday and Monday as the first day
// of the week, give in libical's recurrence iterator exactly the days on which the rule occurs (start
// dates off the rule included); export then import gives the same fields, the same identities and the same
// agenda; each event is written with its own UID, which an edit keeps; what cannot be written is told.
#include "icalfields.h"
#include "interchange/eventkey.h"
#include "interchange/icalexport.h"
#include "interchange/icalimport.h"
#include "model/calendar.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <libical/ical.h>

#include <map>
#include <random>
#include <set>

namespace {

// Freeing a component frees its children too, so a VEVENT pointer taken from a calendar is good
// only as long as the ComponentPtr that owns the calendar.
struct SComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, SComponentFree>;

// Both ends are included. LibicalDays and OrvanaDays have to cut at the same two days, otherwise
// their sets would differ at the edges. Events start from 1998 on, so many rules are already
// running when the window opens.
const COleDateTime kFirst = Day(2000, 1, 1);
const COleDateTime kLast = Day(2010, 12, 31);

// Both bounds are included, and low must not exceed high. The random data is drawn through here
// from one generator, so an added or removed call shifts every later value of that seed.
int Pick(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// A rule of the kind with values the editor accepts.
CEventRepeat RandomRule(std::mt19937& rng, int kind) {
    CEventRepeat r;
    // Kinds other than weekly pass these flags on with no day set.
    WeekdayFlags flags{};
    const auto ordinal = [&rng] { return Pick(rng, 0, 4); };
    const auto dayKind = [&rng] { return Pick(rng, 1, 10); };
    // The meaning of the numbers given to SetRule changes with the kind: the third is a count of
    // months for kind 2 but a day for kind 4, and the fourth is a count of months for kind 3 but
    // the month itself for kind 5.
    switch (kind) {
    case 0:
        // One draw in five takes the whole range up to 999 days. The others stay at 30 or below,
        // so that most rules occur often enough within the window to be worth comparing.
        r.SetRule(0, Pick(rng, 0, 4) == 0 ? Pick(rng, 1, 999) : Pick(rng, 1, 30), 0, 0, flags);
        break;
    case 1:
        // Each weekday is set with a chance of one in three, so all seven stay clear in about 6 of
        // 100 draws. The loop then draws again, because a weekly rule needs at least one day.
        while (flags == WeekdayFlags{})
            for (auto& f : flags)
                f = Pick(rng, 0, 2) == 0 ? 1 : 0;
        r.SetRule(1, Pick(rng, 0, 4) == 0 ? Pick(rng, 1, 99) : Pick(rng, 1, 5), 0, 0, flags);
        break;
    case 2:
        // A third of the draws are forced to days 28 to 31, the ones that shorter months do not
        // have.
        r.SetRule(2, Pick(rng, 0, 2) == 0 ? Pick(rng, 28, 31) : Pick(rng, 1, 31), Pick(rng, 1, 13), 0, flags);
        break;
    case 3:
        r.SetRule(3, ordinal(), dayKind(), Pick(rng, 1, 13), flags);
        break;
    case 4: {
        const int month = Pick(rng, 1, 12);
        int day = Pick(rng, 1, 31);
        // Only the day is drawn again, for example after April 31. Each month has valid days, so
        // the loop comes to an end.
        while (!IsValidMonthDay(month, day))
            day = Pick(rng, 1, 31);
        r.SetRule(4, month, day, 0, flags);
        break;
    }
    default:
        r.SetRule(5, ordinal(), dayKind(), Pick(rng, 1, 12), flags);
        break;
    }
    return r;
}

// COleDateTime counts days in m_dt with the time of day as the fraction, so a random whole number
// between the two is a random day at midnight. The last year's December 31 can be drawn too.
COleDateTime RandomDay(std::mt19937& rng, int firstYear, int lastYear) {
    const int first = int(Day(firstYear, 1, 1).m_dt);
    const int last = int(Day(lastYear, 12, 31).m_dt);
    return COleDateTime(double(Pick(rng, first, last)), DateTimeStatus::Valid);
}

// The pieces aim at what the iCalendar text format has to treat specially: commas, semicolons and
// backslashes that need escaping, characters of two to four bytes in UTF-8, and lines long enough
// to be folded. CR LF is used between pieces only when lines is true, as it is for details.
QString RandomText(std::mt19937& rng, bool lines) {
    static const QStringList pieces = {
        QStringLiteral("plain"),
        QStringLiteral("comma, semicolon; colon:"),
        QStringLiteral("back\\slash"),
        QStringLiteral("Café €"),
        QStringLiteral("日本語"),
        QStringLiteral("emoji 🎉"),
        QStringLiteral("a long run of words that will need folding at seventy-five")};
    QString text;
    const int n = Pick(rng, 1, 4);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += lines && Pick(rng, 0, 1) ? QStringLiteral("\r\n") : QStringLiteral(" ");
        text += pieces[Pick(rng, 0, int(pieces.size()) - 1)];
    }
    return text;
}

// An event with every field random within what the editor stores; kind -1 does not repeat.
std::unique_ptr<CEventItem> RandomEvent(std::mt19937& rng, int kind, int index) {
    auto e = std::make_unique<CEventItem>();
    // The running number makes each description unique within a test. The oracle finds its VEVENT
    // by this text, and Agenda tells events apart by it.
    e->SetDescription(QStringLiteral("Event %1 ").arg(index) + RandomText(rng, false));
    if (Pick(rng, 0, 1))
        e->SetDetails(RandomText(rng, true));
    e->SetPriority(Pick(rng, 1, 10));
    e->SetStartDate(RandomDay(rng, 1998, 2009));
    // One event in six has no begin time. An end time is drawn only together with a begin time.
    if (Pick(rng, 0, 5) > 0) {
        e->m_begin.Set(Pick(rng, 0, 23), Pick(rng, 0, 59), true);
        if (Pick(rng, 0, 1)) {
            const int begin = int(e->m_begin.GetMinuteOfDay());
            // Drawn from the begin minute up to 23:59, so the end can equal the begin but not
            // precede it. A draw of 1290, for instance, becomes 21:30.
            const int end = Pick(rng, begin, 23 * 60 + 59);
            e->m_end.Set(end / 60, end % 60, true);
        }
    }
    if (Pick(rng, 0, 2) == 0) {
        const int unit = Pick(rng, 0, 2);
        // The ranges follow the unit: 0 to 59 minutes, 1 to 23 hours, 1 to 99 days.
        e->m_notify.SetReminder(unit, unit == 0   ? Pick(rng, 0, 59)
                                      : unit == 1 ? Pick(rng, 1, 23)
                                                  : Pick(rng, 1, 99));
        if (Pick(rng, 0, 1))
            e->m_notify.SetAcknowledged(RandomDay(rng, 1998, 2009) + COleDateTimeSpan(0, Pick(rng, 0, 23),
                                                                                      Pick(rng, 0, 59),
                                                                                      Pick(rng, 0, 59)));
    }
    // Callers pass i % 7 - 1, which runs through -1 to 5: one event without a rule, then one of
    // each kind.
    if (kind >= 0) {
        e->m_repeat = RandomRule(rng, kind);
        // A third of the rules get a To date between 0 and 3000 days after the start. A short span
        // can end before the first occurrence, which yields the events that export leaves out.
        if (Pick(rng, 0, 2) == 0)
            e->m_repeat.SetEndDate(e->GetStartDate() + COleDateTimeSpan(double(Pick(rng, 0, 3000))));
    }
    return e;
}

// The days of a VEVENT's DTSTART and RRULE in [kFirst, kLast], by libical's iterator.
std::set<long> LibicalDays(icalcomponent* e) {
    std::set<long> days;
    const icaltimetype start = icalcomponent_get_dtstart(e);
    // Without a rule the event has just its start day, and that day counts only if it lies in the
    // window.
    icalproperty* rrule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
    if (!rrule) {
        const COleDateTime day = Day(start.year, start.month, start.day);
        if (day >= kFirst && day <= kLast)
            days.insert(long(day.m_dt));
        return days;
    }
    icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(rrule), start);
    int steps = 0;
    // A null time marks the end of the rule. The cap guards against a rule that would otherwise
    // run on; it leaves ample room, since even a daily rule from the start of 1998 to the end of
    // 2010 needs only 4748 steps.
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t) && steps < 20000;
         t = icalrecur_iterator_next(it), ++steps) {
        const COleDateTime day = Day(t.year, t.month, t.day);
        // The iterator moves forward in time, so the first day past the window ends the search,
        // while days before the window are merely skipped.
        if (day > kLast)
            break;
        if (day >= kFirst)
            days.insert(long(day.m_dt));
    }
    // The break above lands here as well, so the iterator is freed on each way out of the loop.
    icalrecur_iterator_free(it);
    return days;
}

// The days in [kFirst, kLast] on which the store lists the event.
std::set<long> OrvanaDays(const CEventItem& e, int firstDay) {
    std::set<long> days;
    for (COleDateTime d = kFirst; d <= kLast; d += COleDateTimeSpan(1.0)) {
        // The first day of the week is passed on because it decides which days share a week when a
        // weekly rule skips weeks. An event that does not repeat has only its start day.
        const bool on = e.IsRepeating() ? e.m_repeat.OccursOn(e.GetStartDate(), d, true, firstDay)
                                        : IsSameDay(e.GetStartDate(), d);
        if (on)
            days.insert(long(d.m_dt));
    }
    return days;
}

// Keeps a failure message readable: after the 13th date the list breaks off with dots, so a set of
// 20 days prints 13 of them.
QString DayList(const std::set<long>& days) {
    QStringList list;
    for (const long d : days) {
        list << GetDateKey(COleDateTime(double(d), DateTimeStatus::Valid));
        if (list.size() > 12) {
            list << QStringLiteral("...");
            break;
        }
    }
    return list.join(u' ');
}

// Every day's events by description, over the years of the generated events.
QMap<QString, QStringList> Agenda(const CVantryDoc& doc) {
    QMap<QString, QStringList> agenda;
    EventList events;
    // The range begins with the earliest start that can be drawn and ends three years after the
    // latest, 2009.
    for (COleDateTime d = Day(1998, 1, 1); d <= Day(2012, 12, 31); d += COleDateTimeSpan(1.0)) {
        doc.GetEventsOnDay(d, events);
        // Days without events get no entry, so an event that appears on a wrong day changes the
        // set of keys.
        if (events.isEmpty())
            continue;
        QStringList names;
        for (const CEventItem* e : std::as_const(events))
            names << e->GetDescription();
        // Sorted because the order within a day may differ between two documents; only who is on
        // the day matters here.
        names.sort();
        agenda.insert(GetDateKey(d), names);
    }
    return agenda;
}

// A fixed moment makes two exports of the same events equal byte for byte. With the current time,
// DTSTAMP could differ from one call to the next.
SExportOptions Stamped(const COleDateTime& stamp = At(2024, 5, 1, 12, 0)) {
    SExportOptions options;
    options.stamp = stamp;
    return options;
}

// The UIDs of an export, in order.
QStringList UidsOf(const QByteArray& text) {
    // Matches the raw text up to the first white space, which is the CR at the line's end. That
    // works for UIDs short enough not to be folded and without escaped characters: the longest
    // kind read here, a derived one with "-2", makes a line of 53 bytes.
    static const QRegularExpression uid(QStringLiteral("UID:(\\S+)"));
    QStringList list;
    for (const QRegularExpressionMatch& m : uid.globalMatch(QString::fromUtf8(text)))
        list << m.captured(1);
    return list;
}

// The identity of an export's one VEVENT as libical reads it: the UID, SEQUENCE (-1: none) and
// LAST-MODIFIED as written (empty: none).
struct SIdentity {
    QString uid;
    int sequence = -1;
    QString lastModified;
};

SIdentity IdentityOf(const QByteArray& text) {
    SIdentity identity;
    const ComponentPtr calendar(icalparser_parse_string(text.constData()));
    // Only the first VEVENT is read, so callers export a single event. If the text cannot be
    // parsed or holds no event, the defaults come back: an empty UID and -1.
    icalcomponent* e =
        calendar ? icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT) : nullptr;
    if (!e)
        return identity;
    // The strings libical returns belong to it or to the calendar, which is freed on return, so
    // they are copied into QStrings here.
    identity.uid = QString::fromUtf8(icalcomponent_get_uid(e));
    if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_SEQUENCE_PROPERTY))
        identity.sequence = icalproperty_get_sequence(p);
    if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_LASTMODIFIED_PROPERTY))
        identity.lastModified =
            QString::fromLatin1(icaltime_as_ical_string(icalproperty_get_lastmodified(p)));
    return identity;
}

// The zone is given as UTC, so the expected values do not depend on the zone of the machine.
qint64 UtcMs(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

// The tests share one path: make events, export them with a fixed stamp, then read the text back
// through libical, through the importer or as plain text. Those that need UIDs or revisions file
// their events in a CVantryDoc first, since filing assigns a UID and ApplyEdit counts the
// revision.
class TstIcalExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void oracle_data();
    void oracle();
    void exportThenImport_data();
    void exportThenImport();
    void wellFormed();
    void stableUid();
    void derivedUidWithoutOne();
    void identityWritten_data();
    void identityWritten();
    void editKeepsUid_data();
    void editKeepsUid();
    void reimportFindsEverything();
    void notes_data();
    void notes();
};

// GetFirstDayOfWeek follows the default locale, so the en_GB of a Monday row must not carry over
// into the next test.
void TstIcalExport::cleanup() {
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void TstIcalExport::oracle_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("locale");
    // The position in this list is the kind handed to RandomRule, so the order must stay the same
    // as its cases.
    static const char* const kKinds[] = {
        "daily", "weekly", "monthly by day", "monthly by position", "yearly by date", "yearly by position"};
    for (int kind = 0; kind < 6; ++kind) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Sunday first").arg(QLatin1String(kKinds[kind]))))
            << kind << QStringLiteral("en_US");
        QTest::newRow(qPrintable(QStringLiteral("%1, Monday first").arg(QLatin1String(kKinds[kind]))))
            << kind << QStringLiteral("en_GB");
    }
}

// The same random events are judged twice: by the program's own OccursOn and by libical from the
// exported text. An event missing from the export must have no occurrence at all; for the others
// the two sets of days must be equal.
void TstIcalExport::oracle() {
    QFETCH(int, kind);
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const int firstDay = GetFirstDayOfWeek();
    // 1 stands for Sunday and 2 for Monday. If the locale did not take effect, both rows would
    // test the same week and still pass, so this is checked first.
    QCOMPARE(firstDay, locale == QLatin1String("en_US") ? 1 : 2);

    // Each row gets a seed of its own, 1001 and 1002 for daily, 1008 and 1009 for weekly, and a
    // failing row draws the same events again on the next run.
    std::mt19937 rng(unsigned(1000 + kind * 7 + firstDay));
    // The vector owns the events while the list holds bare pointers to them. Those stay good as
    // the vector grows, because only the unique_ptrs move and not the events.
    std::vector<std::unique_ptr<CEventItem>> events;
    EventList list;
    for (int i = 0; i < 120; ++i) {
        events.push_back(RandomEvent(rng, kind, i));
        list << events.back().get();
    }
    const SExportResult exported = ExportICalendar(list, Stamped());
    const ComponentPtr calendar(icalparser_parse_string(exported.text.constData()));
    QVERIFY(calendar);
    std::map<QString, icalcomponent*> byName;
    // libical keeps the place of this walk inside the calendar itself, so the loop body must not
    // start another walk over the same components.
    for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
        byName[QString::fromUtf8(icalcomponent_get_summary(e))] = e;
    // Equal numbers show that no two events shared a summary and that none was lost in parsing.
    QCOMPARE(int(byName.size()), exported.exported);

    int compared = 0;
    for (const auto& event : events) {
        const std::set<long> expected = OrvanaDays(*event, firstDay);
        const auto it = byName.find(event->GetDescription());
        if (it == byName.end()) {
            // Left out: it has no occurrence at all.
            QVERIFY2(expected.empty(), qPrintable(event->GetDescription()));
            // The second confirmation comes from GetNextOccurrence: either there is no next day,
            // or it falls after the To date.
            QVERIFY(!event->m_repeat.GetNextOccurrence(event->GetStartDate()).IsValid() ||
                    event->m_repeat.GetNextOccurrence(event->GetStartDate()) > event->m_repeat.GetEndDate());
            continue;
        }
        const std::set<long> actual = LibicalDays(it->second);
        // On a mismatch the message carries the VEVENT and the beginning of both day lists, enough
        // to see which side strays.
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("%1 from %2\n%3\n libical: %4\n orvana:  %5")
                                .arg(event->GetDescription(), GetDateKey(event->GetStartDate()),
                                     QString::fromUtf8(icalcomponent_as_ical_string(it->second)),
                                     DayList(actual), DayList(expected))));
        ++compared;
    }
    // Without this the test would pass even if export left out nearly everything. Of the 120
    // events more than 100 have to be compared in fact.
    QVERIFY(compared > 100);
}

void TstIcalExport::exportThenImport_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("Sunday first") << QStringLiteral("en_US");
    QTest::newRow("Monday first") << QStringLiteral("en_GB");
}

// The document is exported and read back into a bare list, which is compared field by field. Then
// the list is filed in a second document, whose agenda and UIDs must match those of the first.
void TstIcalExport::exportThenImport() {
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    std::mt19937 rng(locale == QLatin1String("en_US") ? 77u : 78u);
    CVantryDoc original;
    for (int i = 0; i < 400; ++i) {
        // Filing gives the event its UID. The edits that follow bring a third of the events to
        // revision 1 and another third to revision 2, so SEQUENCE is tried with and without a
        // value.
        CEventItem* stored = original.AddEvent(RandomEvent(rng, i % 7 - 1, i));
        // Some in a later revision.
        for (int edits = i % 3; edits > 0; --edits)
            original.ApplyEdit(stored, CEventItem(*stored));
    }

    const EventList events = original.GetAllEvents();
    const SExportResult exported = ExportICalendar(events, Stamped());
    SImportOptions options;
    options.now = Day(1900, 1, 1); // before every occurrence: no reminder is past
    // The empty list means there is nothing to recognise as present already, so each VEVENT has to
    // come back as a new event.
    SImportResult imported = ImportICalendar(exported.text, {}, options);
    QVERIFY2(imported.ok, qPrintable(imported.error));
    QCOMPARE(imported.lines, QStringList());
    // The three counters are added up because none of them can be negative: a sum of zero means
    // each is zero.
    QCOMPARE(imported.skipped + imported.changed + imported.already, 0);
    QCOMPARE(int(imported.events.size()), exported.exported);

    // Field by field, in the order written; a start off its rule is its first occurrence now. The identity
    // comes back too, the modification time to the second.
    qsizetype k = 0;
    QList<const CEventItem*> written;
    for (const CEventItem* e : events) {
        CEventItem expected(*e);
        // A start date that its rule does not hit is moved to the first day that it does. With a
        // rule for day 31, a start on March 4 is expected back as March 31.
        if (e->IsRepeating() && !e->m_repeat.OccursOn(e->GetStartDate(), e->GetStartDate(), true)) {
            const COleDateTime first = e->m_repeat.GetNextOccurrence(e->GetStartDate());
            // No occurrence, or none up to the To date: export left this event out, so there is
            // nothing to compare it with.
            if (!first.IsValid() || (e->m_repeat.GetEndDate().IsValid() && first > e->m_repeat.GetEndDate()))
                continue;
            expected.SetStartDate(first);
        }
        // Checked before the subscript, so a list that is too short fails the test instead of
        // being read past its end.
        QVERIFY(k < qsizetype(imported.events.size()));
        const CEventItem& back = *imported.events[size_t(k++)];
        QCOMPARE(back.GetDescription(), expected.GetDescription());
        QCOMPARE(back.GetDetails(), expected.GetDetails());
        QCOMPARE(IcalFields(back), IcalFields(expected));
        QCOMPARE(EventKey(back), EventKey(expected));
        QCOMPARE(back.m_uid, e->m_uid);
        QCOMPARE(back.m_sequence, e->m_sequence);
        // iCalendar times have whole seconds, so the milliseconds are cut off: 12345 is expected
        // back as 12000.
        QCOMPARE(back.m_modifiedTime, e->m_modifiedTime / 1000 * 1000);
        written << e;
    }
    // The loop must have used up the imported events; a surplus one would otherwise go unnoticed.
    QCOMPARE(k, qsizetype(imported.events.size()));

    // Into an empty calendar every event keeps its UID.
    CVantryDoc reread;
    // Moves the events out of the result, so the comparisons that use imported.events had to come
    // first.
    reread.AddEvents(std::move(imported.events));
    // The moved start dates make no difference here: a start off its rule was not an occurrence,
    // so the days listed remain the same.
    QCOMPARE(Agenda(reread), Agenda(original));
    for (const CEventItem* e : std::as_const(written)) {
        const CEventItem* back = reread.FindByUid(e->m_uid);
        QVERIFY2(back, qPrintable(e->m_uid.Text()));
        QCOMPARE(back->GetDescription(), e->GetDescription());
        QCOMPARE(back->m_sequence, e->m_sequence);
    }
}

// Every line ends in CR LF and is at most 75 bytes; libical reads it back without a complaint.
void TstIcalExport::wellFormed() {
    std::mt19937 rng(5);
    CVantryDoc doc;
    for (int i = 0; i < 50; ++i)
        doc.AddEvent(RandomEvent(rng, i % 7 - 1, i));
    const QByteArray text = ExportICalendar(doc.GetAllEvents(), Stamped()).text;
    // Compared as raw bytes, since the order of the opening lines and their CR LF are part of what
    // is checked.
    QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quenby Works//Orvana "));
    QVERIFY(text.endsWith("END:VEVENT\r\nEND:VCALENDAR\r\n"));
    for (const QByteArray& line : text.split('\n')) {
        // Splitting at the line feed leaves the CR at the end of each piece, and one empty piece
        // after the last line.
        QVERIFY2(line.isEmpty() || line.endsWith('\r'), line.constData());
        // 75 bytes of content plus the CR that is still attached make 76.
        QVERIFY2(line.size() <= 76, line.constData());
    }
    QVERIFY(!text.contains("X-LIC-ERROR"));
    const ComponentPtr calendar(icalparser_parse_string(text.constData()));
    // libical records what it could not parse as X-LIC-ERROR properties, so the text is parsed,
    // written out again and searched for them.
    const QByteArray reread(icalcomponent_as_ical_string(calendar.get()));
    QVERIFY2(!reread.contains("X-LIC-ERROR"), reread.constData());
    // The number rests on the seed: an event whose rule has no occurrence would be left out, and a
    // changed draw can bring one in.
    QCOMPARE(icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT), 50);
}

void TstIcalExport::stableUid() {
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(QStringLiteral("Dentist"));
    event->SetStartDate(Day(2025, 3, 4));
    event->m_begin.Set(8, 30, true);
    event->m_notify.SetReminder(2, 1);
    CVantryDoc doc;
    CEventItem* stored = doc.AddEvent(std::move(event));
    // The copy carries the first event's UID when it is handed over. AddEvent must give it a new
    // one, or two events would share an identity.
    doc.AddEvent(std::make_unique<CEventItem>(*stored)); // the same event twice

    const QByteArray first = ExportICalendar(doc.GetAllEvents(), Stamped()).text;
    QCOMPARE(ExportICalendar(doc.GetAllEvents(), Stamped()).text, first);
    // Each event's own: the copy got one of its own when it was filed.
    const QStringList ids = UidsOf(first);
    const EventList events = doc.GetAllEvents();
    // The UIDs appear in the order in which the document lists its events.
    QCOMPARE(ids, (QStringList{events[0]->m_uid.Text(), events[1]->m_uid.Text()}));
    QVERIFY(ids[0] != ids[1]);

    // Another moment changes DTSTAMP alone; an acknowledgement keeps the UID, another field does not.
    QByteArray later = ExportICalendar(doc.GetAllEvents(), Stamped(At(2024, 7, 1, 8, 0))).text;
    // The stamp is given in local time and written in UTC. 8:00 becoming 07:00 here, and 12:00
    // becoming 11:00 in May, means that the test expects a zone one hour ahead of UTC on both
    // dates.
    QVERIFY(later.contains("DTSTAMP:20240701T070000Z"));
    // Replaces the stamp in both VEVENTs. If the rest of the text then equals the first export,
    // nothing else depended on the moment.
    later.replace("DTSTAMP:20240701T070000Z", "DTSTAMP:20240501T110000Z");
    QCOMPARE(later, first);
    doc.SetAcknowledged({{stored, At(2025, 3, 3, 9, 0)}});
    QCOMPARE(UidsOf(ExportICalendar(doc.GetAllEvents(), Stamped()).text), ids);
    // A new begin time filed through ApplyEdit leaves both UIDs, and their order, as they were.
    CEventItem edited(*stored);
    edited.m_begin.Set(9, 0, true);
    doc.ApplyEdit(stored, edited);
    QCOMPARE(UidsOf(ExportICalendar(doc.GetAllEvents(), Stamped()).text), ids);
}

// An event that was never filed has no UID: export derives one from its fields, the same on every export
// of an unchanged event, with "-2" for an equal one; another field gives another. No revision is written.
void TstIcalExport::derivedUidWithoutOne() {
    CEventItem a;
    a.SetDescription(QStringLiteral("Dentist"));
    a.SetStartDate(Day(2025, 3, 4));
    a.m_begin.Set(8, 30, true);
    // An exact copy of a, so both derive the same UID and the second needs the suffix to stay
    // distinct within the export.
    CEventItem b(a);
    CEventItem c(a);
    c.m_begin.Set(9, 0, true);
    const QByteArray text = ExportICalendar({&a, &b, &c}, Stamped()).text;
    const QStringList ids = UidsOf(text);
    QCOMPARE(ids.size(), 3);
    // The anchors make sure that the unsuffixed form is matched as a whole, so "-2" on the first
    // or third event would fail.
    static const QRegularExpression derived(QStringLiteral("^orvana-[0-9a-f]{40}$"));
    QVERIFY2(derived.match(ids[0]).hasMatch(), qPrintable(ids[0]));
    QCOMPARE(ids[1], ids[0] + QStringLiteral("-2"));
    QVERIFY2(derived.match(ids[2]).hasMatch(), qPrintable(ids[2]));
    QVERIFY(ids[2] != ids[0]);
    QCOMPARE(UidsOf(ExportICalendar({&a, &b, &c}, Stamped()).text), ids);
    QVERIFY(!text.contains("SEQUENCE"));
    QVERIFY(!text.contains("LAST-MODIFIED"));
}

void TstIcalExport::identityWritten_data() {
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<qint64>("modified");
    QTest::addColumn<QByteArray>("uidLine");   // as written
    QTest::addColumn<int>("sequenceRead");     // -1: no SEQUENCE
    QTest::addColumn<QString>("lastModified"); // empty: no LAST-MODIFIED
    // Revision 0 and modification time 0 mean there is nothing to tell: neither line is written,
    // which IdentityOf reports as -1 and an empty string.
    QTest::newRow("a UUID, first revision, change unknown")
        << "3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d" << 0 << qint64(0)
        << QByteArray("UID:3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d") << -1 << QString();
    // The 345 milliseconds do not appear in the line, which ends at second 12.
    QTest::newRow("another program's UID, third revision")
        << "040000008200E00074C5B7101A82E008000000001" << 2 << UtcMs(2024, 3, 1, 10, 11, 12, 345)
        << QByteArray("UID:040000008200E00074C5B7101A82E008000000001") << 2 << "20240301T101112Z";
    // Commas and semicolons are escaped with a backslash in the text, while libical and the
    // importer must both give back the bare UID.
    QTest::newRow("a UID with a comma and a semicolon")
        << "a,b;c@example.org" << 1 << UtcMs(1999, 12, 31, 23, 59, 59)
        << QByteArray("UID:a\\,b\\;c@example.org") << 1 << "19991231T235959Z";
    // Doubling the milliseconds lands around the year 18030, which does not fit the four-digit
    // year of an iCalendar date. The line is left out, and import reads the time back as 0.
    QTest::newRow("a change after the year 9999 (a damaged sidecar)")
        << "x@example.org" << 0 << UtcMs(9999, 12, 31, 0, 0, 0) * 2 << QByteArray("UID:x@example.org") << -1
        << QString();
}

// The event's own UID, its SEQUENCE and its LAST-MODIFIED in UTC are written, and read back by import.
void TstIcalExport::identityWritten() {
    QFETCH(QString, uid);
    QFETCH(int, sequence);
    QFETCH(qint64, modified);
    QFETCH(QByteArray, uidLine);
    QFETCH(int, sequenceRead);
    QFETCH(QString, lastModified);
    CEventItem e;
    e.SetDescription(QStringLiteral("Review"));
    e.SetStartDate(Day(2025, 3, 4));
    // The identity is set on a loose event that is never filed, so neither AddEvent nor ApplyEdit
    // can alter the values of the row.
    e.m_uid = CEventUid::FromText(uid);
    e.m_sequence = sequence;
    e.m_modifiedTime = modified;
    const QByteArray text = ExportICalendar({&e}, Stamped()).text;
    // With CR LF on both sides this matches a whole line, neither folded nor with anything added
    // to it.
    QVERIFY2(text.contains("\r\n" + uidLine + "\r\n"), text.constData());
    QVERIFY(text.contains("DTSTAMP:20240501T110000Z"));
    const SIdentity written = IdentityOf(text);
    QCOMPARE(written.uid, uid);
    QCOMPARE(written.sequence, sequenceRead);
    QCOMPARE(written.lastModified, lastModified);

    const SImportResult back = ImportICalendar(text, {});
    QCOMPARE(back.events.size(), size_t(1));
    QCOMPARE(back.events[0]->m_uid, e.m_uid);
    // Import must turn a missing SEQUENCE back into 0, so the comparison is with the event's own
    // number and not with the -1 of sequenceRead.
    QCOMPARE(back.events[0]->m_sequence, sequence);
    QCOMPARE(back.events[0]->m_modifiedTime, lastModified.isEmpty() ? 0 : modified / 1000 * 1000);
}

// The number selects a case of the switch in the test; 6 falls to its default.
void TstIcalExport::editKeepsUid_data() {
    QTest::addColumn<int>("edit");
    QTest::newRow("description") << 0;
    QTest::newRow("details") << 1;
    QTest::newRow("priority") << 2;
    QTest::newRow("begin time") << 3;
    QTest::newRow("start date") << 4;
    QTest::newRow("reminder") << 5;
    QTest::newRow("rule") << 6;
}

// An edit of any field keeps the UID and writes a SEQUENCE one higher, with the moment of the change.
void TstIcalExport::editKeepsUid() {
    QFETCH(int, edit);
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(QStringLiteral("Dentist"));
    event->SetStartDate(Day(2025, 3, 4));
    event->m_begin.Set(8, 30, true);
    CVantryDoc doc;
    CEventItem* stored = doc.AddEvent(std::move(event));
    const SIdentity before = IdentityOf(ExportICalendar(doc.GetAllEvents(), Stamped()).text);
    QCOMPARE(before.uid, stored->m_uid.Text());
    // A newly filed event is at revision 0, which is not written.
    QCOMPARE(before.sequence, -1);

    // Two rounds show that the count goes on from 1 to 2, where a single round could not tell
    // counting from setting it to 1.
    for (int revision = 1; revision <= 2; ++revision) {
        // Copied anew in each round, so the second edit builds on the first and the difference is
        // one field each time.
        CEventItem edited(*stored);
        switch (edit) {
        case 0:
            edited.SetDescription(edited.GetDescription() + u'!');
            break;
        case 1:
            edited.SetDetails(edited.GetDetails() + u'x');
            break;
        case 2:
            // Stays within 1 to 10 and always differs from the old value: 3 becomes 4, and 10
            // becomes 1.
            edited.SetPriority(edited.GetPriority() % 10 + 1);
            break;
        case 3:
            edited.m_begin.Set(8, 30 + revision, true);
            break;
        case 4:
            edited.SetStartDate(edited.GetStartDate() + COleDateTimeSpan(1.0));
            break;
        case 5:
            edited.m_notify.SetReminder(int(NotifyUnit::Minutes), 10 * revision);
            break;
        default:
            edited.m_repeat.SetRule(int(RepeatKind::Daily), revision + 1, 0, 0, {});
            break;
        }
        // Makes sure that the edit really changed a field the key covers. An edit without effect
        // would make the checks below meaningless.
        QVERIFY(EventKey(edited) != EventKey(*stored));
        doc.ApplyEdit(stored, edited);
        const SIdentity after = IdentityOf(ExportICalendar(doc.GetAllEvents(), Stamped()).text);
        QCOMPARE(after.uid, before.uid);
        QCOMPARE(after.sequence, revision);
        // The expected text is taken from the stored event after the edit, in UTC and cut to the
        // second, so the test does not depend on the clock.
        QCOMPARE(after.lastModified, QDateTime::fromMSecsSinceEpoch(stored->m_modifiedTime, Qt::UTC)
                                         .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
    }
}

// Importing an export into the document it came from must add nothing. The comparison is with the
// number exported and not with 100, since an event without an occurrence is not in the text.
void TstIcalExport::reimportFindsEverything() {
    std::mt19937 rng(9);
    CVantryDoc doc;
    for (int i = 0; i < 100; ++i)
        doc.AddEvent(RandomEvent(rng, i % 7 - 1, i));
    const SExportResult exported = ExportICalendar(doc.GetAllEvents(), Stamped());
    const SImportResult again = ImportICalendar(exported.text, doc.GetAllEvents());
    QVERIFY(again.ok);
    QVERIFY(again.events.empty());
    QCOMPARE(again.already, exported.exported);
}

// Each row names one kind of damage, whether a VEVENT is still written, and the exact note
// expected.
void TstIcalExport::notes_data() {
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("note");
    QTest::newRow("start date invalid")
        << 0 << false << "Odd: its start date is not a day of the years 1900 to 2100; left out";
    QTest::newRow("rule of kind 6")
        << 1 << true << "Odd: its rule holds values the editor never stores; exported as a single event";
    QTest::newRow("ends before it begins")
        << 2 << true << "Odd: its end time is before its begin time; exported without it";
    QTest::newRow("hour 25") << 3 << true
                             << "Odd: its begin or end time is not a time of day; exported without times";
    QTest::newRow("reminder unit 7")
        << 4 << true << "Odd: its reminder holds values the editor never stores; exported without it";
    QTest::newRow("no occurrence before its To date")
        << 5 << false << "Odd: its rule has no occurrence; left out";
}

// Values only a damaged file holds: the event is left out or written in part, and the note says which.
void TstIcalExport::notes() {
    QFETCH(int, damage);
    QFETCH(bool, written);
    QFETCH(QString, note);
    CEventItem e;
    e.SetDescription(QStringLiteral("Odd"));
    e.SetStartDate(Day(2025, 3, 4));
    e.m_begin.Set(8, 0, true);
    // The event is sound up to here, and each case spoils a single field of it, so exactly one
    // note can be expected.
    switch (damage) {
    case 0:
        e.m_startDate = COleDateTime::Invalid();
        break;
    case 1:
        // Kinds run from 0 to 5. The event itself is still good, so it is kept as a single one.
        e.m_repeat.SetRule(6, 1, 1, 1, {});
        break;
    case 2:
        // The event begins at 8:00, so an end at 7:00 comes before it; the begin time is kept and
        // the end dropped.
        e.m_end.Set(7, 0, true);
        break;
    case 3:
        e.m_begin.Set(25, 0, true);
        break;
    case 4:
        e.m_notify.SetReminder(7, 1);
        break;
    default:
        e.m_repeat.SetRule(int(RepeatKind::MonthlyByDay), 31, 1, 0, {}); // next on 31 March
        // The rule's first day, March 31, falls after this date, so there is no day left on which
        // the event could be written.
        e.m_repeat.SetEndDate(Day(2025, 3, 20));
        break;
    }
    const SExportResult result = ExportICalendar({&e}, Stamped());
    // Comparing the whole list also catches a second note that does not belong there.
    QCOMPARE(result.notes, QStringList{note});
    QCOMPARE(result.exported, written ? 1 : 0);
    // Text is produced even when the only event is left out, so the test looks for the VEVENT and
    // not for an empty result.
    QCOMPARE(result.text.contains("BEGIN:VEVENT"), written);
}

// This main creates only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TstIcalExport)
#include "tst_icalexport.moc"
