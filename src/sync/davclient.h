// The CalDAV client (RFC 4791, RFC 6578, RFC 6764) on Qt Network, asynchronous on the event loop: each
// operation returns at once and calls its callback exactly once, later, from the event loop (never from
// inside the call), unless the client is destroyed or AbortAll() runs first. Requests keep their method
// and body through redirects, are retried with backoff where the failure is transient, and bound the
// size of what they read. The sync engine builds on it: it keeps hrefs, ETags, tokens and accepted
// certificate fingerprints; this layer keeps nothing between calls but the credentials and settings.
#pragma once

#include "sync/davcredentials.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkReply;
class QAuthenticator;
class QSslError;

enum class DavOutcome {
    Ok,
    AuthFailed,         // the user name or password was refused (after one try)
    Untrusted,          // TLS: the certificate is not trusted; its fingerprint is in the status
    InvalidSyncToken,   // 403 valid-sync-token: the token is unknown or expired; start with an empty one
    PreconditionFailed, // 412: the ETag no longer matches, or If-None-Match: * found the href taken
    NotFound,           // 404
    Conflict,           // 409 (or 403 with a CalDAV precondition such as no-uid-conflict)
    Unreachable,        // no answer: connection refused or closed, timeout, 502/503/504, after the retries
    HttpError,          // any other status that is not success
    BadReply,           // an answer that cannot be used: unreadable XML, too large, a refused redirect
};

struct SDavStatus {
    DavOutcome outcome = DavOutcome::Ok;
    int httpStatus = 0; // of the last reply, read from its attribute; 0 when none arrived
    QString condition;  // the DAV:error precondition as "{namespace}name", where the server named one
    QString message;    // for the user (translated); empty when Ok
    QString details;    // what went wrong in the protocol's terms, for a report (not translated)
    QByteArray certificateSha256; // Untrusted: the SHA-256 of the server's certificate
    QString hostPort;             // Untrusted: "host:port" it was offered for
    bool Ok() const { return outcome == DavOutcome::Ok; }
};

// A calendar collection and what the client needs to know of it.
struct SDavCalendar {
    QUrl url;
    QString displayName;
    QString ctag;                // CalendarServer getctag; empty when the server has none
    QString syncToken;           // DAV:sync-token; empty when the server has none
    bool syncCollection = false; // sync-collection is in its supported-report-set
    QStringList components;      // supported components ("VEVENT", "VTODO"); empty: not said (any)
    bool HoldsEvents() const { return components.isEmpty() || components.contains(QLatin1String("VEVENT")); }
};

struct SDavDiscovery {
    SDavStatus status;
    QUrl principal;
    QUrl home; // the calendar-home-set, where MKCALENDAR makes new calendars
    QList<SDavCalendar> calendars;
};

struct SDavCollection {
    SDavStatus status;
    SDavCalendar calendar;
};

// A member of a calendar and its current ETag. Hrefs are paths as the server wrote them; UrlOf()
// makes the address of one.
struct SDavEtag {
    QString href;
    QString etag;
};

struct SDavChanges {
    SDavStatus status;
    QString syncToken;       // to keep, and to send next time
    QList<SDavEtag> changed; // new or changed since the token (all members with an empty token)
    QStringList removed;     // gone since the token (a server may list these with an empty token too)
    int rounds = 0;          // requests made: more than one where the server truncated its answer
    bool truncated = false;  // of one answer: the server cut it (507 on the calendar) and is asked again
};

struct SDavListing {
    SDavStatus status;
    QString ctag;
    QList<SDavEtag> members;
};

struct SDavResource {
    QString href;
    int status = 0; // 200 with data; 404: the server says it is not there; 0: the server left it out
    QString etag;
    QByteArray data; // the iCalendar text as sent by the server
};

struct SDavResources {
    SDavStatus status;
    QList<SDavResource> resources; // one per href asked for, in the order asked
};

struct SDavFetched {
    SDavStatus status;
    SDavResource resource;
};

struct SDavWritten {
    SDavStatus status;
    bool created = false; // 201 (Radicale also answers 201 to a change)
    QString etag;         // the new ETag; empty when the server gave none: read the resource again
    QUrl url;             // where it was written: the address asked for, or where the server redirected it
};

struct SDavDeleted {
    SDavStatus status;
    bool alreadyGone = false; // 404: nothing was there (the result is Ok)
};

struct SDavOptions {
    int timeoutMs = 30000;    // a request that receives nothing for this long is given up
    int attempts = 4;         // tries of a request that failed for a transient reason
    int backoffMs = 1000;     // the wait before the second try; doubled for each further one
    int maxBackoffMs = 60000; // the longest wait, also for a Retry-After
    int maxRedirects = 5;
    qint64 maxReplyBytes = qint64(256) * 1024 * 1024;
    int multigetBatch = 100;  // hrefs per calendar-multiget
    int maxSyncRounds = 1000; // sync-collection requests for one call when the server truncates
    int maxXmlDepth = 64;
    bool forceBasicAuth = false; // send the credentials with the first request, not after a 401 (Basic)
};

