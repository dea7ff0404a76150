// Reading multistatus answers (by namespace, bounded, refusing a document type), the request bodies as
// servers read them, href keys, Retry-After, and the readers of sync and multiget answers.
#include "sync/davclient.h"
#include "sync/davxml.h"

#include <QTest>
#include <QTimeZone>
#include <QXmlStreamReader>

// Feeds literal XML, hrefs and header values to the DAV parsers, body builders and answer readers,
// and compares the results with written-out expectations, so no server is contacted. Qt Test runs
// each slot ending in _data first, then calls the slot of the same name without the suffix once
// per row; syncAnswer and multigetAnswer have no table and run once. No state is shared between
// tests: the class has no fields, and what a test needs arrives through QFETCH or is built
// locally.
class TstDavXml : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void multistatus_data();
    void multistatus();
    void refused_data();
    void refused();
    void errorCondition_data();
    void errorCondition();
    void bodies_data();
    void bodies();
    void hrefKey_data();
    void hrefKey();
    void retryAfter_data();
    void retryAfter();
    void syncAnswer();
    void multigetAnswer();
};

// What a multistatus says of one property of its first response, as one line.
static QString Describe(const SDavMultistatus& ms, const QString& prop) {
    // Tested first so that a failed parse reads as "error" and is not taken for an answer with no
    // responses.
    if (!ms.ok)
        return QStringLiteral("error");
    if (ms.responses.isEmpty())
        return QStringLiteral("no response");
    // Only the first response is described, so a row has to put the one it is about at the front.
    // The check above matters because first() requires a list that is not empty.
    const SDavResponse& r = ms.responses.first();
    // The iterator keeps a property that was not sent apart from one that came with an empty
    // value; a plain value lookup would blur the two.
    const auto it = r.properties.constFind(prop);
    if (it == r.properties.constEnd())
        return QStringLiteral("%1 %2: absent").arg(r.href).arg(r.status);
    // Chained arg() calls replace the lowest-numbered marker first. An href such as /a%20b.ics
    // brings in a "%20", which counts as marker 20 and survives because 2 to 6 are lower. The last
    // three strings go in with one call, so a percent sign in one of them is not filled by the
    // next.
    return QStringLiteral("%1 %2: %3 [%4] hrefs(%5) comps(%6)")
        .arg(r.href)
        .arg(r.status)
        .arg(it->status)
        .arg(it->text.trimmed(), it->hrefs.join(QLatin1Char(',')), it->components.join(QLatin1Char(',')));
}

