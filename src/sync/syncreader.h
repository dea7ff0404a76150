// What the server holds now, measured against the sync state: the members that are new, changed or
// gone since the last sync, and the events of the new and changed ones read through the import. It
// asks with the state's token (RFC 6578), lists the whole calendar again with an empty token when the
// server no longer knows the token, and lists every ETag (PROPFIND) where the calendar has no
// sync-collection; a state with a journal left in it is listed whole too. Only members whose ETag differs
// from the state's are read: a listing after an expired token is matched by href and ETag, not imported
// again.
#pragma once

#include "sync/davclient.h"
#include "sync/syncplan.h"
#include "sync/syncstate.h"

#include <QHash>
#include <functional>
#include <memory>
#include <vector>

class CEventItem;

// A member read from the server.
struct SServerEvent {
    QString href; // as the server wrote it
    QString etag;
    QByteArray data;    // the iCalendar text as sent
    QString uid;        // of its (first) event
    QByteArray key;     // EventKey of its events, one after another
    bool exact = false; // the import took it as it is, as one event: nothing of it is lost here
    QStringList lines;  // the import's report lines about it
    std::vector<std::shared_ptr<CEventItem>> events; // what the import made of it
};

struct SServerView {
    SDavStatus status;
    bool fullListing = false;    // members lists every member, and an entry not in it is gone
    bool tokenRestarted = false; // the server refused the token; the calendar was listed again
    QString syncToken;           // to keep after the sync; empty where the server has no sync-collection
    QList<SPlanServer> members;  // hrefs as HrefKey gives them; uid and key set where read
    QStringList removed;         // HrefKey of each member gone since the token
    QHash<QString, SServerEvent> read; // by HrefKey: the members read
    int requests = 0;
};

// The state's hrefs as keys, for comparing with the members of a view.
QList<SSyncEntry> EntriesByKey(const QUrl& calendar, const QList<SSyncEntry>& entries);

// Reads the view of calendar against the state (its token and entries); done is called once, from the
// event loop. syncCollection: the calendar lists sync-collection in its supported reports.
void ReadServerView(CDavClient& client, const QUrl& calendar, const SSyncState& state, bool syncCollection,
                    std::function<void(SServerView)> done);
