// Import of an iCalendar file (RFC 5545) parsed by libical: each VEVENT becomes an event (or, where the
// mapping needs it, several), with a report line for every component that was changed or skipped.
#pragma once

#include "model/oledatetime.h"
#include "store/vantrydoc.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

struct SImportOptions {
    int firstDayOfWeek = 0; // weeks of weekly rules begin on it (1 = Sunday); 0: the locale's
    COleDateTime now = COleDateTime::Null(); // past reminders are acknowledged at it; null: GetLocalNow()
    // Threads that read the events: 0 for a large file as many as help (up to 4, one per 2,048 events);
    // any other number for any file.
    int threads = 0;
};

struct SImportResult {
    bool ok = false; // false: the file could not be read at all and nothing is imported
    QString error;   // then: what is wrong, naming the line
    // To add, in the order of the file; each with the file's UID, or none where the store is to give one.
    std::vector<std::unique_ptr<CEventItem>> events;
    QStringList lines; // "line n: SUMMARY: what happened", and "line n: what" about the file itself
    // Components by outcome: imported as they are, imported with changes, skipped, and equal in every
    // field (EventKey) to an event of the calendar or one imported before them.
    int imported = 0;
    int changed = 0;
    int skipped = 0;
    int already = 0;
    // The summaries of the first components already there, up to kNamedAlready.
    static constexpr qsizetype kNamedAlready = 10;
    QStringList alreadyNames;

    // The four counts, one a line; the last names the events already there.
    QStringList CountLines() const;
    // "Already there: N (A, B and 2 more)", or the count alone when none is.
    QString AlreadyLine() const;
    // The lines, a blank line, then the counts.
    QString ReportText() const;
};

// Reads the bytes of an .ics file; existing are the calendar's events, which it is not to hold twice.
// Bytes handed over with std::move are decoded in their own buffer. A file larger than
// kMaxICalendarMegabytes (icalfile.h) is refused.
SImportResult ImportICalendar(QByteArray bytes, const EventList& existing,
                              const SImportOptions& options = {});
