// Request bodies and the reading of multistatus answers.
#include "davxml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// Builds the XML bodies of the CalDAV requests and turns multistatus answers into plain structures
// in one forward pass. ParseMultistatus drives nested readers for response, propstat and property,
// which share one stream and one depth counter and return once their own end element is read. Next
// keeps that counter for the tokens it reads, so code that consumes an end tag through
// readElementText must count it down itself. Properties are keyed as "{namespace}name", which
// DavName and NameOf spell alike, so Found matches whatever prefix the server chose.
QString DavName(const char* ns, const char* name) {
    return QLatin1Char('{') + QLatin1String(ns) + QLatin1Char('}') + QLatin1String(name);
}

namespace {

QString NameOf(const QXmlStreamReader& xml) {
    return QLatin1Char('{') + xml.namespaceUri().toString() + QLatin1Char('}') + xml.name().toString();
}

bool Is(const QXmlStreamReader& xml, const char* ns, const char* name) {
    return xml.namespaceUri() == QLatin1String(ns) && xml.name() == QLatin1String(name);
}

// Advances to the next token, keeping the depth and refusing what an answer must not hold.
bool Next(QXmlStreamReader& xml, int& depth, int maxDepth, QString* error) {
    // The root element has depth 1. On a start element depth already counts that element; on an
    // end element it is already back at the parent's.
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
        *error = QStringLiteral("a document type declaration is not accepted");
        return false;
    }
    // The increment runs only for start elements, as && stops before it otherwise. With maxDepth
    // 64, an element at depth 64 passes and one at 65 ends the reading.
    if (token == QXmlStreamReader::StartElement && ++depth > maxDepth) {
        *error = QStringLiteral("elements nested deeper than %1").arg(maxDepth);
        return false;
    }
    if (token == QXmlStreamReader::EndElement)
        --depth;
    // A body cut off in the middle also arrives here, as the reader's premature-end error.
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    // False with an empty error means the document ended in order, so callers must look at error
    // to tell the two endings apart.
    return token != QXmlStreamReader::EndDocument;
}

// Reads the property element the reader is on, up to its end.
bool ReadProperty(QXmlStreamReader& xml, int& depth, int maxDepth, QString* error, SDavProperty* prop) {
    // In a multistatus a property sits at depth 5 (multistatus, response, propstat, prop,
    // property). A child's end brings depth back to 5; only the property's own end brings it to 4,
    // below own.
    const int own = depth;
    bool inHref = false;
    QString href;
    while (Next(xml, depth, maxDepth, error)) {
        if (xml.isStartElement()) {
            // Descendants at every level are listed, not just direct children, so a name nested
            // inside wrapper elements is found too.
            prop->children << NameOf(xml);
            if (Is(xml, DavNs::kDav, "href")) {
                inHref = true;
                href.clear();
            } else if (Is(xml, DavNs::kCalDav, "comp")) {
                prop->components << xml.attributes().value(QLatin1String("name")).toString();
            }
        } else if (xml.isEndElement()) {
            if (depth < own)
                return true;
            if (inHref && Is(xml, DavNs::kDav, "href")) {
                prop->hrefs << href.trimmed();
                inHref = false;
            }
        } else if (xml.isCharacters()) {
            // Text may come in several pieces, hence the appending. Outside an href only text
            // directly in the property counts, so whitespace and values within nested elements
            // stay out of prop->text.
            if (inHref)
                href += xml.text();
            else if (depth == own)
                prop->text += xml.text();
        }
    }
    if (error->isEmpty())
        *error = QStringLiteral("the answer ends inside a property");
    return false;
}

// Reads a DAV:propstat: its properties, then gives each the propstat's status.
bool ReadPropstat(QXmlStreamReader& xml, int& depth, int maxDepth, QString* error, SDavResponse* response) {
    const int own = depth;
    // The status may stand before or after the prop element, so the names are collected and given
    // their status only at the propstat's end. Without a readable status they get 0, which Found
    // treats as absent.
    QList<QString> names;
    int status = 0;
    while (Next(xml, depth, maxDepth, error)) {
        if (xml.isEndElement() && depth < own) {
            for (const QString& name : names)
                response->properties[name].status = status;
            return true;
        }
        if (!xml.isStartElement())
            continue;
        if (Is(xml, DavNs::kDav, "prop") && depth == own + 1) {
            const int propDepth = depth;
            while (Next(xml, depth, maxDepth, error)) {
                if (xml.isEndElement() && depth < propDepth)
                    break;
                if (xml.isStartElement()) {
                    const QString name = NameOf(xml);
                    SDavProperty prop;
                    if (!ReadProperty(xml, depth, maxDepth, error, &prop))
                        return false;
                    // A property named again in a later propstat of the same response replaces the
                    // earlier one, status included.
                    response->properties.insert(name, prop);
                    names << name;
                }
            }
            if (!error->isEmpty())
                return false;
        } else if (Is(xml, DavNs::kDav, "status") && depth == own + 1) {
            status = ParseStatusLine(xml.readElementText());
            // readElementText has consumed the end tag behind Next's back. Without this step depth
            // would stay one too high and the propstat's own end would go unnoticed.
            --depth;
            if (xml.hasError()) {
                *error = xml.errorString();
                return false;
            }
        }
    }
    if (error->isEmpty())
        *error = QStringLiteral("the answer ends inside a propstat");
    return false;
}

