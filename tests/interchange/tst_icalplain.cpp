// The VEVENTs built without libical's parser (icalplain.h) against the parser itself: for each component
// the builder takes, libical's own parse of the same lines must give the same properties, values and
// parameters; every other component must be left to the parser.
#include "interchange/icalplain.h"
#include "interchange/icaltext.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include <libical/ical.h>

namespace {

// Components come from libical's allocator, so the smart pointer must release them with
// icalcomponent_free; a plain delete would be undefined behaviour.
struct SComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, SComponentFree>;

// The lines fed to libical's parser as the import feeds them (without the lines it reads itself).
ComponentPtr Parsed(SICalText& text, size_t first, size_t last) {
    // icalparser_add_line returns null until the line that closes the outermost component, then
    // hands that component to the caller. The loop therefore ends at the first component returned,
    // and lines that never close one leave the result empty, which CompareAll reports as a
    // failure.
    icalparser* parser = icalparser_new();
    ComponentPtr result;
    for (size_t i = first; i <= last && !result; ++i)
        if (!IsUnreadLine(text.lines[i], text.Text(text.lines[i])))
            result.reset(icalparser_add_line(parser, text.MutableText(text.lines[i])));
    // The finished component already belongs to result, so freeing the parser here leaves it
    // intact.
    icalparser_free(parser);
    return result;
}

QByteArray Written(icalcomponent* c) {
    // The _r form returns a buffer the caller owns; it is copied into the QByteArray before it is
    // released.
    char* text = icalcomponent_as_ical_string_r(c);
    const QByteArray written(text);
    icalmemory_free_buffer(text);
    return written;
}

// What the import reads of a component: each property's kind, value kind, text and parameters, and
// the same of every component inside it.
QStringList Shape(icalcomponent* c) {
    // The component's kind comes first, so an alarm and another nested component with equal
    // properties still give different lists.
    QStringList shape{QString::fromLatin1(icalcomponent_kind_to_string(icalcomponent_isa(c)))};
    // libical keeps the position of this walk inside the component itself, so nothing in the loop
    // body may start a second property walk on c.
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_ANY_PROPERTY)) {
        char* value = icalproperty_get_value_as_string_r(p);
        // The value still belongs to the property and is not freed, unlike the strings fetched
        // with the _r functions.
        const icalvalue* v = icalproperty_get_value(p);
        // The value's kind is listed beside its text because two values of different kinds can
        // print the same text.
        QString line = QString::fromLatin1(icalproperty_get_property_name(p)) + u' ' +
                       QString::fromLatin1(icalvalue_kind_to_string(icalvalue_isa(v))) + u' ' +
                       QString::fromUtf8(value);
        icalmemory_free_buffer(value);
        for (icalparameter* a = icalproperty_get_first_parameter(p, ICAL_ANY_PARAMETER); a;
             a = icalproperty_get_next_parameter(p, ICAL_ANY_PARAMETER)) {
            char* parameter = icalparameter_as_ical_string_r(a);
            line += u';' + QString::fromUtf8(parameter);
            icalmemory_free_buffer(parameter);
        }
        // The date and UTC flags are compared separately from the printed value: 20250301T080000Z,
        // for example, must give date=0 and utc=1 on both sides.
        if (icalvalue_isa(v) == ICAL_DATETIME_VALUE || icalvalue_isa(v) == ICAL_DATE_VALUE) {
            const icaltimetype t = icalvalue_get_datetime(v);
            line += QStringLiteral(" date=%1 utc=%2").arg(t.is_date).arg(icaltime_is_utc(t));
        }
        shape << line;
    }
    // The recursion walks each sub-component with that one's own position, so the walk over c goes
    // on undisturbed. Nested lines are appended after the parent's properties, and their order
    // counts in the comparison.
    for (icalcomponent* sub = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); sub;
         sub = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
        shape += Shape(sub);
    return shape;
}

// Every VEVENT of a text at the top of its calendar: its first and last line index.
std::vector<std::pair<size_t, size_t>> Events(const SICalText& text) {
    // Both indexes of a pair are inclusive and refer to text.lines. The match is exact and
    // case-sensitive, and a BEGIN:VEVENT met before an END:VEVENT moves the start to the later
    // line.
    std::vector<std::pair<size_t, size_t>> events;
    std::optional<size_t> begin;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        const QByteArray line(text.Text(text.lines[i]));
        if (line == "BEGIN:VEVENT")
            begin = i;
        else if (line == "END:VEVENT" && begin)
            events.emplace_back(*begin, i);
    }
    return events;
}

