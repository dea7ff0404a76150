// The folder of the running sessions' sockets, and asking one of them a question without Qt Network:
// orvana-cli uses it to find the session that has a calendar open and to hand it a change.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The folder of the session sockets: "orvana" under $XDG_RUNTIME_DIR (or Qt's runtime folder), made
// with mode 0700. Empty, with the reason in error, when it cannot be made or is not this user's alone.
QString SessionFolder(QString* error = nullptr);
// Whether an existing folder belongs to this user alone (a real folder, owner us, no group or other
// access); the reason in error when not.
bool IsPrivateFolder(const QString& folder, QString* error = nullptr);
// Whether path is a socket owned by this user (lstat: links are not followed).
bool IsOwnSocket(const QString& path);
// The session sockets of a private folder (this user's own sockets named as sessions name them).
QStringList SessionSockets(const QString& folder);
// Sends one request line to the session at the socket path and reads one answer line (without its line
// break) within timeoutMs; false when nobody answers in time, or the peer is another user.
bool AskSession(const QString& path, const QByteArray& request, QByteArray& answer, int timeoutMs);
