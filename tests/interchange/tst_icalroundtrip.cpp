// iCalendar round trips: the properties no field holds (LOCATION, ORGANIZER, ... as lines of the details,
// every other as written) come back out of an export, through the calendar file and its sidecar too;
// import, export and import again finds every event there and the second export is the first byte for
// byte, for the test files of other programs and for a calendar made here; texts iCalendar cannot carry
// as they are (control characters, blanks at the ends) come back whole.
#include "icalfields.h"
#include "interchange/icalexport.h"
#include "interchange/icalimport.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// qFatal ends the whole run because QVERIFY cannot be used in a function that returns a value; the
// other helpers here do the same.
QByteArray ReadData(const QString& name) {
    QFile file(QStringLiteral(ORVANA_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}

// A fixed "now" keeps the imports independent of the day the test runs. The first day of the week
// matches the one in Stamped, so import and export count weeks alike.
SImportOptions Options() {
    SImportOptions options;
    options.firstDayOfWeek = 1;
    options.now = At(2024, 1, 1, 0, 0);
    return options;
}

// The stamp is fixed because the tests compare exports byte for byte; a stamp from the clock could
// differ between two exports of the same events.
SExportOptions Stamped() {
    SExportOptions options;
    options.firstDayOfWeek = 1;
    options.stamp = At(2024, 5, 1, 12, 0);
    return options;
}

// The lines carry no line breaks of their own: join puts CRLF between them and the closing text
// supplies the last one. Each line must already be escaped as iCalendar wants it.
QByteArray Calendar(const QStringList& lines) {
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//Round trip//EN\r\n" +
            lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nEND:VCALENDAR\r\n"))
        .toUtf8();
}

// The content lines of an iCalendar text, folded lines joined.
QStringList Unfolded(const QByteArray& text) {
    // The text is decoded before the folds are removed, so a fold in the middle of a multi-byte
    // character would leave replacement characters and make the line comparisons fail. Only folds
    // that continue with a space are joined, not those with a tab.
    QString joined = QString::fromUtf8(text);
    joined.replace(QLatin1String("\r\n "), QString());
    return joined.split(QLatin1String("\r\n"), Qt::SkipEmptyParts);
}

// A calendar holding what the file imports.
std::unique_ptr<CVantryDoc> Imported(const QByteArray& bytes) {
    auto doc = std::make_unique<CVantryDoc>();
    // The empty second argument stands for a calendar without events, so nothing in the file can
    // be counted as already there.
    SImportResult result = ImportICalendar(bytes, {}, Options());
    if (!result.ok)
        qFatal("import failed: %s", qPrintable(result.error));
    doc->AddEvents(std::move(result.events));
    return doc;
}

QByteArray Exported(const CVantryDoc& doc) {
    return ExportICalendar(doc.GetAllEvents(), Stamped()).text;
}

// The same calendar after a save and an open, sidecar included.
std::unique_ptr<CVantryDoc> Reopened(CVantryDoc& doc) {
    // Both parts are written before either is read, and the new document gets nothing but these
    // bytes. Whatever a test finds in it must therefore have passed through the calendar file or
    // the sidecar.
    auto reread = std::make_unique<CVantryDoc>();
    const QByteArray bytes = doc.SaveToBytes();
    const QByteArray meta = doc.SaveMetaToBytes();
    if (!reread->LoadFromBytes(bytes, QStringLiteral("x.orv"), meta).ok)
        qFatal("reopen failed");
    return reread;
}

// An event the way Google Calendar writes one with a place and guests.
QStringList GoogleMeeting() {
    // Tests replace or quote lines by index: 5 is the UID, 6 and 7 the guests, 10 the LOCATION.
    // Adjacent literals without a comma form one line, so the first guest is one entry. Inserting
    // a line means adjusting those indexes.
    return {"BEGIN:VEVENT",
            "DTSTART:20250310T090000",
            "DTEND:20250310T100000",
            "DTSTAMP:20250101T120000Z",
            "ORGANIZER;CN=Ana Costa:mailto:ana.costa@example.com",
            "UID:m1@google.com",
            "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;CN=Ana "
            "Costa;X-NUM-GUESTS=0:mailto:"
            "ana.costa@example.com",
            "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;X-NUM-GUESTS=0:mailto:bo@"
            "example.com",
            "CREATED:20250101T110000Z",
            "DESCRIPTION:Figures for March.",
            "LOCATION:Room 101",
            "SEQUENCE:0",
            "STATUS:CONFIRMED",
            "SUMMARY:Planning",
            "TRANSP:OPAQUE",
            "END:VEVENT"};
}

} // namespace

// Most tests take events through ImportICalendar or build them directly, export them with the
// fixed stamp, and then look at the content lines or import the result again. Options and Stamped
// keep each step repeatable, and Reopened adds a save and a load where the sidecar has to take
// part.
class TstIcalRoundTrip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptProperties_data();
    void keptProperties();
    void locationTellsEventsApart();
    void damagedGuestIsLeftOut();
    void editedEventKeepsWhatStillApplies_data();
    void editedEventKeepsWhatStillApplies();
    void roundTrip_data();
    void roundTrip();
    void summaryEndingInALineBreak();
    void exactTexts_data();
    void exactTexts();
    void anotherProgramsChangeWins();
    void noEmptySummary();
};

