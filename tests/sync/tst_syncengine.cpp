// Whole syncs against Radicale: a first sync of two non-empty sides, then one change on either side or
// both, each checked on both sides afterwards; a dry run; nothing changed asks one request.
#include "davtestserver.h"
#include "interchange/icalexport.h"
#include "interchange/icalimport.h"
#include "model/eventitem.h"
#include "store/vantrydoc.h"
#include "sync/syncengine.h"
#include "sync/syncstate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// The limit for one Run() call, which may cover a whole sync of several requests. It is six times
// the 20-second timeout that SetUp() gives the client, and the wait ends as soon as the answer
// arrives.
constexpr int kWaitMs = 120000;
const QString kUser = QStringLiteral("tester");

// Turns a call that answers through a callback into one that returns its answer. The function
// passed in gets the callback and starts the work, and qWaitFor() runs the event loop so that
// network replies can arrive. After a timeout the result is empty, so callers must test it before
// they read it.
template <class R, class F> std::optional<R> Run(F&& start) {
    std::optional<R> out;
    start([&out](R r) { out = std::move(r); });
    if (!QTest::qWaitFor([&out] { return out.has_value(); }, kWaitMs))
        qWarning("no answer in time");
    return out;
}

// The times are the same for each event, so two versions under one UID differ in the summary
// alone. Both values go into a single arg() call, which does not look for placeholders inside the
// inserted text.
QByteArray Text(const QString& uid, const QString& summary) {
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quenby Works//Orvana tests//EN\r\n"
                          "BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20270101T120000Z\r\nDTSTART:20270105T090000\r\n"
                          "DTEND:20270105T100000\r\nSUMMARY:%2\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        .arg(uid, summary)
        .toUtf8();
}

// Local events pass through the same text and importer as the server's members. This gives
// "shared" equal fields on both sides, which the first sync needs to link the two instead of
// finding a conflict. The result is null if the text yields no event.
std::unique_ptr<CEventItem> Imported(const QString& uid, const QString& summary) {
    SImportResult r = ImportICalendar(Text(uid, summary), {});
    return r.events.empty() ? nullptr : std::move(r.events.front());
}

// The change made between the first and the second sync. The table carries it as an int, and the
// switch in sync() acts on it.
enum class Case {
    Nothing,
    EditHere,
    EditThere,
    DeleteHere,
    DeleteThere,
    ConflictBoth,
    ConflictServer,
    ConflictLocal,
    DeletedHereEditedThere,
    Stale,
};

} // namespace

// Lets a test table hold the counts in a column. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(SSyncCounts)

// Shown by QCOMPARE when two counts differ.
char* toString(const SSyncCounts& c) {
    return QTest::toString(SyncCountsLine(c));
}

class TstSyncEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void dryRun();
    void sync_data();
    void sync();
    void stopped_data();
    void stopped();

private:
    // A calendar on the server with "shared" and "theirs", and a file with "shared" and "mine".
    bool Prepare(CDavClient& client, QUrl& calendar, QTemporaryDir& dir, QString& path);
    QStringList Summaries(CDavClient& client, const QUrl& calendar);

    // Null when Radicale's package is missing. Each test checks this before using the server and
    // skips with the text in m_missing.
    std::unique_ptr<CDavTestServer> m_radicale;
    QString m_missing;
    // Numbers the calendars, so each call of Prepare() gets a new one and no row sees members left
    // by another.
    int m_calendars = 0;
};

void TstSyncEngine::initTestCase() {
    m_radicale = std::make_unique<CDavTestServer>(CDavTestServer::Kind::Radicale);
    if (!m_radicale->Start()) {
        // A missing package leads to skipped tests, but any other reason for not starting is a
        // failure and ends the run here.
        QVERIFY2(!m_radicale->MissingPackage().isEmpty(), qPrintable(m_radicale->Error()));
        m_missing = QStringLiteral("Radicale cannot start: the Debian package %1 is not installed")
                        .arg(m_radicale->MissingPackage());
        // The server object goes last, since the message above still asks it for the package name.
        m_radicale.reset();
    }
}

void TstSyncEngine::cleanupTestCase() {
    m_radicale.reset();
}

// The short back-off keeps waits between retries small.
static void SetUp(CDavClient& client) {
    SDavOptions options;
    options.timeoutMs = 20000;
    options.backoffMs = 20;
    options.forceBasicAuth = true;
    client.SetOptions(options);
    client.SetCredentials(CDavCredentials(kUser, QStringLiteral("unused")));
}

