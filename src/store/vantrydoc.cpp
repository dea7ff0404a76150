// The event store: day table, repeating list, clipboard, search results and seen set; opening and
// saving go through the calendar format and file.
#include "store/vantrydoc.h"

#include "model/calendar.h"
#include "platform/archive.h"
#include "store/calendarfile.h"
#include "store/calendarformat.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

void EraseFirst(std::vector<CEventItem*>& list, const CEventItem* event) {
    const auto it = std::find(list.begin(), list.end(), event);
    if (it != list.end())
        list.erase(it);
}

bool Contains(const std::vector<CEventItem*>& list, const CEventItem* event) {
    return std::find(list.begin(), list.end(), event) != list.end();
}

} // namespace

CVantryDoc::CVantryDoc(QObject* parent) : QObject(parent) {}

CVantryDoc::~CVantryDoc() = default;

CEventArray& CVantryDoc::ArrayFor(const QString& key) {
    // Keys that come in order (a file written by this program) are appended without a search.
    if (!m_dayTable.empty() && m_dayTable.rbegin()->first < key)
        return *m_dayTable.emplace_hint(m_dayTable.end(), key, std::make_unique<CEventArray>())->second;
    auto it = m_dayTable.find(key);
    if (it == m_dayTable.end())
        it = m_dayTable.emplace(key, std::make_unique<CEventArray>()).first;
    return *it->second;
}

CEventArray& CVantryDoc::ArrayFor(const COleDateTime& date) {
    // The key depends on the year, month and day only, so equal fields mean the same array.
    const SDateFields f = date.GetFields();
    const std::int64_t day = (std::int64_t(f.year) * 16 + f.month) * 64 + f.day;
    if (m_lastArray && day == m_lastDay)
        return *m_lastArray;
    m_lastArray = &ArrayFor(GetDateKey(date));
    m_lastDay = day;
    return *m_lastArray;
}

const CEventArray* CVantryDoc::FindDayArray(const QString& key) const {
    const auto it = m_dayTable.find(key);
    return it == m_dayTable.end() ? nullptr : it->second.get();
}

CEventItem* CVantryDoc::FileEvent(std::unique_ptr<CEventItem> event) {
    if (!event)
        return nullptr;
    SetModifiedFlag(true);
    CEventItem* item = event.get();
    ArrayFor(item->GetStartDate()).Add(std::move(event));
    if (item->IsRepeating())
        m_repeating.push_back(item);
    return item;
}

void CVantryDoc::Emit(EventChange kind, QList<const CEventItem*> events) {
    if (events.isEmpty())
        return;
    SEventChange change;
    change.kind = kind;
    change.events = std::move(events);
    Q_EMIT EventsChanged(change);
}

CEventItem* CVantryDoc::AddEvent(std::unique_ptr<CEventItem> event) {
    CEventItem* item = FileEvent(std::move(event));
    if (item)
        Emit(EventChange::Added, {item});
    return item;
}

EventList CVantryDoc::AddEvents(std::vector<std::unique_ptr<CEventItem>> events) {
    EventList added;
    for (auto& event : events)
        if (CEventItem* item = FileEvent(std::move(event)))
            added.append(item);
    Emit(EventChange::Added, {added.cbegin(), added.cend()});
    return added;
}

SEventPlace CVantryDoc::PlaceOf(const CEventItem* event) const {
    SEventPlace place;
    if (!event)
        return place;
    place.key = GetDateKey(event->GetStartDate());
    if (const CEventArray* array = FindDayArray(place.key))
        place.dayIndex = array->Find(event);
    const auto it = std::find(m_repeating.begin(), m_repeating.end(), event);
    if (it != m_repeating.end())
        place.repeatingIndex = qsizetype(it - m_repeating.begin());
    return place;
}

bool CVantryDoc::Holds(const CEventItem* event) const {
    return event && PlaceOf(event).dayIndex >= 0;
}

