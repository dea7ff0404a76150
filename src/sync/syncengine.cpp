// One whole sync: state, server view, plan, local steps, requests, the calendar's save, the new state.
#include "syncengine.h"

#include "interchange/eventkey.h"
#include "model/eventitem.h"
#include "store/eventmeta.h"
#include "store/vantrydoc.h"
#include "sync/syncapply.h"
#include "sync/syncreader.h"
#include "sync/syncsend.h"
#include "sync/syncstate.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>

// Carries one sync from the loaded state to the saved one as a chain of callbacks. Run checks the
// state and the binding, ReadView gets the server's side, PlanAndApply makes the plan, runs its
// local steps and starts the requests, and SaveAll writes the calendar and then the state. The
// steps share one SRun, kept alive by the shared pointer each callback captures. Each path ends in
// Finish, directly or through Fail, except when the engine is destroyed, where the callbacks
// return without an answer.
QString SyncCountsLine(const SSyncCounts& c) {
    return QCoreApplication::translate("SyncEngine",
                                       "Sent: %1, Received: %2, Deleted here: %3, Deleted there: %4, "
                                       "Conflicts: %5")
        .arg(c.sent)
        .arg(c.received)
        .arg(c.deletedHere)
        .arg(c.deletedThere)
        .arg(c.conflicts);
}

struct CSyncEngine::SRun {
    // Becomes null when the engine is destroyed. Each callback of a request tests it before it
    // touches client or doc, which are plain pointers to objects the engine only refers to.
    QPointer<CSyncEngine> engine;
    CDavClient* client = nullptr;
    CVantryDoc* doc = nullptr;
    SSyncRequest request;
    std::function<void(SSyncResult)> done;
    QString path;
    QUrl calendar;
    SSyncState state;
    // Filled by ReadView and needed until SaveAll, which takes from it the hrefs, the server texts
    // and the new token.
    SServerView view;
    // ApplyLocalSteps changes it: new events get their UID in their step, and copies from
    // conflicts are appended as Send steps.
    SSyncPlan plan;
    SSyncResult result;
};

namespace {

using RunPtr = std::shared_ptr<CSyncEngine::SRun>;

// Takes the callback out before calling it, so a second Finish does nothing and done runs at most
// once. The result is moved away too and must not be read afterwards.
void Finish(const RunPtr& r) {
    if (r->done) {
        auto done = std::move(r->done);
        r->done = nullptr;
        done(std::move(r->result));
    }
}

// Keeps the lines, counts and requests gathered so far, so the caller still learns what happened
// before the failure. A failure on this side leaves status at its default.
void Fail(const RunPtr& r, const QString& error, const SDavStatus& status = {}) {
    r->result.ok = false;
    r->result.error = error;
    r->result.status = status;
    Finish(r);
}

// The server's text kept where the model cannot hold the member exactly.
QByteArray ServerTextOf(const SServerView& view, const QString& key, const QByteArray& before) {
    // A member not read in this sync keeps the text it had; one the model holds exactly needs
    // none; any other keeps the server's bytes as read.
    const auto read = view.read.constFind(key);
    if (read == view.read.cend())
        return before;
    return read->exact ? QByteArray() : read->data;
}

} // namespace

CSyncEngine::CSyncEngine(CDavClient& client, CVantryDoc& doc, QObject* parent)
    : QObject(parent), m_client(client), m_doc(doc) {}

CSyncEngine::~CSyncEngine() = default;

static void ReadCollectionThenView(const RunPtr& r);
static void ReadView(const RunPtr& r, bool syncCollection);
static void PlanAndApply(const RunPtr& r);
static void SaveAll(const RunPtr& r, const SSent& sent);

