// The plan's requests to the server, each after its journal line.
#include "syncsend.h"

#include "interchange/icalexport.h"
#include "interchange/icalzoned.h"
#include "store/eventmeta.h"
#include "store/eventstore.h"
#include "sync/syncstate.h"

#include <QCoreApplication>

namespace {

// Runs the plan's requests as a chain in which each answer starts the next step. SendSteps copies
// the context and the chosen steps into one shared SSending, which the queued call and the
// client's callbacks keep alive. Next takes a step, builds its journal line and any body, and
// issues the request; the callback records the outcome and calls Next again. The chain ends by
// moving done and sent out, so nothing may go on with the SSending after that.
struct SSending {
    SSendContext context;
    // Borrowed, not copied: the store must live until done is called, since each event is looked
    // up only when its turn comes.
    const CEventStore* store = nullptr;
    QList<SPlanStep> steps;
    qsizetype next = 0;
    SSent sent;
    std::function<void(SSent)> done;
};

void Next(const std::shared_ptr<SSending>& s);

void Fail(const std::shared_ptr<SSending>& s, SDavStatus status) {
    s->sent.status = std::move(status);
    auto done = std::move(s->done);
    done(std::move(s->sent));
}

// A stop decided on this side goes out as HttpError with its reason as the message, by the same
// way as a failed request.
void Stopped(const std::shared_ptr<SSending>& s, const QString& why) {
    SDavStatus status;
    status.outcome = DavOutcome::HttpError;
    status.message = why;
    Fail(s, status);
}

void Next(const std::shared_ptr<SSending>& s) {
    if (s->next >= s->steps.size()) {
        auto done = std::move(s->done);
        done(std::move(s->sent));
        return;
    }
    const int number = int(s->next);
    SPlanStep step = s->steps[s->next++];
    if (s->context.before && !s->context.before(number)) {
        Stopped(s, QCoreApplication::translate("SyncEngine", "The sync was stopped."));
        return;
    }
    SSyncIntent intent;
    intent.uid = step.uid;
    intent.ifMatch = step.etag;
    SSentStep out{step, {}, 0, false};
    QByteArray body;
    if (step.action == PlanAction::Send) {
        const CEventItem* event = s->store->FindByUid(CEventUid::FromText(step.uid));
        if (!event) {
            Next(s); // gone here since the plan: the next sync sees it
            return;
        }
        // The UID is resolved against the calendar's URL, which must end in a slash or its last
        // segment is replaced: u1 under /cal/ gives /cal/u1.ics.
        if (out.step.href.isEmpty()) {
            out.step.href = s->context.calendar
                                .resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(step.uid)) +
                                               QStringLiteral(".ics")))
                                .path();
        }
        QString error;
        body = TieToZone(ExportICalendar(EventList{const_cast<CEventItem*>(event)}).text, s->context.zone,
                         &error);
        if (body.isEmpty()) {
            Stopped(s, QCoreApplication::translate("SyncEngine", "%1 cannot be sent: %2")
                           .arg(event->GetDescription(), error));
            return;
        }
        // Taken in the same pass as the body, so it describes the text sent even if the event is
        // edited before the answer comes.
        out.fingerprint = EventFingerprint(*event);
        intent.op = SyncIntentOp::Put;
        intent.fingerprint = out.fingerprint;
    } else {
        intent.op = SyncIntentOp::Delete;
    }
    intent.href = out.step.href;
    QString error;
    if (!s->context.calendarPath.isEmpty() && !AppendSyncIntent(s->context.calendarPath, intent, &error)) {
        Stopped(s, error);
        return;
    }
    const QUrl url = CDavClient::UrlOf(s->context.calendar, out.step.href);
    if (step.action == PlanAction::Send) {
        s->context.client->Put(url, body, step.etag, [s, out](SDavWritten w) mutable {
            // A 412 is recorded with done still false and the chain goes on; another failure ends
            // it, and that step is not added to sent.steps.
            if (w.status.outcome == DavOutcome::PreconditionFailed) {
                ++s->sent.stale;
            } else if (!w.status.Ok()) {
                Fail(s, w.status);
                return;
            } else {
                out.etag = w.etag;
                out.done = true;
            }
            s->sent.steps << out;
            Next(s);
        });
    } else {
        s->context.client->Delete(url, step.etag, [s, out](SDavDeleted d) mutable {
            if (d.status.outcome == DavOutcome::PreconditionFailed) {
                ++s->sent.stale;
            } else if (!d.status.Ok()) {
                Fail(s, d.status);
                return;
            } else {
                out.done = true;
            }
            s->sent.steps << out;
            Next(s);
        });
    }
}

} // namespace

void SendSteps(const SSendContext& context, const CEventStore& store, const SSyncPlan& plan,
               std::function<void(SSent)> done) {
    auto s = std::make_shared<SSending>();
    s->context = context;
    s->store = &store;
    s->done = std::move(done);
    for (const SPlanStep& step : plan.steps) {
        // The numbers given to before count in this shorter list: for Receive, Send, DeleteThere
        // the Send is 0 and the DeleteThere is 1.
        if (step.action == PlanAction::Send || step.action == PlanAction::DeleteThere)
            s->steps << step;
    }
    // Called from the event loop, as the client's callbacks are.
    QMetaObject::invokeMethod(
        context.client, [s] { Next(s); }, Qt::QueuedConnection);
}