// Fills response from its direct children; unknown elements are passed over token by token.
bool ReadResponse(QXmlStreamReader& xml, int& depth, int maxDepth, QString* error, SDavResponse* response) {
    const int own = depth;
    while (Next(xml, depth, maxDepth, error)) {
        if (xml.isEndElement() && depth < own)
            return true;
        // Only direct children count, so an href deeper inside, such as one within an error
        // element, cannot replace the response's own.
        if (!xml.isStartElement() || depth != own + 1)
            continue;
        if (Is(xml, DavNs::kDav, "href")) {
            response->href = xml.readElementText().trimmed();
            --depth;
        } else if (Is(xml, DavNs::kDav, "status")) {
            response->status = ParseStatusLine(xml.readElementText());
            --depth;
        } else if (Is(xml, DavNs::kDav, "propstat")) {
            if (!ReadPropstat(xml, depth, maxDepth, error, response))
                return false;
        }
        // readElementText reports a failure, such as a child element where only text may stand,
        // through the reader alone, so it is checked here for both href and status.
        if (xml.hasError()) {
            *error = xml.errorString();
            return false;
        }
    }
    if (error->isEmpty())
        *error = QStringLiteral("the answer ends inside a response");
    return false;
}

// Declares the prefixes on the root and leaves the root open; the callers' writeEndDocument closes
// it with whatever else is still open. name must be one letter, a colon and the local name:
// "C:mkcalendar" gives mkcalendar in the CalDAV namespace, any other letter means DAV.
void WriteStart(QXmlStreamWriter& w, const char* name) {
    w.setAutoFormatting(false);
    w.writeStartDocument();
    w.writeNamespace(QLatin1String(DavNs::kDav), QStringLiteral("D"));
    w.writeNamespace(QLatin1String(DavNs::kCalDav), QStringLiteral("C"));
    w.writeNamespace(QLatin1String(DavNs::kCalendarServer), QStringLiteral("CS"));
    w.writeStartElement(QLatin1String(name[0] == 'C' ? DavNs::kCalDav : DavNs::kDav),
                        QLatin1String(name + 2));
}

} // namespace

// Gives the property only where its propstat reported success (2xx); one listed under 404 counts
// as missing. The pointer leads into properties, so it must not outlive the response or a change
// to it.
const SDavProperty* SDavResponse::Found(const char* ns, const char* name) const {
    const auto it = properties.constFind(DavName(ns, name));
    if (it == properties.constEnd() || it->status < 200 || it->status > 299)
        return nullptr;
    return &*it;
}

// "HTTP/1.1 200 OK" gives 200, and the reason phrase may be missing. Anything without the HTTP/
// prefix, or with a code outside 100 to 599, gives 0.
int ParseStatusLine(const QString& line) {
    const QStringList words = line.simplified().split(QLatin1Char(' '));
    if (words.size() < 2 || !words[0].startsWith(QLatin1String("HTTP/")))
        return 0;
    bool ok = false;
    const int code = words[1].toInt(&ok);
    return ok && code >= 100 && code <= 599 ? code : 0;
}