void CSyncEngine::Run(const SSyncRequest& request, std::function<void(SSyncResult)> done) {
    auto r = std::make_shared<SRun>();
    r->engine = this;
    r->client = &m_client;
    r->doc = &m_doc;
    r->request = request;
    r->done = std::move(done);
    // Taken once here, so the state is loaded from and saved beside the same path throughout the
    // run.
    r->path = m_doc.GetPathName();
    // Every answer comes from the event loop, also one that needs no request.
    QTimer::singleShot(0, this, [this, r] {
        if (r->path.isEmpty())
            return Fail(r,
                        QCoreApplication::translate(
                            "SyncEngine", "The calendar must be saved to a file before it is synchronized."));
        const SSyncStateRead read = LoadSyncState(r->path);
        // A missing state is a first sync and goes on. The other failures stop before anything is
        // written, so a state that could not be understood is not replaced.
        switch (read.file) {
        case SyncStateFile::Missing:
        case SyncStateFile::Read:
            break;
        case SyncStateFile::Newer:
            return Fail(
                r, QCoreApplication::translate(
                       "SyncEngine", "The sync state beside the calendar was written by a later version."));
        case SyncStateFile::Damaged:
        case SyncStateFile::Unreadable:
            return Fail(r, QCoreApplication::translate("SyncEngine",
                                                       "The sync state beside the calendar cannot be read.") +
                               (read.problems.isEmpty()
                                    ? QString()
                                    : QLatin1Char(' ') + read.problems.join(QLatin1Char(' '))));
        }
        r->result.lines << read.problems;
        r->state = read.state;
        // An address that differs from the binding is refused, but an unbound calendar takes it.
        // The texts are compared as they are, so a trailing slash on one side only makes two
        // addresses. An empty request address keeps the binding.
        if (!r->request.calendar.isEmpty() && r->state.calendarUrl != r->request.calendar.toString()) {
            if (r->state.IsBound())
                return Fail(r, QCoreApplication::translate(
                                   "SyncEngine", "The calendar is bound to another server calendar: %1")
                                   .arg(r->state.calendarUrl));
            // The binding is set only in this run's copy of the state; a dry run or an early
            // failure leaves the file as it was.
            r->state.calendarUrl = r->request.calendar.toString();
            r->state.server = r->request.server.isEmpty() ? r->state.calendarUrl : r->request.server;
            r->state.user = r->request.user;
        }
        if (!r->state.IsBound())
            return Fail(r, QCoreApplication::translate(
                               "SyncEngine", "The calendar is not bound to a server calendar yet."));
        r->calendar = QUrl(r->state.calendarUrl);
        // Handed to the client before the first request, which may already need them.
        for (const SSyncTrust& t : r->state.trusted)
            m_client.TrustCertificate(t.hostPort, t.sha256);
        // With a token the calendar had sync-collection at the last sync: one request when nothing changed.
        if (!r->state.syncToken.isEmpty())
            return ReadView(r, true);
        ReadCollectionThenView(r);
    });
}

// The calendar's properties first (whether it has sync-collection), then the server's side.
static void ReadCollectionThenView(const RunPtr& r) {
    r->client->ReadCollection(r->calendar, [r](SDavCollection c) {
        if (!r->engine)
            return;
        ++r->result.requests;
        // Without an answer here it is unknown how the server can be listed, so the run ends with
        // nothing changed on either side.
        if (!c.status.Ok())
            return Fail(r, c.status.message, c.status);
        ReadView(r, c.calendar.syncCollection);
    });
}

static void ReadView(const RunPtr& r, bool syncCollection) {
    ReadServerView(*r->client, r->calendar, r->state, syncCollection, [r, syncCollection](SServerView view) {
        if (!r->engine)
            return;
        r->result.requests += view.requests;
        // A server that no longer offers sync-collection: once more with the whole listing.
        if (!view.status.Ok() && syncCollection && !r->state.syncToken.isEmpty() &&
            (view.status.outcome == DavOutcome::HttpError || view.status.outcome == DavOutcome::BadReply)) {
            // The cleared token also ends the retry: the condition above needs one, so a second
            // failure goes to Fail. Other outcomes than HttpError and BadReply are not retried.
            r->state.syncToken.clear();
            ReadCollectionThenView(r);
            return;
        }
        if (!view.status.Ok())
            return Fail(r, view.status.message, view.status);
        r->view = std::move(view);
        PlanAndApply(r);
    });
}

static void PlanAndApply(const RunPtr& r) {
    QList<SPlanLocal> local;
    // Keys as the view gives them: each event's key with a line end.
    for (const CEventItem* e : r->doc->GetAllEvents())
        local << SPlanLocal{e->m_uid.Text(), EventFingerprint(*e), EventKey(*e) + '\n'};
    // The entries are keyed against the calendar's address because PlanSync matches them with the
    // view's members by comparing href texts. The state's own entries keep their hrefs as written.
    r->plan = PlanSync(local, EntriesByKey(r->calendar, r->state.entries), r->view.members, r->view.removed,
                       r->view.fullListing, r->request.mode);
    r->result.counts = {r->plan.sent, r->plan.received, r->plan.deletedHere, r->plan.deletedThere,
                        r->plan.conflicts};
    // Must stay ahead of ApplyLocalSteps, the first step that changes the calendar.
    if (r->request.dryRun) {
        r->result.ok = true;
        return Finish(r);
    }
    // Runs before the sends because it adds Send steps for the copies of conflicts, and these have
    // to go out in the same run.
    const SLocalApplied applied = ApplyLocalSteps(*r->doc, r->plan, r->view);
    r->result.lines << applied.lines;
    // The journal is appended to the state file: a calendar bound now gets one with its binding first.
    if (LoadSyncState(r->path).file == SyncStateFile::Missing) {
        // Holds the binding without entries, intents or token, since nothing is settled yet. If
        // the run breaks off after this, the next one finds a bound calendar without a token and
        // starts with ReadCollection.
        SSyncState bound = r->state;
        bound.entries.clear();
        bound.intents.clear();
        bound.syncToken.clear();
        QString error;
        if (!SaveSyncState(r->path, bound, &error))
            return Fail(r, error);
    }
    SSendContext context;
    context.client = r->client;
    context.calendar = r->calendar;
    context.calendarPath = r->path;
    context.before = r->request.beforeSend;
    SendSteps(context, *r->doc, r->plan, [r](SSent sent) {
        if (!r->engine)
            return;
        SaveAll(r, sent);
    });
}

