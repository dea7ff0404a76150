// The sync state beside a calendar, FILE.orv.sync: the server the calendar is bound to, the user name
// (never the password), the calendar's address, the sync token, the certificates the user accepted, and
// per event what the last sync agreed with the server; then the intent journal, a line made durable
// before each request that changes the server, which the next sync repairs. The file is written whole
// by the safe save (temporary file, fsync, rename, fsync of the folder); intents are appended to it.
//
// Format, version 1: UTF-8 text, one record a line, fields apart by one space. Every field is
// percent-encoded (a space, "%", "-" and every byte outside printable ASCII as %XX) and "-" alone is
// an empty field. Each line but the first ends with " #" and the FNV-1a 32-bit digest of what precedes
// it, in 8 lower-case hex digits, so a damaged line is told apart from a sound one.
//   ORVSYNC 1
//   server URL
//   user NAME
//   calendar URL
//   token TOKEN
//   trust HOST:PORT SHA256-HEX                  one per accepted certificate
//   E UID HREF ETAG FINGERPRINT-HEX [TEXT]      one per linked event; TEXT: the server's iCalendar
//                                               text in base64, kept where the model cannot hold it
//   I PUT|DELETE UID HREF IF-MATCH FINGERPRINT-HEX   the journal, in the order the requests were sent
// A damaged or unknown line is reported and left out; the entries it held are rebuilt from the server
// by the next sync, which then lists the whole calendar instead of asking with the token. A final
// line without its line end (an append cut short) is dropped without a report: its request was never
// sent.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

constexpr int kSyncStateVersion = 1;
// A state file larger than this is not read (the state is rebuilt from the server).
constexpr qint64 kMaxSyncStateBytes = qint64(512) * 1024 * 1024;

struct SSyncTrust {
    QString hostPort;
    QByteArray sha256;
    bool operator==(const SSyncTrust&) const = default;
};

// What the last sync agreed with the server about one event.
struct SSyncEntry {
    QString uid;
    QString href;
    QString etag;
    quint64 fingerprint = 0; // EventFingerprint of the event as the sync left it
    QByteArray serverText;   // the server's iCalendar text, where the model cannot hold the event exactly
    bool operator==(const SSyncEntry&) const = default;
};

enum class SyncIntentOp {
    Put,
    Delete,
};

// A request about to change the server, written before it is sent.
struct SSyncIntent {
    SyncIntentOp op = SyncIntentOp::Put;
    QString uid;
    QString href;
    QString ifMatch;         // empty: the event is new (If-None-Match: *) or the delete takes any ETag
    quint64 fingerprint = 0; // of the event sent (Put)
    bool operator==(const SSyncIntent&) const = default;
};

struct SSyncState {
    QString server; // the address the user gave
    QString user;
    QString calendarUrl;
    QString syncToken;
    QList<SSyncTrust> trusted;
    QList<SSyncEntry> entries;
    QList<SSyncIntent> intents;

    bool IsBound() const { return !calendarUrl.isEmpty(); }
    // The accepted SHA-256 for host:port; empty when none.
    QByteArray TrustedFor(const QString& hostPort) const;
    bool operator==(const SSyncState&) const = default;
};

enum class SyncStateFile {
    Missing,    // no state: the calendar is not bound yet
    Read,       // read; problems lists any damaged lines that were left out
    Damaged,    // the file is not a state file at all (or too large): nothing of it is used
    Newer,      // written by a later version of the program: not to be used or overwritten
    Unreadable, // it exists but cannot be opened or read
};

struct SSyncStateRead {
    SyncStateFile file = SyncStateFile::Missing;
    SSyncState state;
    // "line n: what", translated; one per line left out, or one for the whole file.
    QStringList problems;
    // Some entries may be lost: the next sync lists the whole calendar (the token is already cleared).
    bool rebuild = false;
};

// The state file's name for a calendar file.
QString GetSyncStateName(const QString& calendarPath);

QByteArray WriteSyncState(const SSyncState& state);
SSyncStateRead ReadSyncState(const QByteArray& bytes);
// The intent as one line of the journal, with its line end.
QByteArray WriteSyncIntent(const SSyncIntent& intent);

// The state beside the calendar at calendarPath (through links, as the calendar's save writes).
SSyncStateRead LoadSyncState(const QString& calendarPath);
// Replaces the state beside the calendar; on failure the old file stays and error says why.
bool SaveSyncState(const QString& calendarPath, const SSyncState& state, QString* error);
// Appends an intent to the state file and makes it durable before returning; false with error when it
// could not be (then the request is not to be sent). The file must exist (SaveSyncState first).
bool AppendSyncIntent(const QString& calendarPath, const SSyncIntent& intent, QString* error);
