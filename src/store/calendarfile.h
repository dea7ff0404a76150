// The calendar file on disk: reading it a piece at a time as its records need, the safe save that
// keeps the previous file as the ".BAK" backup, and the stamp that tells whether another program has
// changed a file since. Errors come back as codes (store/docresult.h).
#pragma once

#include "store/docresult.h"

#include <QByteArray>
#include <QString>
#include <functional>

class CArchive;

// A digest of a file's bytes as they pass, the same whatever pieces they come in, without copying them:
// equal bytes give equal values within this process (the digest is seeded per process and never stored).
class CContentDigest {
public:
    CContentDigest();
    void Add(const char* data, qint64 size);
    quint64 Value() const;

private:
    // Word k of the stream goes into lane k % 4: four independent chains, so a long file is digested
    // at the speed of its loads rather than of one multiply after another.
    quint64 m_lane[4] = {};
    int m_nextLane = 0;
    quint64 m_word = 0; // the bytes of a word not yet complete, lowest first
    int m_pending = 0;  // how many bytes m_word holds (0 to 7)
    qint64 m_total = 0;
};

// What a calendar file on disk held when this program read or wrote it, to tell later whether another
// program has changed it since: its size, modification time and node, and a digest of its first bytes
// (those the reader took; all of them when written).
struct SFileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 digested = 0; // the leading bytes the digest covers
    quint64 digest = 0;
};

enum class FileChange {
    Same,    // the file holds what the stamp describes
    Changed, // another file or other bytes are there (or a file where there was none)
    Missing, // the file is gone
};
// Compares the file at path (through links) with stamp: the same size and the same leading bytes.
// quick: a file of the same size, modification time and node counts as the same without being read.
FileChange CompareFileStamp(const QString& path, const SFileStamp& stamp, bool quick = false);
// The stamp of the file at path now, its digest over all of it; none (not exists) when it is not a
// regular file that can be read.
SFileStamp StampFile(const QString& path);
// Whether writing to output would replace the calendar file at calendar or its sidecar: the same file
// through any links, by device and node.
bool WouldReplaceCalendar(const QString& output, const QString& calendar);

// An open calendar file. Only regular files are opened, and only what the header and the records need
// is read from them: trailing bytes are never loaded.
class CCalendarFileReader {
public:
    CCalendarFileReader() = default;
    ~CCalendarFileReader();
    CCalendarFileReader(const CCalendarFileReader&) = delete;
    CCalendarFileReader& operator=(const CCalendarFileReader&) = delete;

    // Opens the file at path; a folder, FIFO, device or socket is refused without waiting on it.
    SDocResult Open(const QString& path);
    // Reads the open file through read, given a loading archive over it (not called for an empty file).
    // A failed read comes back as ReadError, or as UnexpectedFormat (after NeedsNewerVersion for a file of a
    // later version).
    SDocResult Read(const std::function<void(CArchive&)>& read);
    // Bytes taken from the file so far.
    qint64 BytesRead() const { return m_bytesRead; }
    // The open file's size and modification time (nanoseconds since 1970), which its sidecar records.
    qint64 Size() const { return m_size; }
    qint64 ModifiedNs() const { return m_modifiedNs; }
    // The open file as read so far: its stamp with the digest of the bytes taken.
    SFileStamp Stamp() const;

private:
    friend SDocResult ReadCalendarFile(const QString& path, QByteArray& bytes);

    void Close();

    int m_fd = -1;
    QString m_path;
    qint64 m_size = 0;
    qint64 m_modifiedNs = 0;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_bytesRead = 0;
    CContentDigest m_digest;
    bool m_readFailed = false;
    QByteArray* m_copy = nullptr; // when set, receives every byte taken from the file
};

// The calendar at path as bytes: its header and records without what trails them; or its file error. A
// damaged file gives the bytes up to the damage, which the format's reader refuses alike.
SDocResult ReadCalendarFile(const QString& path, QByteArray& bytes);
// Writes bytes as the file at path, keeping the previous file as its backup when saveBackup. The file
// at path is at every moment the complete old or the complete new calendar, and an old backup goes only
// when the new one takes its place. Only a regular file or a new name is written. Through a link, the
// file it points to is replaced; the link stays.
// With meta, the sidecar is written beside the file the same way and put in place just before it,
// stamped with the new file's size and modification time (StampEventMeta). newStamp, when given,
// receives the new file's stamp.
// Each new file is written unnamed and linked into place where the file system allows; otherwise, and
// for the backup, under a temporary name that carries this process's id, and the next save removes the
// temporary files of processes that no longer run.
SDocResult SaveCalendarFile(const QString& path, const QByteArray& bytes, bool saveBackup,
                            QByteArray* meta = nullptr, SFileStamp* newStamp = nullptr);
// A piece of a file's bytes handed to the file, in order; false once writing failed.
using FilePieceWriter = std::function<bool(const char* data, qsizetype size)>;
// Writes the file at path as SaveCalendarFile does (no backup, no sidecar), its bytes handed over in
// pieces by produce, so that they never have to be held whole. produce returns false to abandon the
// file (a failed write also ends it): then nothing at path changes, and abandoned is set unless a write
// failed, which comes back as the error.
SDocResult SaveFileInPieces(const QString& path, const std::function<bool(const FilePieceWriter&)>& produce,
                            bool& abandoned);
// The name the previous file is kept under when path is saved; empty when path takes no backup
// (shorter than four characters, or itself a ".BAK" file).
QString GetBackupName(const QString& path);

// What tests change in the save; the programs leave it as it is.
struct SSaveTestHooks {
    // Called with the name of each step as the save completes it: "created" (the temporary file),
    // "written" (the new file synced under it), "meta-written" and "meta-replaced" (the sidecar, when given),
    // "backup-made", "backup-in-place", "replaced", "synced" (the folder).
    std::function<void(const char* step)> step;
    // Acts as if the folder took no hard links, so the backup is a copy.
    bool noHardLinks = false;
    // Acts as if the file system took no unnamed files, so each new file has a temporary name.
    bool noUnnamedFiles = false;
};
SSaveTestHooks& SaveTestHooks();
