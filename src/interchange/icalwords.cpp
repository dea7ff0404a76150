// The report's words for libical's parse errors.
#include "interchange/icalwords.h"

#include "res/ids_interchange.h"
#include "res/strings.h"

#include <QRegularExpression>

using namespace InterchangeIds;

namespace {

// The kind of value libical expected, in words: "a date and time".
QString ValueWords(const QString& type) {
    static const struct {
        const char* type;
        int id;
    } kTypes[] = {{"DATE-TIME", kStrValueDateTime},
                  {"DATE", kStrValueDate},
                  {"DURATION", kStrValueDuration},
                  {"RECUR", kStrValueRule},
                  {"INTEGER", kStrValueInteger},
                  {"PERIOD", kStrValuePeriod},
                  {"GEO", kStrValueGeo},
                  {"UTC-OFFSET", kStrValueUtcOffset}};
    // The whole name is compared, ignoring case, so "DATE" cannot pick the words of "DATE-TIME"
    // and the order of the table does not matter.
    for (const auto& t : kTypes)
        if (type.compare(QLatin1String(t.type), Qt::CaseInsensitive) == 0)
            return LoadString(t.id);
    // A type missing from the table is shown under libical's own name for it, so the report still
    // says what was expected.
    return FormatString(kStrValueOther, {type});
}

// Long values cut for the report.
QString Shown(const QString& text) {
    // Line breaks and runs of blanks become single spaces before the length is measured. A text of
    // 60 characters stays whole; one of 61 becomes its first 60 and three dots.
    const QString line = text.simplified();
    return line.size() > 60 ? line.left(60) + QStringLiteral("...") : line;
}

} // namespace

// Each pattern is anchored at the start and depends on libical's exact English wording: if that
// changes, the message falls through to the last line and appears as libical wrote it, uncut.
QString DamageReason(const QString& message) {
    static const QRegularExpression badValue(QStringLiteral(
        "^Can't parse as (\\S+) value in (\\S+) property\\. Removing entire property: ?(.*)$"));
    static const QRegularExpression badParameterName(QStringLiteral("^Can't parse parameter name: ?(.*)$"));
    static const QRegularExpression badParameterValue(QStringLiteral("^Can't parse parameter value: ?(.*)$"));
    static const QRegularExpression noProperty(QStringLiteral(
        "^Got a data line, but could not find a property name or component begin tag: ?(.*)$"));
    static const QRegularExpression badName(QStringLiteral("^Parse error in property name: ?(.*)$"));
    // The captures come as type, property, value but are passed as property, value, type, the
    // order the report's string takes them in. For "DATE-TIME", "DTSTART", "2025031T100000" the
    // arguments are "DTSTART", "2025031T100000" and the words for a date and time.
    if (const QRegularExpressionMatch m = badValue.match(message); m.hasMatch())
        return FormatString(kStrBadValue, {m.captured(2), Shown(m.captured(3)), ValueWords(m.captured(1))});
    if (const QRegularExpressionMatch m = badParameterName.match(message); m.hasMatch())
        return FormatString(kStrBadParameterName, {Shown(m.captured(1))});
    if (const QRegularExpressionMatch m = badParameterValue.match(message); m.hasMatch())
        return FormatString(kStrBadParameterValue, {Shown(m.captured(1))});
    if (const QRegularExpressionMatch m = noProperty.match(message); m.hasMatch())
        return FormatString(kStrNoPropertyName, {Shown(m.captured(1))});
    if (const QRegularExpressionMatch m = badName.match(message); m.hasMatch())
        return FormatString(kStrBadPropertyName, {Shown(m.captured(1))});
    return message;
}