void TstDavXml::multistatus_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("prop");
    QTest::addColumn<QString>("expected");
    // DavName joins namespace and local name into the key that the parser files properties under.
    // bodies() spells the same form by hand: the namespace in braces, then the name.
    const QString cup = DavName(DavNs::kDav, "current-user-principal");
    const QString etag = DavName(DavNs::kDav, "getetag");
    // The 0 after the href is the response's own status, which is absent here; the 200 belongs to
    // the propstat and so to the property.
    QTest::newRow("default namespace")
        << QByteArray(
               "<multistatus xmlns='DAV:'><response><href>/</href><propstat><prop><current-user-principal>"
               "<href>/alice/</href></current-user-principal></prop><status>HTTP/1.1 200 OK</status>"
               "</propstat></response></multistatus>")
        << cup << "/ 0: 200 [] hrefs(/alice/) comps()";
    // The status arrives before any property is known, so it has to reach properties read later in
    // the same propstat.
    QTest::newRow("prefixes, status before prop")
        << QByteArray("<ns0:multistatus xmlns:ns0='DAV:'><ns0:response><ns0:href>/u/</ns0:href><ns0:propstat>"
                      "<ns0:status>HTTP/1.1 200 "
                      "OK</ns0:status><ns0:prop><ns0:current-user-principal><ns0:href>/user/"
                      "</ns0:href></ns0:current-user-principal></ns0:prop></ns0:propstat></ns0:response>"
                      "</ns0:multistatus>")
        << cup << "/u/ 0: 200 [] hrefs(/user/) comps()";
    // The prefix x is bound to urn:other, so the local name getetag matches but the key does not,
    // and the lookup finds nothing.
    QTest::newRow("a name in another namespace is another property")
        << QByteArray(
               "<d:multistatus xmlns:d='DAV:' xmlns:x='urn:other'><d:response><d:href>/a</d:href><d:propstat>"
               "<d:prop><x:getetag>\"1\"</x:getetag></d:prop><d:status>HTTP/1.1 200 "
               "OK</d:status></d:propstat>"
               "</d:response></d:multistatus>")
        << etag << "/a 0: absent";
    // A property the server reports as missing is still recorded, with 404 as its status. That
    // differs from "absent", where it was not mentioned at all.
    QTest::newRow("a 404 propstat")
        << QByteArray("<multistatus xmlns='DAV:'><response><href>/a</href><propstat><prop><getetag/></prop>"
                      "<status>HTTP/1.1 404 Not Found</status></propstat></response></multistatus>")
        << etag << "/a 0: 404 [] hrefs() comps()";
    // A status directly under response lands in the response, not in a property: 404 stands before
    // the colon and there is no propstat to look into.
    QTest::newRow("the response's own status")
        << QByteArray(
               "<multistatus xmlns='DAV:'><response><href>/gone.ics</href><status>HTTP/1.1 404 Not Found"
               "</status></response></multistatus>")
        << etag << "/gone.ics 404: absent";
    // Components come from the name attributes of the comp children, in document order; the text
    // of the property stays empty.
    QTest::newRow("components of a calendar")
        << QByteArray(
               "<multistatus xmlns='DAV:' xmlns:C='urn:ietf:params:xml:ns:caldav'><response><href>/c/</href>"
               "<propstat><prop><C:supported-calendar-component-set><C:comp name='VEVENT'/><C:comp "
               "name='VTODO'/>"
               "</C:supported-calendar-component-set></prop><status>HTTP/1.1 200 OK</status></propstat>"
               "</response></multistatus>")
        << DavName(DavNs::kCalDav, "supported-calendar-component-set")
        << "/c/ 0: 200 [] hrefs() comps(VEVENT,VTODO)";
    // XML escapes are decoded, but the percent escape in the href is kept as sent. Treating
    // /a%20b.ics and "/a b.ics" as equal is left to HrefKey.
    QTest::newRow("escaped text")
        << QByteArray(
               "<multistatus xmlns='DAV:'><response><href>/a%20b.ics</href><propstat><prop><getetag>"
               "&quot;x&amp;y&quot;</getetag></prop><status>HTTP/1.1 200 OK</status></propstat></response>"
               "</multistatus>")
        << etag << "/a%20b.ics 0: 200 [\"x&y\"] hrefs() comps()";
    // A bare "200" lacks the HTTP version, so the status becomes 0, while the parse still succeeds
    // and the text of the property is kept.
    QTest::newRow("a status line that is not one")
        << QByteArray("<multistatus "
                      "xmlns='DAV:'><response><href>/a</href><propstat><prop><getetag>1</getetag></prop>"
                      "<status>200</status></propstat></response></multistatus>")
        << etag << "/a 0: 0 [1] hrefs() comps()";
    // The href /no is in the DAV: namespace, so only its place inside foreign elements rules it
    // out. The name alone is not enough to accept an element.
    QTest::newRow("unknown elements around are passed over")
        << QByteArray(
               "<multistatus xmlns='DAV:' xmlns:z='urn:z'><z:note><z:deep><href>/no</href></z:deep></z:note>"
               "<response><z:x/><href>/a</href><propstat><prop><getetag>1</getetag></prop><status>HTTP/1.1 "
               "200 "
               "OK</status></propstat></response></multistatus>")
        << etag << "/a 0: 200 [1] hrefs() comps()";
}

void TstDavXml::multistatus() {
    QFETCH(QByteArray, xml);
    QFETCH(QString, prop);
    QFETCH(QString, expected);
    const SDavMultistatus ms = ParseMultistatus(xml);
    // Checked before Describe so that a failed parse shows the parser's own message instead of a
    // plain mismatch with "error".
    QVERIFY2(ms.ok, qPrintable(ms.error));
    QCOMPARE(Describe(ms, prop), expected);
}

void TstDavXml::refused_data() {
    QTest::addColumn<QByteArray>("xml");
    QByteArray deep = "<multistatus xmlns='DAV:'><response><href>/a</href><propstat><prop><getetag>";
    // Five elements are already open (multistatus, response, propstat, prop, getetag), so this
    // reaches 105 levels.
    for (int i = 0; i < 100; ++i)
        deep += "<x>";
    QTest::newRow("nested too deep") << deep;
    // Apart from the document type this is a well-formed multistatus. Expanding b would give four
    // times ten characters, 40 in all, from a short reference; nesting more such entities
    // multiplies the size.
    QTest::newRow("a document type with entities")
        << QByteArray("<?xml version='1.0'?><!DOCTYPE m [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]>"
                      "<multistatus xmlns='DAV:'><response><href>&b;</href></response></multistatus>");
    // This is well-formed XML, so the refusal has to come from checking the root element.
    QTest::newRow("not a multistatus") << QByteArray("<html><body>Radicale works!</body></html>");
    QTest::newRow("a multistatus in another namespace") << QByteArray("<multistatus xmlns='urn:x'/>");
    // The href was complete before the input ended; a partly read answer must still count as
    // failed, or the missing rest would look like a short list.
    QTest::newRow("cut off") << QByteArray("<multistatus xmlns='DAV:'><response><href>/a</href>");
    // An empty body is an error, not a multistatus with zero responses.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("Radicale works!");
}

