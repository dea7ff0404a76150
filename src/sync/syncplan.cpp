// The sync's decisions from the local events, the state and the server's listing.
#include "syncplan.h"

#include <QHash>
#include <QSet>

namespace {

// Compares three sides, the local events, the entries of the last sync and the server's members,
// and turns the differences into steps without changing anything itself. PlanSync first settles
// each entry, then pairs the server members left over with local events no entry links, and last
// sends the local events still free. The sets consumed and takenLocal carry what is settled from
// one pass to the next, so the order of the passes matters. Each step goes through add, which
// keeps the counts in line with the steps.
void Count(SSyncPlan& plan, const SPlanStep& step) {
    switch (step.action) {
    case PlanAction::Send:
        ++plan.sent;
        break;
    case PlanAction::Receive:
        ++plan.received;
        break;
    // Counts twice because the server's version is taken in and the local copy is sent as a new
    // event.
    case PlanAction::KeepBoth:
        ++plan.received;
        ++plan.sent;
        break;
    case PlanAction::DeleteHere:
        ++plan.deletedHere;
        break;
    case PlanAction::DeleteThere:
        ++plan.deletedThere;
        break;
    case PlanAction::Link:
    case PlanAction::Forget:
        break;
    }
    // Read from the flag, not the action, as a conflict settled for one side is a plain Receive or
    // Send.
    if (step.conflict)
        ++plan.conflicts;
}

// Both sides changed the event (and differ): settled by the mode.
SPlanStep Conflict(ConflictMode mode, const QString& uid, const SPlanServer& server) {
    // Carries the server's current ETag, so a Send chosen by ConflictMode::Local refers to the
    // version that was compared, not to the older one in the entry.
    SPlanStep step{PlanAction::KeepBoth, uid, server.href, server.etag, true};
    if (mode == ConflictMode::Server)
        step.action = PlanAction::Receive;
    else if (mode == ConflictMode::Local)
        step.action = PlanAction::Send;
    return step;
}

} // namespace

