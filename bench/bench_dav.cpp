// The CalDAV client against a local Radicale holding 10,000 events: sync-collection with an empty and with
// the current token, one calendar-multiget of 100 and all 10,000 in batches of 100. Each is measured three
// ways on the same answer: the whole operation through CDavClient, the raw request through
// QNetworkAccessManager without reading the body (the server's time and the transfer), and the client's
// reading of the captured body alone (its share).
#include "benchsupport.h"
#include "davtestserver.h"
#include "sync/davclient.h"
#include "sync/davxml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <optional>

namespace {

// Prepare writes this many files, and the benchmarks that list or read everything check their
// counts against it, so a new value needs no other change.
constexpr int kEvents = 10000;
// The hrefs in one raw multiget: 10,000 / 100 makes 100 requests in BM_MultigetAllServer. It is
// not passed to CDavClient, so changing it regroups only the raw side of that pair.
constexpr int kBatch = 100;
// Used as the login, the first part of the collection's URL and the folder under collection-root;
// the three must agree for the server to find the files written by Prepare.
const QString kUser = QStringLiteral("bench");

// Filled once by Prepare, then only read by the benchmarks. The hrefs, token and captured bodies
// belong to this one server's collection and make no sense with another.
struct SFixture {
    std::unique_ptr<CDavTestServer> server;
    QUrl calendar;
    QStringList hrefs;       // every member, in the order written
    QString token;           // the current sync token
    QByteArray syncBody;     // the answer to sync-collection with an empty token
    QByteArray multigetBody; // the answer to one multiget of the first 100
};

// Benchmark functions receive only their State, so they reach the fixture here. It points at a
// local of main and is set only after Prepare succeeds; the benchmarks use it without a null
// check.
SFixture* g_fixture = nullptr;

// Sleeps in the event loop until something arrives, then tests again, so waiting burns no
// processor time. There is no time limit: some event must make done true.
void WaitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Turns a callback operation into a blocking call. R must be named by the caller, as it cannot be
// deduced from start. A callback that fires inside start is fine too: out is already set and the
// loop is not entered. The callback holds a reference to the local out, so it must not fire after
// Run has returned.
template <class R, class F> R Run(F&& start) {
    std::optional<R> out;
    start([&out](R r) { out = std::move(r); });
    WaitFor([&out] { return out.has_value(); });
    return std::move(*out);
}

void Configure(CDavClient& client) {
    SDavOptions options;
    options.forceBasicAuth = true;
    client.SetOptions(options);
    client.SetCredentials(CDavCredentials(kUser, QStringLiteral("unused")));
}

// The request as the client sends it, with the answer's body read and dropped.
QByteArray Raw(QNetworkAccessManager& network, const QUrl& url, const QByteArray& body, bool keep) {
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    // The body's own text tells the two reports apart: sync-collection goes with Depth 0, multiget
    // with 1.
    request.setRawHeader("Depth", body.contains("sync-collection") ? "0" : "1");
    // The same name and password as in Configure, sent with the first request so that no challenge
    // round trip is added to the measured time.
    request.setRawHeader("Authorization", "Basic " + (kUser + QStringLiteral(":unused")).toUtf8().toBase64());
    QNetworkReply* reply = network.sendCustomRequest(request, "REPORT", body);
    QByteArray out;
    // Chunks are taken off the reply even when they are not kept, so a large answer does not pile
    // up in it. The captured locals stay valid because WaitFor below runs while this function is
    // still active.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const QByteArray got = reply->readAll();
        if (keep)
            out += got;
    });
    WaitFor([reply] { return reply->isFinished(); });
    // Collects what arrived after the last readyRead. With keep false the result is empty.
    if (keep)
        out += reply->readAll();
    reply->deleteLater();
    return out;
}

