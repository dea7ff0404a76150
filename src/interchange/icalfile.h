// The .ics files of import and export: reading one whole (only a regular file, of a bounded size), and
// writing one safely, so that the path holds the complete old or new file at every moment.
#pragma once

#include "interchange/icalexport.h"
#include "store/docresult.h"

#include <QByteArray>
#include <QString>

// The largest file read, in MB: a calendar of a million events is far smaller.
constexpr int kMaxICalendarMegabytes = 512;

// The bytes of the file at path; false with what is wrong with it.
bool ReadICalendarFile(const QString& path, QByteArray& bytes, QString& problem);
// Writes bytes as the file at path (a new name or a regular file, replaced whole; no backup).
SDocResult WriteICalendarFile(const QString& path, const QByteArray& bytes);

// Exports the events to the .ics file at path as ExportICalendar and WriteICalendarFile do, the text
// written out piece by piece as it grows instead of held whole; result gets the counts and notes, not
// the text.
SDocResult WriteICalendarEvents(const QString& path, const EventList& events, SExportResult& result,
                                const SExportOptions& options = {});

// An export read from the calendar file and written to the .ics file one event at a time.
struct SDirectExport {
    bool done = false;    // false: nothing was written; open the calendar and export its events instead
    SDocResult saved;     // when done: the writing of the .ics file
    SExportResult result; // when done: the counts and notes (no text)
};
// Exports the calendar file at calendar to the .ics file at path without opening the calendar as a
// whole, where that gives the same file: when the sidecar was written with the calendar file (so each
// record's identity is its entry by place) and the records come in the order of their days (the order
// of an opened calendar). Otherwise, or when the calendar cannot be read, nothing is written and done is
// false. The caller has checked that path is not the calendar.
SDirectExport ExportCalendarFileDirect(const QString& calendar, const QString& path,
                                       const SExportOptions& options = {});
