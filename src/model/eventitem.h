// CEventItem: one calendar event: what, when, how it repeats and how it reminds.
#pragma once

#include "model/eventnotify.h"
#include "model/eventrepeat.h"
#include "model/eventtime.h"
#include "model/eventuid.h"
#include "model/oledatetime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class CArchive;

class CEventItem {
public:
    CEventItem() = default;
    // Copies every field but the run-time due occurrence; the identity (UID, modification time,
    // sequence) goes with the fields, as an edited copy is the same event.
    CEventItem(const CEventItem& other) { Copy(other); }
    CEventItem& operator=(const CEventItem& other) {
        Copy(other);
        return *this;
    }
    void Copy(const CEventItem& source);
    // description, details, priority, start date, begin time, end time, reminder, recurrence.
    void Serialize(CArchive& ar);

    const QString& GetDescription() const { return m_description; }
    void SetDescription(const QString& text) { m_description = text; }
    const QString& GetDetails() const { return m_details; }
    void SetDetails(const QString& text) { m_details = text; }
    int GetPriority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }
    const COleDateTime& GetStartDate() const { return m_startDate; }
    // The day of the given date at midnight; an invalid date makes the start date invalid.
    void SetStartDate(const COleDateTime& date);

    bool IsRepeating() const { return m_repeat.IsOn(); }

    // "" , "!", "R" or "!R": reminder on, repeating; the marks in the user's language.
    QString GetFlagsText() const;
    // The same marks as scripts read them: "!" and "R" in every language.
    QString GetFlagMarks() const;
    // Start date at the begin hour and minute.
    COleDateTime GetBeginDateTime() const;
    // Whether a reminder is due at now; records the due occurrence (invalid when not due).
    bool IsReminderDue(const COleDateTime& now);
    const COleDateTime& GetDueOccurrence() const { return m_dueOccurrence; }
    // Repeating: the rule's next occurrence from from (invalid when none up to 2100); else the start date.
    COleDateTime GetNextOccurrence(const COleDateTime& from) const;
    // Whether the event has no day left on or after before.
    bool IsExpired(const COleDateTime& before) const;
    // The Display Event text, one entry per line (replaces the list).
    void GetDescriptionLines(QStringList& lines) const;
    // Orders of the event lists' columns: negative when a sorts first, defined for every value a
    // damaged file can hold. Begin times by minute of day; events with an end time before those
    // without; priorities by number.
    static int CompareByBeginTime(const CEventItem& a, const CEventItem& b);
    static int CompareByEndTime(const CEventItem& a, const CEventItem& b);
    static int CompareByPriority(const CEventItem& a, const CEventItem& b);

    QString m_description;
    QString m_details;
    CEventTime m_begin;
    CEventTime m_end;
    CEventNotify m_notify;
    CEventRepeat m_repeat;
    COleDateTime m_startDate;                               // midnight; the zero date until set
    COleDateTime m_dueOccurrence = COleDateTime::Invalid(); // run-time only
    std::int32_t m_priority = 5;                            // 1 (high) .. 10 (low)
    // Identity, kept beside the calendar file, never in it: null until the store files the event.
    std::int32_t m_sequence = 0; // revision count of the event's fields (iCalendar SEQUENCE)
    CEventUid m_uid;
    qint64 m_modifiedTime = 0; // last change, milliseconds since 1970 UTC; 0 unknown
    // iCalendar properties of an imported event that no field holds (interchange/icalkept.h), kept in the
    // sidecar with the identity so that an export gives them back; empty for most events.
    QByteArray m_kept;
    // Run-time: the fields' fingerprint in the calendar file last read or written (0 none), and whether
    // the fields may have changed since; the store keeps both.
    quint64 m_savedFingerprint = 0;
    bool m_changedSinceSaved = true;
};
