// The CalDAV client against real servers started by the test (Radicale and Xandikos, the same cases on
// both), behind a front that misbehaves on purpose, and beside an independent client (python3-caldav).
#include "davproxy.h"
#include "davtestserver.h"
#include "sync/davclient.h"
#include "sync/davxml.h"
#include "synctestsupport.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// Drives CDavClient against live servers and checks the outcome, the HTTP status, the message and
// what the server holds afterwards. initTestCase starts the shared servers once; a test then looks
// one up by name, skips with the noted reason where its package is missing, sets up a fresh client
// and in most cases makes a calendar of its own, so that rows do not see each other's events.
// Faults come from a CDavProxy placed in front of Radicale, whose request log is checked too.
// Operations are asynchronous, and Run blocks until the callback, giving an empty optional when
// none came.
Q_DECLARE_METATYPE(DavOutcome)

namespace {

using synctest::Run;

// The same name is spelled out in the expected /tester/ paths and in the Python script, so a
// change here has to be made there as well.
const QString kUser = QStringLiteral("tester");

// The event with UTC times, the form that needs no time zone to be understood by both servers.
QByteArray Event(const QString& uid, const QString& summary) {
    return synctest::EventText(uid, summary, true);
}

// Hrefs are reduced to their HrefKey against the base and sorted, so the order in which a server
// lists members does not matter. Duplicates stay in, so a member listed twice makes a comparison
// fail.
QStringList Keys(const QUrl& base, const QStringList& hrefs) {
    QStringList keys;
    for (const QString& h : hrefs)
        keys << CDavClient::HrefKey(base, h);
    keys.sort();
    return keys;
}

// Drops the ETags and keeps the hrefs; a test that cares about the ETags compares them separately.
QStringList Keys(const QUrl& base, const QList<SDavEtag>& etags) {
    QStringList hrefs;
    for (const SDavEtag& e : etags)
        hrefs << e.href;
    return Keys(base, hrefs);
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase first and
// cleanupTestCase last, and calls a slot's _data twin to get its rows. The helpers sit outside the
// slots section so that they are not taken for tests.
class TstDavClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void discovery_data();
    void discovery();
    void writes_data();
    void writes();
    void syncCollection_data();
    void syncCollection();
    void multiget_data();
    void multiget();
    void listing_data();
    void listing();
    void independentClient();

    void redirects_data();
    void redirects();
    void withoutSyncCollection();
    void authentication_data();
    void authentication();
    void certificates_data();
    void certificates();
    void transient_data();
    void transient();
    void serverStopped();
    void replyTooLarge();
    void expiredToken();

private:
    // The server of a row, or null after QSKIP-worthy absence (the reason in *why).
    CDavTestServer* Server(const QString& name, QString* why);
    // A client for the server: Radicale without htpasswd takes the user name from Basic at once.
    void Configure(CDavClient& client, const CDavTestServer& server);
    // A new, empty calendar on the server, made with MKCALENDAR.
    QUrl NewCalendar(CDavClient& client, const CDavTestServer& server);
    // Puts an event; its ETag (empty on failure).
    QString PutNew(CDavClient& client, const QUrl& url, const QString& uid, const QString& summary);
    void AddServerColumns();

    // The three shared servers. A pointer is null where the server's package is missing, and the
    // tests that need it then skip.
    std::unique_ptr<CDavTestServer> m_radicale;
    std::unique_ptr<CDavTestServer> m_radicaleAuth;
    std::unique_ptr<CDavTestServer> m_xandikos;
    // The reason for skipping, keyed by the server name used in the rows, so the two Radicale
    // servers have entries of their own.
    QHash<QString, QString> m_missing;
    QString m_password;
    // Holds the key and certificate files made by openssl, and removes them with the test object.
    QTemporaryDir m_tls;
    QSslCertificate m_certificate;
    QSslKey m_key;
    // Why the certificate tests skip; empty when the certificate and key were made.
    QString m_noTls;
    // Counts the calendars made on the shared and private servers together. Tests also build UIDs
    // and display names from it, so they must read it after NewCalendar has raised it.
    int m_calendars = 0;
};

void TstDavClient::initTestCase() {
    // The process id makes the password differ between runs: process 4711 would use pw-4711.
    m_password = QStringLiteral("pw-%1").arg(QCoreApplication::applicationPid());
    // Starts one server. A missing package leaves the pointer null and a reason in m_missing, and
    // the run goes on without that server; a server that is installed but does not come up fails
    // initTestCase.
    auto start = [this](std::unique_ptr<CDavTestServer>& server, CDavTestServer::Kind kind,
                        SDavServerOptions opts, const QString& name) {
        server = std::make_unique<CDavTestServer>(kind, std::move(opts));
        if (server->Start())
            return;
        QVERIFY2(!server->MissingPackage().isEmpty(), qPrintable(server->Error()));
        m_missing.insert(name, QStringLiteral("%1 cannot start: the Debian package %2 is not installed")
                                   .arg(server->Name(), server->MissingPackage()));
        server.reset();
    };
    start(m_radicale, CDavTestServer::Kind::Radicale, {}, QStringLiteral("Radicale"));
    // The fields are user, password and token age, in that order. The password is what makes
    // Radicale use an htpasswd file; the age of 0 leaves its default.
    start(m_radicaleAuth, CDavTestServer::Kind::Radicale, {kUser, m_password, 0},
          QStringLiteral("Radicale+htpasswd"));
    start(m_xandikos, CDavTestServer::Kind::Xandikos, {}, QStringLiteral("Xandikos"));

    // A self-signed certificate for the TLS front.
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // Returning here leaves the certificate and key null and affects just the certificate tests;
    // the servers are already running for the rest.
    if (openssl.isEmpty() || !QSslSocket::supportsSsl()) {
        m_noTls =
            QStringLiteral("no TLS: the Debian package openssl is not installed or Qt has no TLS backend");
        return;
    }
    QProcess make;
    make.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                         m_tls.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                         m_tls.filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"),
                         QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);
    QFile cert(m_tls.filePath(QStringLiteral("cert.pem")));
    QFile key(m_tls.filePath(QStringLiteral("key.pem")));
    QVERIFY(cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    m_certificate = QSslCertificate(&cert, QSsl::Pem);
    m_key = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
    // Unreadable PEM gives null objects and no error, so they are checked here before a
    // certificate test depends on them.
    QVERIFY(!m_certificate.isNull() && !m_key.isNull());
}

// Destroying a CDavTestServer stops its process. A pointer that is null because of a missing
// package is simply left null.
void TstDavClient::cleanupTestCase() {
    m_radicale.reset();
    m_radicaleAuth.reset();
    m_xandikos.reset();
}

// Any name other than the two Radicale ones gives Xandikos, so a misspelt row name would run
// against the wrong server. Where the result is null, *why holds the reason for the skip.
CDavTestServer* TstDavClient::Server(const QString& name, QString* why) {
    *why = m_missing.value(name);
    if (name == QLatin1String("Radicale"))
        return m_radicale.get();
    if (name == QLatin1String("Radicale+htpasswd"))
        return m_radicaleAuth.get();
    return m_xandikos.get();
}

// The timeout is generous for a loaded machine, while the short backoff keeps retries from slowing
// the tests.
void TstDavClient::Configure(CDavClient& client, const CDavTestServer& server) {
    SDavOptions options;
    options.timeoutMs = 20000;
    options.backoffMs = 20;
    // The servers are told apart by address, so this holds for the shared Radicale alone. A test
    // with a private Radicale has to set the option itself.
    options.forceBasicAuth = &server == m_radicale.get();
    client.SetOptions(options);
    // The htpasswd server gets the real password. Another Radicale, shared or private, needs the
    // user name but takes any password, and Xandikos is used without credentials.
    if (&server == m_radicaleAuth.get())
        client.SetCredentials(CDavCredentials(kUser, m_password));
    else if (server.GetKind() == CDavTestServer::Kind::Radicale)
        client.SetCredentials(CDavCredentials(kUser, QStringLiteral("unused")));
}

// The counter goes up before the request, so a path is not used twice even if a calendar could not
// be made. A first call for Radicale gives /tester/cal1/ and a following one for Xandikos
// /user/calendars/cal2/. Failure returns an invalid URL, which callers test with isValid().
QUrl TstDavClient::NewCalendar(CDavClient& client, const CDavTestServer& server) {
    const QUrl url = server.Url(server.CalendarHome(kUser) + QStringLiteral("cal%1/").arg(++m_calendars));
    // The display name carries the number just used in the path, which lets discovery() rebuild
    // the expected name from m_calendars.
    const auto made = Run<SDavStatus>(client, [&](auto done) {
        client.MakeCalendar(url, QStringLiteral("Orvana test %1").arg(m_calendars), done);
    });
    if (!made || !made->Ok())
        return {};
    return url;
}

QString TstDavClient::PutNew(CDavClient& client, const QUrl& url, const QString& uid,
                             const QString& summary) {
    // The empty ETag asks for a new event, so an href already in use is refused. A server that
    // stored the event but gave no ETag looks like a failure to the caller.
    const auto put =
        Run<SDavWritten>(client, [&](auto done) { client.Put(url, Event(uid, summary), {}, done); });
    return put && put->status.Ok() ? put->etag : QString();
}

void TstDavClient::AddServerColumns() {
    QTest::addColumn<QString>("server");
}

// --- each operation on both servers ---

void TstDavClient::discovery_data() {
    AddServerColumns();
    // Radicale's principal follows the login name, while Xandikos serves the fixed /user/ of its
    // defaults.
    QTest::addColumn<QString>("principal");
    QTest::newRow("Radicale") << "Radicale"
                              << "/tester/";
    QTest::newRow("Xandikos") << "Xandikos"
                              << "/user/";
}

void TstDavClient::discovery() {
    QFETCH(QString, server);
    QFETCH(QString, principal);
    QString why;
    CDavTestServer* s = Server(server, &why);
    if (!s)
        QSKIP(qPrintable(why));
    CDavClient client;
    Configure(client, *s);
    const QUrl calendar = NewCalendar(client, *s);
    QVERIFY(calendar.isValid());
    QVERIFY(!PutNew(client, calendar.resolved(QUrl(QStringLiteral("a.ics"))), QStringLiteral("disc-a"),
                    QStringLiteral("A"))
                 .isNull());

    // Discovery is given nothing but the server's root address and must find the principal, the
    // home and the calendar by itself.
    const auto found = Run<SDavDiscovery>(client, [&](auto done) { client.Discover(s->Url(), done); });
    QVERIFY(found);
    QVERIFY2(found->status.Ok(),
             qPrintable(found->status.message + QLatin1Char(' ') + found->status.details));
    QCOMPARE(found->principal.path(), principal);
    QCOMPARE(CDavClient::HrefKey(found->home, QString()),
             CDavClient::HrefKey(s->Url(s->CalendarHome(kUser)), QString()));
    // Searched by address and not by position, because other rows leave their calendars on the
    // same server.
    const auto it =
        std::find_if(found->calendars.begin(), found->calendars.end(), [&](const SDavCalendar& c) {
            return CDavClient::HrefKey(c.url, QString()) == CDavClient::HrefKey(calendar, QString());
        });
    QVERIFY(it != found->calendars.end());
    QCOMPARE(it->displayName, QStringLiteral("Orvana test %1").arg(m_calendars));
    QVERIFY(it->syncCollection);
    QVERIFY(it->HoldsEvents());
    QVERIFY(!it->syncToken.isEmpty());

    // One request gives the same state of one calendar.
    const auto one = Run<SDavCollection>(client, [&](auto done) { client.ReadCollection(calendar, done); });
    QVERIFY(one && one->status.Ok());
    // The two readings can be compared for equality because nothing is written between them.
    QCOMPARE(one->calendar.syncToken, it->syncToken);
    QCOMPARE(one->calendar.ctag, it->ctag);
    QCOMPARE(one->calendar.displayName, it->displayName);
}

// The steps of writes(). They travel through the test table as int and are cast back. Apart from
// New, each of them starts from an event that was written and then changed once.
enum class Write {
    New,
    NewOverExisting,
    ChangeCurrent,
    ChangeStale,
    DeleteStale,
    DeleteCurrent,
    DeleteGone,
    SameUidElsewhere,
};

void TstDavClient::writes_data() {
    AddServerColumns();
    QTest::addColumn<int>("step");
    QTest::addColumn<DavOutcome>("outcome");
    QTest::addColumn<int>("http");
    QTest::addColumn<QString>("summaryAfter"); // on the server afterwards; empty: nothing there
    // An http of 0 leaves the status unchecked, for successes where the exact code is of no
    // interest. A refused step must leave the summary second, which the fixture wrote last, so the
    // row also proves that nothing was overwritten or removed.
    const struct {
        const char* name;
        Write step;
        DavOutcome outcome;
        int http;
        const char* after;
    } cases[] = {
        {"new event", Write::New, DavOutcome::Ok, 201, "new"},
        {"new over an existing href", Write::NewOverExisting, DavOutcome::PreconditionFailed, 412, "second"},
        {"change with the current ETag", Write::ChangeCurrent, DavOutcome::Ok, 0, "third"},
        {"change with a stale ETag", Write::ChangeStale, DavOutcome::PreconditionFailed, 412, "second"},
        {"delete with a stale ETag", Write::DeleteStale, DavOutcome::PreconditionFailed, 412, "second"},
        {"delete with the current ETag", Write::DeleteCurrent, DavOutcome::Ok, 0, ""},
        {"delete of what is gone", Write::DeleteGone, DavOutcome::Ok, 404, ""},
    };
    // Seven cases on two servers give 14 rows; the UID row below makes 15.
    for (const char* server : {"Radicale", "Xandikos"})
        for (const auto& c : cases)
            QTest::addRow("%s: %s", server, c.name) << QString::fromLatin1(server) << int(c.step) << c.outcome
                                                    << c.http << QString::fromLatin1(c.after);
    // Xandikos answers this PUT with a 207 that names no precondition.
    QTest::newRow("Radicale: the same UID at another href")
        << "Radicale" << int(Write::SameUidElsewhere) << DavOutcome::Conflict << 409 << "second";
}

void TstDavClient::writes() {
    QFETCH(QString, server);
    QFETCH(int, step);
    QFETCH(DavOutcome, outcome);
    QFETCH(int, http);
    QFETCH(QString, summaryAfter);
    QString why;
    CDavTestServer* s = Server(server, &why);
    if (!s)
        QSKIP(qPrintable(why));
    CDavClient client;
    Configure(client, *s);
    const QUrl calendar = NewCalendar(client, *s);
    QVERIFY(calendar.isValid());
    const QUrl event = calendar.resolved(QUrl(QStringLiteral("ev.ics")));
    // Built after NewCalendar has raised the counter, so the UID is unique to the row, as its
    // calendar is.
    const QString uid = QStringLiteral("uid-%1").arg(m_calendars);

    // The fixture: the event written, then changed once, so that the first ETag is stale.
    QString stale;
    QString current;
    // The first PUT stores the summary first and yields the stale ETag; the second, sent with that
    // ETag, stores second and yields the current one. New leaves this out because it needs a free
    // href.
    if (Write(step) != Write::New) {
        stale = PutNew(client, event, uid, QStringLiteral("first"));
        QVERIFY(!stale.isEmpty());
        const auto changed = Run<SDavWritten>(
            client, [&](auto done) { client.Put(event, Event(uid, QStringLiteral("second")), stale, done); });
        QVERIFY(changed && changed->status.Ok());
        current = changed->etag;
        QVERIFY(!current.isEmpty());
        // With equal ETags the stale rows would send a valid condition and prove nothing.
        QVERIFY(current != stale);
    }
    // The event is removed ahead of the real step, which then deletes with the ETag of something
    // no longer there. This first deletion must still report that it found the event.
    if (Write(step) == Write::DeleteGone) {
        const auto gone = Run<SDavDeleted>(client, [&](auto done) { client.Delete(event, current, done); });
        QVERIFY(gone && gone->status.Ok() && !gone->alreadyGone);
    }

    SDavStatus status;
    QString newEtag;
    switch (Write(step)) {
    case Write::New:
    // Both steps send the same request with no ETag; what differs is whether the fixture has
    // already filled the href.
    case Write::NewOverExisting: {
        const auto r = Run<SDavWritten>(
            client, [&](auto done) { client.Put(event, Event(uid, QStringLiteral("new")), {}, done); });
        QVERIFY(r);
        status = r->status;
        newEtag = r->etag;
        // created is checked on success alone, since the refused row makes nothing.
        if (r->status.Ok())
            QVERIFY(r->created);
        break;
    }
    // The two steps differ in the ETag sent. With the current one the server ends up with third;
    // with the stale one it must keep second.
    case Write::ChangeCurrent:
    case Write::ChangeStale: {
        const auto r = Run<SDavWritten>(client, [&](auto done) {
            client.Put(event, Event(uid, QStringLiteral("third")),
                       Write(step) == Write::ChangeStale ? stale : current, done);
        });
        QVERIFY(r);
        status = r->status;
        newEtag = r->etag;
        break;
    }
    // The copy goes to a free href in the same calendar, so the href itself is no obstacle and the
    // refusal can come from the repeated UID. The named precondition tells this conflict from
    // others.
    case Write::SameUidElsewhere: {
        const auto r = Run<SDavWritten>(client, [&](auto done) {
            client.Put(calendar.resolved(QUrl(QStringLiteral("other.ics"))),
                       Event(uid, QStringLiteral("copy")), {}, done);
        });
        QVERIFY(r);
        status = r->status;
        QCOMPARE(status.condition, DavName(DavNs::kCalDav, "no-uid-conflict"));
        break;
    }
    // Deleting what is gone counts as Ok although the server says 404, because the wanted state is
    // reached. alreadyGone is what lets a caller tell the two successes apart.
    case Write::DeleteStale:
    case Write::DeleteCurrent:
    case Write::DeleteGone: {
        const auto r = Run<SDavDeleted>(client, [&](auto done) {
            client.Delete(event, Write(step) == Write::DeleteStale ? stale : current, done);
        });
        QVERIFY(r);
        status = r->status;
        QCOMPARE(r->alreadyGone, Write(step) == Write::DeleteGone);
        break;
    }
    }
    QCOMPARE(status.outcome, outcome);
    if (http)
        QCOMPARE(status.httpStatus, http);
    // A message goes with a failure and with nothing else, so a caller may show it whenever it is
    // not empty.
    if (status.Ok())
        QVERIFY(status.message.isEmpty());
    else
        QVERIFY(!status.message.isEmpty());

    // The event is read back from the server, so the row is judged by what is stored and not just
    // by what the write reported.
    const auto after = Run<SDavFetched>(client, [&](auto done) { client.Get(event, done); });
    QVERIFY(after);
    // The deletion rows that succeed end here: the href must give NotFound.
    if (summaryAfter.isEmpty()) {
        QCOMPARE(after->status.outcome, DavOutcome::NotFound);
        return;
    }
    QVERIFY(after->status.Ok());
    QVERIFY2(after->resource.data.contains("SUMMARY:" + summaryAfter.toUtf8()),
             after->resource.data.constData());
    // The ETag a write gave is the one the server then holds the event under.
    if (!newEtag.isEmpty())
        QCOMPARE(after->resource.etag, newEtag);
}

// The kinds of syncCollection(). Initial is finished after the first report, and the others send a
// second one with a token.
enum class Sync {
    Initial,
    AfterChange,
    AfterRemoval,
    Unchanged,
    UnknownToken,
};

void TstDavClient::syncCollection_data() {
    AddServerColumns();
    QTest::addColumn<int>("kind");
    for (const char* server : {"Radicale", "Xandikos"}) {
        QTest::addRow("%s: an empty token lists every member", server)
            << QString::fromLatin1(server) << int(Sync::Initial);
        QTest::addRow("%s: a token lists a change since", server)
            << QString::fromLatin1(server) << int(Sync::AfterChange);
        QTest::addRow("%s: a token lists a removal since", server)
            << QString::fromLatin1(server) << int(Sync::AfterRemoval);
        QTest::addRow("%s: a token with nothing changed lists nothing", server)
            << QString::fromLatin1(server) << int(Sync::Unchanged);
    }
    // Xandikos answers an unknown token with 500, not with the precondition.
    QTest::newRow("Radicale: an unknown token is its own result") << "Radicale" << int(Sync::UnknownToken);
}

void TstDavClient::syncCollection() {
    QFETCH(QString, server);
    QFETCH(int, kind);
    QString why;
    CDavTestServer* s = Server(server, &why);
    if (!s)
        QSKIP(qPrintable(why));
    CDavClient client;
    Configure(client, *s);
    const QUrl calendar = NewCalendar(client, *s);
    QVERIFY(calendar.isValid());
    // Maps the HrefKey of a member to its ETag, so an href reported by the server can be looked up
    // in the same form.
    QHash<QString, QString> etags;
    for (const char* name : {"a", "b", "c"}) {
        const QUrl url = calendar.resolved(QUrl(QString::fromLatin1(name) + QStringLiteral(".ics")));
        const QString etag =
            PutNew(client, url, QStringLiteral("sync-%1-%2").arg(m_calendars).arg(QLatin1String(name)),
                   QString::fromLatin1(name));
        QVERIFY(!etag.isEmpty());
        etags.insert(CDavClient::HrefKey(calendar, url.path()), etag);
    }
    // The empty token asks for the full state. Each row needs this report, as it also hands out
    // the token that the second one starts from.
    const auto first =
        Run<SDavChanges>(client, [&](auto done) { client.SyncCollection(calendar, QString(), done); });
    QVERIFY(first);
    QVERIFY2(first->status.Ok(),
             qPrintable(first->status.message + QLatin1Char(' ') + first->status.details));
    QVERIFY(!first->syncToken.isEmpty());
    // The three members must be listed, no more and no fewer, with the ETags their PUTs returned.
    if (Sync(kind) == Sync::Initial) {
        QStringList expected = etags.keys();
        expected.sort();
        QCOMPARE(Keys(calendar, first->changed), expected);
        for (const SDavEtag& e : first->changed)
            QCOMPARE(e.etag, etags.value(CDavClient::HrefKey(calendar, e.href)));
        return;
    }

    QString token = first->syncToken;
    const QUrl b = calendar.resolved(QUrl(QStringLiteral("b.ics")));
    const QUrl c = calendar.resolved(QUrl(QStringLiteral("c.ics")));
    // What the second report should list. Both stay empty in the Unchanged row, which therefore
    // demands a report without entries.
    QStringList changed;
    QStringList removed;
    if (Sync(kind) == Sync::AfterChange) {
        // The ETag from the first PUT is sent along, so this is a change of b.ics and not an
        // attempt to create it.
        const auto r = Run<SDavWritten>(client, [&](auto done) {
            client.Put(b, Event(QStringLiteral("sync-%1-b").arg(m_calendars), QStringLiteral("B2")),
                       etags.value(CDavClient::HrefKey(calendar, b.path())), done);
        });
        QVERIFY(r && r->status.Ok());
        changed << CDavClient::HrefKey(calendar, b.path());
    } else if (Sync(kind) == Sync::AfterRemoval) {
        // No ETag is given, as the version removed does not matter here.
        const auto r = Run<SDavDeleted>(client, [&](auto done) { client.Delete(c, QString(), done); });
        QVERIFY(r && r->status.Ok());
        removed << CDavClient::HrefKey(calendar, c.path());
    } else if (Sync(kind) == Sync::UnknownToken) {
        // A token this server did not hand out. It must be told apart from other refusals, because
        // the caller's remedy is a fresh start with an empty token.
        token = QStringLiteral(
            "http://radicale.org/ns/sync/0000000000000000000000000000000000000000000000000000000000000000");
    }
    const auto next =
        Run<SDavChanges>(client, [&](auto done) { client.SyncCollection(calendar, token, done); });
    QVERIFY(next);
    if (Sync(kind) == Sync::UnknownToken) {
        // The refusal has an outcome of its own; in withoutSyncCollection() the same status 403 is
        // expected as a plain HttpError.
        QCOMPARE(next->status.outcome, DavOutcome::InvalidSyncToken);
        QCOMPARE(next->status.httpStatus, 403);
        return;
    }
    QVERIFY2(next->status.Ok(), qPrintable(next->status.details));
    QCOMPARE(Keys(calendar, next->changed), changed);
    QCOMPARE(Keys(calendar, next->removed), removed);
    QVERIFY(!next->syncToken.isEmpty());
    // One comparison covers both directions: with nothing changed the token must stay the same,
    // and after a change or removal it must be a new one.
    QCOMPARE(next->syncToken == token, Sync(kind) == Sync::Unchanged);
}

void TstDavClient::multiget_data() {
    AddServerColumns();
    QTest::addColumn<QStringList>("ask"); // names of members; "-" before a name: never written
    QTest::addColumn<int>("batch");
    for (const char* server : {"Radicale", "Xandikos"}) {
        const QString s = QString::fromLatin1(server);
        QTest::addRow("%s: answers come in the order asked", server)
            << s
            << QStringList{QStringLiteral("e"), QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("b"),
                           QStringLiteral("a")}
            << 100;
        // One member that does not exist must not spoil the answer for its neighbours, so it
        // stands between two that do.
        QTest::addRow("%s: a missing href is a 404 entry", server)
            << s << QStringList{QStringLiteral("b"), QStringLiteral("-x"), QStringLiteral("a")} << 100;
        // Five names in batches of two take three requests: a and c, then e and the missing y,
        // then b. The result must still read as one list in the order asked.
        QTest::addRow("%s: batches of two", server)
            << s
            << QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("e"),
                           QStringLiteral("-y"), QStringLiteral("b")}
            << 2;
    }
}

