// What one sync does, decided from three views of the calendar: the events here, the state the last
// sync left, and what the server says now. Pure: no network and no files, so that every rule is tested
// alone; the engine gathers the views, runs the plan and writes the state.
//
// The rules: a change on one side only is carried to the other; a change on both sides is a conflict,
// settled by the mode (both: the server's version takes the event and the local one is sent as a new
// event; server; local); a change beats a deletion; an event on both sides with equal fields is linked,
// not sent or received again (first by UID, then by its fields), so a first sync of two calendars that
// share events adds no duplicate.
#pragma once

#include "sync/syncstate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

enum class ConflictMode {
    Both,
    Server,
    Local,
};

struct SPlanLocal {
    QString uid;
    quint64 fingerprint = 0; // EventFingerprint now
    QByteArray key;          // EventKey now: what makes two events the same
};

// A member of the calendar on the server: its ETag, and for one that is new or changed since the state,
// the UID and EventKey of its event as read through the import (empty when not read).
struct SPlanServer {
    QString href; // as HrefKey gives it, as are the hrefs of the entries handed in
    QString etag;
    QString uid;
    QByteArray key;
};

enum class PlanAction {
    Link,        // the same event on both sides: record the pair; nothing is sent or changed here
    Send,        // PUT the local event: over etag (If-Match), or as new (If-None-Match: *) when etag is empty
    Receive,     // the server's event at href replaces the local one with uid, or is added when there is none
    DeleteThere, // DELETE href over etag
    DeleteHere,  // remove the local event uid
    Forget,      // gone on both sides: only the entry goes
    KeepBoth,    // a conflict kept twice: Receive href into uid, and Send the local version as a new event
};

struct SPlanStep {
    PlanAction action = PlanAction::Link;
    QString uid;
    QString href; // empty for a Send of a new event: the engine names it
    QString etag; // the server's ETag to send over (Send, DeleteThere) or to record (Link, Receive)
    bool conflict = false;
    bool operator==(const SPlanStep&) const = default;
};

struct SSyncPlan {
    QList<SPlanStep> steps;
    int sent = 0;
    int received = 0;
    int deletedHere = 0;
    int deletedThere = 0;
    int conflicts = 0;
};

// changed: with a full listing every member of the calendar; else what sync-collection named as new or
// changed since the token (members whose ETag still equals the entry's are not changes). removed: the
// hrefs sync-collection named as gone (with a full listing, every entry whose href is not listed is).
SSyncPlan PlanSync(const QList<SPlanLocal>& local, const QList<SSyncEntry>& entries,
                   const QList<SPlanServer>& changed, const QStringList& removed, bool fullListing,
                   ConflictMode mode);
