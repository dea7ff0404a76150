// The properties kept with an imported event: their blob, the lines they add to the details, and how
// export takes them back out.
#include "interchange/icalkept.h"

#include "res/ids_interchange.h"
#include "res/strings.h"

#include <QSet>
#include <QStringList>
#include <QtEndian>
#include <cstring>
#include <iterator>

#include <libical/ical.h>

namespace {

void PutU32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void PutBytes(QByteArray& out, const QByteArray& bytes) {
    PutU32(out, quint32(bytes.size()));
    out += bytes;
}

// Reads length-prefixed parts of a blob, failing for good at the first that does not fit.
class CKeptReader {
public:
    explicit CKeptReader(const QByteArray& blob) : m_blob(blob) {}
    bool AtEnd() const { return m_pos >= m_blob.size(); }
    bool Ok() const { return m_ok; }
    quint32 U32() {
        if (!m_ok || m_blob.size() - m_pos < 4) {
            m_ok = false;
            return 0;
        }
        const quint32 v = qFromLittleEndian<quint32>(m_blob.constData() + m_pos);
        m_pos += 4;
        return v;
    }
    QByteArray Bytes() {
        const quint32 n = U32();
        if (!m_ok || quint64(m_blob.size() - m_pos) < n) {
            m_ok = false;
            return {};
        }
        QByteArray out = m_blob.mid(m_pos, qsizetype(n));
        m_pos += qsizetype(n);
        return out;
    }

private:
    const QByteArray& m_blob;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

} // namespace

QByteArray EncodeKept(const std::vector<SKeptGroup>& groups) {
    QByteArray out;
    for (const SKeptGroup& group : groups) {
        PutBytes(out, group.line.toUtf8());
        PutU32(out, quint32(group.properties.size()));
        for (const QByteArray& property : group.properties)
            PutBytes(out, property);
    }
    return out;
}

std::vector<SKeptGroup> DecodeKept(const QByteArray& blob) {
    std::vector<SKeptGroup> groups;
    CKeptReader in(blob);
    while (!in.AtEnd()) {
        SKeptGroup group;
        group.line = QString::fromUtf8(in.Bytes());
        const quint32 count = in.U32();
        for (quint32 i = 0; i < count && in.Ok(); ++i)
            group.properties << in.Bytes();
        if (!in.Ok())
            break;
        groups.push_back(std::move(group));
    }
    return groups;
}

bool IsReadProperty(QByteArrayView name) {
    static const QSet<QByteArray> kRead = {"UID",
                                           "DTSTAMP",
                                           "SEQUENCE",
                                           "LAST-MODIFIED",
                                           "DTSTART",
                                           "DTEND",
                                           "DURATION",
                                           "RRULE",
                                           "EXRULE",
                                           "RDATE",
                                           "EXDATE",
                                           "RECURRENCE-ID",
                                           "SUMMARY",
                                           "DESCRIPTION",
                                           "PRIORITY",
                                           "X-ORVANA-PRIORITY",
                                           "X-ORVANA-ACKNOWLEDGED",
                                           "X-ORVANA-SUMMARY",
                                           "X-ORVANA-DESCRIPTION"};
    return kRead.contains(QByteArray::fromRawData(name.data(), name.size()));
}

QString DetailsWithLines(const QString& details, const std::vector<SKeptGroup>& groups) {
    QString out = details;
    for (const SKeptGroup& group : groups) {
        if (group.line.isEmpty())
            continue;
        if (!out.isEmpty())
            out += QLatin1String("\r\n");
        out += group.line;
    }
    return out;
}

SKeptForExport KeptForExport(const QString& details, const QByteArray& blob) {
    SKeptForExport out;
    const std::vector<SKeptGroup> groups = DecodeKept(blob);
    if (groups.empty()) {
        out.details = details;
        return out;
    }
    QStringList lines = details.split(QLatin1String("\r\n"));
    std::vector<bool> removed(size_t(lines.size()), false);
    bool anyRemoved = false;
    // The lines were appended last: each is looked for from the end, so that the same words in the text
    // above stay text.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->line.isEmpty())
            continue;
        bool found = false;
        for (qsizetype i = lines.size() - 1; i >= 0 && !found; --i) {
            if (!removed[size_t(i)] && lines[i] == group->line) {
                removed[size_t(i)] = true;
                found = anyRemoved = true;
            }
        }
        if (!found)
            continue; // the user changed or removed the line: what it says now is text of the details
        for (auto p = group->properties.rbegin(); p != group->properties.rend(); ++p)
            out.properties.prepend(*p);
    }
    for (const SKeptGroup& group : groups)
        if (group.line.isEmpty())
            out.properties += group.properties;
    if (!anyRemoved) {
        out.details = details;
        return out;
    }
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!removed[size_t(i)])
            kept << lines[i];
    // The separator the import put before the first line goes with it.
    out.details = kept.join(QLatin1String("\r\n"));
    return out;
}