void TstDavClient::multiget() {
    QFETCH(QString, server);
    QFETCH(QStringList, ask);
    QFETCH(int, batch);
    QString why;
    CDavTestServer* s = Server(server, &why);
    if (!s)
        QSKIP(qPrintable(why));
    CDavClient client;
    Configure(client, *s);
    // Starts from the options Configure has set, so that replacing them changes the batch size and
    // nothing else.
    SDavOptions options = client.Options();
    options.multigetBatch = batch;
    client.SetOptions(options);
    const QUrl calendar = NewCalendar(client, *s);
    QVERIFY(calendar.isValid());
    QHash<QString, QString> etags;
    // The members are written from a to e, while the rows ask in other orders, so an answer in
    // storage order would be noticed.
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        const QString etag = PutNew(
            client, calendar.resolved(QUrl(QString::fromLatin1(name) + QStringLiteral(".ics"))),
            QStringLiteral("mg-%1-%2").arg(m_calendars).arg(QLatin1String(name)), QString::fromLatin1(name));
        QVERIFY(!etag.isEmpty());
        etags.insert(QString::fromLatin1(name), etag);
    }
    QStringList hrefs;
    // The dash is dropped from the name, so -x asks for x.ics, which was not written.
    for (const QString& a : ask)
        hrefs << calendar.path() + QString(a).remove(QLatin1Char('-')) + QStringLiteral(".ics");
    const auto got = Run<SDavResources>(client, [&](auto done) { client.Multiget(calendar, hrefs, done); });
    QVERIFY(got);
    QVERIFY2(got->status.Ok(), qPrintable(got->status.details));
    // A missing member takes a place in the list too. This is what makes the index comparison
    // below valid.
    QCOMPARE(got->resources.size(), ask.size());
    for (qsizetype i = 0; i < ask.size(); ++i) {
        const SDavResource& r = got->resources[i];
        QCOMPARE(r.href, hrefs[i]);
        // The 404 belongs to this entry alone; the status of the whole operation was already
        // required to be Ok.
        if (ask[i].startsWith(QLatin1Char('-'))) {
            QCOMPARE(r.status, 404);
            QVERIFY(r.data.isEmpty());
            continue;
        }
        QCOMPARE(r.status, 200);
        // The UID in the text, such as mg-7-a in calendar 7, shows that the data belongs to the
        // href it is listed under.
        QVERIFY2(r.data.contains("UID:mg-" + QByteArray::number(m_calendars) + '-' + ask[i].toUtf8()),
                 r.data.constData());
        QCOMPARE(r.etag, etags.value(ask[i]));
    }
}