void TstIcalRoundTrip::keptProperties_data() {
    QTest::addColumn<QStringList>("event");
    // The expected details are the DESCRIPTION text followed by one line for each kind of property
    // shown there, with CRLF between them.
    QTest::addColumn<QString>("details");
    QTest::addColumn<QStringList>("written"); // content lines the export holds as they were read
    QTest::addColumn<QString>("description"); // the export's DESCRIPTION line; empty: none

    // The second guest has no CN parameter, so the details show the bare address, while the export
    // must return the whole ATTENDEE line with its parameters.
    QTest::newRow("Google: a room, an organizer, guests")
        << GoogleMeeting()
        << QStringLiteral("Figures for March.\r\nLocation: Room 101\r\nOrganizer: Ana Costa\r\n"
                          "Attendees: Ana Costa, bo@example.com")
        << QStringList{"ORGANIZER;CN=Ana Costa:mailto:ana.costa@example.com",
                       GoogleMeeting()[6],
                       GoogleMeeting()[7],
                       "LOCATION:Room 101",
                       "CREATED:20250101T110000Z",
                       "STATUS:CONFIRMED",
                       "TRANSP:OPAQUE"}
        << QStringLiteral("DESCRIPTION:Figures for March.");
    // The DESCRIPTION ends in a line break of its own, and the break before the Location line
    // follows it, which gives the empty line in the details. The export has to remove only what
    // was added and keep the text's own final break.
    QTest::newRow("Outlook: a room and Exchange's own properties")
        << QStringList{"BEGIN:VEVENT",
                       "CLASS:PUBLIC",
                       "CREATED:20240301T101500Z",
                       "DESCRIPTION:Quarterly figures.\\n\\nBring the printouts.\\n",
                       "DTEND;TZID=W. Europe Standard Time:20250415T103000",
                       "DTSTAMP:20240301T101500Z",
                       "DTSTART;TZID=W. Europe Standard Time:20250415T090000",
                       "LOCATION:Board room",
                       "PRIORITY:5",
                       "SEQUENCE:0",
                       "SUMMARY;LANGUAGE=en-gb:Quarterly review",
                       "TRANSP:OPAQUE",
                       "UID:040000008200E00074C5B7101A82E00800000000",
                       "X-MICROSOFT-CDO-BUSYSTATUS:BUSY",
                       "X-MICROSOFT-CDO-IMPORTANCE:1",
                       "END:VEVENT"}
        << QStringLiteral("Quarterly figures.\r\n\r\nBring the printouts.\r\n\r\nLocation: Board room")
        << QStringList{"LOCATION:Board room",
                       "CLASS:PUBLIC",
                       "CREATED:20240301T101500Z",
                       "TRANSP:OPAQUE",
                       "X-MICROSOFT-CDO-BUSYSTATUS:BUSY",
                       "X-MICROSOFT-CDO-IMPORTANCE:1"}
        << QStringLiteral("DESCRIPTION:Quarterly figures.\\n\\nBring the printouts.\\n");
    // Without a DESCRIPTION the details consist of the added lines alone, and the export must not
    // turn them into one. The comma is unescaped in the details but stays escaped in the LOCATION
    // written back. The structured location is longer than one folded line, so it also checks
    // folding.
    QTest::newRow("Apple: a web page, an escaped place, a long structured location")
        << QStringList{"BEGIN:VEVENT",
                       "TRANSP:OPAQUE",
                       "DTEND:20250402T091500",
                       "UID:D4E5F6A7-B8C9-4D0E-9F1A-2B3C4D5E6F70",
                       "X-APPLE-TRAVEL-ADVISORY-BEHAVIOR:AUTOMATIC",
                       "SUMMARY:Dentist",
                       "URL;VALUE=URI:https://example.com/dentist?visit=1",
                       "DTSTAMP:20240315T120001Z",
                       "DTSTART:20250402T083000",
                       "LOCATION:Høyer Street 12\\, London",
                       "X-APPLE-STRUCTURED-LOCATION;VALUE=URI;X-APPLE-RADIUS=70;X-TITLE=\"Høyer Street 12, "
                       "London\";X-APPLE-REFERENCEFRAME=1:geo:51.5,-0.12",
                       "END:VEVENT"}
        << QStringLiteral("Location: Høyer Street 12, London\r\nURL: https://example.com/dentist?visit=1")
        << QStringList{"LOCATION:Høyer Street 12\\, London",
                       "URL;VALUE=URI:https://example.com/dentist?visit=1",
                       "X-APPLE-TRAVEL-ADVISORY-BEHAVIOR:AUTOMATIC",
                       "X-APPLE-STRUCTURED-LOCATION;VALUE=URI;X-APPLE-RADIUS=70;X-TITLE=\"Høyer Street 12, "
                       "London\";X-APPLE-REFERENCEFRAME=1:geo:51.5,-0.12"}
        << QString();
    // The category list gets a space after the comma in the details, but goes out as it was read.
    QTest::newRow("Thunderbird: categories")
        << QStringList{"BEGIN:VEVENT",
                       "CREATED:20240102T080000Z",
                       "LAST-MODIFIED:20240102T080500Z",
                       "DTSTAMP:20240102T080500Z",
                       "UID:7e1c1f1a-2b3c-4d5e-8f90-a1b2c3d4e5f6",
                       "SUMMARY:Steering committee",
                       "CATEGORIES:Business,Travel",
                       "DTSTART;TZID=Europe/Berlin:20250114T140000",
                       "DTEND;TZID=Europe/Berlin:20250114T153000",
                       "X-MOZ-GENERATION:3",
                       "END:VEVENT"}
        << QStringLiteral("Categories: Business, Travel")
        << QStringList{"CATEGORIES:Business,Travel", "CREATED:20240102T080000Z", "X-MOZ-GENERATION:3"}
        << QString();
}