// The hrefs in entries, changed and removed must have the same form, since they are compared as
// text. With fullListing a member absent from changed is gone; without it, absence means unchanged
// unless removed names it.
SSyncPlan PlanSync(const QList<SPlanLocal>& local, const QList<SSyncEntry>& entries,
                   const QList<SPlanServer>& changed, const QStringList& removed, bool fullListing,
                   ConflictMode mode) {
    SSyncPlan plan;
    const auto add = [&plan](const SPlanStep& step) {
        plan.steps << step;
        Count(plan, step);
    };

    QHash<QString, qsizetype> localByUid;
    for (qsizetype i = 0; i < local.size(); ++i)
        localByUid.insert(local[i].uid, i);
    QHash<QString, qsizetype> serverByHref;
    for (qsizetype i = 0; i < changed.size(); ++i)
        serverByHref.insert(changed[i].href, i);
    const QSet<QString> gone(removed.begin(), removed.end());
    QSet<QString> linkedUids;
    QSet<QString> entryHrefs;
    for (const SSyncEntry& e : entries) {
        linkedUids.insert(e.uid);
        entryHrefs.insert(e.href);
    }

    // New members that carry the UID of an entry whose member went: the event moved on the server.
    QHash<QString, qsizetype> newByUid;
    for (qsizetype i = 0; i < changed.size(); ++i) {
        if (!entryHrefs.contains(changed[i].href) && !changed[i].uid.isEmpty())
            newByUid.insert(changed[i].uid, i);
    }
    QSet<qsizetype> consumed; // server members settled by an entry

    for (const SSyncEntry& e : entries) {
        const auto l = localByUid.constFind(e.uid);
        const bool localGone = l == localByUid.cend();
        const bool localChanged = !localGone && local[*l].fingerprint != e.fingerprint;

        // Set only when the server has a version the entry does not know: stored ETag "a" against
        // a listed "a" leaves it null, a listed "b" sets it. Null with serverGone false means
        // unchanged there.
        const SPlanServer* server = nullptr;
        bool serverGone = false;
        const auto s = serverByHref.constFind(e.href);
        if (s != serverByHref.cend()) {
            consumed.insert(*s);
            if (changed[*s].etag != e.etag)
                server = &changed[*s];
        } else if (fullListing || gone.contains(e.href)) {
            serverGone = true;
        }
        if (serverGone) {
            // If /a.ics went and the new /b.ics has its UID, the entry is treated as changed at
            // /b.ics instead of deleted. Marking it consumed keeps the later pass from receiving
            // it a second time.
            const auto moved = newByUid.constFind(e.uid);
            if (moved != newByUid.cend()) {
                consumed.insert(*moved);
                server = &changed[*moved];
                serverGone = false;
            }
        }

        if (server) {
            // Comes first because the later branches read local[*l], which exists only when the
            // event is still here.
            if (localGone) {
                add({PlanAction::Receive, e.uid, server->href, server->etag}); // a change beats a deletion
            } else if (!localChanged) {
                add({PlanAction::Receive, e.uid, server->href, server->etag});
            } else if (!server->key.isEmpty() && server->key == local[*l].key) {
                add({PlanAction::Link, e.uid, server->href, server->etag}); // the same change on both sides
            } else {
                add(Conflict(mode, e.uid, *server));
            }
        } else if (serverGone) {
            if (localGone)
                add({PlanAction::Forget, e.uid, e.href, {}});
            else if (localChanged)
                add({PlanAction::Send, e.uid, e.href, {}}); // a change beats a deletion: made there again
            else
                add({PlanAction::DeleteHere, e.uid, e.href, {}});
        } else if (localGone) {
            // Carries the ETag of the last sync, the version that was known when the event was
            // deleted here.
            add({PlanAction::DeleteThere, e.uid, e.href, e.etag});
        } else if (localChanged) {
            add({PlanAction::Send, e.uid, e.href, e.etag});
        }
    }

    // Members the state does not know: matched to unlinked local events by UID, then by their fields.
    QSet<qsizetype> takenLocal;
    QList<qsizetype> unmatched;
    for (qsizetype i = 0; i < changed.size(); ++i) {
        const SPlanServer& m = changed[i];
        if (consumed.contains(i) || entryHrefs.contains(m.href))
            continue;
        // A UID that an entry links is not matched here, as its local event was already settled in
        // the pass above.
        const auto l =
            m.uid.isEmpty() || linkedUids.contains(m.uid) ? localByUid.cend() : localByUid.constFind(m.uid);
        if (l == localByUid.cend()) {
            unmatched << i;
            continue;
        }
        takenLocal.insert(*l);
        // No entry tells which side changed, so equal fields are only linked and different ones
        // are a conflict.
        if (local[*l].key == m.key)
            add({PlanAction::Link, m.uid, m.href, m.etag});
        else
            add(Conflict(mode, m.uid, m));
    }
    QMultiHash<QByteArray, qsizetype> freeByKey;
    // Runs backwards because find on a QMultiHash gives the value inserted last: if local events 2
    // and 5 share a key, 2 is inserted after 5 and is matched first.
    for (qsizetype i = local.size() - 1; i >= 0; --i) {
        if (!linkedUids.contains(local[i].uid) && !takenLocal.contains(i))
            freeByKey.insert(local[i].key, i);
    }
    for (const qsizetype i : unmatched) {
        const SPlanServer& m = changed[i];
        const auto l = m.key.isEmpty() ? freeByKey.end() : freeByKey.find(m.key);
        if (l != freeByKey.end()) {
            takenLocal.insert(*l);
            add({PlanAction::Link, local[*l].uid, m.href, m.etag});
            // Each local event is used up by one match, so two equal members on the server pair
            // with two equal events here.
            freeByKey.erase(l);
        } else {
            // A UID the state links to another member that is still there is not taken twice here.
            add({PlanAction::Receive, linkedUids.contains(m.uid) ? QString() : m.uid, m.href, m.etag});
        }
    }
    // What is left is known only here and is sent as new, with neither href nor ETag.
    for (qsizetype i = 0; i < local.size(); ++i) {
        if (!linkedUids.contains(local[i].uid) && !takenLocal.contains(i))
            add({PlanAction::Send, local[i].uid, {}, {}});
    }
    return plan;
}