// ok is set only after the whole document was read. On an error the responses read before it
// remain in the result, so callers must check ok before using them.
SDavMultistatus ParseMultistatus(const QByteArray& bytes, int maxDepth) {
    SDavMultistatus result;
    QXmlStreamReader xml(bytes);
    int depth = 0;
    bool seenRoot = false;
    while (Next(xml, depth, maxDepth, &result.error)) {
        if (!xml.isStartElement())
            continue;
        if (depth == 1) {
            if (!Is(xml, DavNs::kDav, "multistatus")) {
                result.error = QStringLiteral("the answer is %1, not a multistatus").arg(NameOf(xml));
                return result;
            }
            seenRoot = true;
        } else if (depth == 2 && Is(xml, DavNs::kDav, "response")) {
            SDavResponse response;
            if (!ReadResponse(xml, depth, maxDepth, &result.error, &response))
                return result;
            result.responses << std::move(response);
        } else if (depth == 2 && Is(xml, DavNs::kDav, "sync-token")) {
            // No error check is needed here: the reader's error persists, and the following Next
            // reports it.
            result.syncToken = xml.readElementText().trimmed();
            --depth;
        }
    }
    if (!result.error.isEmpty())
        return result;
    if (!seenRoot) {
        result.error = QStringLiteral("the answer holds no multistatus");
        return result;
    }
    result.ok = true;
    return result;
}

// Returns the first child of a DAV:error root: a body holding valid-sync-token yields its
// "{namespace}name". Any other root, unreadable XML or an empty error element gives an empty
// string, and nothing after that first child is read.
QString ParseDavErrorCondition(const QByteArray& bytes, int maxDepth) {
    QXmlStreamReader xml(bytes);
    int depth = 0;
    QString error;
    while (Next(xml, depth, maxDepth, &error)) {
        if (!xml.isStartElement())
            continue;
        if (depth == 1 && !Is(xml, DavNs::kDav, "error"))
            return QString();
        if (depth == 2)
            return NameOf(xml);
    }
    return QString();
}

// The names in props are written as empty elements, since a propfind asks for properties by name
// without values.
QByteArray PropfindBody(const QList<SDavPropName>& props) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    WriteStart(w, "D:propfind");
    w.writeStartElement(QLatin1String(DavNs::kDav), QStringLiteral("prop"));
    for (const SDavPropName& p : props)
        w.writeEmptyElement(QLatin1String(p.ns), QLatin1String(p.name));
    w.writeEndDocument();
    return out;
}

QByteArray SyncCollectionBody(const QString& token) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    WriteStart(w, "D:sync-collection");
    // The element is written even for an empty token, which is how a first, complete listing is
    // requested. The order of token, level and prop is the one RFC 6578 defines.
    w.writeTextElement(QLatin1String(DavNs::kDav), QStringLiteral("sync-token"), token);
    // Level 1 limits the report to the collection's direct members.
    w.writeTextElement(QLatin1String(DavNs::kDav), QStringLiteral("sync-level"), QStringLiteral("1"));
    w.writeStartElement(QLatin1String(DavNs::kDav), QStringLiteral("prop"));
    w.writeEmptyElement(QLatin1String(DavNs::kDav), QStringLiteral("getetag"));
    w.writeEndDocument();
    return out;
}

QByteArray MultigetBody(const QStringList& hrefs) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    WriteStart(w, "C:calendar-multiget");
    w.writeStartElement(QLatin1String(DavNs::kDav), QStringLiteral("prop"));
    w.writeEmptyElement(QLatin1String(DavNs::kDav), QStringLiteral("getetag"));
    w.writeEmptyElement(QLatin1String(DavNs::kCalDav), QStringLiteral("calendar-data"));
    // Closes prop, so that the hrefs become its siblings under the root instead of being read as
    // requested properties.
    w.writeEndElement();
    // The writer escapes XML characters only, so & becomes &amp; while percent-encoding goes out
    // just as the caller passed it.
    for (const QString& href : hrefs)
        w.writeTextElement(QLatin1String(DavNs::kDav), QStringLiteral("href"), href);
    w.writeEndDocument();
    return out;
}

QByteArray MkcalendarBody(const QString& displayName) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    WriteStart(w, "C:mkcalendar");
    w.writeStartElement(QLatin1String(DavNs::kDav), QStringLiteral("set"));
    w.writeStartElement(QLatin1String(DavNs::kDav), QStringLiteral("prop"));
    // Without a name the property is left out altogether rather than set to an empty text.
    if (!displayName.isEmpty())
        w.writeTextElement(QLatin1String(DavNs::kDav), QStringLiteral("displayname"), displayName);
    w.writeStartElement(QLatin1String(DavNs::kCalDav), QStringLiteral("supported-calendar-component-set"));
    w.writeEmptyElement(QLatin1String(DavNs::kCalDav), QStringLiteral("comp"));
    // The attribute still lands on comp because the writer keeps an empty element's tag open until
    // the next write; anything written in between would close it first.
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("VEVENT"));
    w.writeEndDocument();
    return out;
}