void TstIcalRoundTrip::keptProperties() {
    QFETCH(QStringList, event);
    QFETCH(QString, details);
    QFETCH(QStringList, written);
    QFETCH(QString, description);

    const QByteArray file = Calendar(event);
    std::unique_ptr<CVantryDoc> doc = Imported(file);
    // Also guards the access to the first event below.
    QCOMPARE(doc->GetEventCount(), 1);
    QCOMPARE(doc->GetAllEvents()[0]->GetDetails(), details);

    // Out again after a save and an open: the properties as they were, the lines not as text.
    std::unique_ptr<CVantryDoc> reopened = Reopened(*doc);
    const QByteArray exported = Exported(*reopened);
    const QStringList lines = Unfolded(exported);
    // contains on a string list compares whole entries, so every parameter and escape must be the
    // same and not merely part of a longer line.
    for (const QString& line : written)
        QVERIFY2(lines.contains(line), qPrintable(line + u'\n' + QString::fromUtf8(exported)));
    // The anchor at the start keeps properties whose names only end in DESCRIPTION out of the
    // list.
    QStringList descriptions = lines.filter(QRegularExpression(QStringLiteral("^DESCRIPTION:")));
    // A DESCRIPTION line that just repeats the event's short text, such as DESCRIPTION:Planning,
    // does not come from the details, so it is taken out before the comparison.
    descriptions.removeAll(QStringLiteral("DESCRIPTION:") + doc->GetAllEvents()[0]->GetDescription());
    QCOMPARE(descriptions, description.isEmpty() ? QStringList() : QStringList{description});
    // Splitting at the line feed leaves the carriage return on each piece, so 76 bytes means 75 of
    // content and the CR. The raw bytes are measured, not characters, because the folding limit
    // counts octets.
    for (const QByteArray& folded : exported.split('\n'))
        QVERIFY2(folded.size() <= 76, folded.constData());

    // Imported again it is there; into a new calendar it gives the same export.
    const SImportResult again = ImportICalendar(exported, doc->GetAllEvents(), Options());
    // The comparison is against the document as first imported, so the trip through save and load
    // must not have changed what identifies the event.
    QCOMPARE(again.already, 1);
    QVERIFY(again.events.empty());
    QCOMPARE(Exported(*Imported(exported)), exported);
}

