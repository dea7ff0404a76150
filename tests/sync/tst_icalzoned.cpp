// Uploaded times name the system's zone: floating date-times get its TZID and VTIMEZONE, everything else
// stays, and import reads the result as the same event.
#include "interchange/eventkey.h"
#include "interchange/icalimport.h"
#include "interchange/icalzoned.h"

#include <QTest>

// Each slot ending in _data fills the table for the slot without that ending, which reads the
// columns back by name through QFETCH. A column renamed or retyped in one must be changed in the
// other.
class TstICalZoned : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tie_data();
    void tie();
    void refused_data();
    void refused();
};

namespace {

// The caller must end each of its lines with CRLF, because END:VEVENT is appended directly and
// would otherwise join the last one. UID, DTSTAMP and SUMMARY are fixed, so rows differ in their
// date lines alone.
QByteArray Calendar(const QByteArray& eventLines) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quenby Works//Orvana tests//EN\r\nBEGIN:VEVENT\r\n"
           "UID:zoned-1\r\nDTSTAMP:20270101T120000Z\r\nSUMMARY:Dentist\r\n" +
           eventLines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Folds must go first: once CRLF has become LF, the pattern of CRLF and a space no longer matches,
// and a long line would stay split.
QByteArray Unfolded(QByteArray text) {
    return text.replace("\r\n ", "").replace("\r\n", "\n");
}

} // namespace

void TstICalZoned::tie_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QByteArrayList>("expected"); // lines the result holds
    QTest::addColumn<bool>("vtimezone");
    QTest::newRow("floating times") << QByteArray("DTSTART:20270105T090000\r\nDTEND:20270105T100000\r\n")
                                    << QByteArrayList{"DTSTART;TZID=Europe/Berlin:20270105T090000",
                                                      "DTEND;TZID=Europe/Berlin:20270105T100000"}
                                    << true;
    // The daily series starts on 5 January, so the exception on the 7th takes out the third of its
    // five occurrences. Both lines must name the same zone for the exception to keep matching.
    QTest::newRow("a repeating event's exceptions")
        << QByteArray("DTSTART:20270105T090000\r\nRRULE:FREQ=DAILY;COUNT=5\r\nEXDATE:20270107T090000\r\n")
        << QByteArrayList{"DTSTART;TZID=Europe/Berlin:20270105T090000",
                          "EXDATE;TZID=Europe/Berlin:20270107T090000"}
        << true;
    QTest::newRow("an all-day event") << QByteArray("DTSTART;VALUE=DATE:20270105\r\n")
                                      << QByteArrayList{"DTSTART;VALUE=DATE:20270105"} << false;
    // 08:00 UTC is 09:00 in Berlin in January, the same moment as in the first row, yet the time
    // is already fixed and must not be rewritten.
    QTest::newRow("UTC") << QByteArray("DTSTART:20270105T080000Z\r\n")
                         << QByteArrayList{"DTSTART:20270105T080000Z"} << false;
    // The result has no VTIMEZONE at all here, so none is added for the New York zone either.
    QTest::newRow("another zone named")
        << QByteArray("DTSTART;TZID=America/New_York:20270105T030000\r\n")
        << QByteArrayList{"DTSTART;TZID=America/New_York:20270105T030000"} << false;
}

void TstICalZoned::tie() {
    QFETCH(QByteArray, lines);
    QFETCH(QByteArrayList, expected);
    QFETCH(bool, vtimezone);
    const QByteArray in = Calendar(lines);
    QString error;
    const QByteArray out = TieToZone(in, QTimeZone("Europe/Berlin"), &error);
    QVERIFY2(!out.isEmpty(), qPrintable(error));
    const QByteArray text = Unfolded(out);
    // The line feeds on both sides demand a whole line, so a leftover parameter or a longer value
    // does not pass.
    for (const QByteArray& line : expected)
        QVERIFY2(text.contains('\n' + line + '\n'), text.constData());
    QCOMPARE(text.contains("BEGIN:VTIMEZONE\nTZID:Europe/Berlin\n"), vtimezone);
    QCOMPARE(text.count("BEGIN:VTIMEZONE"), vtimezone ? 1 : 0);
    // Read here (TZ is Europe/Berlin), the event is the one that was tied.
    SImportResult before = ImportICalendar(in, {});
    SImportResult after = ImportICalendar(out, {});
    QVERIFY(before.ok && after.ok);
    QCOMPARE(after.events.size(), before.events.size());
    QVERIFY(!after.events.empty());
    // Equal sizes would also hold for two empty imports, so the check for events above is what
    // makes index 0 valid.
    QCOMPARE(EventKey(*after.events[0]), EventKey(*before.events[0]));
    QCOMPARE(after.changed, before.changed);
    // Tying again changes nothing: the zone is named once.
    QCOMPARE(Unfolded(TieToZone(out, QTimeZone("Europe/Berlin"), &error)).count("BEGIN:VTIMEZONE"),
             vtimezone ? 1 : 0);
}

void TstICalZoned::refused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("not iCalendar") << QByteArray("hello") << QByteArray("Europe/Berlin");
    QTest::newRow("no zone") << Calendar("DTSTART:20270105T090000\r\n") << QByteArray();
}

void TstICalZoned::refused() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, zone);
    QString error;
    // A default-constructed QTimeZone is invalid, which is how the row without a zone reaches
    // TieToZone(). An empty result is the sign of failure, and the error must then say why.
    QVERIFY(TieToZone(text, zone.isEmpty() ? QTimeZone() : QTimeZone(zone), &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TstICalZoned)
#include "tst_icalzoned.moc"