QByteArray FoldContentLine(const QByteArray& line) {
    QByteArray out;
    out.reserve(line.size() + line.size() / 70 * 3 + 2);
    qsizetype pos = 0;
    qsizetype width = 75; // the first part; continuations lose one octet to their leading space
    while (line.size() - pos > width) {
        qsizetype cut = pos + width;
        while (cut > pos + 1 && (uchar(line[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 sequence
        out += line.mid(pos, cut - pos);
        out += "\r\n ";
        pos = cut;
        width = 74;
    }
    out += line.mid(pos);
    out += "\r\n";
    return out;
}

namespace {

// The name of a content line, upper case, in buffer (called for every line of every event, so it does not
// allocate); empty when it is longer than any name worth keeping apart.
QByteArrayView NameOf(const char* line, char (&buffer)[64]) {
    while (*line == ' ' || *line == '\t')
        ++line;
    qsizetype n = 0;
    for (; line[n] && line[n] != ';' && line[n] != ':'; ++n) {
        if (n == qsizetype(sizeof buffer))
            return {};
        const char c = line[n];
        buffer[n] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    while (n > 0 && (buffer[n - 1] == ' ' || buffer[n - 1] == '\t'))
        --n;
    return QByteArrayView(buffer, n);
}

// Whether the value after the first ":" outside quotes is blank: such a line holds nothing.
bool BlankValue(const char* line) {
    bool quoted = false;
    for (const char* p = line; *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
        } else if (*p == ':' && !quoted) {
            for (++p; *p; ++p)
                if (*p != ' ' && *p != '\t')
                    return false;
            return true;
        }
    }
    return true;
}

// A value on one line: line breaks as spaces, no blanks at the ends.
QString OneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text.trimmed();
}

// The name of a person: CN, else the address without "mailto:".
QString PersonOf(icalproperty* p, const char* value) {
    if (icalparameter* cn = icalproperty_get_first_parameter(p, ICAL_CN_PARAMETER))
        if (const char* name = icalparameter_get_cn(cn); name && *name)
            return OneLine(QString::fromUtf8(name));
    QString address = QString::fromUtf8(value ? value : "");
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7);
    return OneLine(address);
}

// The property kinds shown in the details, in the order of their lines.
struct SShown {
    icalproperty_kind kind;
    const char* name;
    int id;          // "Location: %s", ...
    const char* sep; // between several values
};

QString ShownValue(icalproperty* p, icalproperty_kind kind) {
    switch (kind) {
    case ICAL_LOCATION_PROPERTY:
        return OneLine(QString::fromUtf8(icalproperty_get_location(p)));
    case ICAL_URL_PROPERTY:
        return OneLine(QString::fromUtf8(icalproperty_get_url(p)));
    case ICAL_CATEGORIES_PROPERTY:
        return OneLine(QString::fromUtf8(icalproperty_get_categories(p)));
    case ICAL_ORGANIZER_PROPERTY:
        return PersonOf(p, icalproperty_get_organizer(p));
    case ICAL_ATTENDEE_PROPERTY:
        return PersonOf(p, icalproperty_get_attendee(p));
    default:
        return {};
    }
}

// The lines inside an empty VEVENT, parsed; the caller frees it. Null when libical gives nothing.
icalcomponent* ParsedAlone(const QList<QByteArray>& lines) {
    icalparser* parser = icalparser_new();
    char begin[] = "BEGIN:VEVENT";
    char end[] = "END:VEVENT";
    icalparser_add_line(parser, begin);
    for (QByteArray line : lines)
        icalparser_add_line(parser, line.data());
    icalcomponent* c = icalparser_add_line(parser, end);
    if (!c)
        c = icalparser_clean(parser);
    icalparser_free(parser);
    return c;
}

} // namespace

bool IsReadLine(const char* line) {
    char buffer[64];
    const QByteArrayView name = NameOf(line, buffer);
    return !name.isEmpty() && IsReadProperty(name);
}

std::vector<SKeptGroup> KeptOf(icalcomponent* event, const QList<const char*>& lines, bool damaged) {
    using namespace InterchangeIds;
    static const SShown kShown[] = {{ICAL_LOCATION_PROPERTY, "LOCATION", kStrKeptLocation, "; "},
                                    {ICAL_URL_PROPERTY, "URL", kStrKeptUrl, " "},
                                    {ICAL_CATEGORIES_PROPERTY, "CATEGORIES", kStrKeptCategories, ", "},
                                    {ICAL_ORGANIZER_PROPERTY, "ORGANIZER", kStrKeptOrganizer, ", "},
                                    {ICAL_ATTENDEE_PROPERTY, "ATTENDEE", kStrKeptAttendees, ", "}};
    std::vector<SKeptGroup> groups;
    SKeptGroup rest;
    QList<QByteArray> shownLines[std::size(kShown)];
    char buffer[64];
    for (const char* line : lines) {
        const QByteArrayView name = NameOf(line, buffer);
        // A name too long to know is kept as it is.
        if ((!name.isEmpty() && IsReadProperty(name)) || BlankValue(line))
            continue;
        bool shown = false;
        for (size_t k = 0; k < std::size(kShown) && !shown; ++k) {
            if (name == kShown[k].name) {
                shownLines[k] << QByteArray(line);
                shown = true;
            }
        }
        if (!shown)
            rest.properties << QByteArray(line);
    }
    for (size_t k = 0; k < std::size(kShown); ++k) {
        if (shownLines[k].isEmpty())
            continue;
        // The event's properties are these lines, unless libical kept a damaged one that lines leave out:
        // then the lines are read on their own.
        icalcomponent* source = damaged ? ParsedAlone(shownLines[k]) : event;
        QStringList values;
        for (icalproperty* p = source ? icalcomponent_get_first_property(source, kShown[k].kind) : nullptr; p;
             p = icalcomponent_get_next_property(source, kShown[k].kind)) {
            const QString value = ShownValue(p, kShown[k].kind);
            if (!value.isEmpty() && !values.contains(value))
                values << value;
        }
        if (source && source != event)
            icalcomponent_free(source);
        SKeptGroup group;
        if (!values.isEmpty())
            group.line = FormatString(kShown[k].id, {values.join(QLatin1String(kShown[k].sep))});
        group.properties = shownLines[k];
        if (group.line.isEmpty())
            rest.properties = group.properties + rest.properties;
        else
            groups.push_back(std::move(group));
    }
    if (!rest.properties.isEmpty())
        groups.push_back(std::move(rest));
    return groups;
}