void TstDavClient::listing_data() {
    AddServerColumns();
    QTest::newRow("Radicale") << "Radicale";
    QTest::newRow("Xandikos") << "Xandikos";
}

void TstDavClient::listing() {
    QFETCH(QString, server);
    QString why;
    CDavTestServer* s = Server(server, &why);
    if (!s)
        QSKIP(qPrintable(why));
    CDavClient client;
    Configure(client, *s);
    const QUrl calendar = NewCalendar(client, *s);
    QVERIFY(calendar.isValid());
    const QString ea = PutNew(client, calendar.resolved(QUrl(QStringLiteral("a.ics"))), QStringLiteral("la"),
                              QStringLiteral("A"));
    const auto before = Run<SDavListing>(client, [&](auto done) { client.ListMembers(calendar, done); });
    QVERIFY(before && before->status.Ok());
    // A size of one also shows that the calendar's own entry is not counted among its members.
    QCOMPARE(before->members.size(), 1);
    QCOMPARE(before->members[0].etag, ea);
    QVERIFY(!before->ctag.isEmpty());
    const QString eb = PutNew(client, calendar.resolved(QUrl(QStringLiteral("b.ics"))), QStringLiteral("lb"),
                              QStringLiteral("B"));
    const auto after = Run<SDavListing>(client, [&](auto done) { client.ListMembers(calendar, done); });
    QVERIFY(after && after->status.Ok());
    QCOMPARE(Keys(calendar, after->members),
             Keys(calendar, QStringList{calendar.path() + QStringLiteral("a.ics"),
                                        calendar.path() + QStringLiteral("b.ics")}));
    // The ctag has to move when a member is added; a caller that compares ctags would otherwise
    // miss the new event.
    QVERIFY(after->ctag != before->ctag);
}

