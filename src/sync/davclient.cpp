// The CalDAV requests, their redirects, retries, authentication and certificate checks.
#include "davclient.h"

#include "sync/davxml.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#if QT_CONFIG(ssl)
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#endif

// Runs CalDAV operations asynchronously and hands their results to callbacks. An operation builds
// an SCall with MakeCall, gives it a done lambda and passes it through Send to Start, which files
// the call in m_replies under its network reply. OnFinished then finishes the call, starts it
// again at a redirect's target, or has Retry park it in m_waits. The SAnswer given to done still
// holds a plain HTTP status, which Judge turns into an outcome. Discovery, sync and multiget chain
// further calls from inside their callbacks, and AbortAll drops what is pending without calling
// back.
struct CDavClient::SAnswer {
    // Ok here only means that an HTTP answer arrived, so a 404 or 500 is still Ok at this stage.
    // For such answers details holds the reason phrase, which Judge hands to StatusOf.
    SDavStatus status;
    QByteArray body;
    QUrl url; // where the request ended, after redirects
    QByteArray etag;
};

// One logical request, kept through its redirects and retries. It is shared between m_replies, the
// timers' lambdas and the retry wait, so it lives as long as one of them may still need it.
struct CDavClient::SCall {
    QByteArray method;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool wellKnown = false; // the discovery of /.well-known/caldav, which may send us to another host
    int attempt = 0;        // tries started
    // Counted over the whole call and not reset when a redirect is followed, unlike attempt, so a
    // redirect loop ends at maxRedirects.
    int redirects = 0;
    bool authOffered = false;
    // This flag and tooLarge are set just before abort(), so that OnFinished can tell the client's
    // own abort from a network error. Start clears both for each try.
    bool timedOut = false;
    bool tooLarge = false;
    // Set by OnSslErrors and read by OnFinished. When it is not empty, the call ends as Untrusted,
    // whatever error the reply reports.
    QByteArray untrustedSha256;
    QString untrustedHostPort;
    std::function<void(SAnswer)> done;
};

namespace {

const QByteArray kXmlType = QByteArrayLiteral("application/xml; charset=utf-8");

int DefaultPort(const QUrl& url) {
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

// The key under which m_trusted stores fingerprints, such as "example.org:443". The port is always
// written out, so an address with and without the default port finds the same entry.
QString HostPort(const QUrl& url) {
    return QStringLiteral("%1:%2").arg(url.host()).arg(DefaultPort(url));
}

bool SameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           DefaultPort(a) == DefaultPort(b);
}

// Builds a fresh status, so assigning it to answer.status drops the httpStatus set earlier.
// Callers that want to report the code set it again afterwards.
SDavStatus Failure(DavOutcome outcome, QString message, QString details = {}) {
    SDavStatus s;
    s.outcome = outcome;
    s.message = std::move(message);
    s.details = std::move(details);
    return s;
}

QString ServerName(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                               QUrl::RemoveFragment);
}

// What an answer's status means for a request that wanted one of `success`.
SDavStatus StatusOf(int http, const QByteArray& body, const QString& reason, const QUrl& url,
                    std::initializer_list<int> success) {
    // The outcome stays at its default here, which counts as success; only the branches below
    // change it.
    SDavStatus s;
    s.httpStatus = http;
    if (std::find(success.begin(), success.end(), http) != success.end())
        return s;
    // The condition has the form {namespace}name. The same 403 can mean an expired sync token, a
    // broken CalDAV rule or a plain refusal, and only this element in the body tells them apart.
    s.condition = ParseDavErrorCondition(body);
    s.details = QStringLiteral("%1 %2 %3").arg(http).arg(reason, url.toString(QUrl::RemoveUserInfo));
    // Must come before the Conflict branch and the general one, since this 403 has its own
    // outcome: the caller can react by starting over without the token instead of reporting a
    // refusal.
    if (http == 403 && s.condition == DavName(DavNs::kDav, "valid-sync-token")) {
        s.outcome = DavOutcome::InvalidSyncToken;
        s.message = QCoreApplication::translate(
            "DavClient", "The server no longer knows the calendar's sync state; it is read again in full.");
    } else if (http == 412) {
        s.outcome = DavOutcome::PreconditionFailed;
        s.message =
            QCoreApplication::translate("DavClient", "The event was changed on the server meanwhile.");
    } else if (http == 404) {
        s.outcome = DavOutcome::NotFound;
        s.message = QCoreApplication::translate("DavClient", "The server has nothing at %1.").arg(url.path());
    } else if (http == 409 ||
               (http == 403 && s.condition.startsWith(QLatin1Char('{') + QLatin1String(DavNs::kCalDav)))) {
        // The message shows only the part after the closing brace, so
        // {urn:ietf:params:xml:ns:caldav}no-uid-conflict reads as no-uid-conflict. A 409 without a
        // condition gets the shorter text.
        s.outcome = DavOutcome::Conflict;
        s.message = s.condition.isEmpty()
                        ? QCoreApplication::translate("DavClient", "The server refused the change.")
                        : QCoreApplication::translate("DavClient", "The server refused the change (%1).")
                              .arg(s.condition.section(QLatin1Char('}'), 1));
    } else {
        s.outcome = DavOutcome::HttpError;
        s.message =
            QCoreApplication::translate("DavClient", "The server answered %1 %2.").arg(http).arg(reason);
    }
    return s;
}

// Asked for both when listing a calendar home and when reading a single calendar, because
// CalendarFrom fills its fields from these. A property read there but not requested here would
// come back empty.
const QList<SDavPropName>& CollectionProps() {
    static const QList<SDavPropName> props = {
        {DavNs::kDav, "resourcetype"},         {DavNs::kDav, "displayname"},
        {DavNs::kCalendarServer, "getctag"},   {DavNs::kDav, "sync-token"},
        {DavNs::kDav, "supported-report-set"}, {DavNs::kCalDav, "supported-calendar-component-set"},
    };
    return props;
}