// Two events that differ only in their place are two events.
void TstIcalRoundTrip::locationTellsEventsApart() {
    QStringList second = GoogleMeeting();
    // Both entries are changed by their index in GoogleMeeting; the time and all other text stay
    // the same.
    second[5] = QStringLiteral("UID:m2@google.com");
    second[10] = QStringLiteral("LOCATION:Room 102");
    const SImportResult result = ImportICalendar(Calendar(GoogleMeeting() + second), {}, Options());
    QCOMPARE(result.events.size(), size_t(2));
    // The second event must not be taken for a repetition of the first within the same file.
    QCOMPARE(result.already, 0);
}

// A damaged ATTENDEE line is left out of the details' line as well as of the kept properties.
void TstIcalRoundTrip::damagedGuestIsLeftOut() {
    QStringList event = GoogleMeeting();
    // The first parameter has no name (";=x"), which spoils the whole line even though the CN and
    // the address after it are well formed.
    event[7] = QStringLiteral("ATTENDEE;=x;CN=Bo Lind:mailto:bo@example.com");
    const QByteArray file = Calendar(event);
    const SImportResult result = ImportICalendar(file, {}, Options());
    QCOMPARE(result.events.size(), size_t(1));
    QCOMPARE(result.events[0]->GetDetails(), QStringLiteral("Figures for March.\r\nLocation: Room 101\r\n"
                                                            "Organizer: Ana Costa\r\nAttendees: Ana Costa"));
    CVantryDoc doc;
    // result is const, so its events cannot be moved out; the file is imported a second time and
    // the temporary's list is moved into the document.
    doc.AddEvents(ImportICalendar(file, {}, Options()).events);
    const QByteArray exported = Exported(doc);
    QVERIFY(!exported.contains("bo@example.com"));
    // Leaving the guest out must be stable: the export without the line still matches the event
    // that was imported from the damaged file.
    QCOMPARE(ImportICalendar(exported, doc.GetAllEvents(), Options()).already, 1);
}

void TstIcalRoundTrip::editedEventKeepsWhatStillApplies_data() {
    // from must equal a complete line of the details, because the test searches the split list for
    // it. An empty from leaves the details alone.
    QTest::addColumn<QString>("from"); // a line of the details, replaced by to ("" removes it)
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("location"); // LOCATION:Room 101 written
    QTest::addColumn<QString>("description");

    // Only the times change here, so the place and the description must both come out as they were
    // read.
    QTest::newRow("another time") << QString() << QString() << true
                                  << QStringLiteral("DESCRIPTION:Figures for March.");
    QTest::newRow("the place removed") << QStringLiteral("Location: Room 101") << QString() << false
                                       << QStringLiteral("DESCRIPTION:Figures for March.");
    // "Location: Room 5" no longer agrees with the LOCATION that was read, so that property is
    // dropped and the line goes out as ordinary text, joined to the description by an escaped line
    // break.
    QTest::newRow("the place changed")
        << QStringLiteral("Location: Room 101") << QStringLiteral("Location: Room 5") << false
        << QStringLiteral("DESCRIPTION:Figures for March.\\nLocation: Room 5");
    // Changing the text above the added lines must not cost the event its LOCATION, since the line
    // for the place is still there.
    QTest::newRow("the text changed") << QStringLiteral("Figures for March.") << QStringLiteral("Figures.")
                                      << true << QStringLiteral("DESCRIPTION:Figures.");
}