// Month and day come from i: 13 gives 1 + 13 % 12 = 02 and 1 + 13 % 28 = 14, so 20270214. Days
// stop at 28, which every month has. Dates repeat after 84 events, but the UID stays unique.
QByteArray Event(int i) {
    return QStringLiteral(
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quenby Works//Orvana bench//EN\r\n"
               "BEGIN:VEVENT\r\nUID:bench-%1\r\nDTSTAMP:20270101T120000Z\r\nDTSTART:2027%2%3T090000Z\r\n"
               "DTEND:2027%2%3T100000Z\r\nSUMMARY:Event number %1\r\nDESCRIPTION:Details of event %1 "
               "for the benchmark\\, with a comma\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        .arg(i)
        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
        .toUtf8();
}

// Radicale with the events written straight into its storage folder, then read once so that its own cache
// of ETags is made before anything is measured.
bool Prepare(SFixture& f) {
    f.server = std::make_unique<CDavTestServer>(CDavTestServer::Kind::Radicale);
    if (!f.server->Start()) {
        std::fprintf(stderr, "bench_dav: Radicale cannot start (%s)\n",
                     qPrintable(f.server->MissingPackage().isEmpty()
                                    ? f.server->Error()
                                    : QStringLiteral("the Debian package %1 is not installed")
                                          .arg(f.server->MissingPackage())));
        return false;
    }
    f.calendar = f.server->Url(QStringLiteral("/%1/cal/").arg(kUser));
    CDavClient client;
    Configure(client);
    // The server makes the collection first, so that its folder exists when the files are written
    // into it below.
    const SDavStatus made =
        Run<SDavStatus>([&](auto done) { client.MakeCalendar(f.calendar, QStringLiteral("Bench"), done); });
    if (!made.Ok())
        return false;
    const QString folder = f.server->StorageFolder() + QStringLiteral("/collection-root/%1/cal").arg(kUser);
    for (int i = 0; i < kEvents; ++i) {
        const QString name = QStringLiteral("event-%1.ics").arg(i);
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(Event(i)) < 0)
            return false;
        // The path ends in a slash, so this gives /bench/cal/event-0.ics for the first file. The
        // name must match the file's, or multiget would ask for members that do not exist.
        f.hrefs << f.calendar.path() + name;
    }
    // An empty token asks for every member, which also proves that the server sees all the files
    // written behind its back.
    const SDavChanges all =
        Run<SDavChanges>([&](auto done) { client.SyncCollection(f.calendar, QString(), done); });
    if (!all.status.Ok() || all.changed.size() != kEvents) {
        std::fprintf(stderr, "bench_dav: the first sync-collection listed %d of %d (%s)\n",
                     int(all.changed.size()), kEvents, qPrintable(all.status.details));
        return false;
    }
    // Taken after the last write, so a sync from this token has nothing to report.
    f.token = all.syncToken;
    QNetworkAccessManager network;
    f.syncBody = Raw(network, f.calendar, SyncCollectionBody(QString()), true);
    f.multigetBody = Raw(network, f.calendar, MultigetBody(f.hrefs.mid(0, kBatch)), true);
    return true;
}

void BM_SyncCollectionEmptyToken(benchmark::State& state) {
    CDavClient client;
    Configure(client);
    for (auto _ : state) {
        const SDavChanges c =
            Run<SDavChanges>([&](auto done) { client.SyncCollection(g_fixture->calendar, QString(), done); });
        if (c.changed.size() != kEvents)
            state.SkipWithError("not every member listed");
    }
    bench::ReportPeakMemory(state);
}

void BM_SyncCollectionEmptyTokenServer(benchmark::State& state) {
    QNetworkAccessManager network;
    const QByteArray body = SyncCollectionBody(QString());
    for (auto _ : state)
        Raw(network, g_fixture->calendar, body, false);
}

// No network here: the captured body is read again each time.
void BM_SyncCollectionEmptyTokenParse(benchmark::State& state) {
    for (auto _ : state) {
        const SDavChanges c =
            CDavClient::ReadSyncAnswer(g_fixture->calendar, g_fixture->syncBody, kMaxDavXmlDepth);
        benchmark::DoNotOptimize(c.changed.size());
    }
    state.counters["bytes"] = double(g_fixture->syncBody.size());
}

