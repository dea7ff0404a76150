// The server's half of a sync's plan: each Send and DeleteThere step as a request, each made durable in
// the journal first. A new event is written as UID.ics in the calendar with If-None-Match: *, a changed
// one over the ETag of the last sync (If-Match), with its times tied to the system's zone. A 412 (the
// member changed meanwhile) is not a failure: the step is left for the next sync, which reads the member
// and compares.
#pragma once

#include "sync/davclient.h"
#include "sync/syncplan.h"

#include <QTimeZone>
#include <functional>

class CEventStore;

struct SSentStep {
    SPlanStep step;          // with the href written to
    QString etag;            // the member's new ETag; empty after a delete, or where the server named none
    quint64 fingerprint = 0; // of the event as sent
    bool done = false;       // false: stale (412) or failed; the entry stays as it was
};

struct SSent {
    SDavStatus status; // the first failure that ends the sends (not a 412)
    QList<SSentStep> steps;
    int stale = 0;
};

struct SSendContext {
    CDavClient* client = nullptr;
    QUrl calendar;
    QString calendarPath; // the journal is appended beside it; empty: no journal (tests of the requests)
    QTimeZone zone = QTimeZone::systemTimeZone();
    // Called before each request with its number (from 0); false stops the sends there (a fault hook).
    std::function<bool(int)> before;
};

// Sends the Send and DeleteThere steps of plan, one request at a time, in the plan's order.
void SendSteps(const SSendContext& context, const CEventStore& store, const SSyncPlan& plan,
               std::function<void(SSent)> done);