void TstIcalRoundTrip::editedEventKeepsWhatStillApplies() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, location);
    QFETCH(QString, description);

    std::unique_ptr<CVantryDoc> doc = Imported(Calendar(GoogleMeeting()));
    CEventItem* event = doc->GetAllEvents()[0];
    // The edit is made on a copy, and ApplyEdit gets both the event held by the document and the
    // changed copy, so the two can be compared.
    CEventItem edited(*event);
    // The times move from 9-10 to 11-12 in every row, so even the row that leaves the details
    // alone is a real edit.
    edited.m_begin.Set(11, 0, true);
    edited.m_end.Set(12, 0, true);
    if (!from.isEmpty()) {
        QStringList lines = edited.GetDetails().split(QLatin1String("\r\n"));
        const qsizetype at = lines.indexOf(from);
        // Fails with a clear message when a row names a line the details do not hold, instead of
        // indexing the list with -1.
        QVERIFY(at >= 0);
        if (to.isEmpty())
            lines.removeAt(at);
        else
            lines[at] = to;
        edited.SetDetails(lines.join(QLatin1String("\r\n")));
    }
    doc->ApplyEdit(event, edited);

    // The edited event is saved and loaded before the export, so what is still valid after the
    // edit has to survive in the files as well as in memory.
    const QStringList lines = Unfolded(Exported(*Reopened(*doc)));
    QCOMPARE(lines.contains(QStringLiteral("LOCATION:Room 101")), location);
    // The expected descriptions in these rows begin with "Figures", so the F in the pattern picks
    // them out and passes over lines like DESCRIPTION:Planning.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^DESCRIPTION:F"))), QStringList{description});
    // What no line shows goes back whatever the edit; the guests' lines are still there.
    QVERIFY(lines.contains(QStringLiteral("ORGANIZER;CN=Ana Costa:mailto:ana.costa@example.com")));
    QVERIFY(lines.contains(QStringLiteral("STATUS:CONFIRMED")));
    // The event was read with SEQUENCE:0; the single edit raises it to 1, and saving and loading
    // must not raise it again.
    QVERIFY(lines.contains(QStringLiteral("SEQUENCE:1")));
}

