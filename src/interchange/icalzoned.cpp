// Floating times of an exported calendar given the system's zone.
#include "interchange/icalzoned.h"

#include <QCoreApplication>
#include <cstdlib>
#include <memory>

#include <libical/ical.h>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("SyncEngine", text);
}

// Frees the parsed calendar with all components under it, on the early returns too.
struct SComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// True for a time of day that neither a TZID, a UTC mark nor a bare date settles; only such a
// property may be given a zone.
bool IsFloatingTime(icalproperty* p) {
    if (icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
        return false;
    const icalvalue* v = icalproperty_get_value(p);
    if (!v)
        return false;
    icaltimetype t = icaltime_null_time();
    if (icalvalue_isa(v) == ICAL_DATETIME_VALUE || icalvalue_isa(v) == ICAL_DATE_VALUE)
        t = icalvalue_get_datetime(v);
    else if (icalvalue_isa(v) == ICAL_DATETIMEPERIOD_VALUE)
        t = icalvalue_get_datetimeperiod(v).time;
    else
        return false;
    // An all-day date must stay without a zone, and a UTC time is already a fixed instant.
    return !icaltime_is_null_time(t) && !t.is_date && !icaltime_is_utc(t);
}

} // namespace

// Parses the text, marks the floating times of its events in the tree and writes the tree out
// again, even when nothing was marked. An empty result means failure; error may be null.
QByteArray TieToZone(const QByteArray& icalendar, const QTimeZone& zone, QString* error) {
    const QByteArray id = zone.id();
    icaltimezone* builtin = id.isEmpty() ? nullptr : icaltimezone_get_builtin_timezone(id.constData());
    // The zone's definition is needed further down for the VTIMEZONE, so a zone without one is
    // refused before anything is parsed.
    if (!builtin || !icaltimezone_get_component(builtin)) {
        if (error)
            *error = Tr("the time zone %1 is not known to libical").arg(QString::fromUtf8(id));
        return {};
    }
    std::unique_ptr<icalcomponent, SComponentFree> calendar(icalparser_parse_string(icalendar.constData()));
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT) {
        if (error)
            *error = Tr("the calendar text cannot be read");
        return {};
    }
    // The start and the properties that name single occurrences are tied together: an EXDATE left
    // floating would no longer name the same instant as the occurrence it removes.
    static const icalproperty_kind kinds[] = {ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY,
                                              ICAL_RECURRENCEID_PROPERTY, ICAL_EXDATE_PROPERTY,
                                              ICAL_RDATE_PROPERTY};
    bool tied = false;
    // Only events are visited. The DTSTART inside a VTIMEZONE has to stay a plain local time.
    for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        for (const icalproperty_kind kind : kinds) {
            for (icalproperty* p = icalcomponent_get_first_property(event, kind); p;
                 p = icalcomponent_get_next_property(event, kind)) {
                if (!IsFloatingTime(p))
                    continue;
                // The clock time is kept, only labelled: with Europe/Berlin,
                // DTSTART:20250310T090000 becomes DTSTART;TZID=Europe/Berlin:20250310T090000.
                icalproperty_add_parameter(p, icalparameter_new_tzid(id.constData()));
                tied = true;
            }
        }
    }
    // A TZID must refer to a VTIMEZONE of the same calendar, so one is added unless the text
    // already brought it.
    if (tied) {
        bool present = false;
        for (icalcomponent* z = icalcomponent_get_first_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT);
             z; z = icalcomponent_get_next_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT)) {
            icalproperty* tzid = icalcomponent_get_first_property(z, ICAL_TZID_PROPERTY);
            present = present || (tzid && id == icalproperty_get_tzid(tzid));
        }
        if (!present) {
            // libical names its zones with a prefix of its own; other programs expect the plain name.
            icalcomponent* vtimezone = icalcomponent_new_clone(icaltimezone_get_component(builtin));
            if (icalproperty* tzid = icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY))
                icalproperty_set_tzid(tzid, id.constData());
            // The calendar owns the component from here and frees it, which is why it gets a clone
            // and not libical's shared one.
            icalcomponent_add_component(calendar.get(), vtimezone);
        }
    }
    // The _r form returns memory the caller must free, after the byte array has copied it.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray out(text);
    free(text);
    return out;
}
