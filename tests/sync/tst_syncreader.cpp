// The server's side of a sync against Radicale: what is new, changed or gone since the state, read with
// the token, listed again after an expired token without reading unchanged members, and listed by ETag
// where sync-collection is not used.
#include "sync/syncreader.h"
#include "synctestsupport.h"

#include <QTest>
#include <optional>

namespace {

// Checks ReadServerView against a running Radicale server. For each row, view() makes a new
// calendar, writes the members a, b and c, and builds the state that a finished sync would have
// left. It then alters that state, the server or both according to the row's Case, reads the view
// once, and compares what was listed, read and removed and how many requests it took. The server
// is shared by the rows and started before the first one; without it they are skipped.
const QString kUser = QStringLiteral("tester");

using synctest::Run;

QByteArray Event(const QString& uid, const QString& summary) {
    return synctest::EventText(uid, summary, false);
}

enum class Case {
    First,
    Unchanged,
    ChangedThere,
    RemovedThere,
    ExpiredToken,
    ExpiredTokenChanged,
    Listing,
    ListingChanged,
    Journal,
};

} // namespace

class TstSyncReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void view_data();
    void view();

private:
    synctest::SRadicale m_radicale;
    // Raised once per row and used in both the calendar's URL and the UIDs, so one row's writes
    // can't show up in another's view.
    int m_calendars = 0;
};

void TstSyncReader::initTestCase() {
    m_radicale.Start();
}

void TstSyncReader::cleanupTestCase() {
    m_radicale.server.reset();
}

void TstSyncReader::view_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QStringList>("members"); // names of the members listed
    QTest::addColumn<QStringList>("read");    // and of those read
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<bool>("restarted");
    QTest::addColumn<int>("requests");
    const QStringList all{"a", "b", "c"};
    // The request counts in this table add up as 1 for the listing, 1 more if any member is read,
    // however many, and 1 more if the token was refused. Here that is 1 + 1 = 2; an expired token
    // with b changed makes 3.
    QTest::newRow("first sync") << int(Case::First) << true << all << all << QStringList() << false << 2;
    QTest::newRow("nothing changed: one request")
        << int(Case::Unchanged) << false << QStringList() << QStringList() << QStringList() << false << 1;
    QTest::newRow("changed there") << int(Case::ChangedThere) << false << QStringList{"b"} << QStringList{"b"}
                                   << QStringList() << false << 2;
    QTest::newRow("removed there") << int(Case::RemovedThere) << false << QStringList() << QStringList()
                                   << QStringList{"c"} << false << 1;
    QTest::newRow("expired token: listed, nothing read again")
        << int(Case::ExpiredToken) << true << all << QStringList() << QStringList() << true << 2;
    QTest::newRow("expired token: only the changed one read")
        << int(Case::ExpiredTokenChanged) << true << all << QStringList{"b"} << QStringList() << true << 3;
    // The token is still good, so restarted is false; the pending intent alone turns the read into
    // a full listing. Only b is read, as its ETag no longer matches the state.
    QTest::newRow("a journal left: listed whole, the written member read")
        << int(Case::Journal) << true << all << QStringList{"b"} << QStringList() << false << 2;
    QTest::newRow("without sync-collection")
        << int(Case::Listing) << true << all << QStringList() << QStringList() << false << 1;
    QTest::newRow("without sync-collection, changed there")
        << int(Case::ListingChanged) << true << all << QStringList{"b"} << QStringList() << false << 2;
}