// The event has to bring its own final CRLF, since END:VCALENDAR is appended directly. The two
// lines in front put the event's BEGIN:VEVENT at line index 2, which the uidLine test relies on.
QByteArray Calendar(const QByteArray& event) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + event + "END:VCALENDAR\r\n";
}

// Checks every VEVENT of the text; the number the builder took.
int CompareAll(QByteArray bytes) {
    // Returns -1 at the first difference, otherwise how many events the builder took, which is 0
    // when it declined them all. Callers choose which of these counts as a pass.
    SICalText text = SplitICalText(std::move(bytes));
    int plain = 0;
    for (const auto& [first, last] : Events(text)) {
        const SPlainComponent built = BuildPlainComponent(text, first, last);
        // Ownership is taken at once, so the component is freed on every way out of the loop body,
        // including the early returns.
        const ComponentPtr mine(built.component);
        // A null component means the builder declined the event. That is no failure here; it only
        // keeps the event out of the count.
        if (!mine)
            continue;
        ++plain;
        // The parser receives its lines through MutableText, so it runs after the builder, which
        // thus reads the lines just as they were split.
        const ComponentPtr theirs = Parsed(text, first, last);
        if (!theirs) {
            qWarning("line %d: the parser gives no component", text.lines[first].number);
            return -1;
        }
        const QStringList a = Shape(mine.get());
        const QStringList b = Shape(theirs.get());
        // Shape compares typed values and flags, Written the complete serialised text; either one
        // alone could miss a difference the other shows.
        if (a != b || Written(mine.get()) != Written(theirs.get())) {
            qWarning("line %d:\n%s\nagainst the parser's\n%s", text.lines[first].number,
                     qPrintable(a.join(u'\n')), qPrintable(b.join(u'\n')));
            return -1;
        }
    }
    return plain;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and the suffix _data, so the
// two names of a pair must change together.
class TestICalPlain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsTheParser_data();
    void sameAsTheParser();
    void leftToTheParser_data();
    void leftToTheParser();
    void uidLine_data();
    void uidLine();
    void filesOfOtherPrograms_data();
    void filesOfOtherPrograms();
};

