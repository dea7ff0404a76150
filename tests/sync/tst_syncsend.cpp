// The plan's requests against Radicale: a new event with If-None-Match, a change over its ETag, a stale
// ETag left for the next sync, deletions, the journal line before each request, the times tied to the
// system's zone, and a stop before a request.
#include "interchange/icalexport.h"
#include "interchange/icalimport.h"
#include "store/vantrydoc.h"
#include "sync/syncsend.h"
#include "sync/syncstate.h"
#include "synctestsupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// Rows of one table run against a single server that lives as long as the test object's run;
// otherwise they share just the calendar counter. A row makes its own calendar and temporary
// folder, brings the server's copy to the state its kind calls for, and hands SendSteps a plan of
// two steps. Three places are then checked in turn: the returned result, the journal in the state
// file, and the member fetched back from the server. The client answers through callbacks, which
// Run turns into a value that must be tested before use.
const QString kUser = QStringLiteral("tester");

using synctest::Imported;
using synctest::Run;

// How the server's copy stands when the plan is sent. Stale and DeleteStale write the member
// twice, so the plan holds the ETag of the first write; Stopped is set up like Changed, but the
// run is refused.
enum class Case {
    New,
    Changed,
    Stale,
    Delete,
    DeleteStale,
    Stopped,
};

} // namespace

class TstSyncSend : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void send_data();
    void send();

private:
    synctest::SRadicale m_radicale;
    // Names both the calendar and the uid, send1/ and send-1 in the first row that gets that far,
    // so no row meets what an earlier one left on the shared server.
    int m_calendars = 0;
};

void TstSyncSend::initTestCase() {
    m_radicale.Start();
}

void TstSyncSend::cleanupTestCase() {
    m_radicale.server.reset();
}

// ok is the status of the whole run, done the fate of the one step sent. A stale ETag gives true
// and false: the step was refused, the run did not fail.
void TstSyncSend::send_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("stale");
    QTest::addColumn<QString>("summaryAfter"); // on the server; empty: no member there
    QTest::newRow("a new event") << int(Case::New) << true << true << 0 << "Mine";
    QTest::newRow("a change over its ETag") << int(Case::Changed) << true << true << 0 << "Mine";
    QTest::newRow("a stale ETag is left for the next sync")
        << int(Case::Stale) << true << false << 1 << "Theirs2";
    QTest::newRow("a deletion over its ETag") << int(Case::Delete) << true << true << 0 << "";
    QTest::newRow("a stale deletion is left") << int(Case::DeleteStale) << true << false << 1 << "Theirs2";
    QTest::newRow("stopped before the request") << int(Case::Stopped) << false << false << 0 << "Theirs";
}

