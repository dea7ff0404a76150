// The WebDAV and CalDAV XML of the client: the request bodies, and the multistatus and error answers
// read with QXmlStreamReader. Names are compared by namespace URI, never by prefix; the answers come
// from outside, so their nesting depth is bounded and a document type declaration is refused.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace DavNs {
inline constexpr char kDav[] = "DAV:";
inline constexpr char kCalDav[] = "urn:ietf:params:xml:ns:caldav";
inline constexpr char kCalendarServer[] = "http://calendarserver.org/ns/";
} // namespace DavNs

// "{namespace}name", the key of a property or element.
QString DavName(const char* ns, const char* name);

// Elements nested deeper than this in an answer make it unreadable.
inline constexpr int kMaxDavXmlDepth = 64;

// One property of a response, as read.
struct SDavProperty {
    int status = 0;         // the HTTP status of its propstat (200, 404, ...); 0 when it had none
    QString text;           // its own text, untrimmed (calendar-data keeps every byte)
    QStringList hrefs;      // the DAV:href elements inside it, as written
    QStringList children;   // every element inside it as "{namespace}name" (resourcetype, report sets)
    QStringList components; // the name attribute of each CalDAV comp element inside it ("VEVENT")
};

// One DAV:response element.
struct SDavResponse {
    QString href;   // as written (usually a percent-encoded path)
    int status = 0; // the response's own status (a removal in sync-collection, a missing multiget href)
    QHash<QString, SDavProperty> properties; // by DavName

    // The property when its propstat said 2xx; null otherwise.
    const SDavProperty* Found(const char* ns, const char* name) const;
};

struct SDavMultistatus {
    bool ok = false;
    QString error; // when not ok: why the answer could not be read (not translated: for the details)
    QList<SDavResponse> responses;
    QString syncToken; // the multistatus's own DAV:sync-token (sync-collection)
};

// Reads a 207 Multi-Status body.
SDavMultistatus ParseMultistatus(const QByteArray& xml, int maxDepth = kMaxDavXmlDepth);

// The first precondition element of a DAV:error body ("{DAV:}valid-sync-token",
// "{urn:ietf:params:xml:ns:caldav}no-uid-conflict"); empty when the body is none.
QString ParseDavErrorCondition(const QByteArray& xml, int maxDepth = kMaxDavXmlDepth);

// The status code of an HTTP status line as multistatus writes it ("HTTP/1.1 404 Not Found" -> 404).
int ParseStatusLine(const QString& line);

// A property to ask for: namespace URI and local name.
struct SDavPropName {
    const char* ns;
    const char* name;
};

// PROPFIND asking for the given properties.
QByteArray PropfindBody(const QList<SDavPropName>& props);
// REPORT sync-collection (RFC 6578) at sync-level 1 asking for the ETags; an empty token starts over.
QByteArray SyncCollectionBody(const QString& token);
// REPORT calendar-multiget (RFC 4791) of the given hrefs, asking for ETag and calendar data.
QByteArray MultigetBody(const QStringList& hrefs);
// MKCALENDAR of a calendar of events with the given display name (none when empty).
QByteArray MkcalendarBody(const QString& displayName);