static void SaveAll(const RunPtr& r, const SSent& sent) {
    r->result.stale = sent.stale;
    r->result.requests += int(sent.steps.size());
    int sentDone = 0;
    int deletedThere = 0;
    // The new entries, by UID: the old ones, then what each step settled.
    QHash<QString, SSyncEntry> entries;
    QStringList order;
    // Starting from the old entries keeps each event that no step touched, for example one
    // unchanged on both sides. The separate list keeps their order, which the hash would lose.
    for (const SSyncEntry& e : r->state.entries) {
        if (!entries.contains(e.uid))
            order << e.uid;
        entries.insert(e.uid, e);
    }
    auto put = [&](SSyncEntry e) {
        if (!entries.contains(e.uid))
            order << e.uid;
        entries.insert(e.uid, std::move(e));
    };
    // Turns a step's href, which is a comparison key, back into the href as the server wrote it:
    // first from the member read now, then from the old entry if that has the same key. Failing
    // both, the key itself is stored.
    auto hrefOf = [&](const QString& key, const QString& uid) {
        const auto read = r->view.read.constFind(key);
        if (read != r->view.read.cend())
            return read->href;
        const auto old = entries.constFind(uid);
        if (old != entries.cend() && CDavClient::HrefKey(r->calendar, old->href) == key)
            return old->href;
        return key;
    };
    for (const SPlanStep& step : r->plan.steps) {
        // Looked up after the local steps have run, so that an event just received is found by the
        // UID its step was given.
        const CEventItem* here =
            step.uid.isEmpty() ? nullptr : r->doc->FindByUid(CEventUid::FromText(step.uid));
        switch (step.action) {
        case PlanAction::Link:
        case PlanAction::Receive:
        case PlanAction::KeepBoth:
            if (here) {
                const QByteArray before = entries.value(step.uid).serverText;
                // The fingerprint is taken from the event as it stands after the local steps, so
                // the next sync sees it as unchanged. For KeepBoth this links the original UID to
                // the server's version; the local copy gets its entry from its own Send below.
                put(SSyncEntry{step.uid, hrefOf(step.href, step.uid), step.etag, EventFingerprint(*here),
                               ServerTextOf(r->view, step.href, before)});
            }
            break;
        case PlanAction::DeleteHere:
        case PlanAction::Forget:
            entries.remove(step.uid);
            break;
        // Settled only by the server's answer, in the loop over sent.steps.
        case PlanAction::Send:
        case PlanAction::DeleteThere:
            break;
        }
    }
    for (const SSentStep& s : sent.steps) {
        // The old entry stays for a step that was not carried out, so the next plan finds the same
        // difference again: an old fingerprint leads to another Send, a missing local event to
        // another DeleteThere.
        if (!s.done)
            continue;
        if (s.step.action == PlanAction::DeleteThere) {
            entries.remove(s.step.uid);
            ++deletedThere;
        } else {
            // Records the ETag and fingerprint that belong to this send. No server text is kept,
            // as the member was just written from here.
            put(SSyncEntry{s.step.uid, s.step.href, s.etag, s.fingerprint, {}});
            ++sentDone;
        }
    }
    // These two counts change from planned to done; received, deleted here and conflicts keep the
    // plan's numbers.
    r->result.counts.sent = sentDone;
    r->result.counts.deletedThere = deletedThere;

    // The calendar first, durably; the state only after it, so that a crash between leaves the journal.
    if (r->doc->IsModified()) {
        const SDocResult saved = r->doc->OnSaveDocument(r->path, r->request.saveBackup);
        // Returning here leaves the state file without the new entries and token, so it does not
        // claim changes the calendar file lacks.
        if (!saved.ok) {
            QStringList texts;
            for (const SDocError& e : saved.errors)
                texts << DocErrorText(e);
            return Fail(r, texts.join(QLatin1Char(' ')));
        }
    }
    SSyncState next = r->state;
    next.entries.clear();
    for (const QString& uid : order) {
        // UIDs whose entry was removed are still in the order list and are passed over here.
        const auto e = entries.constFind(uid);
        if (e != entries.cend())
            next.entries << *e;
    }
    // This token was read before the sends, so the members just sent may be listed again next
    // time; PlanSync takes those with the stored ETag as unchanged.
    next.syncToken = r->view.syncToken;
    next.intents.clear();
    if (!sent.status.Ok()) {
        // A request whose answer never came may have been carried out: the journal stays, so that the
        // next sync lists the whole calendar and compares.
        next.intents = LoadSyncState(r->path).state.intents;
        next.syncToken.clear();
    }
    QString error;
    // Saved even when the sends broke off, so that the steps already carried out are not planned
    // again. The sends' own error is reported only afterwards.
    if (!SaveSyncState(r->path, next, &error))
        return Fail(r, error);
    if (!sent.status.Ok())
        return Fail(r, sent.status.message, sent.status);
    r->result.ok = true;
    Finish(r);
}