// python3-caldav writes an event that this client reads, and reads one that this client writes.
void TstDavClient::independentClient() {
    QString why;
    CDavTestServer* s = Server(QStringLiteral("Radicale"), &why);
    if (!s)
        QSKIP(qPrintable(why));
    QProcess probe;
    // Importing the module is enough to learn whether it is installed: Python exits with an error
    // when it is not.
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import caldav")});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        QSKIP("python3-caldav cannot start: the Debian package python3-caldav is not installed");
    CDavClient client;
    Configure(client, *s);
    const QUrl calendar = NewCalendar(client, *s);
    QVERIFY(calendar.isValid());

    // The script gets the address as its argument; Radicale without htpasswd takes any password.
    const QByteArray script = R"py(
import sys, caldav
url = sys.argv[1]
cal = caldav.Calendar(client=caldav.DAVClient(url, username="tester", password="unused"), url=url)
if sys.argv[2] == "write":
    cal.save_event("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//client//EN\r\nBEGIN:VEVENT\r\n"
                   "UID:from-python\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270110T080000Z\r\n"
                   "DTEND:20270110T090000Z\r\nSUMMARY:Written by python3-caldav\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
else:
    for ev in cal.events():
        print(ev.vobject_instance.vevent.uid.value, ev.vobject_instance.vevent.summary.value)
)py";
    // The script goes in through standard input, which the dash tells Python to read, with the
    // calendar address and the mode as arguments. It is a raw literal, so its line-break escapes
    // are interpreted by Python and not here. On failure the error text is returned, and the
    // comparison that follows then shows it.
    auto python = [&](const QString& mode) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-"), calendar.toString(), mode});
        p.write(script);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return QStringLiteral("failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    // Writing prints nothing, so an empty result means success.
    QCOMPARE(python(QStringLiteral("write")), QString());

    // The Python client chooses the event's file name, so the href has to be learnt from a sync
    // before it can be fetched.
    const auto changes =
        Run<SDavChanges>(client, [&](auto done) { client.SyncCollection(calendar, QString(), done); });
    QVERIFY(changes && changes->status.Ok());
    QCOMPARE(changes->changed.size(), 1);
    const auto got = Run<SDavResources>(
        client, [&](auto done) { client.Multiget(calendar, {changes->changed[0].href}, done); });
    QVERIFY(got && got->status.Ok());
    QVERIFY(got->resources[0].data.contains("SUMMARY:Written by python3-caldav"));

    // The other direction: this client writes and the Python one must list both events.
    QVERIFY(!PutNew(client, calendar.resolved(QUrl(QStringLiteral("ours.ics"))),
                    QStringLiteral("from-orvana"), QStringLiteral("Written by Orvana"))
                 .isEmpty());
    QStringList seen = python(QStringLiteral("read")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The server may list the two in either order; sorting puts from-orvana before from-python.
    seen.sort();
    QCOMPARE(seen, (QStringList{QStringLiteral("from-orvana Written by Orvana"),
                                QStringLiteral("from-python Written by python3-caldav")}));
}

// --- behind the misbehaving front (Radicale without htpasswd behind it) ---

void TstDavClient::redirects_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("to");
    QTest::addColumn<DavOutcome>("outcome");
    QTest::newRow("307 keeps the PUT and its body") << "/old/" << 307 << "/tester/" << DavOutcome::Ok;
    QTest::newRow("308 keeps the PUT and its body") << "/old/" << 308 << "/tester/" << DavOutcome::Ok;
    QTest::newRow("301 keeps the PUT and its body") << "/old/" << 301 << "/tester/" << DavOutcome::Ok;
    // The target differs from the front in host as well as port. Following it would carry the
    // request and its credentials elsewhere.
    QTest::newRow("another host is not followed")
        << "/old/" << 301 << "http://127.0.0.2:9/tester/" << DavOutcome::BadReply;
    // The target lies under the redirected path again, so without a limit the client would go
    // round for ever.
    QTest::newRow("a loop ends") << "/old/" << 302 << "/old/" << DavOutcome::BadReply;
}

void TstDavClient::redirects() {
    QFETCH(QString, from);
    QFETCH(int, status);
    QFETCH(QString, to);
    QFETCH(DavOutcome, outcome);
    QString why;
    CDavTestServer* s = Server(QStringLiteral("Radicale"), &why);
    if (!s)
        QSKIP(qPrintable(why));
    CDavProxy proxy;
    QVERIFY(proxy.Listen(s->Port()));
    proxy.AddRedirect(from, status, to);
    CDavClient client;
    Configure(client, *s);
    // Made with the server's own address, past the front, so preparing the calendar leaves no
    // trace in the request log.
    const QUrl calendar = NewCalendar(client, *s);
    QVERIFY(calendar.isValid());

    // Discovery from the bare host: Radicale's own 301 of /.well-known/caldav is followed as PROPFIND.
    const auto found = Run<SDavDiscovery>(client, [&](auto done) { client.Discover(proxy.Url(), done); });
    QVERIFY(found);
    QVERIFY2(found->status.Ok(), qPrintable(found->status.details));
    // The first request asks the well-known address and the second follows the redirect, still as
    // PROPFIND. A GET anywhere in the log would mean that the redirect had changed the method.
    QCOMPARE(proxy.Requests().mid(0, 2),
             (QStringList{QStringLiteral("PROPFIND /.well-known/caldav"), QStringLiteral("PROPFIND /")}));
    QVERIFY(!proxy.Requests().join(QLatin1Char(' ')).contains(QLatin1String("GET")));

    // The last section after the closing slash is empty, so the name is the one before it:
    // /tester/cal7/ gives cal7.
    const QString name = calendar.path().section(QLatin1Char('/'), -2, -2);
    // For calendar cal7 this is /old/cal7/r.ics, which the front redirects to the row's target
    // followed by cal7/r.ics.
    const QUrl moved = proxy.Url(from + name + QStringLiteral("/r.ics"));
    const auto put = Run<SDavWritten>(client, [&](auto done) {
        client.Put(moved, Event(QStringLiteral("redir"), QStringLiteral("Moved")), {}, done);
    });
    QVERIFY(put);
    QCOMPARE(put->status.outcome, outcome);
    // Asked of the server directly. That shows what was stored and leaves the PUT as the last
    // entry in the front's log.
    const auto there = Run<SDavFetched>(
        client, [&](auto done) { client.Get(calendar.resolved(QUrl(QStringLiteral("r.ics"))), done); });
    QVERIFY(there);
    if (outcome == DavOutcome::Ok) {
        QVERIFY(there->resource.data.contains("SUMMARY:Moved"));
        // The result names the address where the event ended up, not the one first asked for.
        QCOMPARE(put->url.path(), calendar.path() + QStringLiteral("r.ics"));
        QCOMPARE(proxy.Requests().last(), QStringLiteral("PUT /tester/%1/r.ics").arg(name));
    } else {
        // A redirect that is not followed must leave no event behind.
        QCOMPARE(there->status.outcome, DavOutcome::NotFound);
        QVERIFY(!put->status.message.isEmpty());
    }
}

void TstDavClient::withoutSyncCollection() {
    QString why;
    CDavTestServer* s = Server(QStringLiteral("Radicale"), &why);
    if (!s)
        QSKIP(qPrintable(why));
    // Two clients: this one prepares the calendar on the server itself, and the other sees it
    // through the front alone.
    CDavClient direct;
    Configure(direct, *s);
    const QUrl calendar = NewCalendar(direct, *s);
    QVERIFY(calendar.isValid());
    QVERIFY(!PutNew(direct, calendar.resolved(QUrl(QStringLiteral("a.ics"))), QStringLiteral("nosync"),
                    QStringLiteral("A"))
                 .isEmpty());
    CDavProxy proxy;
    QVERIFY(proxy.Listen(s->Port()));
    proxy.SetHideSyncCollection(true);
    const QUrl viaProxy = proxy.Url(calendar.path());
    CDavClient client;
    Configure(client, *s);

    const auto one = Run<SDavCollection>(client, [&](auto done) { client.ReadCollection(viaProxy, done); });
    QVERIFY(one && one->status.Ok());
    // With sync-collection hidden the flag must be off, while the ctag is still there to detect
    // changes by.
    QVERIFY(!one->calendar.syncCollection);
    QVERIFY(!one->calendar.ctag.isEmpty());
    const auto sync =
        Run<SDavChanges>(client, [&](auto done) { client.SyncCollection(viaProxy, QString(), done); });
    QVERIFY(sync);
    // A refused report is not an invalid token: starting again with an empty token would not help,
    // and one was already used here.
    QCOMPARE(sync->status.outcome, DavOutcome::HttpError);
    QCOMPARE(sync->status.httpStatus, 403);
    // The plain listing is the way that remains. Its ctag equals the one read before, as nothing
    // was written in between.
    const auto listed = Run<SDavListing>(client, [&](auto done) { client.ListMembers(viaProxy, done); });
    QVERIFY(listed && listed->status.Ok());
    QCOMPARE(listed->members.size(), 1);
    QCOMPARE(listed->ctag, one->calendar.ctag);
}

void TstDavClient::authentication_data() {
    QTest::addColumn<bool>("digest");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<DavOutcome>("outcome");
    QTest::newRow("Basic, the right password") << false << kUser << true << DavOutcome::Ok;
    QTest::newRow("Basic, a wrong password") << false << kUser << false << DavOutcome::AuthFailed;
    QTest::newRow("Basic, another user") << false << "nobody" << true << DavOutcome::AuthFailed;
    // No credentials are set where the user is empty, so the true in this row has no effect.
    QTest::newRow("Basic, no credentials") << false << QString() << true << DavOutcome::AuthFailed;
    QTest::newRow("Digest, the right password") << true << kUser << true << DavOutcome::Ok;
    QTest::newRow("Digest, a wrong password") << true << kUser << false << DavOutcome::AuthFailed;
}

void TstDavClient::authentication() {
    QFETCH(bool, digest);
    QFETCH(QString, user);
    QFETCH(bool, rightPassword);
    QFETCH(DavOutcome, outcome);
    QString why;
    // For Digest the front checks the password and passes the request on as Basic, so the Radicale
    // that takes any password will do. The Basic rows need the server that really checks against
    // htpasswd.
    CDavTestServer* s =
        Server(digest ? QStringLiteral("Radicale") : QStringLiteral("Radicale+htpasswd"), &why);
    if (!s)
        QSKIP(qPrintable(why));
    CDavProxy proxy;
    QVERIFY(proxy.Listen(s->Port()));
    if (digest)
        proxy.SetDigest(kUser, m_password, kUser);
    CDavClient client;
    // Configure is left out on purpose: it would set credentials of its own, and for the shared
    // Radicale also Basic without waiting to be asked, which would bypass the challenge under
    // test.
    SDavOptions options;
    options.backoffMs = 20;
    client.SetOptions(options);
    if (!user.isEmpty())
        client.SetCredentials(CDavCredentials(user, rightPassword ? m_password : QStringLiteral("wrong")));
    const auto found = Run<SDavDiscovery>(client, [&](auto done) { client.Discover(proxy.Url(), done); });
    QVERIFY(found);
    QCOMPARE(found->status.outcome, outcome);
    if (outcome == DavOutcome::AuthFailed) {
        QCOMPARE(found->status.message, QStringLiteral("The server refused the user name or password."));
        // One refusal ends it: past the well-known redirect, the first request is refused, then sent once
        // with the credentials (where there are any), and no more.
        const QStringList requests = proxy.Requests();
        for (const QString& r : requests)
            QVERIFY2(requests.count(r) <= 2, qPrintable(requests.join(QLatin1String(", "))));
        QVERIFY2(requests.size() <= 3, qPrintable(requests.join(QLatin1String(", "))));
    } else {
        QCOMPARE(found->principal.path(), QStringLiteral("/tester/"));
    }
}

// What the client has been told to trust before it connects in certificates().
enum class Trust {
    None,
    Accepted,
    OtherFingerprint,
    OtherPort,
};

void TstDavClient::certificates_data() {
    QTest::addColumn<int>("trust");
    QTest::addColumn<DavOutcome>("outcome");
    QTest::newRow("a self-signed server is refused with its fingerprint")
        << int(Trust::None) << DavOutcome::Untrusted;
    QTest::newRow("its accepted fingerprint is trusted") << int(Trust::Accepted) << DavOutcome::Ok;
    QTest::newRow("another accepted fingerprint is not")
        << int(Trust::OtherFingerprint) << DavOutcome::Untrusted;
    // The fingerprint is the right one in this row, so the refusal shows that acceptance is bound
    // to the host and port as well.
    QTest::newRow("the fingerprint accepted for another port is not")
        << int(Trust::OtherPort) << DavOutcome::Untrusted;
}

void TstDavClient::certificates() {
    QFETCH(int, trust);
    QFETCH(DavOutcome, outcome);
    if (!m_noTls.isEmpty())
        QSKIP(qPrintable(m_noTls));
    QString why;
    CDavTestServer* s = Server(QStringLiteral("Radicale"), &why);
    if (!s)
        QSKIP(qPrintable(why));
    CDavProxy proxy;
    // TLS ends at the front, and Radicale behind it is still spoken to in plain HTTP.
    QVERIFY(proxy.Listen(s->Port(), m_certificate, m_key));
    CDavClient client;
    Configure(client, *s);
    const QByteArray sha = m_certificate.digest(QCryptographicHash::Sha256);
    const QString hostPort = QStringLiteral("127.0.0.1:%1").arg(proxy.Port());
    // With None no branch applies and the client knows of no exception. The last two branches get
    // one half of the pair wrong each, first the fingerprint and then the port.
    if (Trust(trust) == Trust::Accepted)
        client.TrustCertificate(hostPort, sha);
    else if (Trust(trust) == Trust::OtherFingerprint)
        client.TrustCertificate(hostPort, QCryptographicHash::hash("other", QCryptographicHash::Sha256));
    else if (Trust(trust) == Trust::OtherPort)
        client.TrustCertificate(QStringLiteral("127.0.0.1:%1").arg(proxy.Port() + 1), sha);
    const auto found = Run<SDavDiscovery>(client, [&](auto done) { client.Discover(proxy.Url(), done); });
    QVERIFY(found);
    QCOMPARE(found->status.outcome, outcome);
    if (outcome == DavOutcome::Untrusted) {
        // The status carries the fingerprint and the address in the form TrustCertificate takes,
        // so a caller can offer them for acceptance and try again.
        QCOMPARE(found->status.certificateSha256, sha);
        QCOMPARE(found->status.hostPort, hostPort);
        // The message shows the fingerprint as upper-case hex pairs with colons, such as AB:CD:EF,
        // for a person to compare.
        QVERIFY2(found->status.message.contains(QString::fromLatin1(sha.toHex(':').toUpper())),
                 qPrintable(found->status.message));
        // Nothing went past the handshake.
        QVERIFY(proxy.Requests().isEmpty());
    } else {
        QCOMPARE(found->principal.path(), QStringLiteral("/tester/"));
    }
}

// The faults the front is set to in transient(). Those that end with success last for one request,
// and the others outlast the client's attempts.
enum class Fault {
    DropAlways,
    DropOnce,
    UnavailableOnce,
    UnavailableAlways,
    Stall,
};

void TstDavClient::transient_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<DavOutcome>("outcome");
    QTest::addColumn<int>(
        "requests"); // at least; Qt itself sends again once where a connection closed unanswered
    QTest::addColumn<QString>("says");
    // The 3 here and in the other failing rows is the number of attempts set in transient(). The 2
    // of the successful rows is the faulty request and its repeat.
    QTest::newRow("closed without an answer every time")
        << int(Fault::DropAlways) << DavOutcome::Unreachable << 3 << "cannot be reached";
    QTest::newRow("closed once, then answered") << int(Fault::DropOnce) << DavOutcome::Ok << 2 << "";
    QTest::newRow("503 with Retry-After once, then answered")
        << int(Fault::UnavailableOnce) << DavOutcome::Ok << 2 << "";
    QTest::newRow("503 every time") << int(Fault::UnavailableAlways) << DavOutcome::Unreachable << 3
                                    << "is not available now";
    QTest::newRow("no answer at all")
        << int(Fault::Stall) << DavOutcome::Unreachable << 3 << "did not answer";
}

