// CArchive: the byte stream of calendar files, written in memory and read from memory or from a source
// a piece at a time. Little-endian integers, doubles, and length-prefixed cp1252 strings (UTF-16 form
// where cp1252 falls short).
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstring>
#include <functional>

enum class ArchiveError {
    None,
    EndOfFile,  // a value or string cut short, or a length the remaining bytes cannot hold
    BadSchema,  // a version this program does not read
    ReadFailed, // the source reported an error
};

// Where a loading archive takes its bytes from: fills up to n bytes at out and returns how many,
// 0 at the end, -1 on an error.
using ArchiveSource = std::function<qint64(char* out, qint64 n)>;

class CArchive {
public:
    // A storing archive that appends to an empty buffer.
    CArchive();
    // A loading archive over the given bytes.
    explicit CArchive(QByteArray bytes);
    // A loading archive that reads from source only as far as the values read need. size is what the
    // source holds: lengths and counts are checked against it, and nothing beyond it is read.
    CArchive(ArchiveSource source, qint64 size);

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }
    // Once an error is set every further read yields zero or empty and the error stays.
    ArchiveError Error() const { return m_error; }
    bool Failed() const { return m_error != ArchiveError::None; }
    void SetError(ArchiveError error);
    // Abandons a read on a version this program does not read, keeping the version for the message.
    void FailSchema(std::int32_t version);
    // The version given to FailSchema; 0 when none.
    std::int32_t BadSchemaVersion() const { return m_badSchema; }
    // Bytes not yet read (when loading).
    qint64 Remaining() const { return m_total - m_base - m_pos; }
    // Bytes read so far (when loading).
    qint64 Position() const { return m_base + m_pos; }
    // The bytes read from (the buffered part, over a source), or all bytes written so far.
    const QByteArray& Bytes() const;
    // Room for n more bytes when storing, so a large calendar is not copied while it grows.
    void Reserve(qsizetype n);

    // Each transfers in the archive's direction: writes the value when storing, reads into it when loading.
    void Int32(std::int32_t& value) {
        if (m_storing)
            WriteInt32(value);
        else
            value = ReadInt32();
    }
    void UInt16(std::int32_t& value) { // a 16-bit field held in a 32-bit member
        if (m_storing)
            WriteUInt16(std::uint16_t(value));
        else
            value = ReadUInt16();
    }
    void Double(double& value) {
        if (m_storing)
            WriteDouble(value);
        else
            value = ReadDouble();
    }
    void String(QString& value);

    void WriteInt32(std::int32_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteDouble(double value);
    void WriteString(const QString& value);
    std::int32_t ReadInt32() { return ReadFixed<std::int32_t>(); }
    std::uint16_t ReadUInt16() { return ReadFixed<std::uint16_t>(); }
    double ReadDouble() {
        const std::uint64_t bits = ReadFixed<std::uint64_t>();
        double value;
        std::memcpy(&value, &bits, 8);
        return value;
    }
    QString ReadString();
    // The next n bytes at once, checked once (a record's fixed part); null, with the error set, when they
    // cannot be had. Valid until the next read.
    const char* ReadSpan(qint64 n) {
        if (!Ensure(n))
            return nullptr;
        const char* at = m_bytes.constData() + m_pos;
        m_pos += qsizetype(n);
        return at;
    }

private:
    // Makes n bytes readable at m_pos, taking them from the source when needed; false when they
    // cannot be had (the error is set). The check of bytes already there is inline: a record's
    // fields are read one after the other from the same piece.
    bool Ensure(qint64 n) {
        if (m_error == ArchiveError::None && m_bytes.size() - m_pos >= n)
            return true;
        return Refill(n);
    }
    bool Refill(qint64 n);
    bool Take(void* out, qsizetype n);
    // A little-endian integer of the type's size; zero at the end of the bytes.
    template <class T> T ReadFixed() {
        if (!Ensure(qint64(sizeof(T))))
            return T(0);
        const T value = qFromLittleEndian<T>(m_bytes.constData() + m_pos);
        m_pos += qsizetype(sizeof(T));
        return value;
    }
    // The text of n characters (cp1252 bytes, or UTF-16LE pairs) at p, kept in the current text block.
    QString MakeText(const char* p, qsizetype n, bool utf16);
    // Room for n more bytes at the end of the buffer when storing.
    char* Grow(qsizetype n);
    // Reads a length in the one-, three- or seven-byte form; -1 on error.
    qint64 ReadLength(std::uint8_t first);
    void WriteLength(qint64 n);

    mutable QByteArray m_bytes; // when storing, may run ahead of m_size until Bytes() cuts it
    qsizetype m_size = 0;       // bytes written, when storing
    qsizetype m_pos = 0;        // next byte to read in m_bytes, when loading
    ArchiveSource m_source;     // when loading piece by piece
    qint64 m_total = 0;         // bytes the loading archive holds
    qint64 m_base = 0;          // bytes of the source dropped from the front of m_bytes
    bool m_storing;
    ArchiveError m_error = ArchiveError::None;
    std::int32_t m_badSchema = 0;
    // The block the texts read are kept in, one after the other, each ended by a zero: a calendar's
    // many short texts share a few allocations. Each text holds a reference to its block, so a block
    // lives as long as any of its texts; changing a text that shares its block copies it first.
    QString::DataPointer m_block;
    qsizetype m_blockUsed = 0;
};