STakenEvent CVantryDoc::Take(CEventItem* event) {
    STakenEvent taken;
    if (!event)
        return taken;
    SetModifiedFlag(true);
    taken.place = PlaceOf(event);
    if (event->IsRepeating())
        EraseFirst(m_repeating, event);
    EraseFirst(m_searchResults, event);
    if (taken.place.dayIndex < 0) {
        ArrayFor(taken.place.key); // looked up under its key, as filing does
        return taken;
    }
    // No list may keep a reference to a removed event, whatever its rule says by now.
    std::erase(m_repeating, event);
    std::erase(m_searchResults, event);
    m_seen.erase(event);
    taken.event = ArrayFor(taken.place.key).TakeAt(taken.place.dayIndex);
    return taken;
}

void CVantryDoc::RemoveEvent(CEventItem* event) {
    STakenEvent taken = Take(event);
    if (taken.event)
        Emit(EventChange::Removed, {taken.event.get()});
}

std::vector<STakenEvent> CVantryDoc::TakeEvents(const EventList& events) {
    std::vector<STakenEvent> taken;
    QList<const CEventItem*> removed;
    std::unordered_set<const CEventItem*> handled;
    for (CEventItem* event : events) {
        if (!event || !handled.insert(event).second)
            continue;
        STakenEvent t = Take(event);
        if (!t.event)
            continue;
        removed.append(t.event.get());
        taken.push_back(std::move(t));
    }
    Emit(EventChange::Removed, removed);
    return taken;
}

void CVantryDoc::RestoreEvents(std::vector<STakenEvent>& taken) {
    QList<const CEventItem*> restored;
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (!it->event)
            continue;
        SetModifiedFlag(true);
        CEventItem* item = it->event.get();
        const SEventPlace& place = it->place;
        ArrayFor(place.key.isEmpty() ? GetDateKey(item->GetStartDate()) : place.key)
            .InsertAt(place.dayIndex < 0 ? std::numeric_limits<qsizetype>::max() : place.dayIndex,
                      std::move(it->event));
        if (place.repeatingIndex >= 0)
            m_repeating.insert(m_repeating.begin() +
                                   std::min<qsizetype>(place.repeatingIndex, qsizetype(m_repeating.size())),
                               item);
        else if (item->IsRepeating())
            m_repeating.push_back(item);
        restored.prepend(item);
    }
    Emit(EventChange::Added, restored);
}

void CVantryDoc::ApplyEdit(CEventItem* event, const CEventItem& edited) {
    if (!event)
        return;
    SetModifiedFlag(true);
    const COleDateTime oldStart = event->GetStartDate();
    event->Copy(edited);
    // The event starts on its first occurrence on or after the start date chosen.
    const COleDateTime next = event->GetNextOccurrence(event->GetStartDate());
    if (next.IsValid())
        event->SetStartDate(next);
    UpdateRepeatingList(event);
    MoveEvent(event, oldStart);
    Emit(EventChange::Modified, {event});
}

void CVantryDoc::MoveToDate(CEventItem* event, const COleDateTime& startDate) {
    if (!event)
        return;
    CEventItem moved(*event);
    moved.SetStartDate(startDate);
    ApplyEdit(event, moved);
}

void CVantryDoc::RestoreEdit(CEventItem* event, const CEventItem& values, const SEventPlace& place) {
    if (!event)
        return;
    const SEventPlace now = PlaceOf(event);
    if (now.dayIndex < 0)
        return;
    SetModifiedFlag(true);
    std::unique_ptr<CEventItem> item = ArrayFor(now.key).TakeAt(now.dayIndex);
    if (now.repeatingIndex >= 0)
        m_repeating.erase(m_repeating.begin() + now.repeatingIndex);
    m_lastArray = nullptr;
    item->Copy(values);
    ArrayFor(place.key.isEmpty() ? GetDateKey(item->GetStartDate()) : place.key)
        .InsertAt(place.dayIndex < 0 ? std::numeric_limits<qsizetype>::max() : place.dayIndex, std::move(item));
    if (place.repeatingIndex >= 0)
        m_repeating.insert(
            m_repeating.begin() + std::min<qsizetype>(place.repeatingIndex, qsizetype(m_repeating.size())), event);
    if (!event->IsReminderDue(GetLocalNow()))
        m_seen.erase(event);
    Emit(EventChange::Modified, {event});
}

