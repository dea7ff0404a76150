// The document: opening and saving the calendar file and its sidecar through the format and the file.
#include "store/vantrydoc.h"

#include "platform/archive.h"
#include "store/calendarfile.h"
#include "store/calendarformat.h"
#include "store/eventmeta.h"

#include <QFileInfo>

CVantryDoc::CVantryDoc(QObject* parent) : CEventStore(parent) {}

CVantryDoc::~CVantryDoc() = default;

void CVantryDoc::DeleteContents() {
    ClearEvents();
}

bool CVantryDoc::OnNewDocument() {
    DeleteContents();
    SetPathName(QString());
    m_diskStamp = SFileStamp();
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
    return m_path.isEmpty() ? tr("Untitled") : QFileInfo(m_path).fileName();
}

FileChange CVantryDoc::CheckDiskFile(bool quick) const {
    return m_path.isEmpty() ? FileChange::Same : CompareFileStamp(m_path, m_diskStamp, quick);
}

void CVantryDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        WriteCalendar(ar, GetAllEvents());
        return;
    }
    std::vector<std::unique_ptr<CEventItem>> records;
    ReadCalendar(ar, records);
    if (records.empty())
        return;
    if (!m_loadMetaPath.isEmpty())
        AssignEventMetaFile(records, m_loadMetaPath, m_loadSize, m_loadModifiedNs);
    else
        AssignEventMeta(records, m_loadMeta ? *m_loadMeta : CEventMetaFile(), m_loadSize, m_loadModifiedNs);
    FileRecords(std::move(records));
}

QByteArray CVantryDoc::SaveToBytes() {
    CArchive ar;
    Serialize(ar);
    return ar.Bytes();
}

QByteArray CVantryDoc::SaveMetaToBytes() const {
    return WriteEventMeta(GetAllEvents());
}

SDocResult CVantryDoc::LoadFromBytes(const QByteArray& bytes, const QString& path, const QByteArray& meta) {
    SDocResult result;
    DeleteContents();
    SetModifiedFlag(true); // dirty while the records come in
    if (!bytes.isEmpty()) {
        const CEventMetaFile entries = ReadEventMeta(meta);
        m_loadMeta = &entries;
        CArchive ar(bytes);
        Serialize(ar);
        m_loadMeta = nullptr;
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
    // The sidecar is read after the records, a piece at a time where it was written with this file.
    m_loadMetaPath = fullPath;
    m_loadSize = reader.Size();
    m_loadModifiedNs = reader.ModifiedNs();
    result = reader.Read([this](CArchive& ar) { Serialize(ar); });
    m_loadMetaPath.clear();
    m_loadSize = -1;
    if (!result.ok) {
        // Events read before the error go with the rest: a new, empty calendar remains.
        OnNewDocument();
        return result;
    }
    m_diskStamp = reader.Stamp();
    SetModifiedFlag(false);
    SetPathName(fullPath);
    return result;
}

SDocResult CVantryDoc::OnSaveDocument(const QString& path, bool saveBackup, bool withMeta) {
    // One list for the records and their sidecar entries, so that both are in the same order.
    const EventList events = GetAllEvents();
    CArchive ar;
    WriteCalendar(ar, events);
    std::vector<quint64> prints;
    QByteArray meta = withMeta ? WriteEventMeta(events, &prints) : QByteArray();
    SFileStamp written;
    SDocResult result = SaveCalendarFile(path, ar.Bytes(), saveBackup, withMeta ? &meta : nullptr, &written);
    if (result.ok) {
        m_diskStamp = written;
        // The fields as now written are the events' saved state.
        for (qsizetype i = 0; i < events.size(); ++i) {
            events[i]->m_savedFingerprint = withMeta ? prints[size_t(i)] : EventFingerprint(*events[i]);
            events[i]->m_changedSinceSaved = false;
        }
        SetPathName(QFileInfo(path).absoluteFilePath());
        SetModifiedFlag(false);
    }
    return result;
}
