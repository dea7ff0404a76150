// Other running sessions of the same user: each session serves a local socket in a folder only that
// user can open; a new session lists them by title and can ask one to come forward. Sessions with the
// same calendar open settle there which one alerts its reminders.
#pragma once

#include "platform/sessionfolder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

struct SSessionInfo {
    QString id;    // how the finder reaches the session again (its socket's path)
    QString title; // the title of its main window
};

class ISessionFinder {
public:
    virtual ~ISessionFinder() = default;
    // A snapshot of the other sessions that answer now, in no particular order. Never blocks for long:
    // a session that does not answer in time is left out.
    virtual QList<SSessionInfo> FindSessions() = 0;
    // Asks a session to bring its window forward; false when it did not answer.
    virtual bool BringForward(const QString& id) = 0;
    // Makes this session findable: title() answers a title request, raise() a request to come forward.
    // Both run on the thread that called Publish.
    virtual bool Publish(std::function<QString()> title, std::function<void()> raise) = 0;
    // Answers the requests other than a title and raise (orvana-cli's "CALENDAR" and "CHANGE"): the
    // answer line, or empty to drop the connection. Runs on the thread that called Publish.
    virtual void SetRequestHandler(std::function<QByteArray(const QByteArray& request)> handler) {
        Q_UNUSED(handler);
    }
};

// Serves one session's socket: answers "TITLE" with the title and "RAISE" by calling raise, any other
// request through the request handler. Connections from other users are closed unanswered.
class CSessionServer : public QObject {
    Q_OBJECT

public:
    CSessionServer(std::function<QString()> title, std::function<void()> raise, QObject* parent = nullptr);
    ~CSessionServer() override;
    // Listens on a new socket in folder (which must be private). False when it cannot.
    bool Listen(const QString& folder);
    QString SocketPath() const;
    void SetRequestHandler(std::function<QByteArray(const QByteArray& request)> handler) {
        m_handler = std::move(handler);
    }

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);

    std::function<QString()> m_title;
    std::function<void()> m_raise;
    std::function<QByteArray(const QByteArray& request)> m_handler;
    QLocalServer* m_server;
};

// The real finder on the socket folder.
class CLocalSessionFinder final : public ISessionFinder {
public:
    // folder empty: SessionFolder().
    explicit CLocalSessionFinder(QString folder = QString());
    ~CLocalSessionFinder() override;
    QList<SSessionInfo> FindSessions() override;
    bool BringForward(const QString& id) override;
    bool Publish(std::function<QString()> title, std::function<void()> raise) override;
    void SetRequestHandler(std::function<QByteArray(const QByteArray& request)> handler) override;
    // How long one session may take to connect and to answer.
    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

private:
    // Sends one request line and returns the answer line; empty (and ok false) without an answer.
    QString Ask(const QString& path, const QByteArray& request, bool& ok);
    QString Folder() const;

    QString m_folder;
    int m_timeoutMs = 500;
    std::unique_ptr<CSessionServer> m_server;
    std::function<QByteArray(const QByteArray& request)> m_handler;
};

// Whether the peer of a connected local socket runs as this user (true where the platform cannot say).
bool IsPeerSameUser(qintptr socketDescriptor);

// Which of the sessions that have one calendar file open alerts its reminders: the first to claim the
// file holds the claim until it opens another, lets go or ends (a lock on a file in the session folder,
// which the system drops with the process); the others take it over then. Links are resolved, so every
// name of the file is one claim.
class CCalendarClaim {
public:
    // folder empty: SessionFolder().
    explicit CCalendarClaim(QString folder = QString());
    ~CCalendarClaim();
    CCalendarClaim(const CCalendarClaim&) = delete;
    CCalendarClaim& operator=(const CCalendarClaim&) = delete;

    // The calendar this session has open (empty: none, or not yet saved); lets go of the one before and
    // claims this one when it is free.
    void SetCalendar(const QString& path);
    // Whether this session is the one to alert the calendar's reminders, taking the claim when it has
    // become free. True without a calendar file, and where no claim can be made (no session folder): then
    // every session alerts.
    bool Holds();

private:
    void Release();

    QString m_folder;
    QString m_path;
    int m_fd = -1; // the open lock file of the calendar, -1 when it cannot be made
    bool m_held = false;
};