void TstDavClient::transient() {
    QFETCH(int, fault);
    QFETCH(DavOutcome, outcome);
    QFETCH(int, requests);
    QFETCH(QString, says);
    QString why;
    CDavTestServer* s = Server(QStringLiteral("Radicale"), &why);
    if (!s)
        QSKIP(qPrintable(why));
    // Creates the calendar without the front, so the faults and the request count apply to the one
    // operation under test.
    CDavClient direct;
    Configure(direct, *s);
    const QUrl calendar = NewCalendar(direct, *s);
    QVERIFY(calendar.isValid());
    CDavProxy proxy;
    QVERIFY(proxy.Listen(s->Port()));
    switch (Fault(fault)) {
    case Fault::DropAlways:
        // Far more than the few requests the client may send, so the fault does not run out during
        // the test.
        proxy.SetDropRequests(1000);
        break;
    case Fault::DropOnce:
        proxy.SetDropRequests(1);
        break;
    case Fault::UnavailableOnce:
        // Retry-After is 0, which permits the repeat at once.
        proxy.SetUnavailable(1, 0);
        break;
    case Fault::UnavailableAlways:
        proxy.SetUnavailable(1000, 0);
        break;
    case Fault::Stall:
        proxy.SetStall(true);
        break;
    }
    CDavClient client;
    Configure(client, *s);
    SDavOptions options = client.Options();
    options.attempts = 3;
    // Short only where nothing will answer: a loaded machine must not turn a slow answer into a retry.
    options.timeoutMs = Fault(fault) == Fault::Stall ? 300 : 20000;
    // Ten milliseconds between attempts for most rows. UnavailableOnce replaces it with 600000 ms,
    // well past the 120000 ms that Run waits, so a client that ignored Retry-After would fail the
    // row.
    options.backoffMs = 10;
    // Only its Retry-After: 0 lets this case end before the end of the test's patience.
    if (Fault(fault) == Fault::UnavailableOnce)
        options.backoffMs = options.maxBackoffMs = 10 * 60 * 1000;
    client.SetOptions(options);
    const auto one = Run<SDavCollection>(
        client, [&](auto done) { client.ReadCollection(proxy.Url(calendar.path()), done); });
    QVERIFY(one);
    QCOMPARE(one->status.outcome, outcome);
    // The upper limit allows for Qt's own repeat of each attempt: with three attempts, six
    // requests at most.
    QVERIFY2(proxy.Requests().size() >= requests && proxy.Requests().size() <= 2 * options.attempts,
             qPrintable(proxy.Requests().join(QLatin1String(", "))));
    // Where connections are not closed again and again, the count must be exact: more requests
    // than listed would mean an unneeded retry.
    if (Fault(fault) != Fault::DropAlways)
        QCOMPARE(proxy.Requests().size(), requests);
    // The successful rows give an empty text, which any message contains, so this check bears on
    // the failing rows.
    QVERIFY2(one->status.message.contains(says), qPrintable(one->status.message));
    // Once the callback has come, no request or waiting retry may be left in the client.
    QCOMPARE(client.PendingCount(), 0);
}