void TstSyncReader::view() {
    QFETCH(int, kind);
    QFETCH(bool, full);
    QFETCH(QStringList, members);
    QFETCH(QStringList, read);
    QFETCH(QStringList, removed);
    QFETCH(bool, restarted);
    QFETCH(int, requests);
    if (!m_radicale.server)
        QSKIP(qPrintable(m_radicale.missing));
    CDavClient client;
    SDavOptions options;
    options.timeoutMs = 20000;
    options.backoffMs = 20;
    options.forceBasicAuth = true;
    client.SetOptions(options);
    client.SetCredentials(CDavCredentials(kUser, QStringLiteral("unused")));
    const QUrl calendar = m_radicale.server->Url(m_radicale.server->CalendarHome(kUser) +
                                                 QStringLiteral("reader%1/").arg(++m_calendars));
    const auto made =
        Run<SDavStatus>(client, [&](auto done) { client.MakeCalendar(calendar, "Reader", done); });
    QVERIFY(made && made->Ok());
    // Resolving a relative name works because the calendar's URL ends in a slash; without it the
    // last path segment would be replaced.
    const auto url = [&calendar](const QString& name) { return calendar.resolved(QUrl(name + ".ics")); };
    // Turns an href key back into a, b or c. An unknown key is returned as it is, so it appears in
    // the failed comparison instead of being lost.
    const auto name = [&calendar](const QString& key) {
        for (const char* n : {"a", "b", "c"}) {
            if (CDavClient::HrefKey(calendar, calendar.resolved(QUrl(QLatin1String(n) + ".ics")).path()) ==
                key)
                return QString::fromLatin1(n);
        }
        return key;
    };
    SSyncState state;
    state.calendarUrl = calendar.toString();
    for (const char* n : {"a", "b", "c"}) {
        const QString uid = QStringLiteral("reader-%1-%2").arg(m_calendars).arg(QLatin1String(n));
        const auto put = Run<SDavWritten>(
            client, [&](auto done) { client.Put(url(n), Event(uid, QLatin1String(n)), {}, done); });
        QVERIFY(put && put->status.Ok() && !put->etag.isEmpty());
        state.entries << SSyncEntry{uid, url(n).path(), put->etag, 1, {}};
    }
    // The token must be taken after the three writes and before the row's own change. Earlier, an
    // unchanged calendar would report members; later, the change would be missed.
    const auto listed =
        Run<SDavChanges>(client, [&](auto done) { client.SyncCollection(calendar, {}, done); });
    QVERIFY(listed && listed->status.Ok());
    state.syncToken = listed->syncToken;
    if (Case(kind) == Case::First) {
        state.entries.clear();
        state.syncToken.clear();
    }
    // Only the token is replaced. The entries keep their ETags, which is how the new listing can
    // tell that unchanged members needn't be read.
    if (Case(kind) == Case::ExpiredToken || Case(kind) == Case::ExpiredTokenChanged)
        state.syncToken = QStringLiteral(
            "http://radicale.org/ns/sync/0000000000000000000000000000000000000000000000000000000000000000");
    // Together with the write to b below, this is a sync that stopped midway: the server has the
    // new text, the intent is still noted, and the entry holds the old ETag.
    if (Case(kind) == Case::Journal)
        state.intents << SSyncIntent{SyncIntentOp::Put, state.entries[1].uid, state.entries[1].href,
                                     state.entries[1].etag, 2};
    if (Case(kind) == Case::ChangedThere || Case(kind) == Case::ExpiredTokenChanged ||
        Case(kind) == Case::ListingChanged || Case(kind) == Case::Journal) {
        // The new ETag is deliberately not put into state.entries, so the stored one is out of
        // date and b counts as changed.
        const auto put = Run<SDavWritten>(client, [&](auto done) {
            client.Put(url("b"), Event(state.entries[1].uid, "B2"), state.entries[1].etag, done);
        });
        QVERIFY(put && put->status.Ok());
    }
    if (Case(kind) == Case::RemovedThere) {
        const auto gone = Run<SDavDeleted>(client, [&](auto done) { client.Delete(url("c"), {}, done); });
        QVERIFY(gone && gone->status.Ok());
    }
    const bool syncCollection = Case(kind) != Case::Listing && Case(kind) != Case::ListingChanged;
    const auto view = Run<SServerView>(
        client, [&](auto done) { ReadServerView(client, calendar, state, syncCollection, done); });
    QVERIFY(view);
    QVERIFY2(view->status.Ok(), qPrintable(view->status.details));
    QCOMPARE(view->fullListing, full);
    QCOMPARE(view->tokenRestarted, restarted);
    QCOMPARE(view->requests, requests);
    // Without sync-collection the view must return no token, even though the state passed in still
    // has one.
    QCOMPARE(view->syncToken.isEmpty(), !syncCollection);
    QStringList got;
    for (const SPlanServer& m : view->members)
        got << name(m.href);
    got.sort();
    QCOMPARE(got, members);
    got.clear();
    for (auto i = view->read.cbegin(); i != view->read.cend(); ++i) {
        got << name(i.key());
        // What was read carries its event's UID and fields, for matching.
        QVERIFY(i->uid.startsWith(QStringLiteral("reader-%1-").arg(m_calendars)));
        QVERIFY(!i->key.isEmpty());
        QVERIFY2(i->exact, qPrintable(i->lines.join('\n')));
        QCOMPARE(int(i->events.size()), 1);
    }
    got.sort();
    QCOMPARE(got, read);
    // A member that was listed but not read has an empty UID, the short "href:etag" form in the
    // plan's tests.
    for (const SPlanServer& m : view->members) {
        const bool wasRead = view->read.contains(m.href);
        QCOMPARE(m.uid.isEmpty(), !wasRead);
    }
    // Needs no sorting, as no row expects more than one removed member.
    got.clear();
    for (const QString& r : view->removed)
        got << name(r);
    QCOMPARE(got, removed);
}

QTEST_GUILESS_MAIN(TstSyncReader)
#include "tst_syncreader.moc"
