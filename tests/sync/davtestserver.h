// Radicale and Xandikos (Debian's packages) started for a test on a free loopback port, each with its own
// configuration and storage in a temporary folder, and stopped when the value is destroyed.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

struct SDavServerOptions {
    QString user;            // Radicale: with a password, an htpasswd file with this one user
    QString password;        // never on a command line: written to htpasswd's input
    int maxSyncTokenAge = 0; // Radicale: seconds a sync token is kept; 0: its default (30 days)
};

class CDavTestServer {
public:
    enum class Kind {
        Radicale,
        Xandikos,
    };

    explicit CDavTestServer(Kind kind, SDavServerOptions options = {});
    ~CDavTestServer();
    CDavTestServer(const CDavTestServer&) = delete;
    CDavTestServer& operator=(const CDavTestServer&) = delete;

    // Starts the server and waits until it answers; false with MissingPackage() or Error() saying why.
    bool Start();
    void Stop();
    bool Running() const;

    // The Debian package whose program is missing, so that the test can skip; empty when all are there.
    QString MissingPackage() const { return m_missing; }
    QString Error() const { return m_error; }

    Kind GetKind() const { return m_kind; }
    QString Name() const;
    quint16 Port() const { return m_port; }
    QUrl Url(const QString& path = QStringLiteral("/")) const;
    // The folder under which a user's new calendars are made.
    QString CalendarHome(const QString& user) const;
    // Where the server keeps its files.
    QString StorageFolder() const;

private:
    bool StartRadicale();
    bool StartXandikos();

    Kind m_kind;
    SDavServerOptions m_options;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_missing;
    QString m_error;
    QByteArray m_log;
};