std::vector<std::unique_ptr<CEventItem>> CVantryDoc::MakePasteCopies(
    const COleDateTime& day, const std::function<bool(CEventItem&)>& accept) const {
    const COleDateTime target = DayOf(day);
    std::vector<std::unique_ptr<CEventItem>> copies;
    for (const auto& source : m_clipboard) {
        auto copy = std::make_unique<CEventItem>(*source);
        copy->SetStartDate(copy->IsRepeating() ? copy->GetNextOccurrence(target) : target);
        if (accept && !accept(*copy))
            break;
        copies.push_back(std::move(copy));
    }
    return copies;
}

EventList CVantryDoc::PasteClipboard(const COleDateTime& day, const std::function<bool(CEventItem&)>& accept) {
    return AddEvents(MakePasteCopies(day, accept));
}

void CVantryDoc::SetAcknowledged(const QList<std::pair<CEventItem*, COleDateTime>>& moments) {
    QList<const CEventItem*> changed;
    for (const auto& [event, moment] : moments) {
        if (!event)
            continue;
        event->m_notify.SetAcknowledged(moment);
        SetModifiedFlag(true);
        changed.append(event);
    }
    Emit(EventChange::Modified, changed);
}

void CVantryDoc::MoveEvent(CEventItem* event, const COleDateTime& oldStartDate) {
    if (!event || IsSameDay(event->GetStartDate(), oldStartDate))
        return;
    SetModifiedFlag(true);
    CEventArray& from = ArrayFor(oldStartDate);
    const qsizetype index = from.Find(event);
    if (index < 0)
        return;
    std::unique_ptr<CEventItem> item = from.TakeAt(index);
    ArrayFor(event->GetStartDate()).Add(std::move(item));
}

void CVantryDoc::UpdateRepeatingList(CEventItem* event) {
    if (!event)
        return;
    const bool listed = Contains(m_repeating, event);
    if (!event->IsRepeating() && listed)
        EraseFirst(m_repeating, event);
    else if (event->IsRepeating() && !listed)
        m_repeating.push_back(event);
    if (!event->IsReminderDue(GetLocalNow()))
        m_seen.erase(event);
}

void CVantryDoc::GetEventsOnDay(const COleDateTime& day, EventList& out) const {
    out.clear();
    if (const CEventArray* array = FindDayArray(GetDateKey(day))) {
        for (qsizetype i = 0; i < array->GetSize(); ++i) {
            CEventItem* event = array->GetAt(i);
            if (!event->IsRepeating() || !IsSameDay(event->GetStartDate(), day))
                out.append(event);
        }
    }
    if (m_repeating.empty())
        return;
    const int firstDay = GetFirstDayOfWeek();
    for (CEventItem* event : m_repeating)
        if (event->m_repeat.OccursOn(event->GetStartDate(), day, true, firstDay))
            out.append(event);
}

bool CVantryDoc::HasEventsOnDay(const COleDateTime& day) const {
    if (const CEventArray* array = FindDayArray(GetDateKey(day))) {
        for (qsizetype i = 0; i < array->GetSize(); ++i) {
            const CEventItem* event = array->GetAt(i);
            if (!event->IsRepeating() || !IsSameDay(event->GetStartDate(), day))
                return true;
        }
    }
    if (m_repeating.empty())
        return false;
    const int firstDay = GetFirstDayOfWeek();
    return std::any_of(m_repeating.begin(), m_repeating.end(), [&](const CEventItem* event) {
        return event->m_repeat.OccursOn(event->GetStartDate(), day, true, firstDay);
    });
}

