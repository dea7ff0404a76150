// A small HTTP front for a test server, on a free loopback port, that can misbehave on purpose: redirect,
// hide sync-collection, ask for Digest authentication, answer 503, close or stall after a request, and
// speak TLS with a given certificate. One request per connection; every request is logged.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>
#include <memory>

class QTcpSocket;

class CDavProxy : public QObject {
    Q_OBJECT

public:
    explicit CDavProxy(QObject* parent = nullptr);
    ~CDavProxy() override;

    // Listens on 127.0.0.1, in plain HTTP or, with a certificate and key, over TLS.
    bool Listen(quint16 upstreamPort);
    bool Listen(quint16 upstreamPort, const QSslCertificate& certificate, const QSslKey& key);
    quint16 Port() const;
    QUrl Url(const QString& path = QStringLiteral("/")) const;

    // A request whose path starts with `from` is answered with `status` to `to` + the rest of its path (a
    // `to` with a scheme is used as it is).
    void AddRedirect(const QString& from, int status, const QString& to);
    // sync-collection left out of supported-report-set, and the REPORT itself refused.
    void SetHideSyncCollection(bool hide) { m_hideSync = hide; }
    // Digest (MD5, qop=auth) asked of the client; the upstream then gets Basic with `upstreamUser`.
    void SetDigest(const QString& user, const QString& password, const QString& upstreamUser);
    // The next `count` requests: 503 with Retry-After (none when negative).
    void SetUnavailable(int count, int retryAfterSeconds);
    // The next `count` requests are read and the connection closed without an answer.
    void SetDropRequests(int count) { m_drop = count; }
    // Every request is read and never answered.
    void SetStall(bool stall) { m_stall = stall; }

    // "METHOD path" of each request received, in order.
    QStringList Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

private:
    struct SConnection;
    void OnConnection();
    void OnReadable(QTcpSocket* socket);
    void Handle(QTcpSocket* socket, const QByteArray& head, const QByteArray& body);
    void Forward(QTcpSocket* client, QByteArray head, const QByteArray& body);
    bool DigestOk(const QByteArray& method, const QByteArray& authorization) const;
    static void Answer(QTcpSocket* socket, int status, const QByteArray& reason,
                       const QList<QByteArray>& headers = {}, const QByteArray& body = {});

    std::unique_ptr<QTcpServer> m_server;
    quint16 m_upstream = 0;
    struct SRedirect {
        QString from;
        int status;
        QString to;
    };
    QList<SRedirect> m_redirects;
    bool m_hideSync = false;
    QString m_digestUser;
    QString m_digestPassword;
    QString m_upstreamUser;
    QByteArray m_nonce;
    int m_unavailable = 0;
    int m_retryAfter = -1;
    int m_drop = 0;
    bool m_stall = false;
    QStringList m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
