// A change to events named by UID, as orvana-cli asks for it: the fields an add or edit gives (in the
// command line's text forms), checked as the event editor checks them, and the events it adds, edits or
// removes. The same request, coded as one line, reaches a running session that has the calendar open.
#pragma once

#include "model/eventitem.h"
#include "store/eventstore.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The fields an add or edit sets; a field not given stays as it is (or at its default for an add).
struct SEventFields {
    std::optional<COleDateTime> date;
    std::optional<CEventTime> begin;
    std::optional<CEventTime> end; // not set: the event has no end time
    std::optional<QString> description;
    std::optional<QString> details;
    std::optional<int> priority;
    std::optional<CEventNotify> remind; // off: no reminder
    std::optional<QString> repeat;     // the rule's text (model/ruletext.h); empty: the event does not repeat
    std::optional<COleDateTime> until; // null: effective indefinitely
};

// The names of the field options, each taking one value: date, begin, end, description, details,
// priority, remind, repeat, until.
const QStringList& EventFieldNames();
// Reads the option values (by name, without "--") into fields; false with problem ("--begin expects ...")
// on a value that is not in its form or range. Dates are YYYY-MM-DD; begin and end HH:MM (end also
// "none"); remind 15m, 2h or 1d within the Remind page's ranges, or "none"; repeat a rule or "none";
// until a date or "none".
bool ParseEventFields(const QHash<QString, QString>& options, SEventFields& fields, QString& problem);
// Sets the fields on event and checks it as the event editor does (a blank description, an end before
// the begin, a rule without an occurrence or with its "To" date before it), with the editor's messages
// in problem. A repeating event that would start on a day that is not an occurrence starts on its first
// occurrence after it, told in notes.
bool ApplyEventFields(const SEventFields& fields, CEventItem& event, QString& problem, QStringList& notes);

struct SChangeRequest {
    enum class Op {
        Add,
        Edit,
        Delete,
    };
    Op op = Op::Add;
    QList<CEventUid> uids;           // the event edited, the events deleted
    QHash<QString, QString> options; // the fields, as ParseEventFields reads them
};

// One line (no line break) and back; false for a line that is not a request.
QByteArray EncodeChangeRequest(const SChangeRequest& request);
bool DecodeChangeRequest(const QByteArray& line, SChangeRequest& request);

// What a request does to a store, ready to be applied by the store's operations or as an undo step.
struct SPreparedChange {
    std::unique_ptr<CEventItem> added; // Add: the new event
    CEventItem* target = nullptr;      // Edit: the stored event, and its edited copy
    CEventItem edited;
    EventList removed; // Delete: the stored events
    QStringList notes;
};
// Finds the request's events in store and makes its new or edited event; false with problem when a UID
// is not there or a field does not pass the editor's checks. Nothing is changed.
bool PrepareChange(const CEventStore& store, const SChangeRequest& request, SPreparedChange& change,
                   QString& problem);
// Applies a prepared change with the store's operations; returns the events added or edited.
EventList ApplyChange(CEventStore& store, SPreparedChange& change);

// The reminders due at moment as the Display Reminders window first lists them: in the order of their due
// occurrences, events due at the same moment in the store's order.
void ListDueReminders(CEventStore& store, const COleDateTime& moment, EventList& out);

// What a session answers when it took a change: whether it saved it, the notes, and the events added
// or edited as their records (so that the caller prints them as it prints its own).
struct SChangeAnswer {
    bool saved = false;
    QStringList notes;
    std::vector<std::unique_ptr<CEventItem>> events;
};
QByteArray EncodeChangeAnswer(const QStringList& notes, bool saved, const EventList& events);
bool DecodeChangeAnswer(const QByteArray& text, SChangeAnswer& answer);