void TstIcalRoundTrip::roundTrip_data() {
    QTest::addColumn<QByteArray>("file");
    // Here the whole file is the test value, so a row covers all the events of that file at once.
    for (const char* name : {"apple.ics", "cases.ics", "google.ics", "outlook.ics", "thunderbird.ics"})
        QTest::newRow(name) << ReadData(QLatin1String(name));
    // Apple Calendar ends a SUMMARY with a line break now and then.
    QTest::newRow("a summary ending in a line break")
        << Calendar({"BEGIN:VEVENT", "UID:A1B2C3D4-0000-4000-8000-000000000001", "DTSTAMP:20240315T120001Z",
                     "DTSTART;VALUE=DATE:20250402", "SUMMARY:Pick up the keys\\n", "END:VEVENT"});
    // One break stands inside the summary and two at its end, with blanks around them. No text is
    // expected here; the test only asks that a second trip changes nothing more.
    QTest::newRow("a summary with a line break inside")
        << Calendar({"BEGIN:VEVENT", "UID:A1B2C3D4-0000-4000-8000-000000000002", "DTSTAMP:20240315T120001Z",
                     "DTSTART;VALUE=DATE:20250403", "SUMMARY:Keys\\n and post \\n\\n", "END:VEVENT"});

    // A calendar made here, with every field of every kind.
    CVantryDoc made;
    std::vector<std::unique_ptr<CEventItem>> events;
    // A negative hour makes an event without times. Otherwise it runs from hour:15 to 45 past the
    // next hour, so 9 gives 9:15 to 10:45; the hour must stay below 23 for the end to fall on the
    // same day.
    const auto add = [&events](const char* description, const COleDateTime& start, int hour) {
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(QString::fromUtf8(description));
        e->SetStartDate(start);
        if (hour >= 0) {
            e->m_begin.Set(hour, 15, true);
            e->m_end.Set(hour + 1, 45, true);
        }
        events.push_back(std::move(e));
        // The pointer stays good when the vector grows, because only the unique_ptr moves and not
        // the event it owns. It is meant for settings made before the list is handed to the
        // document.
        return events.back().get();
    };
    CEventItem* single = add("Dentist", Day(2030, 3, 4), 9);
    single->SetDetails(QStringLiteral("Bring the card\r\nSecond floor\r\n"));
    single->SetPriority(10);
    single->m_notify.SetReminder(int(NotifyUnit::Hours), 2);
    // The start is 9:15 and the reminder two hours, so it falls due at 7:15; the acknowledgement
    // at 7:20 comes after that.
    single->m_notify.SetAcknowledged(At(2030, 3, 4, 7, 20));
    // Non-ASCII text, leading blanks and an empty last line are combined with an event that has no
    // times.
    add("All day, no time 東京", Day(2030, 3, 5), -1)->SetDetails(QStringLiteral("  indented\r\n\r\n"));
    add("", Day(2030, 3, 6), 8)->SetDetails(QStringLiteral("No summary"));
    add("Trailing space ", Day(2030, 3, 7), 8)->SetDetails(QStringLiteral("ends in a space "));
    // Both fields hold characters iCalendar text cannot carry: a backspace, a form feed and a CR
    // without LF. In "\ffeed" the escape is just \f, followed by the word "feed".
    add("Back\bspace", Day(2030, 3, 8), 8)->SetDetails(QStringLiteral("form\ffeed and a lone\rCR"));
    CEventItem* daily = add("Every third day", Day(2030, 3, 1), 7);
    // Every third day from 1 March, the only rule here with an end date.
    daily->m_repeat.SetRule(int(RepeatKind::Daily), 3, 0, 0, {});
    daily->m_repeat.SetEndDate(Day(2030, 4, 20));
    CEventItem* weekly = add("Fortnightly Mon Thu", Day(2030, 3, 4), 18);
    WeekdayFlags days{};
    // The flags count from Sunday as 0, so 1 and 4 are Monday and Thursday; the start, 4 March
    // 2030, is a Monday and fits the rule.
    days[1] = days[4] = 1;
    weekly->m_repeat.SetRule(int(RepeatKind::Weekly), 2, 0, 0, days);
    weekly->m_notify.SetReminder(int(NotifyUnit::Minutes), 15);
    add("On the 31st", Day(2030, 1, 31), 12)->m_repeat.SetRule(int(RepeatKind::MonthlyByDay), 31, 1, 0, {});
    // The weekday in this rule counts from Sunday as 1, so 6 is Friday, unlike the flags of the
    // weekly rule, where Friday would be 5. 29 March 2030 is the last Friday of its month.
    add("Last Friday", Day(2030, 3, 29), 16)
        ->m_repeat.SetRule(int(RepeatKind::MonthlyByPosition), kOrdinalLast, 6, 1, {});
    // Ordinals start at 0, so 1 means the second, and the 2 after the day kind repeats it every
    // other month. 1 March 2030 is a Friday, which makes Monday the 4th the second weekday.
    add("Second weekday", Day(2030, 3, 4), 8)
        ->m_repeat.SetRule(int(RepeatKind::MonthlyByPosition), 1, kDayKindWeekday, 2, {});
    CEventItem* yearly = add("Leap day", Day(2032, 2, 29), -1);
    // The month comes before the day here. The start has to lie in a leap year, as 2032 does, for
    // 29 February to exist.
    yearly->m_repeat.SetRule(int(RepeatKind::YearlyByDate), 2, 29, 0, {});
    yearly->m_notify.SetReminder(int(NotifyUnit::Days), 3);
    // Ordinal 0 is the first and 5 is May; 4 May 2030 is a Saturday and so the first weekend day
    // of that month.
    add("First weekend day of May", Day(2030, 5, 4), 10)
        ->m_repeat.SetRule(int(RepeatKind::YearlyByPosition), 0, kDayKindWeekendDay, 5, {});
    // The list is moved into the document, so all changes through the pointers from add have to
    // come before this line.
    made.AddEvents(std::move(events));
    // The row holds the exporter's output, so the test begins by importing an export, and a loss
    // on the very first export shows only in tests that compare fields, such as exactTexts.
    QTest::newRow("made in Orvana") << ExportICalendar(made.GetAllEvents(), Stamped()).text;
}

