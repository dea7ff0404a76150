// The misbehaving front of the test servers.
#include "davproxy.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>

namespace {

// A small local HTTP or HTTPS server that stands in front of an upstream server on the same
// machine and spoils the traffic on request. Listen opens the port, OnConnection and OnReadable
// gather one request per connection, and Handle either answers it with a configured fault or
// passes it to Forward, which relays the upstream's answer. The setters and the mode fields choose
// the faults, and Handle reads them anew for each request. Everything runs on Qt signals, so
// nothing here blocks.
QByteArray Md5Hex(const QByteArray& text) {
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// The value of header `name` in a request or answer head; empty when absent.
QByteArray HeaderOf(const QByteArray& head, const QByteArray& name) {
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // Requiring a colon past position 0 skips request and status lines that have none. Names
        // are compared in lower case, and the first match wins.
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// The head without the named headers.
QByteArray WithoutHeaders(const QByteArray& head, const QList<QByteArray>& names) {
    // Lines are trimmed and joined again with CRLF, and blank ones are dropped. The result ends in
    // exactly one CRLF, so a caller can append more headers but must add the closing blank line
    // itself.
    QList<QByteArray> kept;
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = colon > 0 ? line.left(colon).trimmed().toLower() : QByteArray();
        bool drop = false;
        for (const QByteArray& n : names)
            drop = drop || name == n.toLower();
        if (!drop && !line.trimmed().isEmpty())
            kept << line.trimmed();
    }
    return kept.join("\r\n") + "\r\n";
}

QHash<QByteArray, QByteArray> DigestParams(const QByteArray& value) {
    QHash<QByteArray, QByteArray> params;
    // Group 3 is the text inside quotes and group 2 the whole value, so username="bob" yields bob,
    // while the unquoted nc=00000001 falls back to group 2.
    static const QRegularExpression item(QStringLiteral(R"re((\w+)=("([^"]*)"|[^,\s]*))re"));
    auto it = item.globalMatch(QString::fromLatin1(value));
    while (it.hasNext()) {
        const auto m = it.next();
        params.insert(m.captured(1).toLatin1(),
                      (m.captured(3).isNull() ? m.captured(2) : m.captured(3)).toLatin1());
    }
    return params;
}

} // namespace

CDavProxy::CDavProxy(QObject* parent) : QObject(parent) {}

CDavProxy::~CDavProxy() = default;

bool CDavProxy::Listen(quint16 upstreamPort) {
    return Listen(upstreamPort, QSslCertificate(), QSslKey());
}

bool CDavProxy::Listen(quint16 upstreamPort, const QSslCertificate& certificate, const QSslKey& key) {
    m_upstream = upstreamPort;
    if (!certificate.isNull()) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(key);
        // Clients are not asked for a certificate of their own.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(tls);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &CDavProxy::OnConnection);
    // Port 0 lets the system pick a free port, so Port and Url are useful only after this
    // succeeds.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 CDavProxy::Port() const {
    return m_server ? m_server->serverPort() : 0;
}

QUrl CDavProxy::Url(const QString& path) const {
    QUrl url;
    // The scheme follows from the kind of server Listen created, so no separate flag has to be
    // kept in step.
    url.setScheme(qobject_cast<QSslServer*>(m_server.get()) ? QStringLiteral("https")
                                                            : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(Port());
    url.setPath(path);
    return url;
}

void CDavProxy::AddRedirect(const QString& from, int status, const QString& to) {
    m_redirects.append({from, status, to});
}

void CDavProxy::SetDigest(const QString& user, const QString& password, const QString& upstreamUser) {
    m_digestUser = user;
    m_digestPassword = password;
    m_upstreamUser = upstreamUser;
    // A new nonce on each call makes any Authorization header computed for the earlier one fail in
    // DigestOk.
    m_nonce = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

// The next `count` requests that reach this check get a 503. A negative `retryAfterSeconds` leaves
// out the Retry-After header, while 0 still sends it.
void CDavProxy::SetUnavailable(int count, int retryAfterSeconds) {
    m_unavailable = count;
    m_retryAfter = retryAfterSeconds;
}

void CDavProxy::OnConnection() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        // An entry in m_buffers means that this socket's request is still being gathered.
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        // Bytes that came in before readyRead was connected may not raise the signal again, so
        // they are read here.
        if (socket->bytesAvailable() > 0)
            OnReadable(socket);
    }
}

void CDavProxy::OnReadable(QTcpSocket* socket) {
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end())
        return;
    *it += socket->readAll();
    const qsizetype end = it->indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // The head keeps the CRLF of its last header but not the blank line.
    const QByteArray head = it->left(end + 2);
    const qsizetype length = HeaderOf(head, "Content-Length").toLongLong();
    // The 4 is the blank-line separator: with `end` at 100 and a length of 20, at least 124 bytes
    // must be there. A missing Content-Length converts to 0, so the request is complete with its
    // head.
    if (it->size() < end + 4 + length)
        return;
    const QByteArray body = it->mid(end + 4, length);
    // Erased before Handle, which may abort the socket and so run the disconnected handler that
    // also removes the entry. Later data on this socket finds no buffer and is ignored.
    m_buffers.erase(it);
    Handle(socket, head, body);
}

void CDavProxy::Answer(QTcpSocket* socket, int status, const QByteArray& reason,
                       const QList<QByteArray>& headers, const QByteArray& body) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    for (const QByteArray& h : headers)
        out += h + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    socket->write(out);
    socket->disconnectFromHost();
}

bool CDavProxy::DigestOk(const QByteArray& method, const QByteArray& authorization) const {
    if (!authorization.startsWith("Digest "))
        return false;
    const auto p = DigestParams(authorization.mid(7));
    if (p.value("username") != m_digestUser.toUtf8() || p.value("nonce") != m_nonce)
        return false;
    // The realm in the middle must equal the one in the 401 challenge sent by Handle, or no
    // client's response will match.
    const QByteArray ha1 = Md5Hex(m_digestUser.toUtf8() + ":orvana-test:" + m_digestPassword.toUtf8());
    const QByteArray ha2 = Md5Hex(method + ':' + p.value("uri"));
    // With a qop the client's nc and cnonce enter the hash; without one the shorter, older form is
    // used.
    const QByteArray expected = p.value("qop").isEmpty()
                                    ? Md5Hex(ha1 + ':' + m_nonce + ':' + ha2)
                                    : Md5Hex(ha1 + ':' + m_nonce + ':' + p.value("nc") + ':' +
                                             p.value("cnonce") + ':' + p.value("qop") + ':' + ha2);
    return p.value("response") == expected;
}

void CDavProxy::Handle(QTcpSocket* socket, const QByteArray& head, const QByteArray& body) {
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    if (requestLine.size() < 2) {
        Answer(socket, 400, "Bad Request");
        return;
    }
    const QByteArray method = requestLine[0];
    const QString path = QString::fromLatin1(requestLine[1]);
    // Recorded before any fault applies, so stalled, dropped and refused requests are listed too.
    m_requests << QString::fromLatin1(method) + QLatin1Char(' ') + path;

    // The socket stays open without an answer, leaving the client to wait.
    if (m_stall)
        return;
    if (m_drop > 0) {
        --m_drop;
        // An abort closes the connection at once, with no HTTP answer.
        socket->abort();
        return;
    }
    if (m_unavailable > 0) {
        --m_unavailable;
        QList<QByteArray> headers;
        if (m_retryAfter >= 0)
            headers << "Retry-After: " + QByteArray::number(m_retryAfter);
        Answer(socket, 503, "Service Unavailable", headers, "busy\n");
        return;
    }
    for (const SRedirect& r : m_redirects) {
        if (path.startsWith(r.from)) {
            // A full URL is used as it stands; otherwise the rest of the path is carried over.
            // From /old/ to /new/, a request for /old/a.ics is sent to /new/a.ics. The first
            // matching prefix in the order added wins.
            const QString target =
                r.to.contains(QLatin1String("://")) ? r.to : r.to + path.mid(r.from.size());
            Answer(socket, r.status, "Moved", {"Location: " + target.toUtf8()});
            return;
        }
    }
    QByteArray upstreamHead = head;
    if (!m_digestUser.isEmpty()) {
        if (!DigestOk(method, HeaderOf(head, "Authorization"))) {
            Answer(socket, 401, "Unauthorized",
                   {"WWW-Authenticate: Digest realm=\"orvana-test\", qop=\"auth\", algorithm=MD5, nonce=\"" +
                    m_nonce + "\""},
                   "no\n");
            return;
        }
        // The upstream gets Basic credentials for m_upstreamUser with the password x in place of
        // the client's digest, which was meant for this proxy alone.
        upstreamHead = WithoutHeaders(head, {"Authorization"}) + "Authorization: Basic " +
                       (m_upstreamUser + QStringLiteral(":x")).toUtf8().toBase64() + "\r\n";
    }
    const bool syncReport = method == "REPORT" && body.contains("sync-collection");
    // Goes with the edit in Forward: the report is both refused here and taken out of the
    // upstream's list of supported reports.
    if (m_hideSync && syncReport) {
        Answer(socket, 403, "Forbidden", {"Content-Type: application/xml"},
               "<?xml version=\"1.0\"?><error xmlns=\"DAV:\"><supported-report/></error>");
        return;
    }
    Forward(socket, upstreamHead, body);
}

void CDavProxy::Forward(QTcpSocket* client, QByteArray head, const QByteArray& body) {
    // Uncompressed, so that an answer can be changed on the way.
    head = WithoutHeaders(head, {"Connection", "Keep-Alive", "Content-Length", "Accept-Encoding"});
    // Asking the upstream to close makes its disconnect mark the end of the answer, so no length
    // has to be parsed.
    head += "Connection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    // As a child of the client socket, the upstream socket is destroyed along with it.
    auto* upstream = new QTcpSocket(client);
    // Shared by both lambdas, since it must outlive this function.
    auto answer = std::make_shared<QByteArray>();
    connect(upstream, &QTcpSocket::readyRead, upstream,
            [upstream, answer] { *answer += upstream->readAll(); });
    connect(upstream, &QTcpSocket::disconnected, client, [this, upstream, client, answer] {
        *answer += upstream->readAll();
        upstream->deleteLater();
        const qsizetype end = answer->indexOf("\r\n\r\n");
        // The upstream closed before sending a whole head, so there is nothing valid to relay.
        if (end < 0) {
            client->abort();
            return;
        }
        QByteArray responseHead = answer->left(end + 2);
        QByteArray responseBody = answer->mid(end + 4);
        if (m_hideSync)
            responseBody.replace("<supported-report><report><sync-collection /></report></supported-report>",
                                 "");
        // The body may have become shorter, so the old length is dropped and a fresh one counted
        // from the edited bytes.
        responseHead =
            WithoutHeaders(responseHead, {"Content-Length", "Connection", "Keep-Alive", "Transfer-Encoding"});
        client->write(responseHead + "Content-Length: " + QByteArray::number(responseBody.size()) +
                      "\r\nConnection: close\r\n\r\n" + responseBody);
        client->disconnectFromHost();
    });
    connect(upstream, &QTcpSocket::errorOccurred, client, [upstream, client](QAbstractSocket::SocketError e) {
        // The upstream closing its side is the normal end of an answer and is left to the
        // disconnected handler; other errors, such as a refused connection, cut the client off.
        if (e != QAbstractSocket::RemoteHostClosedError) {
            upstream->deleteLater();
            client->abort();
        }
    });
    upstream->connectToHost(QHostAddress::LocalHost, m_upstream);
    // Qt buffers this write until the connection is up.
    upstream->write(head + body);
}
