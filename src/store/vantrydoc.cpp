// The event store: day table, repeating list, clipboard, search results and seen set; opening and
// saving go through the calendar format and file.
#include "store/vantrydoc.h"

#include "model/calendar.h"
#include "platform/archive.h"
#include "store/calendarfile.h"
#include "store/calendarformat.h"

#include <QFileInfo>
#include <algorithm>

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

void CVantryDoc::AddEvent(std::unique_ptr<CEventItem> event) {
    if (!event)
        return;
    SetModifiedFlag(true);
    CEventItem* item = event.get();
    ArrayFor(item->GetStartDate()).Add(std::move(event));
    if (item->IsRepeating())
        m_repeating.push_back(item);
}

void CVantryDoc::RemoveEvent(CEventItem* event) {
    if (!event)
        return;
    SetModifiedFlag(true);
    if (event->IsRepeating())
        EraseFirst(m_repeating, event);
    EraseFirst(m_searchResults, event);
    CEventArray& array = ArrayFor(event->GetStartDate());
    const qsizetype index = array.Find(event);
    if (index < 0)
        return;
    // No list may keep a reference to a deleted event, whatever its rule says by now.
    std::erase(m_repeating, event);
    std::erase(m_searchResults, event);
    m_seen.erase(event);
    array.TakeAt(index).reset();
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
        ReadCalendar(ar, [this](std::unique_ptr<CEventItem> event) { AddEvent(std::move(event)); });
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
    SDocResult result;
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    QByteArray bytes;
    result = ReadCalendarFile(fullPath, bytes);
    if (!result.ok)
        return result;
    result = LoadFromBytes(bytes, fullPath);
    if (result.ok)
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