bool CVantryDoc::IsEventOnDay(const CEventItem* event, const COleDateTime& day) const {
    if (!event)
        return false;
    if (!event->IsRepeating())
        return IsSameDay(event->GetStartDate(), day);
    // Membership in GetEventsOnDay(day), without building the list.
    if (const CEventArray* array = FindDayArray(GetDateKey(day)))
        if (array->Find(event) >= 0 && !IsSameDay(event->GetStartDate(), day))
            return true;
    return Contains(m_repeating, event) &&
           event->m_repeat.OccursOn(event->GetStartDate(), day, true, GetFirstDayOfWeek());
}

int CVantryDoc::GetEventCount() const {
    qsizetype count = 0;
    for (const auto& entry : m_dayTable)
        count += entry.second->GetSize();
    return int(count);
}

EventList CVantryDoc::GetAllEvents() const {
    EventList all;
    all.reserve(GetEventCount());
    for (const auto& entry : m_dayTable)
        for (qsizetype i = 0; i < entry.second->GetSize(); ++i)
            all.append(entry.second->GetAt(i));
    return all;
}

void CVantryDoc::GetDueReminders(const COleDateTime& moment, EventList& out) {
    out.clear();
    for (const auto& entry : m_dayTable)
        for (qsizetype i = 0; i < entry.second->GetSize(); ++i) {
            CEventItem* event = entry.second->GetAt(i);
            if (event->IsReminderDue(moment))
                out.append(event);
        }
}

bool CVantryDoc::CheckNewReminders() {
    EventList due;
    GetDueReminders(GetLocalNow(), due);
    bool result = false;
    for (CEventItem* event : due) {
        const bool seen = m_seen.count(event) != 0;
        event->m_notify.SetNewlyDue(!seen);
        if (!seen)
            result = true;
    }
    m_seen.clear();
    m_seen.insert(due.cbegin(), due.cend());
    return result;
}

bool CVantryDoc::IsReminderSeen(const CEventItem* event) const {
    return m_seen.count(event) != 0;
}

void CVantryDoc::MarkReminderSeen(const CEventItem* event) {
    if (event)
        m_seen.insert(event);
}

void CVantryDoc::GetExpiredEvents(const COleDateTime& before, EventList& out) const {
    out.clear();
    for (const auto& entry : m_dayTable)
        for (qsizetype i = 0; i < entry.second->GetSize(); ++i) {
            CEventItem* event = entry.second->GetAt(i);
            if (event->IsExpired(before))
                out.append(event);
        }
}

void CVantryDoc::GetEventsInRange(const COleDateTime& from, const COleDateTime& to, EventList& events,
                                  QStringList& dayTexts) const {
    events.clear();
    dayTexts.clear();
    const COleDateTimeSpan oneDay(1.0);
    EventList day;
    // An invalid day stays invalid when stepped: the status test ends the walk.
    for (COleDateTime d = from; d.IsValid() && d <= to; d += oneDay) {
        GetEventsOnDay(d, day);
        if (day.isEmpty())
            continue;
        SortByBeginTime(day);
        const QString text = FormatLongDate(d);
        for (CEventItem* event : day) {
            events.append(event);
            dayTexts.append(text);
        }
    }
}

void CVantryDoc::SortByBeginTime(EventList& list) {
    // An exchange sort: events with equal begin times are never swapped with each other directly,
    // which fixes the order of ties that every listing shows.
    const qsizetype n = list.size();
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = i + 1; j < n; ++j)
            if (CEventTime::IsLaterThan(list[i]->m_begin, list[j]->m_begin))
                std::swap(list[i], list[j]);
}

int CVantryDoc::GetSearchResultCount() const {
    return int(m_searchResults.size());
}

