// orvana-cli's changes to events: the option texts read into fields, the editor's checks, and the
// request and answer lines a running session takes (JSON on one line; event records as the calendar
// file writes them, in base64).
#include "store/eventchange.h"

#include "model/calendar.h"
#include "model/eventchecks.h"
#include "model/ruletext.h"
#include "platform/archive.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Turns option texts into a checked change to the event store, and codes that change and its
// result for sending between processes. ParseEventFields reads texts into optional fields,
// PrepareChange has ApplyEventFields set them on a new event or on a copy, and ApplyChange then
// hands the result to the store. Requests and answers each have an encode and decode pair that
// must agree on the JSON keys. Failures travel as a false return with a message in problem, which
// the Fail helper sets in one step. A prepared change holds pointers to stored events, so it must
// be applied while those events still exist.
bool Fail(QString& problem, const QString& text) {
    problem = text;
    return false;
}

// What is wrong with the rule of --repeat.
QString RepeatProblem(const QString& problem) {
    //: %1 is what is wrong with the rule given to --repeat
    return QCoreApplication::translate("EventChange", "--repeat: %1").arg(problem);
}

// Fails in three stages with a message for each: the form, then the calendar, then the tracked
// years. date is written only on success. For example, 2023-02-30 has the right form but is
// refused as not a real date.
bool ReadDate(const QString& name, const QString& text, COleDateTime& date, QString& problem) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return Fail(problem,
                    QCoreApplication::translate("EventChange", "--%1 expects a date as YYYY-MM-DD, not '%2'")
                        .arg(name, text));
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    // This test comes before the year range so that an impossible day is reported as such and not
    // as a year out of range.
    if (!COleDateTime(year, month, day, 0, 0, 0).IsValid())
        return Fail(problem,
                    QCoreApplication::translate("EventChange", "--%1 %2 is not a real date").arg(name, text));
    if (!IsValidDate(year, month, day))
        return Fail(problem,
                    QCoreApplication::translate("EventChange", "--%1 %2 lies outside the years %3 to %4")
                        .arg(name, text)
                        .arg(kFirstTrackedYear)
                        .arg(kLastTrackedYear));
    date = COleDateTime(year, month, day, 0, 0, 0);
    return true;
}

// The hour may have one digit but the minute needs two, so 7:05 passes and 7:5 does not. 24:00 has
// the right form and is refused by the hour range.
bool ReadTime(const QString& name, const QString& text, CEventTime& time, QString& problem) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return Fail(problem,
                    QCoreApplication::translate("EventChange", "--%1 expects a time as HH:MM, not '%2'")
                        .arg(name, text));
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    if (hour > 23)
        return Fail(problem, QStringLiteral("--%1 %2: %3").arg(name, text, LoadString(kStrHourRange24)));
    if (minute > 59)
        return Fail(problem, QStringLiteral("--%1 %2: %3").arg(name, text, LoadString(kStrMinuteRange)));
    time.Set(hour, minute, true);
    return true;
}

// "15m", "2h", "1d" with the Remind page's ranges and messages.
bool ReadRemind(const QString& text, CEventNotify& notify, QString& problem) {
    // Up to four digits pass the pattern so that an amount such as 100m gets the message about its
    // range, not the one about the form. The limit also keeps toInt far from overflow.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})([mhd])$"));
    const QRegularExpressionMatch match = pattern.match(text.toLower());
    if (!match.hasMatch())
        return Fail(
            problem,
            QCoreApplication::translate(
                "EventChange", "--remind expects minutes, hours or days as 15m, 2h or 1d, or none, not '%1'")
                .arg(text));
    struct SUnit {
        int min;
        int max;
        int message;
    };
    // The row order is the unit number: 0 minutes, 1 hours, 2 days. The same number goes to
    // SetReminder, so the rows cannot be reordered on their own. For example, 60m finds row 0,
    // exceeds 59 and is refused, while 1h finds row 1 and passes; 0m is allowed but 0h is not.
    static const SUnit kUnits[3] = {
        {0, 59, kStrMinutesRange}, {1, 23, kStrHoursRange}, {1, 99, kStrDaysRange}};
    const int unit = match.captured(2) == QLatin1String("m")   ? 0
                     : match.captured(2) == QLatin1String("h") ? 1
                                                               : 2;
    const int amount = match.captured(1).toInt();
    if (amount < kUnits[unit].min || amount > kUnits[unit].max)
        return Fail(problem, QCoreApplication::translate("EventChange", "--remind %1: %2")
                                 .arg(text, LoadString(kUnits[unit].message)));
    notify.SetReminder(unit, amount);
    return true;
}

