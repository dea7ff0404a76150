// Export of events as an iCalendar file (RFC 5545) written by libical: one VEVENT per event, with its own
// UID, floating local times, the rule as RRULE and the reminder as a VALARM.
#pragma once

#include "model/oledatetime.h"
#include "store/vantrydoc.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

struct SExportOptions {
    int firstDayOfWeek = 0;                    // WKST, 1 = Sunday .. 7 = Saturday; 0: the locale's
    COleDateTime stamp = COleDateTime::Null(); // DTSTAMP as local time; null: GetLocalNow()
};

struct SExportResult {
    QByteArray text;   // UTF-8 with CR LF line ends
    int exported = 0;  // events written
    QStringList notes; // "description: what", one per event left out or written in part
};

// The export one event at a time, for a text that is written out as it grows: the header, each event's
// VEVENT in turn, the footer. ExportICalendar is this over a list.
class CICalendarWriter {
public:
    explicit CICalendarWriter(const SExportOptions& options = {});
    ~CICalendarWriter();
    CICalendarWriter(const CICalendarWriter&) = delete;
    CICalendarWriter& operator=(const CICalendarWriter&) = delete;

    static QByteArray Header();
    static QByteArray Footer();
    // Appends the event's VEVENT to out; false, with a note, when it is left out.
    bool Write(const CEventItem& event, QByteArray& out, QStringList& notes);

private:
    struct SImpl;
    std::unique_ptr<SImpl> m_impl;
};

// The events in the order given. An event whose start date is not an occurrence of its rule starts on
// its first occurrence, where every engine agrees; one with no occurrence at all is left out.
SExportResult ExportICalendar(const EventList& events, const SExportOptions& options = {});