// Import, export, import: every event is there already and the calendar file stays as it was; the export
// of what the export imports is the export, byte for byte.
void TstIcalRoundTrip::roundTrip() {
    QFETCH(QByteArray, file);
    std::unique_ptr<CVantryDoc> doc = Imported(file);
    // Without this check a file from which nothing was imported would pass all the comparisons
    // that follow.
    QVERIFY(doc->GetEventCount() > 0);
    const QByteArray exported = Exported(*doc);
    // Both snapshots are taken before the second import, so that they can show whether it altered
    // the calendar or the sidecar.
    const QByteArray calendarBefore = doc->SaveToBytes();
    const QByteArray metaBefore = doc->SaveMetaToBytes();

    SImportResult again = ImportICalendar(exported, doc->GetAllEvents(), Options());
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.imported, 0);
    QCOMPARE(again.changed, 0);
    QCOMPARE(again.skipped, 0);
    // The expected number is counted in the exported text itself, so each VEVENT written must be
    // recognised, including any beyond one per event.
    QCOMPARE(again.already, int(exported.count("BEGIN:VEVENT")));
    // Adding whatever the import returned is part of the check: if it brought back even one event,
    // the saved bytes would differ.
    doc->AddEvents(std::move(again.events));
    QCOMPARE(doc->SaveToBytes(), calendarBefore);
    QCOMPARE(doc->SaveMetaToBytes(), metaBefore);

    // This import starts from an empty calendar, so the export is rebuilt from the exported text
    // alone, first directly and then after a save and a load.
    std::unique_ptr<CVantryDoc> second = Imported(exported);
    QCOMPARE(Exported(*second), exported);
    QCOMPARE(Exported(*Reopened(*second)), exported);
}

// Apple's SUMMARY with a line break at its end: the break is dropped, not made a space that the export
// would have to carry.
void TstIcalRoundTrip::summaryEndingInALineBreak() {
    // The literal holds a backslash and an n, the escaped break of iCalendar, and not a real line
    // break in the file.
    const SImportResult result = ImportICalendar(
        Calendar({"BEGIN:VEVENT", "UID:A1B2C3D4-0000-4000-8000-000000000001", "DTSTAMP:20240315T120001Z",
                  "DTSTART;VALUE=DATE:20250402", "SUMMARY:Pick up the keys\\n", "END:VEVENT"}),
        {}, Options());
    QCOMPARE(result.events.size(), size_t(1));
    QCOMPARE(result.events[0]->GetDescription(), QStringLiteral("Pick up the keys"));
    QCOMPARE(result.lines, QStringList());
    QCOMPARE(result.imported, 1);
    CVantryDoc doc;
    // The same event without UID and DTSTAMP, so the export cannot depend on either being present
    // in what was read.
    doc.AddEvents(ImportICalendar(Calendar({"BEGIN:VEVENT", "DTSTART;VALUE=DATE:20250402",
                                            "SUMMARY:Pick up the keys\\n", "END:VEVENT"}),
                                  {}, Options())
                      .events);
    const QByteArray exported = Exported(doc);
    // The CRLF on both sides pins the whole line: a blank left at the end of the summary would
    // make the search fail.
    QVERIFY(exported.contains("\r\nSUMMARY:Pick up the keys\r\n"));
    // The shortened text can be carried as it is, so no exact copy may be written beside it.
    QVERIFY(!exported.contains("X-ORVANA-SUMMARY"));
}

void TstIcalRoundTrip::exactTexts_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("details");
    // Property names only, the summary's before the description's; the test compares the list in
    // the order of the exported lines.
    QTest::addColumn<QStringList>("exact"); // the X-ORVANA- properties written

    // CRLF is the line break the import itself produces, so details that use it need no exact
    // copy.
    QTest::newRow("plain") << QStringLiteral("Lunch") << QStringLiteral("At noon\r\nUpstairs")
                           << QStringList();
    QTest::newRow("a backspace") << QStringLiteral("Back\bspace") << QStringLiteral("a\bb")
                                 << QStringList{"X-ORVANA-SUMMARY", "X-ORVANA-DESCRIPTION"};
    QTest::newRow("a form feed") << QStringLiteral("Page") << QStringLiteral("one\ftwo")
                                 << QStringList{"X-ORVANA-DESCRIPTION"};
    QTest::newRow("a trailing space") << QStringLiteral("Lunch ") << QStringLiteral("ends here ")
                                      << QStringList{"X-ORVANA-SUMMARY", "X-ORVANA-DESCRIPTION"};
    QTest::newRow("a leading tab") << QStringLiteral("\tLunch") << QStringLiteral("\tindented")
                                   << QStringList{"X-ORVANA-SUMMARY", "X-ORVANA-DESCRIPTION"};
    // An escaped break is read back as CRLF, so a lone line feed would return changed; only the
    // exact copy can preserve it.
    QTest::newRow("a lone line feed")
        << QStringLiteral("Lunch") << QStringLiteral("one\ntwo") << QStringList{"X-ORVANA-DESCRIPTION"};
    // Text made only of blanks must not be treated as empty, neither in the summary nor in the
    // details.
    QTest::newRow("only blanks") << QStringLiteral("  ") << QStringLiteral(" ")
                                 << QStringList{"X-ORVANA-SUMMARY", "X-ORVANA-DESCRIPTION"};
}

