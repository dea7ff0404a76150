// What the sync tests share: waiting for one answer, a one-event calendar, and one Radicale for a whole
// test program.
#pragma once

#include "davtestserver.h"
#include "interchange/icalimport.h"
#include "sync/davclient.h"

#include <QTest>
#include <memory>
#include <optional>
#include <utility>

namespace synctest {

inline constexpr int kWaitMs = 120000;

// Starts one operation and waits for its callback; empty when it never came.
template <class R, class F> std::optional<R> WaitFor(F&& start) {
    std::optional<R> out;
    start([&out](R r) { out = std::move(r); });
    (void)QTest::qWaitFor([&out] { return out.has_value(); }, kWaitMs); // out says whether it came
    return out;
}

// WaitFor, stopping the client's requests where no answer came (the test then fails instead of hanging).
template <class R, class F> std::optional<R> Run(CDavClient& client, F&& start) {
    std::optional<R> out = WaitFor<R>(std::forward<F>(start));
    if (!out)
        client.AbortAll();
    return out;
}

// WaitFor, with a warning where no answer came.
template <class R, class F> std::optional<R> Run(F&& start) {
    std::optional<R> out = WaitFor<R>(std::forward<F>(start));
    if (!out)
        qWarning("no answer in time");
    return out;
}

// A calendar of one event on 5 January 2027 from 9 to 10, in UTC or in floating time.
inline QByteArray EventText(const QString& uid, const QString& summary, bool utc) {
    const QString z = utc ? QStringLiteral("Z") : QString();
    return QStringLiteral(
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quenby Works//Orvana tests//EN\r\n"
               "BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20270101T120000Z\r\nDTSTART:20270105T090000%3\r\n"
               "DTEND:20270105T100000%3\r\nSUMMARY:%2\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        .arg(uid, summary, z)
        .toUtf8();
}

// That event in floating time, imported; null when it could not be.
inline std::unique_ptr<CEventItem> Imported(const QString& uid, const QString& summary) {
    SImportResult r = ImportICalendar(EventText(uid, summary, false), {});
    return r.events.empty() ? nullptr : std::move(r.events.front());
}

// A Radicale for the test program, or why the tests skip (its Debian package is missing).
struct SRadicale {
    std::unique_ptr<CDavTestServer> server;
    QString missing;

    // Fails the test where Radicale is installed but does not start.
    void Start() {
        server = std::make_unique<CDavTestServer>(CDavTestServer::Kind::Radicale);
        if (!server->Start()) {
            QVERIFY2(!server->MissingPackage().isEmpty(), qPrintable(server->Error()));
            missing = QStringLiteral("Radicale cannot start: the Debian package %1 is not installed")
                          .arg(server->MissingPackage());
            server.reset();
        }
    }
};

} // namespace synctest