// Leaves each side with one event the other lacks, so a first sync has one to send, one to receive
// and one to link. Failures are returned as false because QVERIFY leaves a function with a plain
// return, which does not fit a bool result.
bool TstSyncEngine::Prepare(CDavClient& client, QUrl& calendar, QTemporaryDir& dir, QString& path) {
    // The slash at the end matters: resolved() puts "shared.ics" below the calendar, whereas
    // without the slash it would replace the calendar's own name.
    calendar =
        m_radicale->Url(m_radicale->CalendarHome(kUser) + QStringLiteral("engine%1/").arg(++m_calendars));
    const auto made = Run<SDavStatus>([&](auto d) { client.MakeCalendar(calendar, "Engine", d); });
    if (!made || !made->Ok())
        return false;
    for (const char* uid : {"shared", "theirs"}) {
        // Members are named by UID plus ".ics", and the later edits and deletions on the server
        // rely on that name. The empty argument stands where editThere() passes an ETag; here the
        // member is new and has none.
        const auto put = Run<SDavWritten>([&](auto d) {
            client.Put(calendar.resolved(QUrl(QString::fromLatin1(uid) + ".ics")),
                       Text(QString::fromLatin1(uid), QString::fromLatin1(uid)), {}, d);
        });
        if (!put || !put->status.Ok())
            return false;
    }
    path = dir.filePath("cal.orv");
    CVantryDoc doc;
    doc.AddEvent(Imported("shared", "shared"));
    doc.AddEvent(Imported("mine", "mine"));
    // The document ends with this function, so the tests start from what was written to the file.
    return doc.OnSaveDocument(path, false).ok;
}

// Reads the server's side without the sync engine, so the engine's work is checked independently.
// A sync-collection request without a token lists all members, and the multiget then fetches their
// text. If a request fails, the list stays short and the caller's comparison fails.
QStringList TstSyncEngine::Summaries(CDavClient& client, const QUrl& calendar) {
    const auto changes = Run<SDavChanges>([&](auto d) { client.SyncCollection(calendar, {}, d); });
    QStringList hrefs;
    if (changes)
        for (const SDavEtag& e : changes->changed)
            hrefs << e.href;
    const auto got = Run<SDavResources>([&](auto d) { client.Multiget(calendar, hrefs, d); });
    QStringList out;
    if (got)
        for (const SDavResource& r : got->resources) {
            SImportResult imported = ImportICalendar(r.data, {});
            for (const auto& e : imported.events)
                out << e->GetDescription();
        }
    out.sort();
    return out;
}