void TstSyncSend::send() {
    QFETCH(int, kind);
    QFETCH(bool, ok);
    QFETCH(bool, done);
    QFETCH(int, stale);
    QFETCH(QString, summaryAfter);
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
                                                 QStringLiteral("send%1/").arg(++m_calendars));
    const auto made = Run<SDavStatus>([&](auto d) { client.MakeCalendar(calendar, "Send", d); });
    QVERIFY(made && made->Ok());
    const QString uid = QStringLiteral("send-%1").arg(m_calendars);
    const QUrl member = calendar.resolved(QUrl(uid + ".ics"));

    QTemporaryDir dir;
    const QString path = dir.filePath("cal.orv");
    QString error;
    // The journal is appended to an existing state file, so an empty state is saved first.
    QVERIFY(SaveSyncState(path, SSyncState{}, &error));
    CVantryDoc doc;
    // The document says Mine in every row while the server is given Theirs, so the summary found
    // at the end tells whose copy won.
    doc.AddEvent(Imported(uid, "Mine"));

    // With href and etag empty this is the step of a new event; the other kinds fill both from the
    // member they put on the server.
    SPlanStep step{PlanAction::Send, uid, {}, {}};
    if (Case(kind) != Case::New) {
        const auto put = Run<SDavWritten>([&](auto d) {
            client.Put(member, ExportICalendar({Imported(uid, "Theirs").get()}).text, {}, d);
        });
        QVERIFY(put && put->status.Ok() && !put->etag.isEmpty());
        step.href = member.path();
        step.etag = put->etag;
        // The second write changes the member's ETag while step.etag keeps the first. In the Stale
        // row Theirs becomes Theirs2, and a request carrying the ETag of Theirs must leave Theirs2
        // alone.
        if (Case(kind) == Case::Stale || Case(kind) == Case::DeleteStale) {
            const auto again = Run<SDavWritten>([&](auto d) {
                client.Put(member, ExportICalendar({Imported(uid, "Theirs2").get()}).text, put->etag, d);
            });
            QVERIFY(again && again->status.Ok());
        }
        if (Case(kind) == Case::Delete || Case(kind) == Case::DeleteStale)
            step.action = PlanAction::DeleteThere;
    }
    SSyncPlan plan;
    // The Link step sends nothing: results and journal must count 1 although the plan has two
    // steps.
    plan.steps << SPlanStep{PlanAction::Link, QStringLiteral("other"), QStringLiteral("/x"), {}} << step;
    SSendContext context;
    context.client = &client;
    context.calendar = calendar;
    context.calendarPath = path;
    context.zone = QTimeZone("Europe/Berlin");
    if (Case(kind) == Case::Stopped)
        context.before = [](int) { return false; };
    const auto sent = Run<SSent>([&](auto d) { SendSteps(context, doc, plan, d); });
    QVERIFY(sent);
    QCOMPARE(sent->status.Ok(), ok);
    QCOMPARE(sent->stale, stale);
    QCOMPARE(sent->steps.size(), Case(kind) == Case::Stopped ? 0 : 1);
    if (!sent->steps.isEmpty()) {
        QCOMPARE(sent->steps[0].done, done);
        // A new event's step had no href, so this also checks that SendSteps named the member
        // after the uid, with .ics.
        QCOMPARE(CDavClient::HrefKey(calendar, sent->steps[0].step.href),
                 CDavClient::HrefKey(calendar, member.path()));
        if (done && step.action == PlanAction::Send) {
            QVERIFY(!sent->steps[0].etag.isEmpty());
            QVERIFY(sent->steps[0].fingerprint != 0);
        }
    }
    // The journal names the request before it was sent; none when it was never sent.
    const SSyncStateRead journal = LoadSyncState(path);
    // The intent is still there after the answer, for a stale step too: it takes a full save to
    // clear the journal, and none is made here.
    QCOMPARE(journal.state.intents.size(), Case(kind) == Case::Stopped ? 0 : 1);
    if (!journal.state.intents.isEmpty()) {
        QCOMPARE(journal.state.intents[0].uid, uid);
        QCOMPARE(journal.state.intents[0].ifMatch, step.etag);
        QCOMPARE(journal.state.intents[0].op,
                 step.action == PlanAction::Send ? SyncIntentOp::Put : SyncIntentOp::Delete);
    }

    const auto got = Run<SDavFetched>([&](auto d) { client.Get(member, d); });
    QVERIFY(got);
    if (summaryAfter.isEmpty()) {
        QCOMPARE(got->status.outcome, DavOutcome::NotFound);
        return;
    }
    QVERIFY(got->status.Ok());
    // iCalendar folds a long line as CRLF and a space; taking the pair out joins it again, so a
    // fold cannot hide the text searched for.
    const QByteArray text = QByteArray(got->resource.data).replace("\r\n ", "");
    // The line end is part of the search, so Theirs does not match Theirs2.
    QVERIFY2(text.contains("SUMMARY:" + summaryAfter.toUtf8() + "\r\n"), text.constData());
    // Mine is the one text SendSteps uploaded; the others were put by the test itself, with no
    // zone given.
    if (summaryAfter == QLatin1String("Mine")) {
        // Uploaded with the zone's name and its rules, not as floating times.
        QVERIFY2(text.contains("DTSTART;TZID=Europe/Berlin:20270105T090000"), text.constData());
        QVERIFY(text.contains("BEGIN:VTIMEZONE"));
    }
}

QTEST_GUILESS_MAIN(TstSyncSend)
#include "tst_syncsend.moc"