// Ignores case but not surrounding blanks; only the repeat option trims its text before asking.
bool IsNone(const QString& text) {
    return text.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0;
}

// Gives the same form that ReadDate accepts, so a date shown in a note can be typed back as an
// option.
QString IsoDay(const COleDateTime& date) {
    return QString::asprintf("%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
}

// Serialize is not const, since the same method also fills an event when DecodeChangeAnswer reads
// a record, so a copy is serialized and the caller's event stays untouched.
QByteArray RecordBytes(const CEventItem& event) {
    CEventItem copy(event);
    CArchive ar;
    copy.Serialize(ar);
    return ar.Bytes();
}

} // namespace

// ParseEventFields refuses any option whose name is missing here. A new field needs both a name in
// this list and a branch there; with the name alone the option would be accepted and have no
// effect.
const QStringList& EventFieldNames() {
    static const QStringList names{
        QStringLiteral("date"),        QStringLiteral("begin"),   QStringLiteral("end"),
        QStringLiteral("description"), QStringLiteral("details"), QStringLiteral("priority"),
        QStringLiteral("remind"),      QStringLiteral("repeat"),  QStringLiteral("until")};
    return names;
}

// Each value is read into a local and stored only when it passes, but fields read before a failure
// stay set, so fields is of use only after a true return. The values are checked in a fixed order,
// whatever the order of the hash, so the same bad input gives the same message.
bool ParseEventFields(const QHash<QString, QString>& options, SEventFields& fields, QString& problem) {
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        if (!EventFieldNames().contains(it.key()))
            return Fail(
                problem,
                QCoreApplication::translate("EventChange", "--%1 is not a field of an event").arg(it.key()));
    const auto has = [&options](const char* name) { return options.contains(QLatin1String(name)); };
    const auto value = [&options](const char* name) { return options.value(QLatin1String(name)); };
    if (has("date")) {
        COleDateTime date;
        if (!ReadDate(QStringLiteral("date"), value("date"), date, problem))
            return false;
        fields.date = date;
    }
    if (has("begin")) {
        CEventTime time;
        if (!ReadTime(QStringLiteral("begin"), value("begin"), time, problem))
            return false;
        fields.begin = time;
    }
    if (has("end")) {
        // For "none" the time stays unset but fields.end still gets a value. That tells "remove
        // the end time" apart from an option that was not given, which leaves fields.end empty.
        CEventTime time;
        if (!IsNone(value("end")) && !ReadTime(QStringLiteral("end"), value("end"), time, problem))
            return false;
        fields.end = time;
    }
    if (has("description"))
        fields.description = value("description");
    if (has("details"))
        fields.details = value("details");
    if (has("priority")) {
        static const QRegularExpression number(QStringLiteral("^\\d{1,2}$"));
        const QString text = value("priority");
        // The pattern keeps out forms that toInt would take, such as "+5". Text that does not
        // match becomes 0 and so fails the same range test as a real 0 or 11.
        const int priority = number.match(text).hasMatch() ? text.toInt() : 0;
        if (priority < 1 || priority > 10)
            return Fail(problem, QCoreApplication::translate(
                                     "EventChange", "--priority expects 1 (high) to 10 (low), not '%1'")
                                     .arg(text));
        fields.priority = priority;
    }
    if (has("remind")) {
        // "none" skips the reading and stores the notify as constructed, which ApplyEventFields
        // takes as a request to switch the reminder off.
        CEventNotify notify;
        if (!IsNone(value("remind")) && !ReadRemind(value("remind"), notify, problem))
            return false;
        fields.remind = notify;
    }
    if (has("repeat")) {
        const QString text = value("repeat").trimmed();
        if (text.isEmpty())
            return Fail(problem,
                        QCoreApplication::translate("EventChange", "--repeat needs a rule, or none"));
        // Checked here against any start; read again against the event's own start when applied.
        CEventRepeat rule;
        // The parsed rule is dropped and only its text is kept, because the event's start date is
        // not known here.
        if (!IsNone(text) && !ParseRuleText(text, COleDateTime(2000, 1, 1, 0, 0, 0), rule, problem)) {
            problem = RepeatProblem(problem);
            return false;
        }
        // An empty string can stand for "none" without confusion, since an empty option value was
        // refused above.
        fields.repeat = IsNone(text) ? QString() : text;
    }
    if (has("until")) {
        // "none" leaves the null date in place, which ApplyEventFields passes on as a rule without
        // an end.
        COleDateTime until = COleDateTime::Null();
        if (!IsNone(value("until")) && !ReadDate(QStringLiteral("until"), value("until"), until, problem))
            return false;
        fields.until = until;
    }
    return true;
}