class CDavClient : public QObject {
    Q_OBJECT

public:
    explicit CDavClient(QObject* parent = nullptr);
    ~CDavClient() override;

    void SetCredentials(const CDavCredentials& credentials);
    void SetOptions(const SDavOptions& options);
    const SDavOptions& Options() const { return m_options; }
    // Trusts the certificate with this SHA-256 at host:port though the system's authorities do not.
    void TrustCertificate(const QString& hostPort, const QByteArray& sha256);

    // From a server address or any URL on it: the user's principal, calendar home and calendars. A bare
    // host (path empty or "/") asks /.well-known/caldav first.
    void Discover(const QUrl& url, std::function<void(SDavDiscovery)> done);
    // One calendar's name, ctag, sync token and sync support (one request: a cheap poll).
    void ReadCollection(const QUrl& calendar, std::function<void(SDavCollection)> done);
    void MakeCalendar(const QUrl& calendar, const QString& displayName, std::function<void(SDavStatus)> done);
    // Changes since the token (RFC 6578); an empty token lists every member. A token the server no longer
    // knows ends with InvalidSyncToken.
    void SyncCollection(const QUrl& calendar, const QString& token, std::function<void(SDavChanges)> done);
    // For a calendar without sync-collection: its ctag and every member's ETag (PROPFIND Depth 1).
    void ListMembers(const QUrl& calendar, std::function<void(SDavListing)> done);
    // The data of the given members, in batches of multigetBatch, one batch at a time.
    void Multiget(const QUrl& calendar, const QStringList& hrefs, std::function<void(SDavResources)> done);
    void Get(const QUrl& resource, std::function<void(SDavFetched)> done);
    // Writes an event: with an empty ifMatch only where nothing is there (If-None-Match: *), else only
    // over that ETag (If-Match).
    void Put(const QUrl& resource, const QByteArray& icalendar, const QString& ifMatch,
             std::function<void(SDavWritten)> done);
    // Removes a member, only where it still has that ETag (any when empty); 404 counts as done.
    void Delete(const QUrl& resource, const QString& ifMatch, std::function<void(SDavDeleted)> done);

    // Ends every request; their callbacks are not called.
    void AbortAll();
    int PendingCount() const;

    // The address of a member href relative to the calendar (or any URL of the server).
    static QUrl UrlOf(const QUrl& base, const QString& href);
    // A key that is equal for equal hrefs however the server encoded them.
    static QString HrefKey(const QUrl& base, const QString& href);

    // Readers of answer bodies, apart from the network so that they can be measured and tested alone.
    static SDavChanges ReadSyncAnswer(const QUrl& calendar, const QByteArray& body, int maxXmlDepth);
    static QList<SDavResource> ReadMultigetAnswer(const QUrl& calendar, const QStringList& hrefs,
                                                  const QByteArray& body, int maxXmlDepth, QString* error);

    // The wait a Retry-After value asks for (delay-seconds or an HTTP date), at most a day; -1: none.
    static int RetryAfterMs(const QByteArray& value, const QDateTime& nowUtc);

    struct SCall;
    struct SAnswer;

private:
    void Send(std::shared_ptr<SCall> call);
    void Start(const std::shared_ptr<SCall>& call);
    void OnFinished(QNetworkReply* reply);
    void OnAuthentication(QNetworkReply* reply, QAuthenticator* authenticator);
    void OnSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void Retry(const std::shared_ptr<SCall>& call, const SDavStatus& status, int retryAfterMs);
    void Finish(const std::shared_ptr<SCall>& call, SAnswer answer);
    void DiscoverStep(const QUrl& start, QList<QUrl> candidates, std::function<void(SDavDiscovery)> done);
    void SyncRound(std::shared_ptr<SDavChanges> acc, const QUrl& calendar, const QString& token,
                   std::function<void(SDavChanges)> done);
    void MultigetBatch(std::shared_ptr<SDavResources> acc, const QUrl& calendar, QStringList hrefs, int from,
                       std::function<void(SDavResources)> done);

    QNetworkAccessManager m_network;
    CDavCredentials m_credentials;
    SDavOptions m_options;
    QHash<QString, QByteArray> m_trusted; // "host:port" -> SHA-256 of the certificate accepted there
    QHash<QNetworkReply*, std::shared_ptr<SCall>> m_replies;
    QSet<QObject*> m_waits;   // the timers of retries still to come
    quint64 m_generation = 0; // counted up by AbortAll, so that no queued step of an ended call runs
};