void TstDavXml::refused() {
    QFETCH(QByteArray, xml);
    const SDavMultistatus ms = ParseMultistatus(xml);
    QVERIFY(!ms.ok);
    // A refusal must also say why, since callers such as multistatus() print this text.
    QVERIFY(!ms.error.isEmpty());
}

void TstDavXml::errorCondition_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("condition");
    QTest::newRow("valid-sync-token")
        << QByteArray("<?xml version='1.0'?>\n<error xmlns=\"DAV:\"><valid-sync-token />"
                      "</error>")
        << DavName(DavNs::kDav, "valid-sync-token");
    // The condition is the child of error, in whichever namespace it has; the href nested inside
    // it must not be returned in its place.
    QTest::newRow("no-uid-conflict")
        << QByteArray(
               "<D:error xmlns:D='DAV:' xmlns:C='urn:ietf:params:xml:ns:caldav'><C:no-uid-conflict><D:href>/x"
               "</D:href></C:no-uid-conflict></D:error>")
        << DavName(DavNs::kCalDav, "no-uid-conflict");
    // A body that is not XML gives an empty string rather than a failure.
    QTest::newRow("a text body") << QByteArray("Precondition failed") << QString();
    // The root has a child, but it is not a DAV: error, so that child is not taken for a
    // condition.
    QTest::newRow("another root") << QByteArray("<multistatus xmlns='DAV:'><x/></multistatus>") << QString();
}

void TstDavXml::errorCondition() {
    QFETCH(QByteArray, xml);
    QFETCH(QString, condition);
    QCOMPARE(ParseDavErrorCondition(xml), condition);
}

// Each body is well-formed and names its elements in the right namespaces.
void TstDavXml::bodies_data() {
    QTest::addColumn<QByteArray>("body");
    // One entry per start tag in document order, followed by a space and the name attribute if
    // there is one, then "=" and the text if there is any. The comparison therefore fixes the
    // order of the elements too.
    QTest::addColumn<QStringList>("elements");
    QTest::newRow("propfind") << PropfindBody({{DavNs::kDav, "getetag"}, {DavNs::kCalendarServer, "getctag"}})
                              << QStringList{DavName(DavNs::kDav, "propfind"), DavName(DavNs::kDav, "prop"),
                                             DavName(DavNs::kDav, "getetag"),
                                             DavName(DavNs::kCalendarServer, "getctag")};
    // The token holds angle brackets, so the builder has to escape it; read back, it must be t<1>
    // again, unchanged.
    QTest::newRow("sync-collection") << SyncCollectionBody(QStringLiteral("t<1>"))
                                     << QStringList{
                                            DavName(DavNs::kDav, "sync-collection"),
                                            DavName(DavNs::kDav, "sync-token") + QStringLiteral("=t<1>"),
                                            DavName(DavNs::kDav, "sync-level") + QStringLiteral("=1"),
                                            DavName(DavNs::kDav, "prop"), DavName(DavNs::kDav, "getetag")};
    // The hrefs follow the prop element in the order given, and the ampersand has to survive the
    // round trip.
    QTest::newRow("multiget") << MultigetBody({QStringLiteral("/c/a&b.ics"), QStringLiteral("/c/x.ics")})
                              << QStringList{DavName(DavNs::kCalDav, "calendar-multiget"),
                                             DavName(DavNs::kDav, "prop"),
                                             DavName(DavNs::kDav, "getetag"),
                                             DavName(DavNs::kCalDav, "calendar-data"),
                                             DavName(DavNs::kDav, "href") + QStringLiteral("=/c/a&b.ics"),
                                             DavName(DavNs::kDav, "href") + QStringLiteral("=/c/x.ics")};
    QTest::newRow("mkcalendar") << MkcalendarBody(QStringLiteral("Home"))
                                << QStringList{DavName(DavNs::kCalDav, "mkcalendar"),
                                               DavName(DavNs::kDav, "set"),
                                               DavName(DavNs::kDav, "prop"),
                                               DavName(DavNs::kDav, "displayname") + QStringLiteral("=Home"),
                                               DavName(DavNs::kCalDav, "supported-calendar-component-set"),
                                               DavName(DavNs::kCalDav, "comp") + QStringLiteral(" VEVENT")};
}

