// One whole sync of a calendar file with its calendar on a CalDAV server: the state beside the file is
// loaded, the server's side read against it, the plan made, its local steps run and its requests sent;
// then the calendar is saved durably and only after that the new state. A dry run stops after the plan
// and gives its counts, changing nothing. Asynchronous on the event loop like the client: Run returns at
// once and done is called once, later.
#pragma once

#include "sync/davclient.h"
#include "sync/syncplan.h"

#include <QObject>
#include <QStringList>
#include <functional>

class CVantryDoc;

struct SSyncCounts {
    int sent = 0;
    int received = 0;
    int deletedHere = 0;
    int deletedThere = 0;
    int conflicts = 0;
    bool operator==(const SSyncCounts&) const = default;
};

// "Sent: n, Received: n, Deleted here: n, Deleted there: n, Conflicts: n"
QString SyncCountsLine(const SSyncCounts& counts);

struct SSyncRequest {
    QUrl calendar;  // binds a calendar without a state; empty: the state's binding
    QString server; // the address the user gave, kept in the state when binding
    QString user;
    ConflictMode mode = ConflictMode::Both;
    bool dryRun = false;
    bool saveBackup = false;
    // Called before each request that changes the server; false stops the sends there (a fault hook).
    std::function<bool(int)> beforeSend;
};

struct SSyncResult {
    bool ok = false;
    QString error;      // for the user (translated), when not ok
    SDavStatus status;  // of the server, where it failed there
    QStringList lines;  // report lines, "SUMMARY: what happened"
    SSyncCounts counts; // of the plan for a dry run; else what was done
    int stale = 0;      // sends left for the next sync (the member changed meanwhile)
    int requests = 0;   // requests made to the server
};

class CSyncEngine : public QObject {
    Q_OBJECT

public:
    // doc: the calendar, opened from its file (the state is beside it).
    CSyncEngine(CDavClient& client, CVantryDoc& doc, QObject* parent = nullptr);
    ~CSyncEngine() override;

    void Run(const SSyncRequest& request, std::function<void(SSyncResult)> done);

    struct SRun;

private:
    CDavClient& m_client;
    CVantryDoc& m_doc;
};