// Works directly on event, which may be partly changed when this returns false; PrepareChange
// therefore passes a new event or a copy, not the stored one. The order of the steps matters: the
// date comes before the rule, which is read against it, and the rule before its end date.
bool ApplyEventFields(const SEventFields& fields, CEventItem& event, QString& problem, QStringList& notes) {
    if (fields.date)
        event.SetStartDate(*fields.date);
    if (fields.description)
        event.SetDescription(*fields.description);
    if (fields.details)
        event.SetDetails(WithCrLf(*fields.details));
    if (fields.priority)
        event.SetPriority(*fields.priority);
    if (fields.begin)
        event.m_begin = *fields.begin;
    if (fields.end)
        event.m_end = *fields.end;
    if (fields.remind) {
        // The acknowledgement stays, as in the editor.
        if (fields.remind->IsOn())
            event.m_notify.SetReminder(fields.remind->GetUnit(), fields.remind->GetAmount());
        else
            event.m_notify.SetOn(false);
    }
    if (fields.repeat) {
        if (fields.repeat->isEmpty()) {
            event.m_repeat.SetOn(false);
        } else {
            // The rule is parsed into a copy, so a text that fails leaves the event's own rule as
            // it was. Starting from the present rule also carries over whatever the parser does
            // not set.
            CEventRepeat rule = event.m_repeat;
            if (!ParseRuleText(*fields.repeat, event.GetStartDate(), rule, problem)) {
                problem = RepeatProblem(problem);
                return false;
            }
            event.m_repeat = rule;
        }
    }
    if (fields.until) {
        // Tested after --repeat has been applied, so giving both options works on an event that
        // did not repeat before. A null date passes even without a rule, so "--until none" does no
        // harm there.
        if (!event.m_repeat.IsOn() && fields.until->IsValid())
            return Fail(problem, QCoreApplication::translate(
                                     "EventChange", "--until needs an event that repeats (--repeat)"));
        event.m_repeat.SetEndDate(*fields.until);
    }

    // The editor's checks, in the order of its pages.
    event.SetDescription(StripBlanks(event.GetDescription()));
    if (event.GetDescription().isEmpty())
        return Fail(problem, LoadString(kStrDescriptionBlank));
    // Looks at the finished event and not at the options, so giving only an end time is fine when
    // the edited event already has a begin time.
    if (event.m_end.IsSet() && !event.m_begin.IsSet())
        return Fail(problem,
                    QCoreApplication::translate("EventChange", "an end time needs a begin time (--begin)"));
    if (const QString times = CheckEventTimes(event); !times.isEmpty())
        return Fail(problem, times);
    COleDateTime next;
    // The second argument is true when --repeat or --until was given, even as "none"; a new date
    // alone leaves it false. The call also delivers in next the occurrence used below.
    if (const QString rule = CheckEventRule(event, fields.repeat || fields.until, next); !rule.isEmpty())
        return Fail(problem, rule);
    // For example, a rule for Mondays on an event starting Wednesday 1 May 2024 moves the start to
    // Monday 6 May. The note is built before the start changes because it names the old day as
    // well.
    if (event.m_repeat.IsOn() && !IsSameDay(next, event.GetStartDate())) {
        notes << QCoreApplication::translate(
                     "EventChange",
                     "%1 is not a day of the rule; the event starts on its first occurrence, %2")
                     .arg(IsoDay(event.GetStartDate()), IsoDay(next));
        event.SetStartDate(next);
    }
    return true;
}