void TstDavClient::serverStopped() {
    // A private server, because it is stopped halfway and the later tests still need the shared
    // one.
    CDavTestServer server(CDavTestServer::Kind::Radicale);
    if (!server.Start())
        QSKIP(qPrintable(QStringLiteral("Radicale cannot start: %1").arg(server.MissingPackage())));
    CDavClient client;
    SDavOptions options;
    options.attempts = 2;
    options.backoffMs = 10;
    // Configure would not set this for a server other than the shared one, so the options and
    // credentials are given by hand.
    options.forceBasicAuth = true;
    client.SetOptions(options);
    client.SetCredentials(CDavCredentials(kUser, QStringLiteral("unused")));
    // A successful run first shows that the later failure comes from the stop and not from the
    // setup.
    const auto before = Run<SDavDiscovery>(client, [&](auto done) { client.Discover(server.Url(), done); });
    QVERIFY(before && before->status.Ok());
    server.Stop();
    // The server keeps its port number after Stop, so this goes to the same address, where nothing
    // listens any longer.
    const auto after = Run<SDavDiscovery>(client, [&](auto done) { client.Discover(server.Url(), done); });
    QVERIFY(after);
    QCOMPARE(after->status.outcome, DavOutcome::Unreachable);
    QVERIFY2(after->status.message.contains(QLatin1String("cannot be reached")),
             qPrintable(after->status.message));
}

