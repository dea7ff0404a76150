// The local half of a sync's plan: the server's events taken into the calendar, the events deleted
// here, and for a conflict kept twice the local version copied under a new UID, to be sent as a new
// event. Every change goes through the store's operations, as any other change does.
#pragma once

#include "sync/syncplan.h"
#include "sync/syncreader.h"

#include <QStringList>

class CEventStore;

struct SLocalApplied {
    QStringList lines; // "SUMMARY: what happened", translated
    int changed = 0;   // store operations run
};

// Runs the Receive, DeleteHere and KeepBoth steps of plan on store. A Receive of a member without a UID
// here names the event the store gave it in its step; a KeepBoth adds a Send step for the local copy.
SLocalApplied ApplyLocalSteps(CEventStore& store, SSyncPlan& plan, const SServerView& view);