// Relies on no benchmark changing the collection, or the token would no longer be current.
void BM_SyncCollectionCurrentToken(benchmark::State& state) {
    CDavClient client;
    Configure(client);
    for (auto _ : state) {
        const SDavChanges c = Run<SDavChanges>(
            [&](auto done) { client.SyncCollection(g_fixture->calendar, g_fixture->token, done); });
        if (!c.status.Ok() || !c.changed.isEmpty())
            state.SkipWithError("changes where there were none");
    }
}

void BM_SyncCollectionCurrentTokenServer(benchmark::State& state) {
    QNetworkAccessManager network;
    const QByteArray body = SyncCollectionBody(g_fixture->token);
    for (auto _ : state)
        Raw(network, g_fixture->calendar, body, false);
}

void BM_Multiget100(benchmark::State& state) {
    CDavClient client;
    Configure(client);
    const QStringList hrefs = g_fixture->hrefs.mid(0, kBatch);
    for (auto _ : state) {
        const SDavResources r =
            Run<SDavResources>([&](auto done) { client.Multiget(g_fixture->calendar, hrefs, done); });
        if (r.resources.size() != kBatch)
            state.SkipWithError("missing answers");
    }
}

void BM_Multiget100Server(benchmark::State& state) {
    QNetworkAccessManager network;
    const QByteArray body = MultigetBody(g_fixture->hrefs.mid(0, kBatch));
    for (auto _ : state)
        Raw(network, g_fixture->calendar, body, false);
}

void BM_Multiget100Parse(benchmark::State& state) {
    // Must be the same hrefs that Prepare asked for when it captured multigetBody.
    const QStringList hrefs = g_fixture->hrefs.mid(0, kBatch);
    for (auto _ : state) {
        QString error;
        const QList<SDavResource> r = CDavClient::ReadMultigetAnswer(
            g_fixture->calendar, hrefs, g_fixture->multigetBody, kMaxDavXmlDepth, &error);
        benchmark::DoNotOptimize(r.size());
    }
    state.counters["bytes"] = double(g_fixture->multigetBody.size());
}

// Every member in batches of 100: what a first sync reads.
void BM_MultigetAll(benchmark::State& state) {
    CDavClient client;
    Configure(client);
    for (auto _ : state) {
        const SDavResources r = Run<SDavResources>(
            [&](auto done) { client.Multiget(g_fixture->calendar, g_fixture->hrefs, done); });
        if (!r.status.Ok() || r.resources.size() != kEvents)
            state.SkipWithError("missing answers");
    }
    bench::ReportPeakMemory(state);
}

void BM_MultigetAllServer(benchmark::State& state) {
    QNetworkAccessManager network;
    QList<QByteArray> bodies;
    // The bodies are built before timing starts. The last slice begins at 9,900; mid would shorten
    // it if kEvents were no multiple of kBatch.
    for (int from = 0; from < kEvents; from += kBatch)
        bodies << MultigetBody(g_fixture->hrefs.mid(from, kBatch));
    // One request after another, as Raw returns only when its answer is finished.
    for (auto _ : state)
        for (const QByteArray& body : bodies)
            Raw(network, g_fixture->calendar, body, false);
}

} // namespace

// Real time counts because the work is mostly waiting for another process, which this process's
// CPU time would miss. The Parse benchmarks work in this process alone, so they keep CPU time and
// let the library choose the iterations.
BENCHMARK(BM_SyncCollectionEmptyToken)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SyncCollectionEmptyTokenServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SyncCollectionEmptyTokenParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyncCollectionCurrentToken)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_SyncCollectionCurrentTokenServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_Multiget100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Multiget100Server)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Multiget100Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultigetAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_MultigetAllServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared after app, so it is destroyed first, while the application object still exists.
    SFixture fixture;
    // Any failure in Prepare ends the run with exit code 0 and no results, so a machine without
    // Radicale does not count as an error.
    if (!Prepare(fixture))
        return 0;
    g_fixture = &fixture;
    return bench::RunBenchmarks(argc, argv);
}