void TstDavClient::replyTooLarge() {
    QString why;
    CDavTestServer* s = Server(QStringLiteral("Radicale"), &why);
    if (!s)
        QSKIP(qPrintable(why));
    CDavClient client;
    Configure(client, *s);
    const QUrl calendar = NewCalendar(client, *s);
    QVERIFY(calendar.isValid());
    // The summary alone has 5000 characters, so a reply that holds this event must exceed the
    // limit of 2000 bytes set below.
    QVERIFY(!PutNew(client, calendar.resolved(QUrl(QStringLiteral("big.ics"))), QStringLiteral("big"),
                    QString(5000, QLatin1Char('x')))
                 .isEmpty());
    // Lowered after the calendar and the event are in place, so the limit cannot disturb the
    // preparation.
    SDavOptions options = client.Options();
    options.maxReplyBytes = 2000;
    client.SetOptions(options);
    const auto got = Run<SDavResources>(client, [&](auto done) {
        client.Multiget(calendar, {calendar.path() + QStringLiteral("big.ics")}, done);
    });
    QVERIFY(got);
    // The operation as a whole fails; a cut-off event is not handed over as if it were complete.
    QCOMPARE(got->status.outcome, DavOutcome::BadReply);
    QVERIFY2(got->status.message.contains(QLatin1String("larger than")), qPrintable(got->status.message));
}