// The compact form has no line breaks of its own, and JSON escapes those inside values, so details
// of several lines still travel as one line.
QByteArray EncodeChangeRequest(const SChangeRequest& request) {
    QJsonObject object;
    object[QStringLiteral("op")] = request.op == SChangeRequest::Op::Add    ? QStringLiteral("add")
                                   : request.op == SChangeRequest::Op::Edit ? QStringLiteral("edit")
                                                                            : QStringLiteral("delete");
    QJsonArray uids;
    for (const CEventUid& uid : request.uids)
        uids.append(uid.Text());
    object[QStringLiteral("uids")] = uids;
    QJsonObject options;
    for (auto it = request.options.cbegin(); it != request.options.cend(); ++it)
        options[it.key()] = it.value();
    object[QStringLiteral("options")] = options;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Checks only the shape: a known op, and strings for the UIDs and option values. Missing uids or
// options read as empty, and names and values are left to PrepareChange. On false, request may
// already be partly overwritten.
bool DecodeChangeRequest(const QByteArray& line, SChangeRequest& request) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    const QString op = object.value(QStringLiteral("op")).toString();
    if (op == QLatin1String("add"))
        request.op = SChangeRequest::Op::Add;
    else if (op == QLatin1String("edit"))
        request.op = SChangeRequest::Op::Edit;
    else if (op == QLatin1String("delete"))
        request.op = SChangeRequest::Op::Delete;
    else
        return false;
    request.uids.clear();
    for (const QJsonValue& uid : object.value(QStringLiteral("uids")).toArray()) {
        if (!uid.isString())
            return false;
        request.uids.append(CEventUid::FromText(uid.toString()));
    }
    request.options.clear();
    const QJsonObject options = object.value(QStringLiteral("options")).toObject();
    for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
        if (!it.value().isString())
            return false;
        request.options.insert(it.key(), it.value().toString());
    }
    return true;
}

// The options are parsed before the op is looked at, so a bad option fails a delete too, although
// a delete makes no use of the fields. UIDs sent with an add are ignored.
bool PrepareChange(const CEventStore& store, const SChangeRequest& request, SPreparedChange& change,
                   QString& problem) {
    // A null UID counts as not found without asking the store. The message is set here, so callers
    // only need to return false.
    const auto find = [&store, &problem](const CEventUid& uid) {
        CEventItem* event = uid.IsNull() ? nullptr : store.FindByUid(uid);
        if (!event)
            problem = QCoreApplication::translate("EventChange", "no event has the UID %1").arg(uid.Text());
        return event;
    };
    SEventFields fields;
    if (!ParseEventFields(request.options, fields, problem))
        return false;
    switch (request.op) {
    case SChangeRequest::Op::Add:
        change.added = std::make_unique<CEventItem>();
        return ApplyEventFields(fields, *change.added, problem, change.notes);
    case SChangeRequest::Op::Edit:
        // Checked before front() is called below, which needs a list that is not empty.
        if (request.uids.size() != 1)
            return Fail(problem, QCoreApplication::translate("EventChange", "an edit names one event"));
        change.target = find(request.uids.front());
        if (!change.target)
            return false;
        // The fields go onto this copy; the stored event stays as it is until ApplyChange passes
        // both to the store.
        change.edited.Copy(*change.target);
        return ApplyEventFields(fields, change.edited, problem, change.notes);
    case SChangeRequest::Op::Delete:
        for (const CEventUid& uid : request.uids) {
            CEventItem* event = find(uid);
            if (!event)
                return false;
            // A UID named twice is listed once; otherwise ApplyChange would ask the store to
            // remove the same event a second time.
            if (!change.removed.contains(event))
                change.removed.append(event);
        }
        return true;
    }
    return false;
}