void TstIcalRoundTrip::exactTexts() {
    QFETCH(QString, description);
    QFETCH(QString, details);
    QFETCH(QStringList, exact);

    CVantryDoc doc;
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(description);
    e->SetDetails(details);
    e->SetStartDate(Day(2030, 3, 4));
    doc.AddEvent(std::move(e));
    const QByteArray exported = Exported(doc);
    const QStringList lines = Unfolded(exported);
    QStringList written;
    for (const QString& line : lines) {
        // The semicolon in the prefix demands a parameter after the name; the check below then
        // requires that VALUE=BINARY is among them.
        if (line.startsWith(QLatin1String("X-ORVANA-SUMMARY;")) ||
            line.startsWith(QLatin1String("X-ORVANA-DESCRIPTION;"))) {
            QVERIFY(line.contains(QLatin1String(";VALUE=BINARY")));
            // Keeps the part before the first semicolon, so "X-ORVANA-SUMMARY;..." is recorded as
            // the bare name that the rows list.
            written << line.section(u';', 0, 0);
        }
        // Nothing iCalendar's text cannot hold reaches the file.
        for (const QChar c : line)
            QVERIFY2(c >= u' ' || c == u'\t', qPrintable(line));
    }
    QCOMPARE(written, exact);

    // First the texts are restored without any help from an existing calendar; the last check then
    // shows that the same export is matched to the event it came from.
    const SImportResult back = ImportICalendar(exported, {}, Options());
    QCOMPARE(back.events.size(), size_t(1));
    QCOMPARE(back.events[0]->GetDescription(), description);
    QCOMPARE(back.events[0]->GetDetails(), details);
    QCOMPARE(ImportICalendar(exported, doc.GetAllEvents(), Options()).already, 1);
}

// Where another program changed the SUMMARY since, its text wins over the exact one.
void TstIcalRoundTrip::anotherProgramsChangeWins() {
    CVantryDoc doc;
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(QStringLiteral("Lunch "));
    e->SetStartDate(Day(2030, 3, 4));
    doc.AddEvent(std::move(e));
    QByteArray exported = Exported(doc);
    // The ordinary SUMMARY is written with its blank even though an exact copy goes with it. The
    // check also makes sure that the replacement below finds its text.
    QVERIFY(exported.contains("SUMMARY:Lunch \r\n"));
    QCOMPARE(ImportICalendar(exported, {}, Options()).events[0]->GetDescription(), QStringLiteral("Lunch "));
    // Only the SUMMARY changes; the exact copy still says "Lunch ", so the import meets two texts
    // that disagree.
    exported.replace("SUMMARY:Lunch \r\n", "SUMMARY:Dinner\r\n");
    QCOMPARE(ImportICalendar(exported, {}, Options()).events[0]->GetDescription(), QStringLiteral("Dinner"));
}

// An event without description has no SUMMARY at all, and comes back as it was.
void TstIcalRoundTrip::noEmptySummary() {
    CVantryDoc doc;
    auto e = std::make_unique<CEventItem>();
    e->SetStartDate(Day(2030, 3, 4));
    // The reminder adds an alarm to the exported event, so the search for a SUMMARY also covers
    // the alarm's lines.
    e->m_notify.SetReminder(int(NotifyUnit::Minutes), 10);
    doc.AddEvent(std::move(e));
    const QByteArray exported = Exported(doc);
    // The search begins at a line break, so it finds any property whose name starts with SUMMARY
    // but would not stop at X-ORVANA-SUMMARY.
    QVERIFY2(!exported.contains("\r\nSUMMARY"), exported.constData());
    const SImportResult back = ImportICalendar(exported, doc.GetAllEvents(), Options());
    QCOMPARE(back.already, 1);
    QCOMPARE(back.lines, QStringList());
}

QTEST_GUILESS_MAIN(TstIcalRoundTrip)
#include "tst_icalroundtrip.moc"