// A missing property and an empty one both give an empty string, so callers cannot tell them apart
// by this result.
QString TextOf(const SDavResponse& r, const char* ns, const char* name) {
    const SDavProperty* p = r.Found(ns, name);
    return p ? p->text.trimmed() : QString();
}

bool IsCalendar(const SDavResponse& r) {
    const SDavProperty* type = r.Found(DavNs::kDav, "resourcetype");
    return type && type->children.contains(DavName(DavNs::kCalDav, "calendar"));
}

bool IsCollection(const SDavResponse& r) {
    const SDavProperty* type = r.Found(DavNs::kDav, "resourcetype");
    return type && type->children.contains(DavName(DavNs::kDav, "collection"));
}

// base must be the address that answered, after redirects, because the server's hrefs are usually
// paths without a host. Properties the server left out keep the defaults of SDavCalendar.
SDavCalendar CalendarFrom(const SDavResponse& r, const QUrl& base) {
    SDavCalendar c;
    c.url = CDavClient::UrlOf(base, r.href);
    c.displayName = TextOf(r, DavNs::kDav, "displayname");
    c.ctag = TextOf(r, DavNs::kCalendarServer, "getctag");
    c.syncToken = TextOf(r, DavNs::kDav, "sync-token");
    if (const SDavProperty* reports = r.Found(DavNs::kDav, "supported-report-set"))
        c.syncCollection = reports->children.contains(DavName(DavNs::kDav, "sync-collection"));
    if (const SDavProperty* comps = r.Found(DavNs::kCalDav, "supported-calendar-component-set"))
        c.components = comps->components;
    return c;
}

SDavStatus Unreadable(const QUrl& url, const QString& why) {
    return Failure(DavOutcome::BadReply,
                   QCoreApplication::translate("DavClient", "The server's answer could not be read."),
                   QStringLiteral("%1: %2").arg(url.toString(QUrl::RemoveUserInfo), why));
}

} // namespace

CDavClient::CDavClient(QObject* parent) : QObject(parent) {
    // The signals are connected on the manager, not on each reply, so the slots look the reply up
    // in m_replies first and ignore one that is no longer there.
    connect(&m_network, &QNetworkAccessManager::finished, this, &CDavClient::OnFinished);
    connect(&m_network, &QNetworkAccessManager::authenticationRequired, this, &CDavClient::OnAuthentication);
#if QT_CONFIG(ssl)
    connect(&m_network, &QNetworkAccessManager::sslErrors, this, &CDavClient::OnSslErrors);
#endif
    // Nothing is kept between runs: no cookies, no cached answers.
    m_network.setCookieJar(nullptr);
}

// The replies are aborted while the members are still alive, since abort() makes the manager emit
// finished and that runs OnFinished on this object.
CDavClient::~CDavClient() {
    AbortAll();
}

void CDavClient::SetCredentials(const CDavCredentials& credentials) {
    m_credentials = credentials;
    // Qt remembers logins and open connections per server. Without clearing them, requests could
    // go on with the previous user's login.
    m_network.clearAccessCache();
}

void CDavClient::SetOptions(const SDavOptions& options) {
    m_options = options;
    // At least one try and one href per batch. A batch of zero would never advance MultigetBatch
    // through its list.
    m_options.attempts = std::max(1, m_options.attempts);
    m_options.multigetBatch = std::max(1, m_options.multigetBatch);
}

// hostPort must be written as HostPort writes it, and sha256 is the raw digest, not hex; a failed
// status carries both in hostPort and certificateSha256. The connection cache is cleared so that
// the next request makes a new handshake and is checked against the new entry.
void CDavClient::TrustCertificate(const QString& hostPort, const QByteArray& sha256) {
    m_trusted.insert(hostPort, sha256);
    m_network.clearConnectionCache();
}

// A call is either in flight or waiting for its next try, so it is counted once. Callbacks queued
// by Send for a bad address, or by Multiget for an empty list, are not included.
int CDavClient::PendingCount() const {
    return int(m_replies.size() + m_waits.size());
}

void CDavClient::AbortAll() {
    // Callbacks already queued in the event loop cannot be taken back; they compare this number
    // with the one they captured and do nothing when it has changed.
    ++m_generation;
    // The map is emptied before the first abort(), because abort() leads to OnFinished. Finding no
    // entry there, it returns without calling done or scheduling a retry, and the loop runs over a
    // copy that nothing else alters.
    const auto replies = std::exchange(m_replies, {});
    for (auto it = replies.begin(); it != replies.end(); ++it) {
        it.key()->abort();
        it.key()->deleteLater();
    }
    const auto waits = std::exchange(m_waits, {});
    // Deleting a timer also drops the lambda connected to it, and with that the waiting call. Its
    // done is not run.
    for (QObject* wait : waits)
        delete wait;
}

QUrl CDavClient::UrlOf(const QUrl& base, const QString& href) {
    return base.resolved(QUrl(href));
}

