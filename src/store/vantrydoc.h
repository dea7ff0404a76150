// CVantryDoc: the document over the event store: the open calendar's path, title and modified flag,
// and loading and saving the calendar file with its sidecar of event identities (FILE.orv.meta).
// No widgets: errors come back as codes for the window that asked.
#pragma once

#include "store/calendarfile.h"
#include "store/docresult.h"
#include "store/eventstore.h"

#include <QByteArray>
#include <QString>

class CArchive;
class CEventMetaFile;

class CVantryDoc : public CEventStore {
    Q_OBJECT

public:
    explicit CVantryDoc(QObject* parent = nullptr);
    ~CVantryDoc() override;

    void DeleteContents();
    bool OnNewDocument();
    // Reads the file (and its sidecar, when there is one) into the emptied store and takes its path;
    // not modified afterwards. A file that cannot be read leaves the open calendar as it was; a damaged
    // file or another version leaves the store empty as a new, untitled calendar.
    SDocResult OnOpenDocument(const QString& path);
    // Writes the whole file and its sidecar to temporary files beside it, then keeps the old file as
    // the backup (when saveBackup), then puts the sidecar and the new file in place. On success the
    // path is taken and the calendar is not modified; on failure the old files stay as they were and
    // the calendar modified. Without withMeta no sidecar is written (and none is touched).
    SDocResult OnSaveDocument(const QString& path, bool saveBackup, bool withMeta = true);
    // The loading half of OnOpenDocument on bytes already read; path is only named in messages. meta is
    // the sidecar's bytes (empty: none).
    SDocResult LoadFromBytes(const QByteArray& bytes, const QString& path, const QByteArray& meta = {});
    // The whole calendar as the file holds it.
    QByteArray SaveToBytes();
    // The sidecar that goes with SaveToBytes (the events in the same order).
    QByteArray SaveMetaToBytes() const;
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);
    // Full path of the open file; empty for a new calendar.
    const QString& GetPathName() const { return m_path; }
    void SetPathName(const QString& path);
    // The file name shown in the caption, or "Untitled".
    QString GetTitle() const;
    // Whether the open file on disk is still the one this document read or last wrote (Same for a new
    // calendar). quick: see CompareFileStamp.
    FileChange CheckDiskFile(bool quick = false) const;

    // The whole calendar through an archive: version, count, records.
    void Serialize(CArchive& ar);

Q_SIGNALS:
    void ModifiedChanged(bool modified);
    void PathChanged(const QString& path);

protected:
    void OnEventsChanged() override { SetModifiedFlag(true); }

private:
    QString m_path;
    bool m_modified = false;
    SFileStamp m_diskStamp; // the open file as read or last written
    // While loading: the sidecar entries to match to the records read, or the calendar file whose sidecar
    // they come from.
    const CEventMetaFile* m_loadMeta = nullptr;
    QString m_loadMetaPath;
    qint64 m_loadSize = -1; // the file's size and modification time, when loading from one
    qint64 m_loadModifiedNs = 0;
};
