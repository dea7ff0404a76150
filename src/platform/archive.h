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
    // Bytes not yet read.
    qsizetype Remaining() const { return m_bytes.size() - m_pos; }
    const QByteArray& Bytes() const { return m_bytes; }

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
    // Reads a length in the one-, three- or seven-byte form; -1 on error.
    qint64 ReadLength(std::uint8_t first);
    void WriteLength(qint64 n);

    QByteArray m_bytes;
    qsizetype m_pos = 0;
    bool m_storing;
    ArchiveError m_error = ArchiveError::None;
};