// The op is not kept in the change, so the branch follows from which member PrepareChange filled.
// Ownership of an added event moves to the store, and the returned pointers refer to events the
// store holds.
EventList ApplyChange(CEventStore& store, SPreparedChange& change) {
    if (change.added)
        return {store.AddEvent(std::move(change.added))};
    if (change.target) {
        store.ApplyEdit(change.target, change.edited);
        return {change.target};
    }
    for (CEventItem* event : change.removed)
        store.RemoveEvent(event);
    // Drops the pointers to the removed events so that the change does not refer to them any
    // longer.
    change.removed.clear();
    return {};
}

void ListDueReminders(CEventStore& store, const COleDateTime& moment, EventList& out) {
    store.GetDueReminders(moment, out);
    // The sort must be stable: two events due at the same moment compare as equal, and a plain
    // sort could swap them out of the order in which the store gave them.
    std::stable_sort(out.begin(), out.end(), [](const CEventItem* a, const CEventItem* b) {
        return COleDateTime::Compare(a->GetDueOccurrence(), b->GetDueOccurrence()) < 0;
    });
}

// The UID goes beside each record under its own key, and DecodeChangeAnswer puts it back on the
// event after reading the record.
QByteArray EncodeChangeAnswer(const QStringList& notes, bool saved, const EventList& events) {
    QJsonObject object;
    object[QStringLiteral("saved")] = saved;
    object[QStringLiteral("notes")] = QJsonArray::fromStringList(notes);
    QJsonArray records;
    for (const CEventItem* event : events) {
        QJsonObject record;
        record[QStringLiteral("uid")] = event->m_uid.Text();
        // Records are binary, which a JSON string cannot carry directly. Base64 is pure ASCII, so
        // the Latin-1 conversions here and in the decoder lose nothing.
        record[QStringLiteral("record")] = QString::fromLatin1(RecordBytes(*event).toBase64());
        records.append(record);
    }
    object[QStringLiteral("events")] = records;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A missing "saved" reads as false, and missing notes or events as empty lists. One record that
// cannot be read fails the whole answer, with the events before it already in answer.
bool DecodeChangeAnswer(const QByteArray& text, SChangeAnswer& answer) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    answer.saved = object.value(QStringLiteral("saved")).toBool();
    answer.notes.clear();
    for (const QJsonValue& note : object.value(QStringLiteral("notes")).toArray())
        answer.notes << note.toString();
    answer.events.clear();
    for (const QJsonValue& value : object.value(QStringLiteral("events")).toArray()) {
        const QJsonObject record = value.toObject();
        CArchive ar(QByteArray::fromBase64(record.value(QStringLiteral("record")).toString().toLatin1()));
        auto event = std::make_unique<CEventItem>();
        event->Serialize(ar);
        if (ar.Failed())
            return false;
        // Set after Serialize so that the UID sent beside the record is the one the event ends up
        // with.
        event->m_uid = CEventUid::FromText(record.value(QStringLiteral("uid")).toString());
        answer.events.push_back(std::move(event));
    }
    return true;
}
