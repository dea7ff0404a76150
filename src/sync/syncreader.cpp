// Reading the server's side of a sync: the listing against the state, then the changed members.
#include "syncreader.h"

#include "interchange/eventkey.h"
#include "interchange/icalimport.h"

#include <QSet>

namespace {

struct SReading {
    CDavClient* client = nullptr;
    QUrl calendar;
    QHash<QString, QString> known; // HrefKey -> the ETag of the state's entry
    SServerView view;
    std::function<void(SServerView)> done;
};

void Finish(const std::shared_ptr<SReading>& r) {
    auto done = std::move(r->done);
    done(std::move(r->view));
}

void ReadMembers(const std::shared_ptr<SReading>& r) {
    QStringList hrefs;
    QList<qsizetype> at; // the member of each href asked for
    for (qsizetype i = 0; i < r->view.members.size(); ++i) {
        const SPlanServer& m = r->view.members[i];
        const auto known = r->known.constFind(m.href);
        if (known == r->known.cend() || *known != m.etag) {
            hrefs << m.href;
            at << i;
        }
    }
    if (hrefs.isEmpty()) {
        Finish(r);
        return;
    }
    r->view.requests += int((hrefs.size() + r->client->Options().multigetBatch - 1) /
                            qMax(1, r->client->Options().multigetBatch));
    r->client->Multiget(r->calendar, hrefs, [r, at](SDavResources got) {
        if (!got.status.Ok()) {
            r->view.status = got.status;
            Finish(r);
            return;
        }
        // One resource per href asked for, in the order asked.
        for (qsizetype i = 0; i < got.resources.size() && i < at.size(); ++i) {
            SDavResource& res = got.resources[i];
            SPlanServer& member = r->view.members[at[i]];
            const QString key = member.href;
            if (res.status == 404) {
                // Gone between the listing and the read.
                r->view.removed << key;
                member.etag.clear();
                continue;
            }
            if (res.status != 200) {
                // Left out by the server: unchanged for this sync, and the next one lists the whole
                // calendar so that the change is not passed over with the new token.
                member.etag = r->known.value(key);
                r->view.syncToken.clear();
                continue;
            }
            SServerEvent event;
            event.href = res.href;
            event.etag = res.etag.isEmpty() ? member.etag : res.etag;
            event.data = res.data;
            SImportResult imported = ImportICalendar(res.data, {});
            event.lines = imported.lines;
            event.exact =
                imported.ok && imported.events.size() == 1 && imported.changed == 0 && imported.skipped == 0;
            for (auto& e : imported.events) {
                event.key += EventKey(*e);
                event.key += '\n';
                if (event.uid.isEmpty() && !e->m_uid.IsNull())
                    event.uid = e->m_uid.Text();
                event.events.push_back(std::shared_ptr<CEventItem>(std::move(e)));
            }
            member.etag = event.etag;
            member.uid = event.uid;
            member.key = event.key;
            r->view.read.insert(key, std::move(event));
        }
        // Members that vanished while being read, or new ones left out, are not members this time.
        r->view.members.removeIf([](const SPlanServer& m) { return m.etag.isEmpty(); });
        Finish(r);
    });
}

void Listed(const std::shared_ptr<SReading>& r, const QList<SDavEtag>& members) {
    for (const SDavEtag& m : members)
        r->view.members << SPlanServer{CDavClient::HrefKey(r->calendar, m.href), m.etag, {}, {}};
    ReadMembers(r);
}

void Sync(const std::shared_ptr<SReading>& r, const QString& token) {
    ++r->view.requests;
    r->client->SyncCollection(r->calendar, token, [r, token](SDavChanges changes) {
        if (changes.status.outcome == DavOutcome::InvalidSyncToken && !token.isEmpty()) {
            r->view.tokenRestarted = true;
            Sync(r, QString());
            return;
        }
        r->view.requests += qMax(0, changes.rounds - 1);
        if (!changes.status.Ok()) {
            r->view.status = changes.status;
            Finish(r);
            return;
        }
        r->view.syncToken = changes.syncToken;
        r->view.fullListing = token.isEmpty();
        // With an empty token a server may name deleted members too: with a full listing they are
        // simply not there.
        if (!r->view.fullListing) {
            for (const QString& href : changes.removed)
                r->view.removed << CDavClient::HrefKey(r->calendar, href);
        }
        Listed(r, changes.changed);
    });
}

} // namespace

QList<SSyncEntry> EntriesByKey(const QUrl& calendar, const QList<SSyncEntry>& entries) {
    QList<SSyncEntry> out = entries;
    for (SSyncEntry& e : out)
        e.href = CDavClient::HrefKey(calendar, e.href);
    return out;
}

void ReadServerView(CDavClient& client, const QUrl& calendar, const SSyncState& state, bool syncCollection,
                    std::function<void(SServerView)> done) {
    auto r = std::make_shared<SReading>();
    r->client = &client;
    r->calendar = calendar;
    r->done = std::move(done);
    for (const SSyncEntry& e : state.entries)
        r->known.insert(CDavClient::HrefKey(calendar, e.href), e.etag);
    if (syncCollection) {
        // A journal left by a sync that stopped: what its requests wrote is found in a whole listing.
        Sync(r, state.intents.isEmpty() ? state.syncToken : QString());
        return;
    }
    ++r->view.requests;
    client.ListMembers(calendar, [r](SDavListing listing) {
        if (!listing.status.Ok()) {
            r->view.status = listing.status;
            Finish(r);
            return;
        }
        r->view.fullListing = true;
        Listed(r, listing.members);
    });
}