// Every event here must be one the builder takes; a row it declines fails the test instead of
// being skipped.
void TestICalPlain::sameAsTheParser_data() {
    QTest::addColumn<QByteArray>("event");
    QTest::newRow("Orvana's timed event with an end") << QByteArray(
        "BEGIN:VEVENT\r\nUID:a@b\r\nDTSTAMP:20270101T062830Z\r\nLAST-MODIFIED:20270101T062814Z\r\n"
        "DTSTART:20000101T180000\r\nDTEND:20000101T190000\r\nSUMMARY:Event 7010\r\nPRIORITY:8\r\n"
        "X-ORVANA-PRIORITY:8\r\nEND:VEVENT\r\n");
    QTest::newRow("a day, with a DATE end") << QByteArray(
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250301\r\nDTEND;VALUE=DATE:20250302\r\nSUMMARY:Day\r\n"
        "END:VEVENT\r\n");
    QTest::newRow("UTC start, sequence") << QByteArray(
        "BEGIN:VEVENT\r\nDTSTART:20250301T080000Z\r\nSEQUENCE:3\r\nSUMMARY:Call\r\nEND:VEVENT\r\n");
    // Covers the known escapes, both spellings of the line break, an unknown escape (\x) and a
    // colon and semicolon left unescaped. The doubled backslashes are C++ quoting; the calendar
    // holds single ones.
    QTest::newRow("escapes in the texts")
        << QByteArray("BEGIN:VEVENT\r\nDTSTART:20250301T080000\r\nSUMMARY:a\\, b\\; c\\\\d\r\n"
                      "DESCRIPTION:one\\ntwo\\Nthree \\x :colon; semi\r\nEND:VEVENT\r\n");
    QTest::newRow("texts beyond ASCII") << QByteArray(
        "BEGIN:VEVENT\r\nDTSTART:20250301T080000\r\nSUMMARY:Caf\xc3\xa9 \xe2\x82\xac\r\nEND:VEVENT\r\n");
    // Minutes, hours and days before the start, and one trigger after it (PT5M without a minus
    // sign).
    QTest::newRow("reminders of each unit") << QByteArray(
        "BEGIN:VEVENT\r\nDTSTART:20250301T080000\r\nSUMMARY:R\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
        "DESCRIPTION:R\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nBEGIN:VALARM\r\nACTION:AUDIO\r\n"
        "TRIGGER:-PT2H\r\nEND:VALARM\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P9D\r\nEND:VALARM\r\n"
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT5M\r\nEND:VALARM\r\nEND:VEVENT\r\n");
    // The alarm's UID comes before the event's, so a builder that put the first UID it met on the
    // event would differ from the parser.
    QTest::newRow("a UID inside the alarm") << QByteArray(
        "BEGIN:VEVENT\r\nDTSTART:20250301T080000\r\nBEGIN:VALARM\r\nUID:alarm-1\r\nACTION:DISPLAY\r\n"
        "TRIGGER:-PT15M\r\nEND:VALARM\r\nUID:event-1\r\nEND:VEVENT\r\n");
    // The years 1850, 2999 and 1000 are taken, while leftToTheParser_data has 999, 5000 and 9999
    // declined.
    QTest::newRow("times out of the tracked years")
        << QByteArray("BEGIN:VEVENT\r\nDTSTART:18500101T000000\r\nDTEND:29991231T235959\r\n"
                      "LAST-MODIFIED:10000101T000000Z\r\nEND:VEVENT\r\n");
    // Nine digits for PRIORITY and two for the X- priority are still taken; the rows of
    // leftToTheParser_data with ten and three digits are declined.
    QTest::newRow("priorities outside 0 to 9 and of many digits") << QByteArray(
        "BEGIN:VEVENT\r\nDTSTART:20250301T080000\r\nPRIORITY:123456789\r\nX-ORVANA-PRIORITY:10\r\n"
        "END:VEVENT\r\n");
}

void TestICalPlain::sameAsTheParser() {
    QFETCH(QByteArray, event);
    // Exactly 1 is required: 0 would mean the builder declined the event and nothing was compared.
    QCOMPARE(CompareAll(Calendar(event)), 1);
}

// Each value is placed inside a VEVENT after its SUMMARY. It may span several lines joined by
// CRLF, but must not end in one, as the test adds the last break.
void TestICalPlain::leftToTheParser_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("a zone") << QByteArray("DTSTART;TZID=Europe/Berlin:20250301T080000");
    QTest::newRow("a DATE without VALUE=DATE") << QByteArray("DTSTART:20250301");
    QTest::newRow("VALUE=DATE holding a date-time") << QByteArray("DTSTART;VALUE=DATE:20250301T080000");
    QTest::newRow("the year 9999") << QByteArray("DTEND:99991231T235959");
    QTest::newRow("a DATE of the year 5000") << QByteArray("DTEND;VALUE=DATE:50000101");
    QTest::newRow("the year 999") << QByteArray("DTSTART:09991231T000000");
    QTest::newRow("a leap second") << QByteArray("DTEND:20250301T235960");
    QTest::newRow("month 13") << QByteArray("DTSTART:20251301T080000");
    QTest::newRow("day 0") << QByteArray("DTSTART:20250300T080000");
    QTest::newRow("hour 24") << QByteArray("DTSTART:20250301T240000");
    // Seven digits stand before the T instead of eight, so the value has 14 characters where a
    // full date-time has 15.
    QTest::newRow("a date that misses a digit") << QByteArray("DTSTART:2025031T100000");
    QTest::newRow("a lower-case name") << QByteArray("summary:Lunch");
    QTest::newRow("a blank SUMMARY") << QByteArray("SUMMARY:  ");
    QTest::newRow("an empty DESCRIPTION") << QByteArray("DESCRIPTION:");
    QTest::newRow("a parameter on a text") << QByteArray("SUMMARY;LANGUAGE=de:Mittag");
    QTest::newRow("a signed priority") << QByteArray("PRIORITY:-1");
    QTest::newRow("a priority of ten digits") << QByteArray("PRIORITY:1234567890");
    QTest::newRow("an X- priority of three digits") << QByteArray("X-ORVANA-PRIORITY:100");
    QTest::newRow("an RRULE") << QByteArray("RRULE:FREQ=DAILY");
    QTest::newRow("a LOCATION") << QByteArray("LOCATION:Room 101");
    QTest::newRow("a DTSTAMP of another form") << QByteArray("DTSTAMP:20250301");
    QTest::newRow("an empty UID") << QByteArray("UID:");
    QTest::newRow("a name that only begins like one") << QByteArray("DTSTARTX:20250301T080000");
    // ACTION is accepted inside an alarm but not in the event; the last row checks the reverse for
    // PRIORITY.
    QTest::newRow("ACTION in the event itself") << QByteArray("ACTION:DISPLAY");
    QTest::newRow("a nested component") << QByteArray("BEGIN:X-THING\r\nEND:X-THING");
    QTest::newRow("BEGIN with a blank") << QByteArray("BEGIN: VALARM\r\nTRIGGER:-PT5M\r\nEND:VALARM");
    // END:VEVENT arrives here while the alarm is still open.
    QTest::newRow("an alarm without its END") << QByteArray("BEGIN:VALARM\r\nTRIGGER:-PT5M");
    QTest::newRow("a trigger at a moment")
        << QByteArray("BEGIN:VALARM\r\nTRIGGER;VALUE=DATE-TIME:20250301T070000Z\r\nEND:VALARM");
    QTest::newRow("a trigger of two units") << QByteArray("BEGIN:VALARM\r\nTRIGGER:-PT1H30M\r\nEND:VALARM");
    QTest::newRow("a trigger of seconds") << QByteArray("BEGIN:VALARM\r\nTRIGGER:-PT90S\r\nEND:VALARM");
    QTest::newRow("an email alarm") << QByteArray("BEGIN:VALARM\r\nACTION:EMAIL\r\nEND:VALARM");
    QTest::newRow("PRIORITY inside the alarm") << QByteArray("BEGIN:VALARM\r\nPRIORITY:1\r\nEND:VALARM");
}