// The form in which hrefs are compared, because servers may escape the same path differently.
// /cal/a%40b/ and /cal/a@b both become /cal/a@b. The root keeps its slash, the host is not part of
// the key, and an empty href gives the key of base itself.
QString CDavClient::HrefKey(const QUrl& base, const QString& href) {
    QString path = UrlOf(base, href).path(QUrl::FullyDecoded);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Gives the wait in milliseconds, or -1 when the header is missing or unreadable, which makes
// Retry use its own backoff. Zero is a real value and means at once.
int CDavClient::RetryAfterMs(const QByteArray& value, const QDateTime& nowUtc) {
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return -1;
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    // Capped at a day before the multiplication, so the result fits an int: "120" gives 120000,
    // "999999" gives 86400000, and "-5" counts as unreadable.
    if (ok)
        return seconds < 0 ? -1 : int(std::min<qint64>(seconds, 24 * 3600) * 1000);
    // An HTTP date (RFC 9110 IMF-fixdate).
    QString date = QString::fromLatin1(text);
    if (!date.endsWith(QLatin1String(" GMT")))
        return -1;
    // The zone is cut off because the format below has no field for it; setTimeZone then declares
    // the parsed clock time to be UTC.
    date.chop(4);
    QDateTime when = QLocale::c().toDateTime(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    if (!when.isValid())
        return -1;
    when.setTimeZone(QTimeZone::utc());
    // A date already past gives 0, not a negative number, which Retry would take for no header.
    // With now at 07:27:30 and a date of 07:28:00 the result is 30000.
    return int(std::clamp<qint64>(nowUtc.msecsTo(when), 0, qint64(24) * 3600 * 1000));
}

void CDavClient::Send(std::shared_ptr<SCall> call) {
    if (!call->url.isValid() ||
        (call->url.scheme() != QLatin1String("http") && call->url.scheme() != QLatin1String("https"))) {
        const quint64 generation = m_generation;
        // Queued instead of called directly, so that done runs after the operation has returned to
        // its caller, just as it does for a request that went out.
        QMetaObject::invokeMethod(
            this,
            [this, call, generation] {
                if (generation != m_generation)
                    return;
                SAnswer answer;
                answer.status = Failure(DavOutcome::BadReply,
                                        QCoreApplication::translate(
                                            "DavClient", "The address %1 is not an http or https address.")
                                            .arg(call->url.toString(QUrl::RemoveUserInfo)));
                call->done(std::move(answer));
            },
            Qt::QueuedConnection);
        return;
    }
    Start(call);
}

// Begins one try of the call. It is used for the first try, after a retry wait and after a
// redirect, and it builds the request anew from the call's current address each time.
void CDavClient::Start(const std::shared_ptr<SCall>& call) {
    ++call->attempt;
    call->timedOut = false;
    call->tooLarge = false;
    QNetworkRequest request(call->url);
    // Qt must not follow redirects itself: OnFinished checks where they lead and repeats the same
    // method and body.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Orvana/" ORVANA_VERSION));
    // Qt refuses a compressed answer that grows more than 40 times past 10 MB; a large multistatus of many
    // alike events may well do that, so its check starts only where the client's own cap does.
    request.setDecompressedSafetyCheckThreshold(m_options.maxReplyBytes);
    for (const auto& [name, value] : call->headers)
        request.setRawHeader(name, value);
    // Sends the login with the first request instead of waiting for a 401 challenge, which
    // OnAuthentication would answer otherwise.
    if (m_options.forceBasicAuth && !m_credentials.IsEmpty())
        request.setRawHeader(
            "Authorization",
            "Basic " +
                (m_credentials.User() + QLatin1Char(':') + m_credentials.Password()).toUtf8().toBase64());
    QNetworkReply* reply = m_network.sendCustomRequest(request, call->method, call->body);
    // From here on the signals of this reply can be matched to the call. The slots ignore a reply
    // without an entry.
    m_replies.insert(reply, call);

    // A request that receives nothing for timeoutMs is given up; every byte either way starts it again.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(m_options.timeoutMs);
    connect(timer, &QTimer::timeout, reply, [call, reply] {
        // Set before abort(), because abort() can run OnFinished before it returns, and OnFinished
        // reads the flag to choose a retry over a plain error.
        call->timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::uploadProgress, timer, qOverload<>(&QTimer::start));
    // Copied, so a later SetOptions does not change the limit of a request already running.
    const qint64 cap = m_options.maxReplyBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [call, reply, timer, cap](qint64 received, qint64 total) {
                timer->start();
                // total is the announced length, or -1 when unknown. A large announced answer is
                // stopped early; one without a length is stopped once received passes the cap.
                if (received > cap || total > cap) {
                    call->tooLarge = true;
                    reply->abort();
                }
            });
    timer->start();
}

void CDavClient::OnAuthentication(QNetworkReply* reply, QAuthenticator* authenticator) {
    const auto it = m_replies.constFind(reply);
    // Offered once: a server that asks again refused them, and asking on would only repeat the refusal.
    if (it == m_replies.constEnd() || (*it)->authOffered || m_credentials.IsEmpty())
        return;
    (*it)->authOffered = true;
    // Filling in the authenticator makes Qt repeat the request with this login. Leaving it
    // untouched, as the early return does, lets the reply fail with AuthenticationRequiredError.
    authenticator->setUser(m_credentials.User());
    authenticator->setPassword(m_credentials.Password());
}

void CDavClient::OnSslErrors(QNetworkReply* reply, const QList<QSslError>& errors) {
#if QT_CONFIG(ssl)
    const auto it = m_replies.constFind(reply);
    if (it == m_replies.constEnd())
        return;
    // The peer certificate can be missing when the handshake broke off early; the first error may
    // still carry the one it complains about.
    QSslCertificate certificate = reply->sslConfiguration().peerCertificate();
    if (certificate.isNull() && !errors.isEmpty())
        certificate = errors.first().certificate();
    const QByteArray sha256 =
        certificate.isNull() ? QByteArray() : certificate.digest(QCryptographicHash::Sha256);
    const QString hostPort = HostPort(reply->url());
    // The test for an empty fingerprint matters: an unknown host also gives an empty value from
    // m_trusted, and the two would compare as equal. The errors are ignored for this reply alone,
    // and that must happen while the signal is being handled.
    if (!sha256.isEmpty() && m_trusted.value(hostPort) == sha256) {
        reply->ignoreSslErrors(errors);
        return;
    }
    (*it)->untrustedSha256 = sha256;
    (*it)->untrustedHostPort = hostPort;
#else
    Q_UNUSED(reply);
    Q_UNUSED(errors);
#endif
}

void CDavClient::OnFinished(QNetworkReply* reply) {
    reply->deleteLater();
    const auto it = m_replies.find(reply);
    if (it == m_replies.end())
        return;
    // The call is copied out before its entry is erased, since the map may hold the last
    // reference. The entry goes first because done may start new requests or call AbortAll, and a
    // retry or redirect files the call under a new reply.
    const std::shared_ptr<SCall> call = *it;
    m_replies.erase(it);

    const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QString server = ServerName(call->url);
    SAnswer answer;
    answer.url = call->url;
    answer.status.httpStatus = http;

    // The client's own reasons for stopping are tested first. They also show up as network errors,
    // and the branches further down would report them as an unreachable server.
    if (!call->untrustedSha256.isEmpty()) {
        answer.status =
            Failure(DavOutcome::Untrusted,
                    QCoreApplication::translate(
                        "DavClient", "The certificate of %1 is not trusted. Its SHA-256 fingerprint is %2.")
                        .arg(call->untrustedHostPort,
                             QString::fromLatin1(call->untrustedSha256.toHex(':').toUpper())),
                    reply->errorString());
        answer.status.certificateSha256 = call->untrustedSha256;
        answer.status.hostPort = call->untrustedHostPort;
        Finish(call, std::move(answer));
        return;
    }
    // Not retried, since the same answer would most likely be too large again.
    if (call->tooLarge) {
        answer.status =
            Failure(DavOutcome::BadReply,
                    QCoreApplication::translate("DavClient", "The answer of %1 is larger than %2 MB.")
                        .arg(server)
                        .arg(m_options.maxReplyBytes / (1024 * 1024)));
        Finish(call, std::move(answer));
        return;
    }
    if (call->timedOut) {
        Retry(call,
              Failure(DavOutcome::Unreachable,
                      QCoreApplication::translate("DavClient", "%1 did not answer within %2 seconds.")
                          .arg(server)
                          .arg(m_options.timeoutMs / 1000.0),
                      QStringLiteral("timeout")),
              -1);
        return;
    }
    const QNetworkReply::NetworkError error = reply->error();
    // No status line was received. Errors that may pass, such as a refused connection or a
    // timeout, go to Retry; the rest end the call at once as AuthFailed or BadReply.
    if (http == 0) {
        switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyTimeoutError:
            Retry(call,
                  Failure(DavOutcome::Unreachable,
                          QCoreApplication::translate("DavClient", "%1 cannot be reached: %2")
                              .arg(server, reply->errorString()),
                          reply->errorString()),
                  -1);
            return;
        default:
            answer.status =
                Failure(error == QNetworkReply::AuthenticationRequiredError ? DavOutcome::AuthFailed
                                                                            : DavOutcome::BadReply,
                        error == QNetworkReply::AuthenticationRequiredError
                            ? QCoreApplication::translate("DavClient",
                                                          "The server refused the user name or password.")
                            : QCoreApplication::translate("DavClient", "%1 cannot be reached: %2")
                                  .arg(server, reply->errorString()),
                        reply->errorString());
            Finish(call, std::move(answer));
            return;
        }
    }
    answer.body = reply->readAll();
    answer.etag = reply->rawHeader("ETag");
    // Reached when the login was refused, was already offered once, or none is set. Trying again
    // with the same login would change nothing, so the call ends without a retry.
    if (http == 401 || error == QNetworkReply::AuthenticationRequiredError) {
        answer.status =
            Failure(DavOutcome::AuthFailed,
                    QCoreApplication::translate("DavClient", "The server refused the user name or password."),
                    QStringLiteral("%1 %2").arg(http).arg(reason));
        answer.status.httpStatus = http;
        Finish(call, std::move(answer));
        return;
    }
    if (http == 301 || http == 302 || http == 303 || http == 307 || http == 308) {
        const QByteArray location = reply->rawHeader("Location");
        // Location may be relative, so it is resolved against the address just asked. A redirect
        // from https down to http fails all the tests below, even on the same host.
        const QUrl target = call->url.resolved(QUrl(QString::fromUtf8(location)));
        // Kept to the same origin, or from http to https on the same host; only the well-known address may
        // send the client to another host (RFC 6764), and only over https.
        const bool upgrade = call->url.scheme() == QLatin1String("http") &&
                             target.scheme() == QLatin1String("https") &&
                             target.host().compare(call->url.host(), Qt::CaseInsensitive) == 0;
        const bool allowed = SameOrigin(call->url, target) || upgrade ||
                             (call->wellKnown && target.scheme() == QLatin1String("https"));
        if (location.isEmpty() || !target.isValid() || !allowed ||
            ++call->redirects > m_options.maxRedirects) {
            answer.status = Failure(
                DavOutcome::BadReply,
                QCoreApplication::translate("DavClient",
                                            "%1 sent the request on to %2, which is not followed.")
                    .arg(server, target.toString(QUrl::RemoveUserInfo)),
                QStringLiteral("%1 %2 after %3 redirects").arg(http).arg(reason).arg(call->redirects));
            answer.status.httpStatus = http;
            Finish(call, std::move(answer));
            return;
        }
        // The same method and body again: a PROPFIND turned into a GET would read a web page as success.
        call->url = target;
        // The new address gets its full number of tries. Since redirects is kept, this cannot go
        // on without end: with maxRedirects at 5, the sixth redirect is refused.
        call->attempt = 0;
        Start(call);
        return;
    }
    // States a server may soon leave, so the call is retried, after the time in Retry-After when
    // the server names one. A 500 is not among them and goes on to the caller as an answer.
    if (http == 429 || http == 502 || http == 503 || http == 504) {
        SDavStatus status =
            Failure(DavOutcome::Unreachable,
                    QCoreApplication::translate("DavClient", "%1 is not available now (%2 %3).")
                        .arg(server)
                        .arg(http)
                        .arg(reason),
                    QStringLiteral("%1 %2").arg(http).arg(reason));
        status.httpStatus = http;
        Retry(call, status, RetryAfterMs(reply->rawHeader("Retry-After"), QDateTime::currentDateTimeUtc()));
        return;
    }
    // Every other status gets here with an Ok outcome, errors included. Only the operation knows
    // which codes it wanted, and its done passes them to Judge.
    answer.status.details = reason;
    Finish(call, std::move(answer));
}

// Waits and starts the call again, or finishes it with status once all tries are used. status is
// therefore seen by the caller only after the last try. A negative retryAfterMs means the server
// named no time.
void CDavClient::Retry(const std::shared_ptr<SCall>& call, const SDavStatus& status, int retryAfterMs) {
    if (call->attempt >= m_options.attempts) {
        SAnswer answer;
        answer.url = call->url;
        answer.status = status;
        Finish(call, std::move(answer));
        return;
    }
    // The wait doubles with each try: with backoffMs at 500, the first wait is 500 ms, the second
    // 1000 and the third 2000. The shift is limited to 20 to keep the product in range, and
    // maxBackoffMs caps the server's wish as well.
    qint64 delay =
        retryAfterMs >= 0 ? retryAfterMs : qint64(m_options.backoffMs) << std::min(call->attempt - 1, 20);
    delay = std::min<qint64>(delay, m_options.maxBackoffMs);
    // Spread out, so that clients that failed together do not come back together.
    if (retryAfterMs < 0 && delay > 0)
        delay += QRandomGenerator::global()->bounded(delay / 4 + 1);
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    m_waits.insert(timer);
    connect(timer, &QTimer::timeout, this, [this, timer, call] {
        // Taken out of m_waits first, so the call is not counted twice once Start files it under a
        // reply. The timer is still emitting its signal here, so it is released with deleteLater.
        m_waits.remove(timer);
        timer->deleteLater();
        Start(call);
    });
    timer->start(int(delay));
}

void CDavClient::Finish(const std::shared_ptr<SCall>& call, SAnswer answer) {
    // Moving the callback out frees what it captured when this function returns, even if a timer's
    // lambda still holds the call. It also means a call can be finished only once.
    const auto done = std::move(call->done);
    done(std::move(answer));
}

// --- the operations ---

namespace {

// A negative depth sends no Depth header. The XML content type is added only when a body is
// passed, which is why Put passes none and sets its own body and type afterwards.
std::shared_ptr<CDavClient::SCall> MakeCall(const QByteArray& method, const QUrl& url, QByteArray body,
                                            int depth = -1) {
    auto call = std::make_shared<CDavClient::SCall>();
    call->method = method;
    call->url = url;
    call->body = std::move(body);
    if (!call->body.isEmpty())
        call->headers.append({QByteArrayLiteral("Content-Type"), kXmlType});
    if (depth >= 0)
        call->headers.append({QByteArrayLiteral("Depth"), QByteArray::number(depth)});
    return call;
}

// The multistatus of a PROPFIND or REPORT answer, or why there is none.
SDavMultistatus ReadMultistatus(const CDavClient::SAnswer& answer, SDavStatus* status, int maxDepth) {
    SDavMultistatus ms;
    if (!status->Ok())
        return ms;
    // An Ok status can also be another code the operation accepted, but only 207 carries a
    // multistatus body.
    if (status->httpStatus != 207) {
        *status = Unreadable(answer.url, QStringLiteral("status %1 instead of 207").arg(status->httpStatus));
        return ms;
    }
    // status goes in as the judged answer and comes out as BadReply when the XML cannot be read,
    // so callers test it after this call and not the returned ms.
    ms = ParseMultistatus(answer.body, maxDepth);
    if (!ms.ok)
        *status = Unreadable(answer.url, ms.error);
    return ms;
}

// A failure set by OnFinished or Retry passes through unchanged. Otherwise the HTTP code is
// weighed against success, with details serving as the reason phrase.
SDavStatus Judge(const CDavClient::SAnswer& answer, std::initializer_list<int> success) {
    if (!answer.status.Ok())
        return answer.status;
    return StatusOf(answer.status.httpStatus, answer.body, answer.status.details, answer.url, success);
}

} // namespace

void CDavClient::Discover(const QUrl& url, std::function<void(SDavDiscovery)> done) {
    QUrl wellKnown = url;
    wellKnown.setPath(QStringLiteral("/.well-known/caldav"));
    wellKnown.setQuery(QString());
    const bool bare = url.path().isEmpty() || url.path() == QLatin1String("/");
    QList<QUrl> candidates = bare ? QList<QUrl>{wellKnown, url} : QList<QUrl>{url, wellKnown};
    if (bare && url.path().isEmpty())
        candidates[1].setPath(QStringLiteral("/"));
    DiscoverStep(url, std::move(candidates), std::move(done));
}

// Takes the first candidate and runs three PROPFINDs one inside the other: the address names the
// user's principal, the principal names the calendar home, and the home lists its calendars. It
// calls itself with the remaining candidates when the first step finds no principal.
void CDavClient::DiscoverStep(const QUrl& start, QList<QUrl> candidates,
                              std::function<void(SDavDiscovery)> done) {
    if (candidates.isEmpty()) {
        SDavDiscovery result;
        result.status =
            Failure(DavOutcome::NotFound,
                    QCoreApplication::translate("DavClient", "No CalDAV calendars were found at %1.")
                        .arg(start.toString(QUrl::RemoveUserInfo)));
        done(std::move(result));
        return;
    }
    const QUrl url = candidates.takeFirst();
    auto call = MakeCall("PROPFIND", url, PropfindBody({{DavNs::kDav, "current-user-principal"}}), 0);
    // Lets OnFinished follow a redirect to another host over https. The principal is later
    // resolved against answer.url, so the following steps stay on the host the redirect led to.
    call->wellKnown = url.path() == QLatin1String("/.well-known/caldav");
    const int maxDepth = m_options.maxXmlDepth;
    call->done = [this, start, candidates, done, maxDepth](SAnswer answer) mutable {
        SDavStatus status = Judge(answer, {207});
        // Only a wrong address tries the next one; a refusal, an untrusted certificate or silence ends here.
        if (status.outcome == DavOutcome::AuthFailed || status.outcome == DavOutcome::Untrusted ||
            status.outcome == DavOutcome::Unreachable) {
            SDavDiscovery result;
            result.status = status;
            done(std::move(result));
            return;
        }
        const SDavMultistatus ms = ReadMultistatus(answer, &status, maxDepth);
        QUrl principal;
        for (const SDavResponse& r : ms.responses) {
            if (const SDavProperty* p = r.Found(DavNs::kDav, "current-user-principal");
                p && !p->hrefs.isEmpty()) {
                principal = UrlOf(answer.url, p->hrefs.first());
                break;
            }
        }
        // A readable answer without a principal counts as a wrong address too, since a server may
        // answer PROPFIND at places that know nothing of calendars.
        if (!status.Ok() || !principal.isValid() || principal.isEmpty()) {
            DiscoverStep(start, std::move(candidates), std::move(done));
            return;
        }
        auto homeCall =
            MakeCall("PROPFIND", principal, PropfindBody({{DavNs::kCalDav, "calendar-home-set"}}), 0);
        homeCall->done = [this, principal, done, maxDepth](SAnswer answer) mutable {
            SDavDiscovery result;
            result.principal = principal;
            result.status = Judge(answer, {207});
            const SDavMultistatus ms = ReadMultistatus(answer, &result.status, maxDepth);
            for (const SDavResponse& r : ms.responses) {
                if (const SDavProperty* p = r.Found(DavNs::kCalDav, "calendar-home-set");
                    p && !p->hrefs.isEmpty()) {
                    result.home = UrlOf(answer.url, p->hrefs.first());
                    break;
                }
            }
            // Once a principal is known, a missing home ends the discovery with NotFound; the
            // remaining candidates are not tried.
            if (result.status.Ok() && result.home.isEmpty())
                result.status = Failure(
                    DavOutcome::NotFound,
                    QCoreApplication::translate("DavClient", "The server names no calendar home for %1.")
                        .arg(principal.path()));
            if (!result.status.Ok()) {
                done(std::move(result));
                return;
            }
            // Depth 1 returns the home itself and its direct children. The IsCalendar test below
            // drops the home and other plain collections from the list.
            auto listCall = MakeCall("PROPFIND", result.home, PropfindBody(CollectionProps()), 1);
            listCall->done = [result, done, maxDepth](SAnswer answer) mutable {
                result.status = Judge(answer, {207});
                const SDavMultistatus ms = ReadMultistatus(answer, &result.status, maxDepth);
                for (const SDavResponse& r : ms.responses) {
                    if (IsCalendar(r))
                        result.calendars << CalendarFrom(r, answer.url);
                }
                done(std::move(result));
            };
            Send(std::move(listCall));
        };
        Send(std::move(homeCall));
    };
    Send(std::move(call));
}

// Depth 0 asks about the calendar alone, so only the first response is looked at. The result takes
// its url from the server's href, which may differ from the address asked.
void CDavClient::ReadCollection(const QUrl& calendar, std::function<void(SDavCollection)> done) {
    auto call = MakeCall("PROPFIND", calendar, PropfindBody(CollectionProps()), 0);
    const int maxDepth = m_options.maxXmlDepth;
    call->done = [calendar, done = std::move(done), maxDepth](SAnswer answer) {
        SDavCollection result;
        result.status = Judge(answer, {207});
        const SDavMultistatus ms = ReadMultistatus(answer, &result.status, maxDepth);
        if (result.status.Ok()) {
            if (ms.responses.isEmpty() || !IsCalendar(ms.responses.first()))
                result.status = Failure(DavOutcome::NotFound,
                                        QCoreApplication::translate("DavClient", "%1 is not a calendar.")
                                            .arg(calendar.toString(QUrl::RemoveUserInfo)));
            else
                result.calendar = CalendarFrom(ms.responses.first(), answer.url);
        }
        done(std::move(result));
    };
    Send(std::move(call));
}

void CDavClient::MakeCalendar(const QUrl& calendar, const QString& displayName,
                              std::function<void(SDavStatus)> done) {
    auto call = MakeCall("MKCALENDAR", calendar, MkcalendarBody(displayName));
    // Only 201 counts as created; any other code, even another 2xx, is reported as a failure.
    call->done = [done = std::move(done)](SAnswer answer) { done(Judge(answer, {201})); };
    Send(std::move(call));
}

// Sorts one sync-collection answer into changed and removed hrefs without any network use.
// calendar must be the address that answered, because it is how the calendar's own entry is
// recognized.
SDavChanges CDavClient::ReadSyncAnswer(const QUrl& calendar, const QByteArray& body, int maxXmlDepth) {
    SDavChanges changes;
    const SDavMultistatus ms = ParseMultistatus(body, maxXmlDepth);
    if (!ms.ok) {
        changes.status = Unreadable(calendar, ms.error);
        return changes;
    }
    changes.status.httpStatus = 207;
    changes.syncToken = ms.syncToken;
    const QString own = HrefKey(calendar, QString());
    changes.changed.reserve(ms.responses.size());
    for (const SDavResponse& r : ms.responses) {
        // The calendar itself is no member; its 507 says the answer was cut.
        if (HrefKey(calendar, r.href) == own) {
            // This test comes before the one for 404, so that no entry about the calendar itself
            // lands among the removed events. A member with neither a 404 nor an etag is left out.
            changes.truncated = changes.truncated || r.status == 507;
        } else if (r.status == 404) {
            changes.removed << r.href;
        } else if (const SDavProperty* etag = r.Found(DavNs::kDav, "getetag")) {
            changes.changed.append({r.href, etag->text.trimmed()});
        }
    }
    return changes;
}

void CDavClient::SyncCollection(const QUrl& calendar, const QString& token,
                                std::function<void(SDavChanges)> done) {
    SyncRound(std::make_shared<SDavChanges>(), calendar, token, std::move(done));
}

// Fetches one part of the changes and adds it to acc, then calls itself with the new token while
// the server reports the answer as cut. If a later round fails, acc keeps the changes of the
// earlier ones, so the caller must look at status before using them.
void CDavClient::SyncRound(std::shared_ptr<SDavChanges> acc, const QUrl& calendar, const QString& token,
                           std::function<void(SDavChanges)> done) {
    auto call = MakeCall("REPORT", calendar, SyncCollectionBody(token), 0);
    const int maxDepth = m_options.maxXmlDepth;
    const int maxRounds = m_options.maxSyncRounds;
    call->done = [this, acc, calendar, done = std::move(done), maxDepth, maxRounds](SAnswer answer) mutable {
        ++acc->rounds;
        SDavStatus status = Judge(answer, {207});
        if (!status.Ok()) {
            acc->status = status;
            done(std::move(*acc));
            return;
        }
        SDavChanges round = ReadSyncAnswer(answer.url, answer.body, maxDepth);
        if (!round.status.Ok()) {
            acc->status = round.status;
            done(std::move(*acc));
            return;
        }
        if (acc->rounds == 1) {
            acc->changed = std::move(round.changed);
            acc->removed = std::move(round.removed);
        } else {
            // A later round overrides what an earlier one said of the same href.
            QSet<QString> later;
            for (const SDavEtag& e : round.changed)
                later.insert(HrefKey(calendar, e.href));
            for (const QString& h : round.removed)
                later.insert(HrefKey(calendar, h));
            // Example: round one reports a and b as changed, round two a as changed and b as
            // removed. Both old entries are dropped here, and the result is a with its new etag
            // under changed and b under removed.
            acc->changed.removeIf(
                [&](const SDavEtag& e) { return later.contains(HrefKey(calendar, e.href)); });
            acc->removed.removeIf([&](const QString& h) { return later.contains(HrefKey(calendar, h)); });
            acc->changed.append(round.changed);
            acc->removed.append(round.removed);
        }
        acc->syncToken = round.syncToken;
        acc->status = round.status;
        // Without a new token the next round would ask the same question again, and maxRounds
        // bounds a server that never finishes. In both cases truncated stays true, which tells the
        // caller that the changes are incomplete.
        if (round.truncated && acc->rounds < maxRounds && !round.syncToken.isEmpty()) {
            SyncRound(acc, calendar, round.syncToken, std::move(done));
            return;
        }
        acc->truncated = round.truncated;
        done(std::move(*acc));
    };
    Send(std::move(call));
}

// Lists the etags of all members with one Depth 1 PROPFIND, an alternative to sync-collection that
// needs no token. The ctag comes from the calendar's own entry in the same answer, so it is read
// together with the members.
void CDavClient::ListMembers(const QUrl& calendar, std::function<void(SDavListing)> done) {
    auto call = MakeCall(
        "PROPFIND", calendar,
        PropfindBody(
            {{DavNs::kDav, "resourcetype"}, {DavNs::kDav, "getetag"}, {DavNs::kCalendarServer, "getctag"}}),
        1);
    const int maxDepth = m_options.maxXmlDepth;
    call->done = [calendar, done = std::move(done), maxDepth](SAnswer answer) {
        SDavListing result;
        result.status = Judge(answer, {207});
        const SDavMultistatus ms = ReadMultistatus(answer, &result.status, maxDepth);
        // Taken from answer.url, since after a redirect the server's hrefs follow the new path and
        // the calendar's own entry would not be recognized by the old one.
        const QString own = HrefKey(answer.url, QString());
        for (const SDavResponse& r : ms.responses) {
            if (HrefKey(answer.url, r.href) == own)
                result.ctag = TextOf(r, DavNs::kCalendarServer, "getctag");
            else if (!IsCollection(r))
                if (const SDavProperty* etag = r.Found(DavNs::kDav, "getetag"))
                    result.members.append({r.href, etag->text.trimmed()});
        }
        done(std::move(result));
    };
    Send(std::move(call));
}

// Returns one entry per requested href, in the requested order and under the requested spelling,
// however the server ordered or escaped its answer. An href the server did not mention keeps the
// default status. error is written only when the XML cannot be read.
QList<SDavResource> CDavClient::ReadMultigetAnswer(const QUrl& calendar, const QStringList& hrefs,
                                                   const QByteArray& body, int maxXmlDepth, QString* error) {
    QList<SDavResource> out;
    const SDavMultistatus ms = ParseMultistatus(body, maxXmlDepth);
    if (!ms.ok) {
        *error = ms.error;
        return out;
    }
    // The values point into ms.responses, so ms must stay unchanged and alive while the map is
    // used. If the server names an href twice, the later response wins.
    QHash<QString, const SDavResponse*> byKey;
    byKey.reserve(ms.responses.size());
    for (const SDavResponse& r : ms.responses)
        byKey.insert(HrefKey(calendar, r.href), &r);
    out.reserve(hrefs.size());
    for (const QString& href : hrefs) {
        SDavResource res;
        res.href = href;
        if (const SDavResponse* r = byKey.value(HrefKey(calendar, href))) {
            const SDavProperty* data = r->Found(DavNs::kCalDav, "calendar-data");
            // A status of 0 means the response carries none for the whole resource; then the
            // calendar-data property decides.
            if (r->status != 0 && r->status != 200)
                res.status = r->status;
            else if (data)
                res.status = 200;
            else {
                // Found gave nothing, so the property is looked up directly for the status the
                // server attached to it, such as 403. Without one the event counts as 404.
                const auto it = r->properties.constFind(DavName(DavNs::kCalDav, "calendar-data"));
                res.status = it != r->properties.constEnd() && it->status ? it->status : 404;
            }
            if (res.status == 200 && data) {
                res.data = data->text.toUtf8();
                if (const SDavProperty* etag = r->Found(DavNs::kDav, "getetag"))
                    res.etag = etag->text.trimmed();
            }
        }
        out << std::move(res);
    }
    return out;
}

void CDavClient::Multiget(const QUrl& calendar, const QStringList& hrefs,
                          std::function<void(SDavResources)> done) {
    auto acc = std::make_shared<SDavResources>();
    // No request is sent for an empty list, but done still runs later from the event loop, so
    // callers see the same order of events in both cases. The generation check drops it after
    // AbortAll.
    if (hrefs.isEmpty()) {
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(
            this,
            [this, generation, done = std::move(done)] {
                if (generation == m_generation)
                    done(SDavResources{});
            },
            Qt::QueuedConnection);
        return;
    }
    acc->resources.reserve(hrefs.size());
    MultigetBatch(std::move(acc), calendar, hrefs, 0, std::move(done));
}

// Fetches the hrefs starting at from and then calls itself for the rest, one request at a time.
// With 250 hrefs and a batch of 100, from is 0, 100 and 200, and the last batch holds 50.
void CDavClient::MultigetBatch(std::shared_ptr<SDavResources> acc, const QUrl& calendar, QStringList hrefs,
                               int from, std::function<void(SDavResources)> done) {
    const QStringList batch = hrefs.mid(from, m_options.multigetBatch);
    auto call = MakeCall("REPORT", calendar, MultigetBody(batch), 1);
    const int maxDepth = m_options.maxXmlDepth;
    call->done = [this, acc, calendar, hrefs = std::move(hrefs), from, batch, done = std::move(done),
                  maxDepth](SAnswer answer) mutable {
        acc->status = Judge(answer, {207});
        if (acc->status.Ok()) {
            QString error;
            QList<SDavResource> got = ReadMultigetAnswer(answer.url, batch, answer.body, maxDepth, &error);
            if (!error.isEmpty())
                acc->status = Unreadable(answer.url, error);
            acc->resources.append(std::move(got));
        }
        // Advances by the size of the batch that was sent, not by the option, which SetOptions may
        // have changed while the request was running.
        const int next = from + int(batch.size());
        // The first failure ends the whole multiget. The resources of earlier batches stay in the
        // result next to the failed status.
        if (!acc->status.Ok() || next >= hrefs.size()) {
            done(std::move(*acc));
            return;
        }
        MultigetBatch(acc, calendar, std::move(hrefs), next, std::move(done));
    };
    Send(std::move(call));
}

void CDavClient::Get(const QUrl& resource, std::function<void(SDavFetched)> done) {
    auto call = MakeCall("GET", resource, QByteArray());
    call->done = [resource, done = std::move(done)](SAnswer answer) {
        SDavFetched result;
        result.status = Judge(answer, {200});
        // The path as requested, not the one a redirect led to, so the caller finds the resource
        // under the name it asked for.
        result.resource.href = resource.path(QUrl::FullyEncoded);
        result.resource.status = result.status.httpStatus;
        if (result.status.Ok()) {
            result.resource.etag = QString::fromLatin1(answer.etag);
            result.resource.data = std::move(answer.body);
        }
        done(std::move(result));
    };
    Send(std::move(call));
}

void CDavClient::Put(const QUrl& resource, const QByteArray& icalendar, const QString& ifMatch,
                     std::function<void(SDavWritten)> done) {
    // The body is set after MakeCall, which would otherwise add the XML content type beside the
    // calendar one.
    auto call = MakeCall("PUT", resource, QByteArray());
    call->body = icalendar;
    call->headers.append(
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/calendar; charset=utf-8")});
    // Without an etag the PUT may only create: If-None-Match with * makes the server refuse when
    // something is already there. With an etag it may only replace that very version. In both
    // cases a refusal is a 412, reported as PreconditionFailed.
    if (ifMatch.isEmpty())
        call->headers.append({QByteArrayLiteral("If-None-Match"), QByteArrayLiteral("*")});
    else
        call->headers.append({QByteArrayLiteral("If-Match"), ifMatch.toLatin1()});
    call->done = [done = std::move(done)](SAnswer answer) {
        SDavWritten result;
        result.status = Judge(answer, {200, 201, 204});
        result.url = answer.url;
        if (result.status.Ok()) {
            result.created = result.status.httpStatus == 201;
            // May be empty, since a server need not send an ETag for a PUT. The text is kept as
            // received, quotes included, so that it can go back unchanged as ifMatch.
            result.etag = QString::fromLatin1(answer.etag);
        }
        done(std::move(result));
    };
    Send(std::move(call));
}

// An empty ifMatch deletes whatever version the server holds. With an etag, an event changed
// meanwhile is kept and the status is PreconditionFailed.
void CDavClient::Delete(const QUrl& resource, const QString& ifMatch, std::function<void(SDavDeleted)> done) {
    auto call = MakeCall("DELETE", resource, QByteArray());
    if (!ifMatch.isEmpty())
        call->headers.append({QByteArrayLiteral("If-Match"), ifMatch.toLatin1()});
    call->done = [done = std::move(done)](SAnswer answer) {
        SDavDeleted result;
        result.status = Judge(answer, {200, 204});
        // The goal is reached when the event is gone, whoever removed it. This also covers a retry
        // after a timeout whose first try did get through: the second DELETE finds a 404, and that
        // is success.
        if (result.status.outcome == DavOutcome::NotFound) {
            result.alreadyGone = true;
            result.status = SDavStatus{};
            result.status.httpStatus = 404;
        }
        done(std::move(result));
    };
    Send(std::move(call));
}