// A token older than Radicale's max_sync_token_age is refused as unknown.
void TstDavClient::expiredToken() {
    // The third field lets a sync token live for one second. The server is private because the
    // shared ones keep their default.
    CDavTestServer server(CDavTestServer::Kind::Radicale, {{}, {}, 1});
    if (!server.Start())
        QSKIP(qPrintable(QStringLiteral("Radicale cannot start: %1").arg(server.MissingPackage())));
    CDavClient client;
    Configure(client, server);
    // Configure gave this server the user name but not Basic at once, which it reserves for the
    // shared Radicale; the rest of its options are kept.
    SDavOptions options = client.Options();
    options.forceBasicAuth = true;
    client.SetOptions(options);
    client.SetCredentials(CDavCredentials(kUser, QStringLiteral("unused")));
    const QUrl calendar = NewCalendar(client, server);
    QVERIFY(calendar.isValid());
    QVERIFY(!PutNew(client, calendar.resolved(QUrl(QStringLiteral("a.ics"))), QStringLiteral("old"),
                    QStringLiteral("A"))
                 .isEmpty());
    const auto first =
        Run<SDavChanges>(client, [&](auto done) { client.SyncCollection(calendar, QString(), done); });
    QVERIFY(first && first->status.Ok());
    // The token ages past one second while another change makes a newer one.
    QTest::qWait(2500);
    // This event makes the state differ from the first one, so the next sync needs a token of its
    // own.
    QVERIFY(!PutNew(client, calendar.resolved(QUrl(QStringLiteral("b.ics"))), QStringLiteral("new"),
                    QStringLiteral("B"))
                 .isEmpty());
    const auto newer =
        Run<SDavChanges>(client, [&](auto done) { client.SyncCollection(calendar, QString(), done); });
    QVERIFY(newer && newer->status.Ok());
    // The token from the first report was valid when issued, unlike the unknown one in
    // syncCollection(), yet the client must report both in the same way.
    const auto stale =
        Run<SDavChanges>(client, [&](auto done) { client.SyncCollection(calendar, first->syncToken, done); });
    QVERIFY(stale);
    QCOMPARE(stale->status.outcome, DavOutcome::InvalidSyncToken);
    QVERIFY(!stale->status.message.isEmpty());
}

// Runs on a QCoreApplication, so no display is needed, while the event loop that the network calls
// and timers depend on is there.
QTEST_GUILESS_MAIN(TstDavClient)
#include "tst_davclient.moc"