void TestICalPlain::leftToTheParser() {
    QFETCH(QByteArray, line);
    SICalText text =
        SplitICalText(Calendar("BEGIN:VEVENT\r\nSUMMARY:Lunch\r\n" + line + "\r\nEND:VEVENT\r\n"));
    const auto events = Events(text);
    // Also guards the access to events[0] below.
    QCOMPARE(events.size(), size_t(1));
    const SPlainComponent built = BuildPlainComponent(text, events[0].first, events[0].second);
    // If the builder does return a component, QVERIFY leaves the function at once; this owner
    // still frees it.
    const ComponentPtr owned(built.component);
    QVERIFY(!built.component);
}

void TestICalPlain::uidLine_data() {
    QTest::addColumn<QByteArray>("event");
    // The index counts from the start of the calendar: BEGIN:VCALENDAR is 0, VERSION 1,
    // BEGIN:VEVENT 2, so in the first row SUMMARY is 3 and UID 4.
    QTest::addColumn<int>("uidLine"); // content line index; -1 none
    QTest::newRow("the event's UID") << QByteArray("BEGIN:VEVENT\r\nSUMMARY:A\r\nUID:x\r\nEND:VEVENT\r\n")
                                     << 4;
    QTest::newRow("the first of two") << QByteArray("BEGIN:VEVENT\r\nUID:x\r\nUID:y\r\nEND:VEVENT\r\n") << 3;
    QTest::newRow("not the alarm's")
        << QByteArray(
               "BEGIN:VEVENT\r\nBEGIN:VALARM\r\nUID:a\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\nEND:VEVENT\r\n")
        << -1;
}

void TestICalPlain::uidLine() {
    QFETCH(QByteArray, event);
    QFETCH(int, uidLine);
    SICalText text = SplitICalText(Calendar(event));
    // The last content line is END:VCALENDAR, so size - 2 is END:VEVENT. In the first row there
    // are seven lines and the event spans 2 to 5.
    const SPlainComponent built = BuildPlainComponent(text, 2, text.lines.size() - 2);
    const ComponentPtr owned(built.component);
    QVERIFY(built.component);
    QCOMPARE(int(built.uidLine), uidLine);
}

void TestICalPlain::filesOfOtherPrograms_data() {
    QTest::addColumn<QString>("path");
    for (const QString& folder : {QStringLiteral(ORVANA_TEST_DATA), QStringLiteral(ORVANA_ICS_CORPUS)}) {
        const QDir dir(folder);
        // A missing folder fails here; without the check it would add no rows and its files would
        // go untested unnoticed.
        QVERIFY(dir.exists());
        for (const QString& name : dir.entryList(QDir::Files))
            QTest::newRow(qPrintable(dir.dirName() + u'/' + name)) << dir.filePath(name);
    }
}

void TestICalPlain::filesOfOtherPrograms() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A count of 0 passes, because a file may hold only events the builder declines; just a
    // difference from the parser (-1) fails.
    QVERIFY(CompareAll(file.readAll()) >= 0);
}

QTEST_GUILESS_MAIN(TestICalPlain)
#include "tst_icalplain.moc"