void TstSyncEngine::dryRun() {
    if (!m_radicale)
        QSKIP(qPrintable(m_missing));
    CDavClient client;
    SetUp(client);
    QUrl calendar;
    QTemporaryDir dir;
    QString path;
    QVERIFY(Prepare(client, calendar, dir, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are kept so that even a rewrite with equal events would be noticed. The file is
    // closed afterwards because a QFile that is open cannot be opened again below.
    const QByteArray before = file.readAll();
    file.close();

    CVantryDoc doc;
    QVERIFY(doc.OnOpenDocument(path).ok);
    CSyncEngine engine(client, doc);
    SSyncRequest request;
    request.calendar = calendar;
    request.dryRun = true;
    const auto result = Run<SSyncResult>([&](auto d) { engine.Run(request, d); });
    QVERIFY(result);
    QVERIFY2(result->ok, qPrintable(result->error));
    // "shared" is on both sides with equal fields: linked, neither sent nor received.
    QCOMPARE(result->counts, (SSyncCounts{1, 1, 0, 0, 0}));
    // This line also gives the order of the numbers in the braces used throughout: sent, received,
    // deleted here, deleted there, conflicts.
    QCOMPARE(SyncCountsLine(result->counts),
             QStringLiteral("Sent: 1, Received: 1, Deleted here: 0, Deleted there: 0, Conflicts: 0"));
    // Nothing changed on either side, and no binding was written.
    QCOMPARE(doc.GetAllEvents().size(), 2);
    QVERIFY(!doc.IsModified());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // A stored binding would make a later sync treat these events as already matched, so a dry run
    // must leave no state file.
    QCOMPARE(LoadSyncState(path).file, SyncStateFile::Missing);
    // The counted send did not take place: "mine" is still absent from the server.
    QCOMPARE(Summaries(client, calendar), (QStringList{"shared", "theirs"}));
}

void TstSyncEngine::sync_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<SSyncCounts>("counts"); // of the second sync
    QTest::addColumn<QStringList>("here");   // summaries here afterwards, sorted
    QTest::addColumn<QStringList>("there");  // summaries on the server afterwards, sorted
    // After the first sync both sides hold these three, and each row's change starts from them.
    const QStringList all{"mine", "shared", "theirs"};
    const int both = int(ConflictMode::Both);
    QTest::newRow("nothing changed") << int(Case::Nothing) << both << SSyncCounts{} << all << all;
    QTest::newRow("edited here") << int(Case::EditHere) << both << SSyncCounts{1, 0, 0, 0, 0}
                                 << QStringList{"mine 2", "shared", "theirs"}
                                 << QStringList{"mine 2", "shared", "theirs"};
    QTest::newRow("edited there") << int(Case::EditThere) << both << SSyncCounts{0, 1, 0, 0, 0}
                                  << QStringList{"mine", "shared", "theirs 2"}
                                  << QStringList{"mine", "shared", "theirs 2"};
    // A deletion made here is carried out on the server, so it counts in the fourth place. The
    // next row is the mirror image and counts in the third.
    QTest::newRow("deleted here") << int(Case::DeleteHere) << both << SSyncCounts{0, 0, 0, 1, 0}
                                  << QStringList{"shared", "theirs"} << QStringList{"shared", "theirs"};
    QTest::newRow("deleted there") << int(Case::DeleteThere) << both << SSyncCounts{0, 0, 1, 0, 0}
                                   << QStringList{"mine", "shared"} << QStringList{"mine", "shared"};
    // Keeping both turns one event into two on each side. The server's version is received and the
    // local one is sent as a copy, hence one sent, one received and one conflict.
    const QStringList kept{"mine", "shared here", "shared there", "theirs"};
    QTest::newRow("conflict, both kept")
        << int(Case::ConflictBoth) << both << SSyncCounts{1, 1, 0, 0, 1} << kept << kept;
    // The local edit is given up, so the conflict costs one receive and no send. In the next row
    // the local version wins, with one send and no receive.
    QTest::newRow("conflict, the server's")
        << int(Case::ConflictServer) << int(ConflictMode::Server) << SSyncCounts{0, 1, 0, 0, 1}
        << QStringList{"mine", "shared there", "theirs"} << QStringList{"mine", "shared there", "theirs"};
    QTest::newRow("conflict, the local")
        << int(Case::ConflictLocal) << int(ConflictMode::Local) << SSyncCounts{1, 0, 0, 0, 1}
        << QStringList{"mine", "shared here", "theirs"} << QStringList{"mine", "shared here", "theirs"};
    // A change beats a deletion.
    // The member changed between the reading and the send: the 412 leaves the send for the next sync.
    QTest::newRow("stale ETag") << int(Case::Stale) << both << SSyncCounts{}
                                << QStringList{"mine 2", "shared", "theirs"}
                                << QStringList{"mine there", "shared", "theirs"};
    // The server's edited version brings the event back here. It counts as a plain receive,
    // neither a deletion nor a conflict.
    QTest::newRow("deleted here, edited there")
        << int(Case::DeletedHereEditedThere) << both << SSyncCounts{0, 1, 0, 0, 0}
        << QStringList{"mine", "shared", "theirs 2"} << QStringList{"mine", "shared", "theirs 2"};
}

// Runs three syncs on one calendar: the first binds it, the second carries the row's change, and
// the third shows whether the second left anything undone. The document is opened again from disk
// before the second and the third, so each depends on what was saved.
void TstSyncEngine::sync() {
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(SSyncCounts, counts);
    QFETCH(QStringList, here);
    QFETCH(QStringList, there);
    if (!m_radicale)
        QSKIP(qPrintable(m_missing));
    CDavClient client;
    SetUp(client);
    QUrl calendar;
    QTemporaryDir dir;
    QString path;
    QVERIFY(Prepare(client, calendar, dir, path));

    // The first sync binds the calendar and adds no duplicate of "shared".
    {
        CVantryDoc doc;
        QVERIFY(doc.OnOpenDocument(path).ok);
        CSyncEngine engine(client, doc);
        SSyncRequest request;
        request.calendar = calendar;
        const auto first = Run<SSyncResult>([&](auto d) { engine.Run(request, d); });
        QVERIFY(first);
        QVERIFY2(first->ok, qPrintable(first->error));
        QCOMPARE(first->counts, (SSyncCounts{1, 1, 0, 0, 0}));
        // The test does not save after the run, so an unmodified document means that the engine
        // saved what it received.
        QVERIFY(!doc.IsModified());
    }
    QCOMPARE(Summaries(client, calendar), (QStringList{"mine", "shared", "theirs"}));
    const SSyncStateRead bound = LoadSyncState(path);
    QCOMPARE(bound.file, SyncStateFile::Read);
    // One entry for each of "mine", "shared" and "theirs". The linked event needs an entry too,
    // though it was neither sent nor received.
    QCOMPARE(bound.state.entries.size(), 3);
    QVERIFY(bound.state.intents.isEmpty());
    // Without a saved token the next sync could not ask for just the changes since this one.
    QVERIFY(!bound.state.syncToken.isEmpty());

    // One change on either side or both, each made as another program would.
    CVantryDoc doc;
    QVERIFY(doc.OnOpenDocument(path).ok);
    QCOMPARE(doc.GetAllEvents().size(), 3);
    // Edits a copy and hands it to ApplyEdit(), so the change takes the document's own path rather
    // than altering the stored event directly.
    auto editHere = [&](const QString& uid, const QString& summary) {
        CEventItem* e = doc.FindByUid(CEventUid::FromText(uid));
        QVERIFY(e);
        CEventItem edited(*e);
        edited.SetDescription(summary);
        doc.ApplyEdit(e, edited);
    };
    // Fetches the member first and passes its current ETag to the write, so the edit replaces
    // exactly the version just read. The ETag that the engine stored for the member is outdated
    // from then on.
    auto editThere = [&](const QString& uid, const QString& summary) {
        const QUrl member = calendar.resolved(QUrl(uid + ".ics"));
        const auto got = Run<SDavFetched>([&](auto d) { client.Get(member, d); });
        QVERIFY(got && got->status.Ok());
        const auto put =
            Run<SDavWritten>([&](auto d) { client.Put(member, Text(uid, summary), got->resource.etag, d); });
        QVERIFY(put && put->status.Ok());
    };
    switch (Case(kind)) {
    case Case::Nothing:
        break;
    case Case::EditHere:
        editHere("mine", "mine 2");
        break;
    case Case::EditThere:
        editThere("theirs", "theirs 2");
        break;
    case Case::DeleteHere:
        doc.RemoveEvent(doc.FindByUid(CEventUid::FromText("mine")));
        break;
    case Case::DeleteThere: {
        const auto gone =
            Run<SDavDeleted>([&](auto d) { client.Delete(calendar.resolved(QUrl("theirs.ics")), {}, d); });
        QVERIFY(gone && gone->status.Ok());
        break;
    }
    case Case::ConflictBoth:
    case Case::ConflictServer:
    case Case::ConflictLocal:
        // Both edits are to the same UID and give different summaries, so neither side can simply
        // follow the other. The three conflict rows share this and differ in the mode.
        editHere("shared", "shared here");
        editThere("shared", "shared there");
        break;
    case Case::DeletedHereEditedThere:
        doc.RemoveEvent(doc.FindByUid(CEventUid::FromText("theirs")));
        editThere("theirs", "theirs 2");
        break;
    case Case::Stale:
        // This is just the local half. The server's half must come later, in beforeSend, or the
        // engine would see it while reading and find an ordinary conflict.
        editHere("mine", "mine 2");
        break;
    }
    // A failed QVERIFY inside a lambda leaves the lambda and not the test, so the failure has to
    // be caught here before the sync runs on a half-made change.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(doc.OnSaveDocument(path, false).ok);

    CSyncEngine engine(client, doc);
    // No calendar is named this time: the engine must find it in the binding that the first sync
    // stored beside the file.
    SSyncRequest request;
    request.mode = ConflictMode(mode);
    // Another client changes the member after the sync read the server and before it sends.
    if (Case(kind) == Case::Stale)
        request.beforeSend = [&](int) {
            // The first sync sent this event, and the edit finds it under "mine.ics". Returning
            // true lets the send go ahead with the older ETag, which the server refuses.
            editThere("mine", "mine there");
            return true;
        };
    const auto result = Run<SSyncResult>([&](auto d) { engine.Run(request, d); });
    QVERIFY(result);
    QVERIFY2(result->ok, qPrintable(result->error));
    QCOMPARE(result->counts, counts);
    // One send was refused, and yet the sync as a whole is a success, as the check of ok above
    // demands.
    QCOMPARE(result->stale, Case(kind) == Case::Stale ? 1 : 0);
    if (Case(kind) == Case::Nothing)
        QCOMPARE(result->requests, 1);
    QVERIFY(!doc.IsModified());

    QStringList summaries;
    for (const CEventItem* e : doc.GetAllEvents())
        summaries << e->GetDescription();
    summaries.sort();
    QCOMPARE(summaries, here);
    QCOMPARE(Summaries(client, calendar), there);
    // What is on disk is what was synced, and a sync after it finds nothing to do.
    CVantryDoc reread;
    // A fresh document is read from the file, so a result that existed just in memory would show
    // here.
    QVERIFY(reread.OnOpenDocument(path).ok);
    QCOMPARE(reread.GetAllEvents().size(), here.size());
    CSyncEngine again(client, reread);
    const auto quiet = Run<SSyncResult>([&](auto d) { again.Run(SSyncRequest{}, d); });
    QVERIFY(quiet);
    QVERIFY2(quiet->ok, qPrintable(quiet->error));
    if (Case(kind) == Case::Stale) {
        // The send left for this sync finds both sides changed: a conflict, both versions kept.
        QCOMPARE(quiet->counts, (SSyncCounts{1, 1, 0, 0, 1}));
        QCOMPARE(Summaries(client, calendar), (QStringList{"mine 2", "mine there", "shared", "theirs"}));
        // The check for zero counts below does not hold for this row, which had work left to do.
        return;
    }
    QCOMPARE(quiet->counts, SSyncCounts{});
    QCOMPARE(quiet->requests, 1);
}

void TstSyncEngine::stopped_data() {
    QTest::addColumn<int>("stopAt"); // the request of the first sync before which the sends stop
    QTest::addColumn<int>("sentFirst");
    QTest::newRow("before the first request") << 0 << 0;
    // beforeSend gets the number of the coming request, counted from 0. With stopAt 1 the first
    // call compares 0 < 1 and goes on, the second compares 1 < 1 and stops, so one event has been
    // sent.
    QTest::newRow("before the second request") << 1 << 1;
}

void TstSyncEngine::stopped() {
    QFETCH(int, stopAt);
    QFETCH(int, sentFirst);
    if (!m_radicale)
        QSKIP(qPrintable(m_missing));
    CDavClient client;
    SetUp(client);
    QUrl calendar;
    QTemporaryDir dir;
    QString path;
    QVERIFY(Prepare(client, calendar, dir, path));
    {
        CVantryDoc doc;
        QVERIFY(doc.OnOpenDocument(path).ok);
        // A second event that exists just here makes two sends, which is what allows a stop
        // between them.
        doc.AddEvent(Imported("mine too", "mine too"));
        QVERIFY(doc.OnSaveDocument(path, false).ok);
        CSyncEngine engine(client, doc);
        SSyncRequest request;
        request.calendar = calendar;
        request.beforeSend = [stopAt](int n) { return n < stopAt; };
        const auto first = Run<SSyncResult>([&](auto d) { engine.Run(request, d); });
        QVERIFY(first);
        // A failure, reported as one; what was received is saved all the same.
        QVERIFY(!first->ok);
        QCOMPARE(first->counts.sent, sentFirst);
        QVERIFY(!doc.IsModified());
        // "theirs" is present even when the stop comes before the first send, so receiving must
        // not wait until the sends have succeeded.
        QVERIFY(doc.FindByUid(CEventUid::FromText("theirs")));
    }
    // The next sync finishes the work without a duplicate on either side.
    CVantryDoc doc;
    QVERIFY(doc.OnOpenDocument(path).ok);
    CSyncEngine engine(client, doc);
    // The request is left at its defaults, so the interrupted sync must already have stored the
    // calendar's binding.
    const auto second = Run<SSyncResult>([&](auto d) { engine.Run(SSyncRequest{}, d); });
    QVERIFY(second);
    QVERIFY2(second->ok, qPrintable(second->error));
    // Two events were new here, less those already sent: 2 in the first row and 1 in the second.
    // Nothing is received, because "theirs" was saved by the first sync.
    QCOMPARE(second->counts, (SSyncCounts{2 - sentFirst, 0, 0, 0, 0}));
    const QStringList all{"mine", "mine too", "shared", "theirs"};
    QStringList summaries;
    for (const CEventItem* e : doc.GetAllEvents())
        summaries << e->GetDescription();
    summaries.sort();
    QCOMPARE(summaries, all);
    // An event sent before the stop must appear once on the server, so the second sync has to
    // recognise it instead of sending it again.
    QCOMPARE(Summaries(client, calendar), all);
    // An intent still stored here would mean that the finished sync had left a send open.
    QVERIFY(LoadSyncState(path).state.intents.isEmpty());
}

QTEST_GUILESS_MAIN(TstSyncEngine)
#include "tst_syncengine.moc"