CEventItem* CVantryDoc::GetSearchResult(int index) const {
    if (index < 0 || size_t(index) >= m_searchResults.size())
        return nullptr;
    return m_searchResults[size_t(index)];
}

void CVantryDoc::ClearSearchResults() {
    m_searchResults.clear();
}

void CVantryDoc::AddSearchResult(CEventItem* event) {
    if (event)
        m_searchResults.push_back(event);
}

void CVantryDoc::CopyToClipboard(const CEventItem* event) {
    if (!event)
        return;
    auto copy = std::make_unique<CEventItem>(*event);
    // A pasted event reminds afresh.
    copy->m_notify.SetAcknowledged(COleDateTime::Null());
    m_clipboard.push_back(std::move(copy));
}

void CVantryDoc::ClearClipboard(bool deleteCopies) {
    Q_UNUSED(deleteCopies); // nothing else can own the copies, so they are freed in both cases
    m_clipboard.clear();
}

int CVantryDoc::GetClipboardCount() const {
    return int(m_clipboard.size());
}

CEventItem* CVantryDoc::GetClipboardEvent(int index) const {
    if (index < 0 || size_t(index) >= m_clipboard.size())
        return nullptr;
    return m_clipboard[size_t(index)].get();
}

void CVantryDoc::DeleteContents() {
    Q_EMIT ContentsDeleting();
    m_repeating.clear();
    m_searchResults.clear();
    m_seen.clear();
    m_lastArray = nullptr;
    m_dayTable.clear();
}

bool CVantryDoc::OnNewDocument() {
    DeleteContents();
    SetPathName(QString());
    SetModifiedFlag(false);
    return true;
}

void CVantryDoc::SetModifiedFlag(bool modified) {
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT ModifiedChanged(modified);
}

void CVantryDoc::SetPathName(const QString& path) {
    const QString full = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (full == m_path)
        return;
    m_path = full;
    Q_EMIT PathChanged(m_path);
}

QString CVantryDoc::GetTitle() const {
    return m_path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_path).fileName();
}

void CVantryDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        WriteCalendar(ar, GetAllEvents());
    else
        ReadCalendar(ar, [this](std::unique_ptr<CEventItem> event) { FileEvent(std::move(event)); });
}

QByteArray CVantryDoc::SaveToBytes() {
    CArchive ar;
    Serialize(ar);
    return ar.Bytes();
}

SDocResult CVantryDoc::LoadFromBytes(const QByteArray& bytes, const QString& path) {
    SDocResult result;
    DeleteContents();
    SetModifiedFlag(true); // dirty while the records come in
    if (!bytes.isEmpty()) {
        CArchive ar(bytes);
        Serialize(ar);
        if (ar.Failed()) {
            result = UnexpectedFormat(ar, path);
            // Events read before the error go with the rest: a new, empty calendar remains.
            OnNewDocument();
            return result;
        }
    }
    SetModifiedFlag(false);
    return result;
}

SDocResult CVantryDoc::OnOpenDocument(const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    // The records are read straight from the file, as far as they go: trailing bytes are never loaded.
    CCalendarFileReader reader;
    SDocResult result = reader.Open(fullPath);
    if (!result.ok)
        return result;
    DeleteContents();
    SetModifiedFlag(true); // dirty while the records come in
    result = reader.Read([this](CArchive& ar) { Serialize(ar); });
    if (!result.ok) {
        // Events read before the error go with the rest: a new, empty calendar remains.
        OnNewDocument();
        return result;
    }
    SetModifiedFlag(false);
    SetPathName(fullPath);
    return result;
}

SDocResult CVantryDoc::OnSaveDocument(const QString& path, bool saveBackup) {
    SDocResult result = SaveCalendarFile(path, SaveToBytes(), saveBackup);
    if (result.ok) {
        SetPathName(QFileInfo(path).absoluteFilePath());
        SetModifiedFlag(false);
    }
    return result;
}
