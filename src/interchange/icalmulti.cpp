// The values of an RDATE or EXDATE line past libical's limit.
#include "interchange/icalmulti.h"

#include <QByteArray>
#include <cstring>

#include <libical/ical.h>

namespace {

// libical's MAXIMUM_ALLOWED_MULTIPLE_VALUES.
constexpr qsizetype kValuesPerParse = 500;
// More values than the days of 1900 to 2100 (73,414) hold nothing new but the time of a day already there.
constexpr qint64 kMaxValues = 100000;

// Where the value starts: after the first ":" outside quotes; -1 when there is none.
qsizetype ValueStart(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i + 1;
    }
    return -1;
}

// Parses one content line inside an empty VEVENT and moves its properties of kind into event.
void MoveParsed(icalcomponent* event, QByteArray line, icalproperty_kind kind) {
    icalparser* parser = icalparser_new();
    char begin[] = "BEGIN:VEVENT";
    char end[] = "END:VEVENT";
    icalparser_add_line(parser, begin);
    icalparser_add_line(parser, line.data());
    icalcomponent* c = icalparser_add_line(parser, end);
    if (!c)
        c = icalparser_clean(parser);
    icalparser_free(parser);
    if (!c)
        return;
    while (icalproperty* p = icalcomponent_get_first_property(c, kind)) {
        icalcomponent_remove_property(c, p);
        icalcomponent_add_property(event, p);
    }
    icalcomponent_free(c);
}

} // namespace

qint64 AddValuesPastLimit(icalcomponent* event, const QList<const char*>& lines) {
    qint64 notRead = 0;
    for (const char* text : lines) {
        const bool rdate = qstrnicmp(text, "RDATE", 5) == 0 && (text[5] == ';' || text[5] == ':');
        const bool exdate = qstrnicmp(text, "EXDATE", 6) == 0 && (text[6] == ';' || text[6] == ':');
        if (!rdate && !exdate)
            continue;
        const QByteArray line = QByteArray::fromRawData(text, qsizetype(std::strlen(text)));
        if (line.count(',') < kValuesPerParse)
            continue;
        const qsizetype start = ValueStart(line);
        if (start < 0)
            continue;
        const QByteArray head = line.left(start);
        const icalproperty_kind kind = rdate ? ICAL_RDATE_PROPERTY : ICAL_EXDATE_PROPERTY;
        // Walked a part at a time, so that a long line costs no list of all its values.
        qsizetype from = start;
        qint64 values = 0;
        for (qsizetype i = start; i <= line.size(); ++i) {
            if (i < line.size() && line[i] != ',')
                continue;
            ++values;
            const bool partEnds = values % kValuesPerParse == 0 || i == line.size();
            if (!partEnds)
                continue;
            const qint64 first = (values - 1) / kValuesPerParse * kValuesPerParse; // of this part
            if (first >= kValuesPerParse) {
                if (first >= kMaxValues) {
                    notRead += values - first;
                } else {
                    MoveParsed(event, head + line.mid(from, i - from), kind);
                }
            }
            from = i + 1;
        }
    }
    return notRead;
}
