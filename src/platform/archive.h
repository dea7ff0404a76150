// CArchive: the byte stream of calendar files, read and written whole in memory.
// Little-endian integers, doubles, and length-prefixed cp1252 strings (UTF-16 form where cp1252 falls short).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

enum class ArchiveError {
    None,
    EndOfFile, // a value or string cut short, or a length the remaining bytes cannot hold
    BadSchema, // a version this program does not read
};

class CArchive {
public:
    // A storing archive that appends to an empty buffer.
    CArchive();
    // A loading archive over the given bytes.
    explicit CArchive(QByteArray bytes);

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
    qsizetype Remaining() const { return m_bytes.size() - m_pos; }
    // The bytes read from, or all bytes written so far.
    const QByteArray& Bytes() const;
    // Room for n more bytes when storing, so a large calendar is not copied while it grows.
    void Reserve(qsizetype n);

    // Each transfers in the archive's direction: writes the value when storing, reads into it when loading.
    void Int32(std::int32_t& value);
    void UInt16(std::int32_t& value); // a 16-bit field held in a 32-bit member
    void Double(double& value);
    void String(QString& value);

    void WriteInt32(std::int32_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteDouble(double value);
    void WriteString(const QString& value);
    std::int32_t ReadInt32();
    std::uint16_t ReadUInt16();
    double ReadDouble();
    QString ReadString();

private:
    bool Take(void* out, qsizetype n);
    // A little-endian integer of the type's size; zero at the end of the bytes.
    template <class T> T ReadFixed();
    // Room for n more bytes at the end of the buffer when storing.
    char* Grow(qsizetype n);
    // Reads a length in the one-, three- or seven-byte form; -1 on error.
    qint64 ReadLength(std::uint8_t first);
    void WriteLength(qint64 n);

    mutable QByteArray m_bytes; // when storing, may run ahead of m_size until Bytes() cuts it
    qsizetype m_size = 0;       // bytes written, when storing
    qsizetype m_pos = 0;        // next byte to read, when loading
    bool m_storing;
    ArchiveError m_error = ArchiveError::None;
    std::int32_t m_badSchema = 0;
};
