// The plan's steps that change the calendar here.
#include "syncapply.h"

#include "store/eventstore.h"

#include <QCoreApplication>

SLocalApplied ApplyLocalSteps(CEventStore& store, SSyncPlan& plan, const SServerView& view) {
    SLocalApplied applied;
    QList<SPlanStep> copies;
    for (SPlanStep& step : plan.steps) {
        CEventItem* here = step.uid.isEmpty() ? nullptr : store.FindByUid(CEventUid::FromText(step.uid));
        if (step.action == PlanAction::DeleteHere) {
            if (here) {
                applied.lines << QCoreApplication::translate("SyncEngine",
                                                             "%1: deleted on the server, deleted here")
                                     .arg(here->GetDescription());
                store.RemoveEvent(here);
                ++applied.changed;
            }
            continue;
        }
        if (step.action != PlanAction::Receive && step.action != PlanAction::KeepBoth)
            continue;
        const auto read = view.read.constFind(step.href);
        if (read == view.read.cend() || read->events.empty())
            continue;
        const CEventItem& theirs = *read->events.front();
        if (step.action == PlanAction::KeepBoth && here) {
            // The local version stays as an event of its own, under a UID the store gives it.
            auto copy = std::make_unique<CEventItem>(*here);
            copy->m_uid = CEventUid();
            const CEventItem* kept = store.AddEvent(std::move(copy));
            copies << SPlanStep{PlanAction::Send, kept->m_uid.Text(), {}, {}, true};
            applied.lines << QCoreApplication::translate(
                                 "SyncEngine", "%1: changed here and on the server; both versions are kept")
                                 .arg(here->GetDescription());
            ++applied.changed;
        }
        if (here) {
            CEventItem edited(theirs);
            edited.m_uid = here->m_uid;
            store.ApplyEdit(here, edited);
        } else {
            auto added = std::make_unique<CEventItem>(theirs);
            // Without a UID of its own here, the store gives it one.
            added->m_uid = step.uid.isEmpty() ? CEventUid() : CEventUid::FromText(step.uid);
            step.uid = store.AddEvent(std::move(added))->m_uid.Text();
        }
        ++applied.changed;
    }
    // The copies are sent as new events; they were counted with their conflict.
    plan.steps << copies;
    return applied;
}