void TstDavXml::bodies() {
    QFETCH(QByteArray, body);
    QFETCH(QStringList, elements);
    QXmlStreamReader xml(body);
    QStringList seen;
    // atEnd() also turns true after a parse error, so a malformed body ends the loop; the
    // hasError() check afterwards tells the two cases apart.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            QString name =
                QLatin1Char('{') + xml.namespaceUri().toString() + QLatin1Char('}') + xml.name().toString();
            if (xml.attributes().hasAttribute(QLatin1String("name")))
                name += QLatin1Char(' ') + xml.attributes().value(QLatin1String("name")).toString();
            seen << name;
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // Text is attached to the element started most recently. The list is not empty here,
            // because text ahead of the root element is a parse error and is not reported as
            // characters.
            seen.last() += QLatin1Char('=') + xml.text().toString();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(seen, elements);
}

void TstDavXml::hrefKey_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    // Qt Test stores a string literal streamed into a row as a QString, which is why plain
    // literals fit these columns.
    QTest::newRow("encoded and plain") << "/c/a%20b.ics"
                                       << "/c/a b.ics" << true;
    QTest::newRow("absolute and path") << "http://127.0.0.1:5232/c/x.ics"
                                       << "/c/x.ics" << true;
    QTest::newRow("relative to the calendar") << "x.ics"
                                              << "/c/x.ics" << true;
    // A collection may be named with or without the final slash; syncAnswer depends on this to
    // recognise the calendar in both spellings.
    QTest::newRow("trailing slash of a collection") << "/c/"
                                                    << "/c" << true;
    QTest::newRow("case matters") << "/c/X.ics"
                                  << "/c/x.ics" << false;
    QTest::newRow("another folder") << "/d/x.ics"
                                    << "/c/x.ics" << false;
}

void TstDavXml::hrefKey() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // The final slash matters: "x.ics" resolves to /c/x.ics against this base, but would resolve
    // to /x.ics against one ending in /c.
    const QUrl base(QStringLiteral("http://127.0.0.1:5232/c/"));
    // Only the equality of the keys is compared, so the form of a key can change without touching
    // the table.
    QCOMPARE(CDavClient::HrefKey(base, a) == CDavClient::HrefKey(base, b), same);
}

void TstDavXml::retryAfter_data() {
    QTest::addColumn<QByteArray>("value");
    // The wait in milliseconds, where -1 means that the header gave no usable value and 0 means no
    // wait.
    QTest::addColumn<int>("ms");
    QTest::newRow("seconds") << QByteArray("120") << 120000;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("none") << QByteArray() << -1;
    QTest::newRow("a date ten seconds on") << QByteArray("Fri, 01 Jan 2027 12:00:10 GMT") << 10000;
    // A past date is a valid answer whose wait is over, so it gives 0; the negative number below
    // is not a valid value and gives -1.
    QTest::newRow("a date gone by") << QByteArray("Fri, 01 Jan 2027 11:00:00 GMT") << 0;
    // The cap is 86,400,000 ms. Uncapped, the value would be 999,999,999,000 ms, far beyond a
    // 32-bit int.
    QTest::newRow("more than a day is a day") << QByteArray("999999999") << 24 * 3600 * 1000;
    QTest::newRow("negative") << QByteArray("-5") << -1;
    QTest::newRow("words") << QByteArray("soon") << -1;
}

void TstDavXml::retryAfter() {
    QFETCH(QByteArray, value);
    QFETCH(int, ms);
    // The current time is passed in, so the date rows do not depend on the clock: 12:00:10 minus
    // 12:00:00 gives the 10000 expected above.
    const QDateTime now(QDate(2027, 1, 1), QTime(12, 0), QTimeZone::utc());
    QCOMPARE(CDavClient::RetryAfterMs(value, now), ms);
}

// A sync answer: members with ETags, removals, and the truncation mark of the calendar itself, which is
// not listed as a member of itself.
void TstDavXml::syncAnswer() {
    const QUrl calendar(QStringLiteral("http://127.0.0.1:1/u/c/"));
    // Four responses, one per case: a.ics has an ETag, b.ics is 404, /u/c/ carries the 507, and
    // /u/c is the calendar again, without its slash but with an ETag.
    const QByteArray body =
        "<multistatus "
        "xmlns='DAV:'><response><href>/u/c/a.ics</href><propstat><prop><getetag>\"1\"</getetag></prop>"
        "<status>HTTP/1.1 200 "
        "OK</status></propstat></response><response><href>/u/c/b.ics</href><status>HTTP/1.1 404 "
        "Not Found</status></response><response><href>/u/c/</href><status>HTTP/1.1 507 Insufficient "
        "Storage</status>"
        "</response><response><href>/u/c</href><propstat><prop><getetag>\"col\"</getetag></prop><status>HTTP/"
        "1.1 200 "
        "OK</status></propstat></response><sync-token>tok-2</sync-token></multistatus>";
    const SDavChanges changes = CDavClient::ReadSyncAnswer(calendar, body, kMaxDavXmlDepth);
    // A truncated answer still counts as a success: its changes and its token are usable.
    QVERIFY(changes.status.Ok());
    QCOMPARE(changes.syncToken, QStringLiteral("tok-2"));
    // Were the calendar compared as plain text, /u/c would be counted as a second change. A failed
    // QCOMPARE leaves the function, so the indexing below is not reached with an empty list.
    QCOMPARE(changes.changed.size(), 1);
    QCOMPARE(changes.changed[0].href, QStringLiteral("/u/c/a.ics"));
    QCOMPARE(changes.changed[0].etag, QStringLiteral("\"1\""));
    // The whole list is compared, which also shows that the 507 on the calendar is not read as a
    // removal.
    QCOMPARE(changes.removed, QStringList{QStringLiteral("/u/c/b.ics")});
    QVERIFY(changes.truncated);
}

// Answers in another order and encoding than asked, one left out, one 404: matched back by href.
void TstDavXml::multigetAnswer() {
    const QUrl calendar(QStringLiteral("http://127.0.0.1:1/u/c/"));
    const QByteArray body =
        "<D:multistatus xmlns:D='DAV:' xmlns:C='urn:ietf:params:xml:ns:caldav'>"
        "<D:response><D:href>/u/c/b%20x.ics</D:href><D:propstat><D:prop><D:getetag>\"b\"</D:getetag>"
        "<C:calendar-data>BEGIN:VCALENDAR\r\nUID:b\r\nEND:VCALENDAR\r\n</C:calendar-data></D:prop>"
        "<D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>"
        "<D:response><D:href>/u/c/gone.ics</D:href><D:status>HTTP/1.1 404 Not Found</D:status></D:response>"
        "<D:response><D:href>http://127.0.0.1:1/u/c/a.ics</D:href><D:propstat><D:prop><D:getetag>\"a\"</"
        "D:getetag>"
        "<C:calendar-data>UID:a</C:calendar-data></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>"
        "</D:response></D:multistatus>";
    // The answer above has b, gone, a; the request has a, gone, left-out, b. The file b is asked
    // for with a plain space and answered with %20, and a is answered with an absolute URL.
    const QStringList asked = {QStringLiteral("/u/c/a.ics"), QStringLiteral("/u/c/gone.ics"),
                               QStringLiteral("/u/c/left-out.ics"), QStringLiteral("/u/c/b x.ics")};
    QString error;
    const QList<SDavResource> got =
        CDavClient::ReadMultigetAnswer(calendar, asked, body, kMaxDavXmlDepth, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Three responses came, yet the result has one entry for each href asked, in the order asked.
    QCOMPARE(got.size(), 4);
    // The href is the one asked for, not the absolute URL the server sent, so a caller can match
    // it with its own list.
    QCOMPARE(got[0].href, asked[0]);
    QCOMPARE(got[0].status, 200);
    QCOMPARE(got[0].etag, QStringLiteral("\"a\""));
    QCOMPARE(got[0].data, QByteArray("UID:a"));
    // This 404 stands on the response itself, with no propstat, and still has to reach the
    // resource.
    QCOMPARE(got[1].status, 404);
    QVERIFY(got[1].data.isEmpty());
    // Left out is not "deleted": the engine must not take it as a removal.
    QCOMPARE(got[2].status, 0);
    QCOMPARE(got[3].status, 200);
    QCOMPARE(got[3].etag, QStringLiteral("\"b\""));
    // Only a part is compared, because an XML reader turns the CRLF line ends of the calendar data
    // into LF.
    QVERIFY(got[3].data.contains("UID:b"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TstDavXml)
#include "tst_davxml.moc"
